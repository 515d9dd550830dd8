/*
 * Decodes PNG and JPEG bytes into tightly packed RGBA8 and writes such pictures back as PNG
 * through stb. Load reads the whole file and leaves decoding to LoadFromMemory. Failures return
 * false and fill `error` if it is given.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

// The stb implementations stay private to this file, so no other library's copy can collide.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool Image::LoadFromMemory(const std::string& bytes, const std::string& sourceName, Image& out, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every picture to RGBA, so the buffer is w * h * 4 bytes
    // whatever `channels` reports about the source.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read image " + sourceName + ": " + stbi_failure_reason();
        return false;
    }
    // `out` is written only after decoding succeeded, so a failed load keeps its old picture.
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return true;
}

bool Image::Load(const std::string& file, Image& out, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open image " + file;
        return false;
    }
    std::ostringstream ss;
    // An empty file yields an empty string, which then fails in decoding, not in opening.
    ss << in.rdbuf();
    return LoadFromMemory(ss.str(), file, out, error);
}

bool Image::SavePng(const std::string& file, std::string* error) const {
    // stb trusts the dimensions it is given, so a buffer shorter than they imply would be read
    // past its end.
    if (Empty() || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        if (error) *error = "no picture to write to " + file;
        return false;
    }
    if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write " + file;
        return false;
    }
    return true;
}

void Image::FlipVertically() {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends inward; with height 5 rows 0-4 and 1-3 trade places and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace engine
