/*
 * Makes framebuffers with their attachments, finds and binds the rectangle that is drawn in, and
 * sets the GL state that passes start from. Attachments go to whatever framebuffer is bound: the
 * constructors leave theirs bound, and addColour and addDepth count on that. Colours are cleared
 * and blended with their alpha already multiplied in.
 */
#include "engine/render/gl/framebuffer.h"

namespace engine::gl {

Target Target::current() {
    GLint framebuffer = 0;
    glm::ivec4 box;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, &box.x);
    // GL gives a corner and a size while a Rect holds two corners: 10, 20, 300, 200 becomes 10, 20
    // to 310, 220.
    return {static_cast<GLuint>(framebuffer), {{box.x, box.y}, {box.x + box.z, box.y + box.w}}};
}

void Target::bind() const {
    const glm::ivec2 corner(viewport.min);
    const glm::ivec2 size(viewport.size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
}

Framebuffer::Framebuffer(int width, int height) : size_(width, height) {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
}

Framebuffer::Framebuffer(const Texture2d& texture, GLenum attachment) : Framebuffer(texture.width(), texture.height()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.id(), 0);
}

void Framebuffer::addColour(int samples) {
    attach(colour_.emplace(), GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
}

void Framebuffer::addDepth(int samples) {
    attach(depth_.emplace(), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

void Framebuffer::attach(const Renderbuffer& storage, GLenum attachment, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.id());
}

void clear(Colour colour) {
    // glClear obeys both the scissor and the depth mask, so either one left over from a pass would
    // keep old pixels or old depths.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clear(Colour colour, const Rect& pixels) {
    scissor(pixels);
    glDepthMask(true);
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void scissor(const Rect& pixels) {
    const glm::ivec2 corner(pixels.min);
    // Corners in the wrong order give an empty scissor, since GL refuses a negative size.
    const glm::ivec2 size = glm::max(glm::ivec2(pixels.max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void setPassState(bool depthTest) {
    glEnable(GL_BLEND);
    // For premultiplied colours; one with light but zero alpha is simply added to what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    setEnabled(GL_DEPTH_TEST, depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(false);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
