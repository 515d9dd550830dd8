/*
 * Single script lines go through ScriptRunner::SplitArgs, and both the words it returns and its ok
 * flag are compared, over blanks, quotes, backslash escapes and quotes left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/ScriptRunner.h"

namespace app {
namespace {

TEST(ScriptArgs, QuotesEscapesAndBlanks) {
    struct Case {
        std::string line;
        // False only for an unclosed quote, and even then the words are returned, the open one
        // included. In the last row the backslash escapes the final quote, so nothing closes the
        // word and it ends in a literal quote.
        bool ok;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"wait 2", true, {"wait", "2"}},
        {"tap  \"Main View/Btn A\"\t", true, {"tap", "Main View/Btn A"}},
        {R"(set-pref K "{\"Gold\":\"7\",\"t\":\"01/01/0001 00:00:00\"}")",
         true,
         {"set-pref", "K", R"({"Gold":"7","t":"01/01/0001 00:00:00"})"}},
        {R"(set-pref K "a\\b\\\"c")", true, {"set-pref", "K", R"(a\b\"c)"}},
        // Other backslashes stay: expect-text turns \n into a line break itself.
        {R"(expect-text F/T "a\nb")", true, {"expect-text", "F/T", R"(a\nb)"}},
        {"set-pref K \"\"", true, {"set-pref", "K", ""}},
        {R"(set-pref K "open)", false, {"set-pref", "K", "open"}},
        {R"(set-pref K "ends in \")", false, {"set-pref", "K", "ends in \""}},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(ScriptRunner::SplitArgs(c.line, &ok), c.args) << c.line;
        EXPECT_EQ(ok, c.ok) << c.line;
    }
}

}  // namespace
}  // namespace app
