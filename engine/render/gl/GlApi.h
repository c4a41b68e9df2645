/*
 * Declares a table of OpenGL function pointers generated from a single macro list. The list is
 * expanded once here to declare the members and once in Load to look each one up by name, so the
 * two can't drift apart. The pointers start null, and a call through one is valid only after Load
 * has succeeded with a context current.
 */
#pragma once
// The OpenGL 3.3 core functions the backend uses, loaded through
// SDL_GL_GetProcAddress once a context is current. The prototypes only give
// the pointer types; nothing links against libGL symbols directly.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL_opengl.h>

#include <string>

namespace engine::gl {

// Each entry pairs a member name with the GL function it stands for, and X decides what an entry
// becomes. To use another GL function, add one entry here: it gets its member and its lookup
// together. Everything listed is mandatory, since Load fails when a single name can't be found, so
// an optional function doesn't belong in this list.
#define POPCORN_GL_FUNCTIONS(X)                                                                             \
    X(GetString, glGetString) X(GetIntegerv, glGetIntegerv) X(GetError, glGetError) X(Viewport, glViewport) \
    X(ClearColor, glClearColor) X(Clear, glClear) X(Enable, glEnable) X(Disable, glDisable)                \
    X(BlendFuncSeparate, glBlendFuncSeparate) X(DepthMask, glDepthMask) X(DepthFunc, glDepthFunc)           \
    X(CullFace, glCullFace) X(FrontFace, glFrontFace) X(Scissor, glScissor) X(ReadPixels, glReadPixels)     \
    X(ReadBuffer, glReadBuffer) X(PixelStorei, glPixelStorei) X(Finish, glFinish)                           \
    X(GenVertexArrays, glGenVertexArrays) X(BindVertexArray, glBindVertexArray)                             \
    X(DeleteVertexArrays, glDeleteVertexArrays) X(GenBuffers, glGenBuffers) X(BindBuffer, glBindBuffer)     \
    X(BufferData, glBufferData) X(BufferSubData, glBufferSubData) X(DeleteBuffers, glDeleteBuffers)         \
    X(EnableVertexAttribArray, glEnableVertexAttribArray) X(VertexAttribPointer, glVertexAttribPointer)     \
    X(VertexAttribDivisor, glVertexAttribDivisor) X(VertexAttrib4f, glVertexAttrib4f)                       \
    X(CreateShader, glCreateShader) X(ShaderSource, glShaderSource) X(CompileShader, glCompileShader)       \
    X(GetShaderiv, glGetShaderiv) X(GetShaderInfoLog, glGetShaderInfoLog) X(DeleteShader, glDeleteShader)   \
    X(CreateProgram, glCreateProgram) X(AttachShader, glAttachShader) X(LinkProgram, glLinkProgram)         \
    X(GetProgramiv, glGetProgramiv) X(GetProgramInfoLog, glGetProgramInfoLog) X(UseProgram, glUseProgram)   \
    X(DeleteProgram, glDeleteProgram) X(GetUniformLocation, glGetUniformLocation) X(Uniform1i, glUniform1i) \
    X(Uniform1f, glUniform1f) X(Uniform2f, glUniform2f) X(Uniform3f, glUniform3f) X(Uniform4f, glUniform4f) \
    X(UniformMatrix4fv, glUniformMatrix4fv) X(GenTextures, glGenTextures) X(BindTexture, glBindTexture)     \
    X(TexImage2D, glTexImage2D) X(TexParameteri, glTexParameteri) X(ActiveTexture, glActiveTexture)         \
    X(DeleteTextures, glDeleteTextures) X(GenerateMipmap, glGenerateMipmap) X(DrawElements, glDrawElements) \
    X(DrawElementsInstanced, glDrawElementsInstanced) X(DrawArrays, glDrawArrays)                           \
    X(GenFramebuffers, glGenFramebuffers) X(BindFramebuffer, glBindFramebuffer)                             \
    X(FramebufferTexture2D, glFramebufferTexture2D) X(FramebufferRenderbuffer, glFramebufferRenderbuffer)   \
    X(CheckFramebufferStatus, glCheckFramebufferStatus) X(DeleteFramebuffers, glDeleteFramebuffers)         \
    X(GenRenderbuffers, glGenRenderbuffers) X(BindRenderbuffer, glBindRenderbuffer)                         \
    X(RenderbufferStorage, glRenderbufferStorage) X(DeleteRenderbuffers, glDeleteRenderbuffers)             \
    X(BlitFramebuffer, glBlitFramebuffer)

// Holds plain pointers and owns no GL objects, so destroying or copying a table releases nothing.
struct Api {
#define POPCORN_GL_MEMBER(name, fn) decltype(&::fn) name = nullptr;
    // X(Clear, glClear) becomes a member named Clear with the type of &::glClear, initially null.
    // decltype doesn't evaluate its operand, so the prototype supplies the exact signature and
    // calling convention without needing the symbol at link time.
    POPCORN_GL_FUNCTIONS(POPCORN_GL_MEMBER)
#undef POPCORN_GL_MEMBER

    // Loads every function from the current context; false and the first
    // missing name in `missing` when one is absent.
    bool Load(std::string& missing);
};

} // namespace engine::gl
