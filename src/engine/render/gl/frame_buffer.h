/*
 * Declares the owner of an off-screen target: bind it, draw, then read the pixels back or stretch
 * them over the window.
 */
#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include "engine/render/bitmap.h"

namespace Engine {

/// A surface to draw to other than the window.
class FrameBuffer {
public:
    explicit FrameBuffer(glm::ivec2 size);
    // A copy would delete the same OpenGL objects a second time.
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;
    ~FrameBuffer();

    glm::ivec2 Size() const { return _size; }
    void Bind() const;
    Bitmap Read() const;
    void StretchToWindow(glm::ivec2 windowSize) const;

private:
    GLuint Attach(GLenum attachment, GLenum format) const;

    // Fixed for life; another size needs a new object.
    glm::ivec2 _size;
    GLuint _frameBuffer = 0;
    GLuint _colors = 0;
    GLuint _stencil = 0;
};

}  // namespace Engine
