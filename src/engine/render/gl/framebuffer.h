#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {

/// A rectangle of a framebuffer to draw in.
struct Target {
    /// 0 is the window.
    GLuint framebuffer = 0;
    Rect viewport;

    /// The one that is bound now.
    static Target current();
    void bind() const;
};

class Framebuffer : public Name<glGenFramebuffers, glDeleteFramebuffers> {
public:
    /// Each is left bound.
    Framebuffer(int width, int height);
    explicit Framebuffer(const Texture2d& texture, GLenum attachment = GL_COLOR_ATTACHMENT0);

    /// Attaches storage that cannot be sampled. It must be bound.
    void addColour(int samples);
    void addDepth(int samples);

    Target whole() const { return {id(), {{0, 0}, size_}}; }

private:
    using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

    void attach(const Renderbuffer& storage, GLenum attachment, GLenum format, int samples);

    glm::ivec2 size_;
    std::optional<Renderbuffer> colour_;
    std::optional<Renderbuffer> depth_;
};

/// Fills the whole of the bound framebuffer, and resets its depth if it has one.
void clear(Colour colour);
/// Only within these pixels, which stay the scissor's.
void clear(Colour colour, const Rect& pixels);

/// Draws only within these pixels from now on.
void scissor(const Rect& pixels);

inline void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// Sets the state that a DrawPass promises.
void setPassState(bool depthTest = false);

}  // namespace engine::gl
