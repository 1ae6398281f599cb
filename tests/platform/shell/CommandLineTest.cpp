/*
 * Checks how a parameter string is split into arguments and how a whole command line is split into
 * its program and its arguments.
 */
#include "platform/shell/CommandLine.h"

#include <gtest/gtest.h>

using Items = std::vector<std::string>;

TEST(CommandLine, ParametersSplitAtBlanksAndGroupInQuotes) {
    const struct {
        const char* Text;
        Items Expected;
    } cases[] = {
        {"QZT10-47", {"QZT10-47"}},
        {"QZT10 47", {"QZT10", "47"}},
        {"  a \t b  ", {"a", "b"}},
        {"", {}},
        {"\"two words\" x", {"two words", "x"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\"", {""}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"C:\\dir\\file", {"C:\\dir\\file"}},
        {"\"unclosed text", {"unclosed text"}},
        {"$(touch x);rm -rf 'y'", {"$(touch", "x);rm", "-rf", "'y'"}},
        {"--webpage --portrait -f \"/tmp/out dir/1.pdf\" \"/tmp/1.html\"",
         {"--webpage", "--portrait", "-f", "/tmp/out dir/1.pdf", "/tmp/1.html"}},
    };
    // Quotes group text and join it to its neighbours. A doubled quote inside quotes, or a
    // backslash before one, gives a literal quote, and two backslashes before a quote give one.
    // Other backslashes and shell signs stay plain text.
    for (const auto& c : cases) {
        EXPECT_EQ(SplitParameters(c.Text), c.Expected) << c.Text;
    }
}

TEST(CommandLine, TheProgramIsTakenWholeUpToItsClosingQuote) {
    EXPECT_EQ(SplitCommandLine("\"/opt/my apps/QLX_PNB\" QZT10-47 A"),
              (Items{"/opt/my apps/QLX_PNB", "QZT10-47", "A"}));
    // A backslash just before the program's closing quote stays part of the program.
    EXPECT_EQ(SplitCommandLine("\"/opt/dir\\\" arg"), (Items{"/opt/dir\\", "arg"}));
    EXPECT_EQ(SplitCommandLine("/usr/bin/prog"), (Items{"/usr/bin/prog"}));
    EXPECT_EQ(SplitCommandLine("  prog\\\"x y"), (Items{"prog\\\"x", "y"}));
    EXPECT_EQ(SplitCommandLine(""), Items{});
}
