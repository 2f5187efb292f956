/*
 * Builds shader programs from source files, describes vertex inputs and manages textures. A
 * program's two stages are read with their includes pasted in, compiled and linked, and any
 * failure is thrown with the driver's log. Uniform locations are looked up once and remembered.
 * Creating or writing a texture binds it to the active unit, so it replaces what was bound there.
 */
#include "engine/render/gl/objects.h"

#include <bit>
#include <fstream>

#include "engine/core/assets.h"

namespace engine::gl {
namespace {

constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\nprecision highp int;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";
constexpr std::string_view kInclude = "#include \"";

std::string readSource(const std::string& name) {
    const std::string path = assetPath("shaders/" + name);
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the shader " + path);
    std::string source;
    for (std::string line; std::getline(file, line);) {
        const bool includes = line.starts_with(kInclude);
        // An included file is read by the same function, so it may include others, also by their
        // path under shaders/. The name is what lies between the first quote and the last one on
        // the line.
        source += includes ? readSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
    }
    return source;
}

/// The driver's complaint if a shader or program lacks `status`.
std::optional<std::string> complaint(GLuint id, GLenum status, auto getStatus, auto getLog) {
    GLint succeeded = 0;
    getStatus(id, status, &succeeded);
    if (succeeded) return {};
    // A longer log is cut to fit; GL ends it with a zero within the size given.
    std::array<char, 2048> log{};
    getLog(id, log.size(), nullptr, log.data());
    return log.data();
}

void attachShader(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // The version line has to come first in a shader. The line break after the defines lets
    // callers leave out their last one.
    const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, readSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    const auto failure = complaint(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and frees it with the program. Doing so before
    // the throw leaves nothing to clean up but the program.
    glDeleteShader(shader);
    if (failure) throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, *failure));
}

}  // namespace

Program::Program(std::string_view name, std::string_view defines) : id_(glCreateProgram()) {
    try {
        attachShader(id_, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
        attachShader(id_, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
        glLinkProgram(id_);
        if (const auto failure = complaint(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
            throw std::runtime_error(fmt::format("the shader {} does not link: {}", name, *failure));
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(id_);
        throw;
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

GLint Program::find(std::string_view uniform) {
    if (const auto known = uniforms_.find(uniform); known != uniforms_.end()) return known->second;
    const std::string name(uniform);
    // A uniform that the program lacks is remembered as -1, which the glUniform calls ignore, so
    // it is not looked up again either.
    return uniforms_[name] = glGetUniformLocation(id_, name.c_str());
}

void attribute(int location, int components, GLenum type, int stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a byte of 255 arrives as 1. The offset counts from
    // the start of the buffer bound to GL_ARRAY_BUFFER now.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance);
}

Texture2d::Texture2d(int width, int height, GLenum format, Filter filter, bool repeats)
    : width_(width), height_(height), format_(format) {
    // Enough levels to halve the longer side down to 1: a 256 by 100 texture gets 9.
    const int levels = filter == Filter::Mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    // Magnifying has no mipmap modes in GL, so Mipmaps falls back to linear here.
    const GLint magnify = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, id());
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    for (GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, side, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Texture2d::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

void Texture2d::write(int x, int y, int width, int height, const void* pixels, int level) {
    glBindTexture(GL_TEXTURE_2D, id());
    // By default GL expects rows to start at multiples of 4 bytes, and would take a row of 5
    // single-byte pixels to be 8 long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, format_ == GL_R8 ? GL_RED : GL_RGBA,
                    format_ == GL_RGBA32F ? GL_FLOAT : GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine::gl
