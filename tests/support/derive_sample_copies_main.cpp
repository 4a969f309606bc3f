// wf-derive-sample-copies FOLDER: writes the sample dictionary in its three
// stored forms (UTF-8, ISO-8859-1, LingoPad) into FOLDER.
#include <cstdio>
#include <exception>

#include "tests/support/dictionary_fixtures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wf-derive-sample-copies FOLDER\n");
        return 2;
    }
    try {
        const wf::test::SampleCopies copies = wf::test::WriteSampleCopies(argv[1]);
        std::printf("%s\n%s\n%s\n", copies.utf8.c_str(), copies.iso8859.c_str(),
                    copies.lingoPad.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wf-derive-sample-copies: %s\n", error.what());
        return 1;
    }
    return 0;
}
