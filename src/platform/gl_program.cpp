/*
 * Compiles a vertex and a fragment shader, links them into one program and keeps its name.
 * Failures are reported as the driver's info log, prefixed with the stage that failed.
 */
#include "platform/gl_program.h"

#include <vector>

namespace kollo2 {

namespace {
std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the buffer terminated even when the driver reports a length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum kind, const char* source, std::string& error)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The error names which stage failed, and the shader is deleted so nothing is left behind
        // on failure.
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

GlProgram::~GlProgram()
{
    if (program_)
        glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error)
{
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex)
        return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The shader objects are no longer needed once linked. Attached shaders are only flagged for
    // deletion and are freed along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader link: " + InfoLog(program_, true);
        // After a failed link program_ is back to 0, so Name() yields 0 and the destructor deletes
        // nothing.
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

} // namespace kollo2
