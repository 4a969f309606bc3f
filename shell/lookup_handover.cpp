/*
 * Passes a look-up to a running window and turns the reply into console output and an exit status.
 * HandOverLookup sorts the reply by how its delivery went; an answered one goes on to Report,
 * which sorts it by the answer. Status text goes to standard output, and messages from Complain go
 * to standard error.
 */
#include "shell/lookup_handover.h"

#include <cstdio>

#include "platform/shell/single_instance.h"

namespace wf {

namespace {

constexpr int kExitHits = 0;
constexpr int kExitNoHits = 1;
constexpr int kExitFailed = 2;

// Returns the failure status, so a caller can print and set its result in one statement.
int Complain(const char* message) {
    std::fprintf(stderr, "wordferret: %s\n", message);
    return kExitFailed;
}

int Report(const LookupReply& reply) {
    switch (reply.answer) {
        case LookupAnswer::Hits:
        case LookupAnswer::NoHits:
        case LookupAnswer::Failed:
            // A failed search prints its status text here too; only the exit status, 2, sets it
            // apart.
            std::printf("%s\n", reply.statusText.c_str());
            std::fflush(stdout);
            return reply.answer == LookupAnswer::Hits     ? kExitHits
                   : reply.answer == LookupAnswer::NoHits ? kExitNoHits
                                                          : kExitFailed;
        case LookupAnswer::Busy:
            return Complain(
                "the running window has a dialog or a menu open; close it and try again");
        case LookupAnswer::NothingSelected:
            return Complain("neither the primary selection nor the clipboard holds text");
    }
    return kExitFailed;
}

}  // namespace

bool HandOverLookup(const char16_t* className, const LookupRequest& request, bool wait,
                    int* exitStatus) {
    const LookupReply reply = SendLookupRequest(className, request, wait ? kLookupWaitMs : 0);
    switch (reply.delivery) {
        case LookupDelivery::NoInstance:
            // *exitStatus is left unwritten here, so a caller may read it only after true.
            return false;
        case LookupDelivery::Refused:
            *exitStatus = Complain("the running window refused the search");
            break;
        case LookupDelivery::NoAnswer:
            *exitStatus = Complain("the running window ended without an answer");
            break;
        case LookupDelivery::Accepted:
        case LookupDelivery::TimedOut:
            // The window searches on; the user sees its hits there.
            *exitStatus = kExitHits;
            break;
        case LookupDelivery::Answered:
            *exitStatus = Report(reply);
            break;
    }
    return true;
}

}  // namespace wf
