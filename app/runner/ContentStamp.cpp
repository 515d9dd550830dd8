#include "app/runner/ContentStamp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Raise when the check itself learns something new that the same content could fail.
constexpr const char* kStampFormat = "content-stamp 1";

void Mix(uint64_t& h, const std::string& text) {
    h = engine::fnv1a::Bytes(text.data(), text.size(), h);
    h = engine::fnv1a::Step(h, 0xff);  // a separator, so "ab"+"c" and "a"+"bc" differ
}

// Path, size and time of change of a file; false when it cannot be read. One stat a file: the
// fingerprint is made on every start.
bool MixFile(uint64_t& h, const std::string& file, const std::string& name) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    Mix(h, name);
    Mix(h, std::to_string(static_cast<long long>(st.st_size)));
    Mix(h, std::to_string(static_cast<long long>(st.st_mtim.tv_sec)) + "." + std::to_string(st.st_mtim.tv_nsec));
    return true;
}

std::string StampFile(const std::string& dataDir) { return dataDir + "/content-passed.txt"; }

}  // namespace

std::string ContentFingerprint() {
    uint64_t h = engine::fnv1a::kOffset;
    Mix(h, kStampFormat);
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !MixFile(h, self.string(), self.string())) return "";
    const std::string root = fs::absolute(engine::Paths::AssetsDir(), ec).lexically_normal().string();
    if (ec || !fs::is_directory(root, ec)) return "";
    Mix(h, root);
    // Names relative to the folder by cutting its path off: fs::relative would resolve every
    // component of every path (a system call each) on every start.
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path().string());
    if (ec) return "";
    std::sort(files.begin(), files.end());
    Mix(h, std::to_string(files.size()));
    for (const std::string& file : files) {
        const std::string name = file.size() > root.size() ? file.substr(root.size()) : file;
        if (!MixFile(h, file, name)) return "";
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool ContentPassedBefore(const std::string& dataDir, const std::string& fingerprint) {
    if (fingerprint.empty()) return false;
    std::ifstream in(StampFile(dataDir));
    std::string line;
    return std::getline(in, line) && line == fingerprint;
}

void RememberContentPassed(const std::string& dataDir, const std::string& fingerprint) {
    if (fingerprint.empty()) return;
    const std::string file = StampFile(dataDir), temp = file + ".new";
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::trunc);
        out << fingerprint << "\n";
        out.close();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) fs::rename(temp, file, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        engine::Log::Info("cannot write " + file + "; the content is checked in full again next time");
    }
}

}  // namespace app
