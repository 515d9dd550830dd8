#pragma once
// FNV-1a over 64 bits: the checksum of what the data folder keeps (the sprite cache's pixels and
// index, the content fingerprint) and the base of the renderer's picture signatures. Stored
// values depend on these constants: changing them invalidates every cache once.
#include <cstddef>
#include <cstdint>

namespace engine::fnv1a {

inline constexpr uint64_t kOffset = 14695981039346656037ull;
inline constexpr uint64_t kPrime = 1099511628211ull;

// One byte into the hash.
constexpr uint64_t Step(uint64_t h, unsigned char byte) { return (h ^ byte) * kPrime; }

// `size` bytes into the hash `h` (a fresh hash starts at kOffset).
inline uint64_t Bytes(const void* data, size_t size, uint64_t h = kOffset) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = Step(h, bytes[i]);
    return h;
}

}  // namespace engine::fnv1a
