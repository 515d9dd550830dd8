#pragma once
// Linked shader programs kept between runs as the driver's own binaries. Compiling GLSL was most
// of making the renderer, on the software rasteriser above all, where the first compile in a
// process also pays for starting the compiler; a kept binary links in a fraction of a millisecond.
// One file holds every program, each under a key of its sources and the driver; a file that is
// damaged, or binaries the driver refuses (it was updated), only mean compiling again, and the
// file is written anew. Off (no file) unless SetFile names one. Call with the GL context current.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace engine {

class ProgramCache {
public:
    // Where the binaries are kept; empty turns the cache off. Forgets what was read of another file.
    static void SetFile(const std::string& file);
    static bool Enabled();
    // The key of a program's sources on the driver of the current context.
    static uint64_t Key(const std::string& vertex, const std::string& fragment);
    // Gives `program` the kept binary of `key`; true when it linked from it.
    static bool Load(GLuint program, uint64_t key);
    // Keeps the binary of `program` (linked, with its binary retrievable) under `key`.
    static void Keep(GLuint program, uint64_t key);
    // Writes the file when something was kept since it was read; false (logged) when it cannot.
    static bool Save();

    struct Counts {
        int loaded = 0;    // programs linked from a kept binary
        int compiled = 0;  // programs compiled from source and kept
    };
    static Counts Used();
};

}  // namespace engine
