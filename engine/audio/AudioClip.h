#pragma once
// A sound loaded by resource path ("Audio/Sound_1001" -> assets/Audio/Sound_1001.wav, else .ogg).
// It knows its length even when no audio device is open, so silent runs see sounds finish on
// time; with the mixer open it also holds the decoded samples.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads through the audio system's cache; null (logged with the file) when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A clip from file bytes; `decode` makes mixer samples too. Null with `error` set when unreadable.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, const std::string& bytes, bool decode,
                                                std::string* error);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }
    // The mixer's samples, decoded now if the clip was loaded before the device opened; null when
    // they cannot be decoded (logged once).
    Mix_Chunk* Decode();

    // Length of a WAV or Ogg Vorbis file from its headers; false when it is neither.
    static bool ReadLength(const std::string& bytes, float& seconds);

private:
    AudioClip() = default;
    std::string name_;
    float length_ = 0.0f;
    Mix_Chunk* chunk_ = nullptr;
    std::string bytes_;  // the file, kept until decoded
    bool decodeFailed_ = false;
    std::string decodeError_;  // why the decode failed
};

}  // namespace engine
