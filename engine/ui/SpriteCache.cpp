/*
 * Keeps painted sprites in one file between runs: a header with format and key, an index of names,
 * sizes, borders and checksums, a checksum over all of that, then the pixels in index order. Load
 * reads the index on first use and a sprite's pixels only when asked for it; what fails a check
 * counts as a miss, so the caller paints it. Keep gathers new sprites in memory, and Save merges
 * them with the readable old ones into a new file, after which the index has to be read again.
 */
#include "engine/ui/SpriteCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Fnv1a.h"
#include "engine/core/Log.h"

namespace engine::ui {
namespace {

constexpr char kMagic[8] = {'H', 'C', 'S', 'P', 'R', 'I', 'T', 'E'};
// A file with another number is ignored whole, so a change to the byte layout needs a new number
// here.
constexpr uint32_t kFormat = 1;
// Bounds a sane file stays far inside; anything beyond them is damage, not a sprite.
constexpr uint32_t kMaxCount = 100000;
// Name lengths are stored in two bytes, so this limit cannot go above 65535.
constexpr uint16_t kMaxName = 1024;
constexpr int kMaxSide = 8192;

// Little-endian whatever the machine, so a copied data folder reads the same.
void PutBytes(std::string& out, uint64_t value, int bytes) {
    // Lowest byte first: 258 in two bytes becomes 02 01.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A cursor that checks the remaining length before each read; a read that fails leaves the
// position where it was. It only refers to the string, which must outlive it.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    bool Take(uint64_t& value, int bytes) {
        if (at_ + static_cast<size_t>(bytes) > bytes_.size()) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[at_ + static_cast<size_t>(i)])) << (8 * i);
        at_ += static_cast<size_t>(bytes);
        return true;
    }
    bool Text(std::string& out, size_t size) {
        if (at_ + size > bytes_.size()) return false;
        out.assign(bytes_, at_, size);
        at_ += size;
        return true;
    }
    size_t At() const { return at_; }

private:
    const std::string& bytes_;
    size_t at_ = 0;
};

// Copies the bit pattern, so a border comes back from the file exactly as it was.
uint32_t FloatBits(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float BitsFloat(uint32_t bits) {
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

SpriteCache::SpriteCache(std::string file, uint64_t key) : file_(std::move(file)), key_(key) {}

uint64_t SpriteCache::Checksum(const uint8_t* data, size_t size, uint64_t seed) {
    return fnv1a::Bytes(data, size, seed);
}

void SpriteCache::ReadIndex() {
    // Set before anything can fail, so a missing or rejected file is not opened again on every
    // Load.
    indexRead_ = true;
    entries_.clear();
    std::error_code ec;
    const uintmax_t fileSize = std::filesystem::file_size(file_, ec);
    if (ec) return;  // no cache yet: everything is painted and kept
    auto ignore = [this](const std::string& why) {
        Log::Info("sprite cache " + file_ + ": " + why + "; the sprites are painted again");
        entries_.clear();
    };
    std::ifstream in(file_, std::ios::binary);
    // The index is small (some 50 bytes a sprite): reading a generous head of the file at once
    // keeps this to one read. An index beyond it (tens of thousands of sprites) reads as cut
    // short, and the sprites are painted.
    std::string head(static_cast<size_t>(std::min<uintmax_t>(fileSize, 1u << 20)), '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return ignore("cannot be read");
    if (head.size() < sizeof kMagic || std::memcmp(head.data(), kMagic, sizeof kMagic) != 0)
        return ignore("not a sprite cache");
    Reader r(head);
    std::string magic;
    uint64_t format = 0, key = 0, count = 0;
    // Only steps over the magic, which was compared above.
    r.Text(magic, sizeof kMagic);
    if (!r.Take(format, 4) || !r.Take(key, 8) || !r.Take(count, 4)) return ignore("cut short");
    if (format != kFormat) return ignore("of another format");
    if (key != key_) return ignore("made by other painters");  // quietly common after an update
    if (count > kMaxCount) return ignore("damaged (sprite count)");
    // Counted from the start of the pixels, because the index's length is not known yet. Sprites
    // of 10x10 and 20x20 get the offsets 0 and 400, and the sum ends at 2000, the size of all
    // pixels.
    uint64_t offset = 0;
    // Entries wait here until the index checksum has passed, so entries_ never holds unverified
    // ones.
    std::vector<std::pair<std::string, Entry>> read;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t nameSize = 0, width = 0, height = 0, border = 0, checksum = 0;
        std::string name;
        if (!r.Take(nameSize, 2) || nameSize > kMaxName || !r.Text(name, nameSize) || !r.Take(width, 4) ||
            !r.Take(height, 4) || !r.Take(border, 4) || !r.Take(checksum, 8))
            return ignore("cut short in its index");
        // A stored value of 2^31 or more turns negative here and is caught by the next test.
        const int w = static_cast<int32_t>(width), h = static_cast<int32_t>(height);
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return ignore("damaged (size of \"" + name + "\")");
        Entry e{w, h, BitsFloat(static_cast<uint32_t>(border)), checksum, offset};
        offset += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
        read.emplace_back(std::move(name), e);
    }
    // Taken before the checksum is read, since the checksum covers the bytes in front of it and
    // not itself.
    const size_t indexEnd = r.At();
    uint64_t indexChecksum = 0;
    if (!r.Take(indexChecksum, 8)) return ignore("cut short after its index");
    if (indexChecksum != Checksum(reinterpret_cast<const uint8_t*>(head.data()), indexEnd))
        return ignore("damaged (index checksum)");
    const uint64_t pixelsStart = r.At();
    // Compared with the size of the whole file, as the pixels may lie beyond the head that was
    // read.
    if (pixelsStart + offset > fileSize) return ignore("cut short in its pixels");
    for (auto& [name, e] : read) {
        e.offset += pixelsStart;
        entries_[name] = e;
    }
}

bool SpriteCache::ReadPixels(const Entry& e, std::vector<uint8_t>& rgba) const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return false;
    rgba.resize(static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4);
    in.seekg(static_cast<std::streamoff>(e.offset));
    if (!in.read(reinterpret_cast<char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()))) return false;
    // Each sprite has its own checksum, so damaged pixels cost that one sprite and not the whole
    // cache.
    return Checksum(rgba.data(), rgba.size()) == e.checksum;
}

// Looks only at what the file holds: a sprite given to Keep is not found before Save has written
// it. On a miss `out` is left untouched.
bool SpriteCache::Load(const std::string& name, SpriteImage& out) {
    if (!indexRead_) ReadIndex();
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    std::vector<uint8_t> rgba;
    if (!ReadPixels(it->second, rgba)) {
        Log::Info("sprite cache " + file_ + ": \"" + name + "\" is damaged; it is painted again");
        // Later calls for this name then miss at once, without reading the bad pixels again.
        entries_.erase(it);
        return false;
    }
    out.width = it->second.width;
    out.height = it->second.height;
    out.border = it->second.border;
    out.rgba = std::move(rgba);
    return true;
}

void SpriteCache::Keep(const std::string& name, const SpriteImage& image) {
    const size_t size = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
    // Sizes and names are held to the limits ReadIndex applies, because a single entry beyond them
    // makes it reject the entire index.
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.rgba.size() != size || name.size() > kMaxName)
        return;  // nothing a later run could read back
    kept_[name] = image;
}

bool SpriteCache::Save() {
    if (kept_.empty()) return true;
    // Save may come before any Load, and without the index the old file's sprites would be
    // dropped. A file with another key yields no entries, so it is replaced completely.
    if (!indexRead_) ReadIndex();
    // Every intact sprite of the old file stays, so sprites painted in earlier runs are not lost.
    std::map<std::string, SpriteImage> all;
    for (const auto& [name, e] : entries_) {
        // The newly kept image wins over the old one of the same name, so the old pixels need not
        // be read.
        if (kept_.count(name)) continue;
        SpriteImage image{e.width, e.height, {}, e.border};
        if (ReadPixels(e, image.rgba)) all.emplace(name, std::move(image));
    }
    for (const auto& [name, image] : kept_) all[name] = image;

    std::string index(kMagic, sizeof kMagic);
    PutBytes(index, kFormat, 4);
    PutBytes(index, key_, 8);
    PutBytes(index, all.size(), 4);
    // The map gives the same name order here and when the pixels are written below. Offsets are
    // not stored but summed up in index order, so the two loops must agree.
    for (const auto& [name, image] : all) {
        PutBytes(index, name.size(), 2);
        index += name;
        PutBytes(index, static_cast<uint32_t>(image.width), 4);
        PutBytes(index, static_cast<uint32_t>(image.height), 4);
        PutBytes(index, FloatBits(image.border), 4);
        PutBytes(index, Checksum(image.rgba.data(), image.rgba.size()), 8);
    }
    PutBytes(index, Checksum(reinterpret_cast<const uint8_t*>(index.data()), index.size()), 8);

    // A new file beside the old one, renamed over it once complete: a crash leaves one or the other.
    const std::string temp = file_ + ".new";
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(index.data(), static_cast<std::streamsize>(index.size()));
        for (const auto& [name, image] : all)
            out.write(reinterpret_cast<const char*>(image.rgba.data()),
                      static_cast<std::streamsize>(image.rgba.size()));
        // Closing flushes the last buffered bytes, so a write that fails only then still shows in
        // the stream's state read next.
        out.close();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file_, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        Log::Info("sprite cache " + file_ + " cannot be written; the sprites are painted again next time");
        return false;
    }
    // Reached only after a successful rename; when writing fails the kept sprites stay in memory
    // for another Save.
    kept_.clear();
    indexRead_ = false;  // read afresh on the next Load: the offsets changed
    return true;
}

}  // namespace engine::ui
