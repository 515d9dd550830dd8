/*
 * Builds a GL program from two shader sources, trying a stored binary first and compiling only
 * when that does not load. Either way the result lives in one program id, which the destructor
 * deletes. A failed compile or link resets the id to 0. Building and destroying both need the GL
 * context to be current.
 */
#include "engine/render/GLProgram.h"

#include <vector>

#include "engine/render/ProgramCache.h"

namespace engine {
namespace {

GLuint Compile(GLenum type, const std::string& source, std::string* log) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed byte keeps the text terminated even when the driver reports length 0, which
    // yields an empty log.
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, buffer.data());
    *log = buffer.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLProgram::~GLProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GLProgram::Build(const std::string& preamble, const char* vertex, const char* fragment, const char* name,
                      std::string* error) {
    const std::string vertexText = preamble + vertex, fragmentText = preamble + fragment;
    id_ = glCreateProgram();
    const bool cached = ProgramCache::Enabled();
    // The key covers the preamble too, so the same shader under another GLSL version line gets its
    // own entry.
    const uint64_t key = cached ? ProgramCache::Key(vertexText, fragmentText) : 0;
    if (cached && ProgramCache::Load(id_, key)) return true;
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexText, &log);
    if (!vs) {
        if (error) *error = std::string(name) + " vertex shader: " + log;
        Drop();
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentText, &log);
    if (!fs) {
        glDeleteShader(vs);
        if (error) *error = std::string(name) + " fragment shader: " + log;
        Drop();
        return false;
    }
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // The hint takes effect at the next link, so it has to come before glLinkProgram for Keep to
    // have a binary to fetch.
    if (cached) glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here and go away with the program, so this
    // serves both link outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        if (cached) ProgramCache::Keep(id_, key);
        return true;
    }
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1) + 1, '\0');
    glGetProgramInfoLog(id_, length, nullptr, buffer.data());
    if (error) *error = std::string(name) + " link: " + buffer.data();
    Drop();
    return false;
}

void GLProgram::Drop() {
    glDeleteProgram(id_);
    id_ = 0;
}

}  // namespace engine
