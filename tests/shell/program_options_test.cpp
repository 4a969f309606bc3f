// The windowed program's command line: its options, the settings file as
// the one bare argument, and the mistakes that end it with a message.
#include "shell/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wf {
namespace {

// Checks the command line parser with tables of argument lists, each passed through Parse, which
// puts the program's name in front as in main's argv. The parser gives either filled-in options or
// one line of error text, and the first two tests cover these two outcomes field by field and word
// for word. No null pointer follows the last argument, so the parser has to go by the count. The
// last test looks for the options in the usage text.
ProgramOptionsOutcome Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "wordferret");
    return ParseProgramOptions(static_cast<int>(args.size()), args.data());
}

TEST(ProgramOptionsTest, TakesTheOptionsAndTheSettingsFile) {
    struct Case {
        std::vector<const char*> args;
        ProgramCommand command;
        const char* settings;  // null: none
        // True for --search and --selection alike; fromSelection tells the two apart.
        bool lookup;
        bool fromSelection;
        std::u16string expression;
        bool wait;
    };
    // "--" ends the options, so the --help after it is a file name, and -s takes the next argument
    // even if that looks like an option. The sharp s literal is split because the hex escape would
    // otherwise take in the following "e".
    const Case cases[] = {
        {{}, ProgramCommand::Run, nullptr, false, false, u"", true},
        {{"my settings.ini"}, ProgramCommand::Run, "my settings.ini", false, false, u"", true},
        {{"--search", "haus"}, ProgramCommand::Run, nullptr, true, false, u"haus", true},
        {{"-s",
          "Stra\xC3\x9F"
          "e"},
         ProgramCommand::Run,
         nullptr,
         true,
         false,
         u"Stra\u00DFe",
         true},
        {{"--search=haus boot", "x.ini"},
         ProgramCommand::Run,
         "x.ini",
         true,
         false,
         u"haus boot",
         true},
        {{"x.ini", "-x", "--no-wait"}, ProgramCommand::Run, "x.ini", true, true, u"", false},
        {{"--selection"}, ProgramCommand::Run, nullptr, true, true, u"", true},
        {{"--", "--help"}, ProgramCommand::Run, "--help", false, false, u"", true},
        {{"-s", "-x"}, ProgramCommand::Run, nullptr, true, false, u"-x", true},  // a value
        {{"--help"}, ProgramCommand::Help, nullptr, false, false, u"", true},
        {{"--version", "x.ini"}, ProgramCommand::Version, "x.ini", false, false, u"", true},
    };
    for (const Case& c : cases) {
        const ProgramOptionsOutcome outcome = Parse(c.args);
        const std::string label = c.args.empty() ? "(none)" : c.args[0];
        // Stops at the first failed parse, as its options would say nothing.
        ASSERT_TRUE(outcome.ok) << label << ": " << outcome.error;
        const ProgramOptions& o = outcome.options;
        EXPECT_EQ(o.command, c.command) << label;
        EXPECT_EQ(o.hasSettingsFile, c.settings != nullptr) << label;
        EXPECT_EQ(o.settingsFile, c.settings != nullptr ? c.settings : "") << label;
        EXPECT_EQ(o.lookup, c.lookup) << label;
        EXPECT_EQ(o.request.fromSelection, c.fromSelection) << label;
        EXPECT_EQ(o.request.expression, c.expression) << label;
        EXPECT_EQ(o.wait, c.wait) << label;
    }
    // A long expression is cut as the search field cuts what is typed.
    const std::string longExpression(80, 'a');
    // Too long is not a mistake: 80 letters go in and the first 63 come out.
    EXPECT_EQ(Parse({"-s", longExpression.c_str()}).options.request.expression,
              std::u16string(63, u'a'));
}

TEST(ProgramOptionsTest, AMistakeIsOneLine) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // An empty value counts as none, and the message names the option without its "=". A second -s
    // is the same clash as -s with --selection. The line break is shown as "?" to keep the message
    // on one line; \xC3 must be followed by a continuation byte, which "(" is not.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--search"}, "option '--search' needs a value"},
        {{"-s", ""}, "option '-s' needs a value"},
        {{"--search="}, "option '--search' needs a value"},
        {{"--selection=yes"}, "option '--selection' takes no value"},
        {{"-s", "haus", "--selection"}, "only one of --search and --selection may be given"},
        {{"-s", "a", "-s", "b"}, "only one of --search and --selection may be given"},
        {{"--no-wait"}, "--no-wait goes with --search or --selection"},
        {{"a.ini", "b.ini"}, "unexpected argument 'b.ini'"},
        {{"-s", "two\nlines"}, "invalid value 'two?lines' for -s (one line of UTF-8 text)"},
        {{"-s", "\xC3("}, "invalid value '\xC3(' for -s (one line of UTF-8 text)"},
    };
    for (const Case& c : cases) {
        const ProgramOptionsOutcome outcome = Parse(c.args);
        EXPECT_FALSE(outcome.ok) << c.args[0];
        EXPECT_EQ(outcome.error, c.error) << c.args[0];
    }
}

TEST(ProgramOptionsTest, TheUsageTextListsEveryOption) {
    const std::string usage = ProgramUsageText();
    EXPECT_TRUE(usage.starts_with("Usage: wordferret [OPTIONS] [--] [SETTINGS]\n"));
    for (const char* line : {"  -s, --search EXPRESSION", "  -x, --selection", "  --no-wait",
                             "  --help", "  --version"}) {
        // The line break in front ties the option to the start of a line, so a mention within
        // other text does not count.
        EXPECT_NE(usage.find(std::string("\n") + line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace wf
