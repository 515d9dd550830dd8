#include "app/runner/RunnerOptions.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

bool ParseSizeText(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width > 0 && height > 0;
}

const char* RunnerOptions::Usage() {
    return "usage: herocircle [--headless] [--data-dir DIR] [--assets DIR] [--fresh] [--seed N]\n"
           "                  [--clock \"YYYY-MM-DD HH:MM:SS\"] [--seconds S | --frames N] [--script FILE|-]\n"
           "                  [--screenshot FILE.png] [--tables-from DIR] [--size WxH] [--check-content]\n"
           "                  [--battery]\n"
           "       herocircle [--data-dir DIR] --export-save FILE | --import-save FILE\n"
           "       herocircle --simulate HOURS [--policy idle|shop|full|active|casual] --csv FILE\n"
           "                  [--plot FILE.png] [--seed N]\n";
}

std::optional<std::string> RunnerOptions::Parse(const std::vector<std::string>& args, RunnerOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--battery") {
            o.battery = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return "--data-dir needs a folder";
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return "--assets needs a folder";
        } else if (a == "--tables-from") {
            if (!value(o.tablesFrom)) return "--tables-from needs a folder";
        } else if (a == "--script") {
            if (!value(o.script)) return "--script needs a file";
        } else if (a == "--simulate") {
            double h = 0;
            if (!value(v) || !ParseNumber(v, h) || h <= 0 || h > 1000) return "--simulate needs a number of hours";
            o.simulateHours = h;
        } else if (a == "--policy") {
            if (!value(o.policy)) return "--policy needs idle, shop, full, active or casual";
        } else if (a == "--csv") {
            if (!value(o.csv)) return "--csv needs a file";
        } else if (a == "--plot") {
            if (!value(o.plot)) return "--plot needs a file";
        } else if (a == "--export-save") {
            if (!value(o.exportSave)) return "--export-save needs a file";
        } else if (a == "--import-save") {
            if (!value(o.importSave)) return "--import-save needs a file";
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return "--screenshot needs a file";
        } else if (a == "--seed") {
            unsigned long long seed = 0;
            if (!value(v) || !ParseNumber(v, seed)) return "--seed needs a whole number";
            o.seed = seed;
        } else if (a == "--clock") {
            if (!value(v)) return "--clock needs \"YYYY-MM-DD HH:MM:SS\"";
            o.clock = v;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 0) return "--seconds needs a number of seconds";
            o.seconds = s;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return "--frames needs a whole number";
            o.frames = n;
        } else if (a == "--size") {
            if (!value(v) || !ParseSizeText(v, o.width, o.height)) return "--size needs WIDTHxHEIGHT";
        } else if (a == "--help" || a == "-h") {
            return std::string();
        } else {
            return "unknown option " + a;
        }
    }
    if (o.seconds && o.frames) return "give --seconds or --frames, not both";
    if (o.simulateHours && o.csv.empty()) return "--simulate needs --csv FILE";
    if (!o.exportSave.empty() && !o.importSave.empty()) return "give --export-save or --import-save, not both";
    return std::nullopt;
}

}  // namespace app
