#pragma once

// The GL functions that the engine calls. They are looked up when a renderer is made instead of being linked, so a
// run that draws nothing never loads a driver. Only the engine's .cpp files and private headers include this.

#include <GLES3/gl3.h>

// clang-format off
#define ENGINE_GL_FUNCTIONS(X) \
    X(glActiveTexture) X(glAttachShader) X(glBindBuffer) X(glBindFramebuffer) X(glBindRenderbuffer) X(glBindTexture) \
    X(glBindVertexArray) X(glBlendFunc) X(glBlitFramebuffer) X(glBufferData) X(glBufferSubData) \
    X(glCheckFramebufferStatus) X(glClear) \
    X(glClearColor) X(glColorMask) X(glCompileShader) X(glCopyBufferSubData) X(glCreateProgram) X(glCreateShader) X(glCullFace) \
    X(glDeleteBuffers) X(glDeleteFramebuffers) X(glDeleteProgram) X(glDeleteRenderbuffers) X(glDeleteShader) \
    X(glDeleteTextures) X(glDeleteVertexArrays) X(glDepthFunc) X(glDepthMask) X(glDisable) X(glDrawArrays) \
    X(glDrawElementsInstanced) X(glEnable) X(glEnableVertexAttribArray) X(glFinish) X(glFramebufferRenderbuffer) \
    X(glFramebufferTexture2D) X(glFrontFace) X(glGenBuffers) X(glGenFramebuffers) X(glGenRenderbuffers) \
    X(glGenTextures) X(glGenVertexArrays) X(glGetError) X(glGetIntegerv) X(glGetProgramInfoLog) \
    X(glGetProgramiv) X(glGetShaderInfoLog) X(glGetShaderiv) X(glGetString) X(glGetUniformLocation) X(glIsEnabled) \
    X(glLinkProgram) X(glPixelStorei) X(glPolygonOffset) X(glReadPixels) X(glRenderbufferStorageMultisample) \
    X(glScissor) X(glShaderSource) X(glTexImage2D) X(glTexParameteri) X(glTexStorage2D) X(glTexSubImage2D) \
    X(glUniform1f) X(glUniform1i) X(glUniform2fv) X(glUniform3fv) X(glUniform4fv) X(glUniformMatrix4fv) \
    X(glUseProgram) X(glVertexAttribDivisor) X(glVertexAttribPointer) X(glViewport)
// clang-format on

namespace engine {

// Inside the namespace these hide the header's prototypes, which only lend their types.
#define ENGINE_GL_DECLARE(name) inline decltype(&::name) name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

}  // namespace engine
