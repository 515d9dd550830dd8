/*
 * Turns the command line into a RunnerOptions through one table, which holds each option's name,
 * value hint, help text and the function that checks and stores its value. Parse looks words up in
 * that table and Usage prints it, so a new option needs just a new entry there. Rules that involve
 * two options are checked once all words have been read.
 */
#include "app/runner/RunnerOptions.h"

#include <algorithm>
#include <charconv>

namespace app {
namespace {

// The text must be a number to its last character. Empty text, trailing characters and values too
// large for T fail. "12s" fails although 12 has already been written to out, which is why the
// number options below parse into a local and store it only on success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// Splits at the first x: "1280x720" gives 1280 and 720. "1280x" fails on the empty height,
// "1280x720x2" on the text left after 720, and "0x720" because both sides must be above zero.
bool ParseSizeText(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width > 0 && height > 0;
}

namespace {

using Problem = std::optional<std::string>;
// const, not constexpr: a C++ library without constexpr std::string (the web build's) must take it too.
const Problem kTaken = std::nullopt;

// Shared by the options that accept any non-empty text. An empty value, which is also how a
// missing one arrives, returns the given message and leaves out untouched.
Problem Text(const std::string& value, std::string& out, const char* what) {
    if (value.empty()) return what;
    out = value;
    return kTaken;
}

}  // namespace

const std::vector<RunnerOption>& RunnerOptionTable() {
    // Built on the first call and shared afterwards; its order is the order of the help text. An
    // empty value hint marks a flag, and Parse relies on that to decide whether to consume the
    // next word. The functions that return both a literal and kTaken spell out Problem as their
    // return type, because the compiler cannot deduce one type from the two.
    static const std::vector<RunnerOption> table = {
        {"--headless", "", "play without a window at a fixed frame time, as fast as the CPU allows",
         [](const std::string&, RunnerOptions& o) { return o.headless = true, kTaken; }},
        {"--data-dir", "DIR", "where the preference store (the save), the analytics log and the switch file live",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.dataDir, "--data-dir needs a folder"); }},
        {"--assets", "DIR", "another assets folder (mods, tests that feed broken content)",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.assetsDir, "--assets needs a folder"); }},
        {"--fresh", "", "start a new player; an existing store is kept aside under a dated name first",
         [](const std::string&, RunnerOptions& o) { return o.fresh = true, kTaken; }},
        {"--seed", "N", "seed of the game's random numbers",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             // Being unsigned, it refuses "-1" as well as "1.5" and "0x10", where parsing stops
             // early.
             unsigned long long seed = 0;
             if (!ParseNumber(v, seed)) return "--seed needs a whole number";
             o.seed = seed;
             return kTaken;
         }},
        {"--clock", "\"YYYY-MM-DD HH:MM:SS\"", "start of the local wall clock",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             // Only a missing value is caught here; the text is kept as written.
             if (v.empty()) return "--clock needs \"YYYY-MM-DD HH:MM:SS\"";
             o.clock = v;
             return kTaken;
         }},
        {"--seconds", "S", "how long to run, in game seconds (after the script, if any)",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             double s = 0;
             if (!ParseNumber(v, s) || s < 0) return "--seconds needs a number of seconds";
             o.seconds = s;
             return kTaken;
         }},
        {"--frames", "N", "how long to run, in frames (after the script, if any); not with --seconds",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             // Parsed as an integer, so "1.5" is refused where --seconds would take it. Zero is
             // allowed.
             long n = 0;
             if (!ParseNumber(v, n) || n < 0) return "--frames needs a whole number";
             o.frames = n;
             return kTaken;
         }},
        {"--script", "FILE",
         "a script of commands, one a line (-: streamed from standard input, each answered as it is run); "
         "an empty file or a folder is refused (exit 2) with the reason",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.script, "--script needs a file"); }},
        {"--screenshot", "FILE", "a PNG of the last frame (offscreen GL, no X server needed)",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.screenshot, "--screenshot needs a file"); }},
        {"--tables-from", "DIR", "read the design tables from .xlsx spreadsheets in DIR (desktop too)",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.tablesFrom, "--tables-from needs a folder"); }},
        {"--check-content", "", "load every table and template, report every problem, exit 1 on any",
         [](const std::string&, RunnerOptions& o) { return o.checkContent = true, kTaken; }},
        {"--size", "WxH", "the window size (desktop)",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             if (!ParseSizeText(v, o.width, o.height)) return "--size needs WIDTHxHEIGHT";
             return kTaken;
         }},
        {"--battery", "",
         "the desktop paces as battery mode does, for this run only (the saved setting is left as it is)",
         [](const std::string&, RunnerOptions& o) { return o.battery = true, kTaken; }},
        {"--lang", "zh|en",
         "the language of this run (Chinese or English); the saved setting is left as it is until the player picks "
         "one in the settings",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             // Only these two exact spellings pass; "EN" is refused.
             if (v != "zh" && v != "en") return "--lang needs zh or en";
             o.lang = v;
             return kTaken;
         }},
        {"--export-save", "FILE", "write the save as one line of text (-: stdout) and exit; 1 when there is none",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.exportSave, "--export-save needs a file"); }},
        {"--import-save", "FILE",
         "import such a line (-: stdin) and exit; 1 with the reason when refused, nothing replaced",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.importSave, "--import-save needs a file"); }},
        {"--simulate", "HOURS", "run the balance simulator (below) for HOURS of game time; needs --csv",
         [](const std::string& v, RunnerOptions& o) -> Problem {
             // Fractions are fine: 0.5 is half an hour. Zero is refused, and 1000 is the largest
             // value taken.
             double h = 0;
             if (!ParseNumber(v, h) || h <= 0 || h > 1000) return "--simulate needs a number of hours";
             o.simulateHours = h;
             return kTaken;
         }},
        {"--policy", "NAME", "the simulator's player: idle, shop (the default), full, active or casual",
         [](const std::string& v, RunnerOptions& o) {
             // Any non-empty name is stored; the list in the message is not checked against here.
             return Text(v, o.policy, "--policy needs idle, shop, full, active or casual");
         }},
        {"--csv", "FILE", "the simulator's rows",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.csv, "--csv needs a file"); }},
        {"--plot", "FILE.png", "the simulator's plot",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.plot, "--plot needs a file"); }},
        {"--battle-trials", "FILE.csv",
         "fight every designed battle level on 10 seeds at its design's hero level and weapon, and one below, "
         "results to FILE.csv",
         [](const std::string& v, RunnerOptions& o) {
             // The trials file and the --levels list are stored independently, so the two may come
             // in either order.
             return Text(v, o.battleTrials, "--battle-trials needs a file");
         }},
        {"--levels", "ID,ID,...", "--battle-trials: only these level ids",
         [](const std::string& v, RunnerOptions& o) { return Text(v, o.levels, "--levels needs level ids"); }},
    };
    return table;
}

std::string RunnerOptions::Usage() {
    std::string text = "usage: herocircle [OPTION]...\n";
    for (const RunnerOption& option : RunnerOptionTable()) {
        // The value hint is added only when there is one, so flags get no trailing space.
        std::string left = std::string("  ") + option.name + (*option.value ? std::string(" ") + option.value : "");
        // Meanings start at column 32, or two spaces after a longer left part. "--seed N" with its
        // indent is 10 characters and is padded to 32, while the --clock entry is 31 long and is
        // padded to 33.
        left.resize(std::max<size_t>(left.size() + 2, 32), ' ');
        text += left + option.meaning + "\n";
    }
    return text;
}

// Returns nothing on success, an empty string for help, and otherwise the problem as text. Options
// ahead of a failing one have already been stored in o, so its contents are complete only after
// success.
std::optional<std::string> RunnerOptions::Parse(const std::vector<std::string>& args, RunnerOptions& o) {
    const std::vector<RunnerOption>& table = RunnerOptionTable();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help ends the parsing at once: later words are not looked at, and the checks across
        // options are skipped.
        if (a == "--help" || a == "-h") return std::string();
        auto option = std::find_if(table.begin(), table.end(), [&a](const RunnerOption& r) { return a == r.name; });
        if (option == table.end()) return "unknown option " + a;
        // The next word is taken even when it looks like an option: in "--seed --fresh" the seed
        // receives "--fresh" and refuses it. A flag leaves value empty and the next word in place.
        std::string value;
        // The word after an option that takes a value is its value; a missing one reads as empty.
        if (*option->value && i + 1 < args.size()) value = args[++i];
        // An option given twice is simply stored twice, so the last value wins.
        if (auto problem = option->take(value, o)) return problem;
    }
    // These checks wait until the loop is done because options may come in any order. This one
    // asks whether both were given, not what they hold, so "--seconds 0 --frames 0" is refused
    // too.
    if (o.seconds && o.frames) return "give --seconds or --frames, not both";
    if (o.simulateHours && o.csv.empty()) return "--simulate needs --csv FILE";
    if (!o.exportSave.empty() && !o.importSave.empty()) return "give --export-save or --import-save, not both";
    return std::nullopt;
}

}  // namespace app
