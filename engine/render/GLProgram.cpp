#include "engine/render/GLProgram.h"

#include <vector>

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
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, preamble + vertex, &log);
    if (!vs) {
        if (error) *error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, preamble + fragment, &log);
    if (!fs) {
        glDeleteShader(vs);
        if (error) *error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> buffer(static_cast<size_t>(length > 0 ? length : 1) + 1, '\0');
    glGetProgramInfoLog(id_, length, nullptr, buffer.data());
    if (error) *error = std::string(name) + " link: " + buffer.data();
    glDeleteProgram(id_);
    id_ = 0;
    return false;
}

}  // namespace engine
