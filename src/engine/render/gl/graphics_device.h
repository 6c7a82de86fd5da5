#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/painting/draw_data.h"

namespace Engine {

/// Draws frames with the OpenGL ES context that is current throughout its life.
class GraphicsDevice {
public:
    /// Throws `std::runtime_error` if the driver will not do.
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    /// Below a `scale` of 1 the frame is drawn that much smaller and then stretched over the window.
    void DrawToWindow(const DrawData& frame, glm::ivec2 screenSize, float scale);
    /// Returns once the frame is drawn. The buffer is valid until the next draw.
    const FrameBuffer& DrawOffscreen(const DrawData& frame, glm::ivec2 screenSize);

    int LastDrawCalls() const { return _drawCalls; }
    /// See `TextureStore::Preload`.
    void Preload(const std::vector<const Texture*>& textures) { _textures.Preload(textures); }

private:
    void BindOffscreen(glm::ivec2 size);
    void Draw(const DrawData& frame, glm::ivec2 screenSize, glm::ivec2 targetSize);
    void UploadQuads(const DrawData& frame, const std::vector<TextureStore::Slot>& slots);
    void UseProgramFor(const Batch& batch, glm::ivec2 screenSize) const;

    TextureStore _textures;
    std::optional<FrameBuffer> _offscreen;
    std::array<GLuint, 3> _programs{};  ///< By `EShaderKind`.
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::size_t _indexedQuads = 0;
    std::vector<Vertex> _staging;
    int _drawCalls = 0;
};

}  // namespace Engine
