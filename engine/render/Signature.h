#pragma once
// A 64-bit signature (FNV-1a, engine/core/Fnv1a.h, taken eight bytes a step and folded) of the
// bytes that make a picture: equal signatures, equal pixels. The renderer keys kept pictures on it
// (a preview, the static background, each tile of the screen), so whatever changes what a pixel
// shows must go into the signature of that pixel.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Fnv1a.h"

namespace engine {

class Signature {
public:
    template <class T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(T));
    }
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            hash_ = (hash_ ^ word) * fnv1a::kPrime;
            hash_ ^= hash_ >> 29;
        }
        for (; i < size; ++i) hash_ = fnv1a::Step(hash_, bytes[i]);
    }
    void AddText(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }
    // Never 0, which marks a target nothing was drawn into.
    uint64_t Value() const { return hash_ ? hash_ : 1; }

private:
    uint64_t hash_ = fnv1a::kOffset;
};

}  // namespace engine
