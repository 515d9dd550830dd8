#pragma once
// A linked GL shader program. Sources are written once for GLSL ES 3.00; the preamble (the
// version line and precision) is the renderer's, so the same text also runs on a GL 3.3 core
// context where ES is refused.
#include <GLES3/gl3.h>

#include <string>

namespace engine {

class GLProgram {
public:
    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // Compiles and links (or links the binary ProgramCache kept of the same sources); false with
    // `error` holding the program name and the driver's log.
    bool Build(const std::string& preamble, const char* vertex, const char* fragment, const char* name,
               std::string* error);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint Id() const { return id_; }

private:
    void Drop();
    GLuint id_ = 0;
};

}  // namespace engine
