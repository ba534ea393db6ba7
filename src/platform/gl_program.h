#pragma once
// Compiles and links one GLSL program; owns its name.
#include <GL/gl.h>

#include <string>

namespace kollo2 {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's log in error.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint Name() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

} // namespace kollo2
