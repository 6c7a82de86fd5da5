/*
 * Owns an off-screen target made of a colour and a depth-stencil renderbuffer, the latter for
 * sprite masks. Its pixels can be read into a bitmap or stretched over the window.
 */
#include "engine/render/gl/frame_buffer.h"

namespace Engine {

FrameBuffer::FrameBuffer(glm::ivec2 size) : _size(size) {
    glGenFramebuffers(1, &_frameBuffer);
    // Attach works on whichever frame buffer is bound, so this must come first.
    Bind();
    _colors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    _stencil = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

FrameBuffer::~FrameBuffer() {
    glDeleteFramebuffers(1, &_frameBuffer);
    glDeleteRenderbuffers(1, &_colors);
    glDeleteRenderbuffers(1, &_stencil);
}

GLuint FrameBuffer::Attach(GLenum attachment, GLenum format) const {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
}

Bitmap FrameBuffer::Read() const {
    Bind();
    Bitmap pixels(_size.x, _size.y);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.At(0, 0));
    // OpenGL returns the bottom row first, while a bitmap starts with the top row.
    pixels.FlipVertically();
    return pixels;
}

void FrameBuffer::StretchToWindow(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    // Zero is the window, which stays bound for drawing afterwards.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace Engine
