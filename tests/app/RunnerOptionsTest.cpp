// The command line: the parser's answers, and the README's option table held to the one table the
// parser and the usage text are made from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/RunnerOptions.h"

namespace app {
namespace {

// The first loop compares only Parse's answer, word for word; the fields it fills are checked
// once, after the loop. --help answers with an empty string, which is still an answer and so
// differs from nullopt.
TEST(RunnerOptionsTest, ParsesValuesAndNamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> problem;  // nullopt: parsed
    } cases[] = {
        {{"--headless", "--seed", "7", "--frames", "10", "--data-dir", "/tmp/d"}, std::nullopt},
        {{"--size", "375x667", "--battery"}, std::nullopt},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seconds", "1", "--frames", "2"}, "give --seconds or --frames, not both"},
        {{"--simulate", "2"}, "--simulate needs --csv FILE"},
        {{"--simulate", "0", "--csv", "a.csv"}, "--simulate needs a number of hours"},
        {{"--size", "375x0"}, "--size needs WIDTHxHEIGHT"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--export-save", "-", "--import-save", "-"}, "give --export-save or --import-save, not both"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--help"}, ""},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so no option carries over from the one before.
        RunnerOptions o;
        EXPECT_EQ(RunnerOptions::Parse(c.args, o), c.problem) << c.args.front();
    }
    RunnerOptions o;
    // An empty optional means parsed, hence FALSE for success; ASSERT stops before fields of a
    // failed parse are read.
    ASSERT_FALSE(
        RunnerOptions::Parse({"--headless", "--seed", "7", "--clock", "2026-12-23 10:00:00", "--size", "8x9"}, o));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.clock, "2026-12-23 10:00:00");
    EXPECT_EQ(o.width, 8);
    EXPECT_EQ(o.height, 9);
}

// The rows of the README's option table, "`--name VALUE`" and the meaning with its markup (code
// quotes, escaped bars) taken off.
std::vector<std::pair<std::string, std::string>> ReadmeOptionRows() {
    std::ifstream in(std::string(HC_SOURCE_DIR) + "/README.md");
    std::vector<std::pair<std::string, std::string>> rows;
    std::string line;
    bool inTable = false;
    // Drops every backquote, but a backslash only right before a bar: "`A\|B`" becomes "A|B", and
    // other backslashes stay.
    auto plain = [](std::string text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '`') continue;
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '|') continue;
            out += text[i];
        }
        return out;
    };
    while (std::getline(in, line)) {
        if (line == "| option | meaning |") {
            inTable = true;
            continue;
        }
        // Skips everything above the table's header, and the dashes row under it.
        if (!inTable || line.rfind("|---", 0) == 0) continue;
        if (line.empty() || line[0] != '|') break;
        // Starts past the leading "| ". An escaped bar has a backslash before it, not a space, so
        // it never splits the row.
        const size_t split = line.find(" | ", 2);
        if (split == std::string::npos) continue;
        // For "| `--seed N` | the seed |", split is 12 and the size 25: 10 characters from 2, then
        // 25 - 12 - 5 = 8 from 15. The 5 is the " | " plus the closing " |", so a row must end in
        // exactly that.
        rows.emplace_back(plain(line.substr(2, split - 2)), plain(line.substr(split + 3, line.size() - split - 5)));
    }
    return rows;
}

TEST(RunnerOptionsTest, TheReadmeListsEveryOptionAsTheUsageDoes) {
    const auto rows = ReadmeOptionRows();
    const std::vector<RunnerOption>& table = RunnerOptionTable();
    // Must stop here on a mismatch, as the loop indexes rows by the table's length. A README that
    // can't be opened gives no rows.
    ASSERT_EQ(rows.size(), table.size()) << "the README's option table and the parser's differ in length";
    for (size_t i = 0; i < table.size(); ++i) {
        // An option whose value text is empty is listed by its name alone.
        const std::string name =
            std::string(table[i].name) + (*table[i].value ? std::string(" ") + table[i].value : "");
        // Rows are paired by position, so the README must keep the table's order too.
        EXPECT_EQ(rows[i].first, name) << "README option row " << i + 1;
        EXPECT_EQ(rows[i].second, table[i].meaning) << name;
    }
    const std::string usage = RunnerOptions::Usage();
    // Looks for each meaning anywhere in the usage text; neither order nor names are checked here.
    for (const RunnerOption& option : table) EXPECT_NE(usage.find(option.meaning), std::string::npos) << option.name;
}

}  // namespace
}  // namespace app
