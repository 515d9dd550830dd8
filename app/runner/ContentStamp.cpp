#include "app/runner/ContentStamp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
constexpr const char* kStampFormat = "content-stamp 2";

void Mix(uint64_t& h, const std::string& text) {
    h = engine::fnv1a::Bytes(text.data(), text.size(), h);
    h = engine::fnv1a::Step(h, 0xff);  // a separator, so "ab"+"c" and "a"+"bc" differ
}

// Path, size and time of change of a file; false when it cannot be read. The executable is
// known by these alone (reading its 100 MiB on every start would cost more than the check).
bool MixFile(uint64_t& h, const std::string& file, const std::string& name) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    Mix(h, name);
    Mix(h, std::to_string(static_cast<long long>(st.st_size)));
    Mix(h, std::to_string(static_cast<long long>(st.st_mtim.tv_sec)) + "." + std::to_string(st.st_mtim.tv_nsec));
    return true;
}

// Path and contents of an asset: a file damaged in place that kept its size and time still
// changes the fingerprint. Eight bytes a step, so the few MiB of assets cost about a millisecond.
bool MixContents(uint64_t& h, const std::string& file, const std::string& name) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    Mix(h, name);
    static thread_local std::vector<unsigned char> buffer(1 << 16);
    uint64_t length = 0;
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        length += got;
        size_t i = 0;
        for (; i + 8 <= got; i += 8) {
            uint64_t word;
            std::memcpy(&word, buffer.data() + i, 8);
            h = (h ^ word) * 0x100000001b3ull;
            h ^= h >> 29;
        }
        for (; i < got; ++i) h = (h ^ buffer[i]) * 0x100000001b3ull;
    }
    const bool ok = !std::ferror(f);
    std::fclose(f);
    Mix(h, std::to_string(length));
    return ok;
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
        if (!MixContents(h, file, name)) return "";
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
