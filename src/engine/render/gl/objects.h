#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/colour.h"
#include "engine/core/maths.h"
#include "engine/render/gl/functions.h"

/// Thin owners of GL objects. Keep them in something that Device::local made, so that they go before their context.
namespace engine::gl {

/// Owns the name of one GL object.
template <auto& generate, auto& release>
class Name {
public:
    Name() { generate(1, &id_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { release(1, &id_); }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

class Program {
public:
    /// Builds assets/shaders/`name`.vert and .frag, and throws if that fails. The version line, high precision and
    /// `defines` are put before each, and a line `#include "file"` stands for that file.
    explicit Program(std::string_view name, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(id_); }

    // These set a uniform of the program in use. One that it does not have is ignored.
    void set(std::string_view uniform, int value) { glUniform1i(find(uniform), value); }
    void set(std::string_view uniform, float value) { glUniform1f(find(uniform), value); }
    void set(std::string_view uniform, Vec2 value) { glUniform2fv(find(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec3 value) { glUniform3fv(find(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec4 value) { glUniform4fv(find(uniform), 1, &value.x); }
    void set(std::string_view uniform, Colour value) { set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void set(std::string_view uniform, const Mat4& value) { glUniformMatrix4fv(find(uniform), 1, false, &value[0].x); }

private:
    GLint find(std::string_view uniform);

    GLuint id_ = 0;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
public:
    /// GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER. The latter belongs to the vertex array that is bound.
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

    void bind() const { glBindBuffer(target_, id()); }
    /// Binds it and replaces what it holds with a vector or an array.
    template <class Items>
    void upload(const Items& items, GLenum usage = GL_STREAM_DRAW) {
        bind();
        glBufferData(target_, std::span(items).size_bytes(), std::data(items), usage);
    }

private:
    GLenum target_;
};

class VertexArray : public Name<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void bind() const { glBindVertexArray(id()); }
};

/// Feeds an input of the bound vertex array from the bound buffer. Whole-number types arrive scaled to 0..1.
void attribute(int location, int components, GLenum type, int stride, std::size_t offset, bool perInstance = false);

enum class Filter { Nearest, Linear, Mipmaps };

class Texture2d : public Name<glGenTextures, glDeleteTextures> {
public:
    /// `format` is a sized one such as GL_RGBA8 or GL_R8. It starts with undefined pixels, bound to the active unit.
    Texture2d(int width, int height, GLenum format = GL_RGBA8, Filter filter = Filter::Linear, bool repeats = false);

    int width() const { return width_; }
    int height() const { return height_; }

    void bind(int unit = 0) const;
    /// Replaces a rectangle with tightly packed rows, the first of which is row `y`.
    void write(int x, int y, int width, int height, const void* pixels, int level = 0);

private:
    int width_;
    int height_;
    GLenum format_;
};

}  // namespace engine::gl
