/*
 * Holds linked shader programs in one process-wide state, backed by one file. The first Load reads
 * that file into a map; after that Load hands the matching entry to GL, Keep adds the binary of a
 * freshly compiled program, and Save writes the whole map back. Load has to run before the first
 * Save, because only Load reads the file and Save replaces it with what the map holds. With no
 * file named, Load, Keep and Save do nothing.
 */
#include "engine/render/ProgramCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Signature.h"

namespace engine {
namespace {

// File: the magic, then per program: key, binary format, length, the bytes' signature, the bytes.
constexpr char kMagic[8] = {'H', 'C', 'P', 'R', 'O', 'G', '1', '\n'};

struct Binary {
    GLenum format = 0;
    std::vector<char> bytes;
};

struct CacheState {
    std::string file;
    bool read = false;
    bool changed = false;
    std::map<uint64_t, Binary> programs;
    ProgramCache::Counts counts;
};

CacheState& State() {
    static CacheState state;
    return state;
}

uint64_t BytesSignature(const std::vector<char>& bytes) {
    Signature s;
    s.AddBytes(bytes.data(), bytes.size());
    return s.Value();
}

template <typename T>
bool Take(const std::vector<char>& data, size_t& at, T& value) {
    // `at` never passes data.size(), so the unsigned subtraction cannot wrap.
    if (data.size() - at < sizeof(T)) return false;
    std::memcpy(&value, data.data() + at, sizeof(T));
    at += sizeof(T);
    return true;
}

template <typename T>
void Put(std::string& out, const T& value) {
    // Raw bytes in the machine's own byte order; Take must read the same types in the same order.
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Everything in the file, or nothing: a file cut short or changed on disk is not half-used.
bool Parse(const std::vector<char>& data, std::map<uint64_t, Binary>& programs) {
    if (data.size() < sizeof kMagic || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) return false;
    size_t at = sizeof kMagic;
    while (at < data.size()) {
        uint64_t key = 0, signature = 0;
        uint32_t format = 0, length = 0;
        if (!Take(data, at, key) || !Take(data, at, format) || !Take(data, at, length) || !Take(data, at, signature))
            return false;
        // Comparing with what remains avoids overflowing at + length. A record has a 24-byte
        // header (8 + 4 + 4 + 8), so a 100-byte binary takes 124 bytes.
        if (length == 0 || data.size() - at < length) return false;
        Binary b;
        b.format = format;
        b.bytes.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        if (BytesSignature(b.bytes) != signature) return false;
        programs[key] = std::move(b);
    }
    return true;
}

void ReadOnce(CacheState& s) {
    if (s.read) return;
    // Set before opening, so a missing file is not tried again at each Load.
    s.read = true;
    std::ifstream in(s.file, std::ios::binary);
    if (!in) return;  // the first run: nothing kept yet
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Parse(data, s.programs)) {
        // Parse may already have added the records ahead of the bad one.
        s.programs.clear();
        s.changed = true;  // written whole again once the programs are compiled
        Log::Warning("shader cache " + s.file + " is damaged; compiling the shaders again");
    }
}

std::string GLText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null on an error, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

void ProgramCache::SetFile(const std::string& file) {
    CacheState& s = State();
    if (s.file == file) return;
    // Entries not yet saved are dropped and the counts start again; naming the same file keeps
    // both.
    s = CacheState{};
    s.file = file;
}

bool ProgramCache::Enabled() { return !State().file.empty(); }

uint64_t ProgramCache::Key(const std::string& vertex, const std::string& fragment) {
    Signature s;
    // A binary is the driver's: another driver, version or device takes its own.
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) s.AddText(GLText(name));
    s.AddText(vertex);
    s.AddText(fragment);
    return s.Value();
}

bool ProgramCache::Load(GLuint program, uint64_t key) {
    CacheState& s = State();
    if (s.file.empty()) return false;
    ReadOnce(s);
    auto it = s.programs.find(key);
    if (it == s.programs.end()) return false;
    // A refused binary shows up as a failed link status, hence the check below.
    glProgramBinary(program, it->second.format, it->second.bytes.data(), static_cast<GLsizei>(it->second.bytes.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The driver changed under the same name: compiled again and kept anew.
        s.programs.erase(it);
        // Makes Save drop the stale entry from the file even if no Keep follows.
        s.changed = true;
        return false;
    }
    ++s.counts.loaded;
    return true;
}

void ProgramCache::Keep(GLuint program, uint64_t key) {
    CacheState& s = State();
    if (s.file.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    Binary b;
    b.bytes.resize(static_cast<size_t>(length));
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &b.format, b.bytes.data());
    if (written <= 0) return;
    // Trimmed to what the driver wrote, since this size becomes the record's length.
    b.bytes.resize(static_cast<size_t>(written));
    s.programs[key] = std::move(b);
    s.changed = true;
    ++s.counts.compiled;
}

bool ProgramCache::Save() {
    CacheState& s = State();
    // True also when there was nothing to write.
    if (s.file.empty() || !s.changed) return true;
    std::string out(kMagic, sizeof kMagic);
    for (const auto& [key, b] : s.programs) {
        Put(out, key);
        Put(out, static_cast<uint32_t>(b.format));
        Put(out, static_cast<uint32_t>(b.bytes.size()));
        Put(out, BytesSignature(b.bytes));
        out.append(b.bytes.data(), b.bytes.size());
    }
    // Whole or not at all: a start cut short never leaves half a file for the next one.
    const std::string temp = s.file + ".new";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        // Flushing forces buffered bytes out, so a failed write is noticed while the old file is
        // still untouched.
        if (!file.flush()) {
            Log::Warning("shader cache " + s.file + ": cannot write " + temp);
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), s.file.c_str()) != 0) {
        Log::Warning("shader cache " + s.file + ": cannot replace it");
        std::remove(temp.c_str());
        return false;
    }
    // Cleared only after the rename, so a failed Save can be tried again.
    s.changed = false;
    return true;
}

ProgramCache::Counts ProgramCache::Used() { return State().counts; }

}  // namespace engine
