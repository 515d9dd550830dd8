#pragma once
// The command line of herocircle, parsed once; both the desktop game and the headless runner
// read it. The options are one table (RunnerOptionTable): the parser reads it, the usage text is
// printed from it, and a test holds the README's option table to it.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
    bool headless = false;
    bool fresh = false;         // erase the preference store at start
    bool checkContent = false;  // load and check every table and template, then exit
    bool battery = false;       // desktop: pace as battery mode does for this run, the saved setting untouched
    std::string lang;           // "zh" or "en": the language of this run, the saved setting untouched
    std::string dataDir;        // empty: the user's data folder
    std::string assetsDir;      // empty: the shipped assets
    std::string tablesFrom;     // a folder of .xlsx tables to use instead of the text assets
    std::optional<unsigned long long> seed;
    std::optional<std::string> clock;  // "YYYY-MM-DD HH:MM:SS"
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string script;
    std::string screenshot;               // PNG written after the run
    int width = 0, height = 0;            // window size override
    std::string exportSave;               // write the save as one line of text to this file ("-": stdout), then exit
    std::optional<double> simulateHours;  // run the balance simulator for this many game hours
    std::string policy;                   // the simulator's player: idle, shop (default), full, active, casual
    std::string csv;                      // the simulator's rows
    std::string plot;                     // the simulator's plot (PNG)
    std::string importSave;               // import the save line in this file ("-": stdin), then exit
    std::string battleTrials;             // fight every designed level on 10 seeds, results to this CSV
    std::string levels;                   // --battle-trials: only these level ids (comma-separated)

    // Null on success; otherwise the message for the user (exit code 2).
    static std::optional<std::string> Parse(const std::vector<std::string>& args, RunnerOptions& out);
    static std::string Usage();
};

// One option of the command line.
struct RunnerOption {
    const char* name;     // "--data-dir"
    const char* value;    // what follows it ("DIR"), or "" for a switch
    const char* meaning;  // the usage text's line and the README's
    // Takes the value (empty for a switch); the message for the user when it is not one.
    std::optional<std::string> (*take)(const std::string& value, RunnerOptions& o);
};
const std::vector<RunnerOption>& RunnerOptionTable();

// "WIDTHxHEIGHT" with both sides whole numbers above 0; false otherwise.
bool ParseSizeText(const std::string& text, int& width, int& height);

}  // namespace app
