/*
 * Builds clips from file bytes in two stages: the length is read from the headers first, without
 * the mixer, and the samples are decoded either at once or on a later Decode call. The clip keeps
 * the file bytes until a decode succeeds, then owns the mixer chunk and frees it on destruction.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

// Little-endian read; the caller must have checked that four bytes exist at the offset.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

bool WavLength(const std::string& b, float& seconds) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    uint32_t bytesPerSecond = 0;
    // Each chunk is a four-byte tag, a four-byte size and the payload. The byte rate comes from
    // "fmt ", so that chunk must precede "data".
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 8 + 16 <= b.size()) {
            bytesPerSecond = U32(b, at + 8 + 8);
        } else if (b.compare(at, 4, "data") == 0) {
            if (bytesPerSecond == 0) return false;
            const size_t available = b.size() - (at + 8);
            // The size is cut to the bytes present, so a truncated file reports only what it
            // holds: 176400 bytes at 88200 per second give 2 seconds.
            seconds = static_cast<float>(std::min<size_t>(size, available)) / static_cast<float>(bytesPerSecond);
            return true;
        }
        // Chunks are padded to even length: a payload of 5 bytes advances by 14.
        at += 8 + size + (size & 1u);
    }
    return false;
}

bool OggLength(const std::string& b, float& seconds) {
    if (b.size() < 64 || b.compare(0, 4, "OggS") != 0) return false;
    // The identification header: 0x01 "vorbis", version, channels, sample rate.
    const size_t ident = b.find("\x01vorbis");
    if (ident == std::string::npos || ident + 16 > b.size()) return false;
    // The rate follows the 7-byte signature, 4 version bytes and 1 channel byte, hence offset 12.
    const uint32_t rate = U32(b, ident + 12);
    // The last page's granule position is the total sample count.
    const size_t last = b.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > b.size()) return false;
    uint64_t granule = 0;
    // The 64-bit position is little-endian at offset 6 of the page, so the loop goes from the
    // highest byte down.
    for (int k = 7; k >= 0; --k) granule = granule << 8 | static_cast<uint8_t>(b[last + 6 + static_cast<size_t>(k)]);
    seconds = static_cast<float>(static_cast<double>(granule) / rate);
    return true;
}

}  // namespace

AudioClip::~AudioClip() {
    // A chunk exists only where the library loaded.
    if (chunk_) MixerLibrary::Get()->FreeChunk(chunk_);
}

bool AudioClip::ReadLength(const std::string& bytes, float& seconds) {
    return WavLength(bytes, seconds) || OggLength(bytes, seconds);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, const std::string& bytes, bool decode,
                                                std::string* error) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = name;
    if (!ReadLength(bytes, clip->length_)) {
        if (error) *error = name + " is neither a WAV nor an Ogg Vorbis file";
        return nullptr;
    }
    clip->bytes_ = bytes;
    if (decode && !clip->Decode()) {
        if (error) *error = "cannot decode " + name + ": " + clip->decodeError_;
        return nullptr;
    }
    return clip;
}

Mix_Chunk* AudioClip::Decode() {
    // Both outcomes are remembered, so a failed decode is not tried again.
    if (chunk_ || decodeFailed_) return chunk_;
    const MixerLibrary* mix = MixerLibrary::Get();
    SDL_RWops* rw = mix ? SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())) : nullptr;
    chunk_ = rw ? mix->LoadWAV_RW(rw, 1) : nullptr;
    decodeFailed_ = chunk_ == nullptr;
    if (decodeFailed_) decodeError_ = mix ? SDL_GetError() : MixerLibrary::LoadError();
    // The samples now live in the chunk. Swapping with an empty string releases the buffer, which
    // clear() need not do.
    if (chunk_) std::string().swap(bytes_);
    return chunk_;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return AudioSystem::LoadClip(path); }

}  // namespace engine
