#pragma once
// An RGBA8 picture in memory, rows top first, and its PNG files: screenshots written by the
// renderer, sprites read by the sprite library.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }

    // Reads a PNG (or any format stb_image knows); false with `error` naming the file.
    static bool Load(const std::string& file, Image& out, std::string* error);
    static bool LoadFromMemory(const std::string& bytes, const std::string& sourceName, Image& out, std::string* error);
    // Writes the picture as PNG; false with `error` naming the file.
    bool SavePng(const std::string& file, std::string* error) const;
    void FlipVertically();
};

}  // namespace engine
