#pragma once
// The sprites made in code, kept in one file in the data folder so that each is painted once per
// version of the painters instead of on every start. The file is written under a key (a hash of
// the painters' sources, made by the build): a file of another key is ignored as a whole, so a
// changed painter never shows an old picture. Every sprite's pixels carry a checksum; a damaged,
// short or missing file only means the sprites are painted again and the file written anew, and a
// file that cannot be written is noted in the log and otherwise ignored.
//
// Layout (little-endian): "HCSPRITE", u32 format, u64 key, u32 count, then per sprite a u16 name
// length, the name, i32 width, i32 height, f32 border, u64 checksum; a u64 checksum of all that;
// then the pixels of every sprite in order, width * height * 4 bytes each.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Fnv1a.h"
#include "engine/ui/SpriteSource.h"

namespace engine::ui {

class SpriteCache : public SpriteStore {
public:
    SpriteCache(std::string file, uint64_t key);

    // The file's sprite, when the file is of this key and the sprite's pixels are intact. The
    // file's index is read on the first call.
    bool Load(const std::string& name, SpriteImage& out) override;
    // Remembered for Save.
    void Keep(const std::string& name, const SpriteImage& image) override;

    // Writes the file again when sprites were kept since it was read: the kept ones and every
    // intact one the file already held. False (logged as information) when it cannot be written;
    // the previous file then stays as it was.
    bool Save();
    // Whether Save has anything to write.
    bool Dirty() const { return !kept_.empty(); }
    const std::string& File() const { return file_; }

    // The checksum used for the pixels and the index (FNV-1a, 64 bits).
    static uint64_t Checksum(const uint8_t* data, size_t size, uint64_t seed = fnv1a::kOffset);

private:
    struct Entry {
        int width = 0, height = 0;
        float border = 0.0f;
        uint64_t checksum = 0;
        uint64_t offset = 0;  // of the pixels, from the start of the file
    };
    void ReadIndex();
    bool ReadPixels(const Entry& entry, std::vector<uint8_t>& rgba) const;

    std::string file_;
    uint64_t key_;
    bool indexRead_ = false;
    std::map<std::string, Entry> entries_;     // what the file holds (not saved as such)
    std::map<std::string, SpriteImage> kept_;  // painted since the file was read
};

}  // namespace engine::ui
