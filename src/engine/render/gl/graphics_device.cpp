/*
 * Draws a frame's passes and batches with OpenGL ES. The constructor compiles the programs and
 * leaves the vertex array, buffers and blending set, and later calls rely on that state.
 * DrawToWindow and DrawOffscreen choose the target and share Draw, which finds the texture slots,
 * uploads the quads and then draws the batches in order. An OpenGL context must be current
 * throughout, including in the destructor.
 */
#include "engine/render/gl/graphics_device.h"

#include <bit>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/sprite_shader.h"

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::size_t kQuadCorners = 4;

/// OpenGL takes offsets into its buffers in the guise of pointers.
const void* BufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

void DeclareInput(EVertexInput input, int count, GLenum type, std::size_t offset) {
    const auto location = static_cast<GLuint>(input);
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
    glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                          BufferOffset(offset));
}

// Rounds the edges and not the size, so neighbours that share an edge neither overlap nor leave a
// gap. At a scale of 0.75, areas from 0 to 99 and 99 to 200 become 0 to 74 and 74 to 150.
void SetScissor(const Rect& area, Vec2 scale) {
    const glm::ivec2 from(glm::round(area.Min * scale));
    const glm::ivec2 to(glm::round(area.Max * scale));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

// Masks write 1 to the stencil with colour switched off; later shapes compare against that 1 and
// leave it unchanged.
void SetMasking(EMasking masking) {
    const bool writes = masking == EMasking::DrawsMask;
    const GLboolean showsColor = writes ? GL_FALSE : GL_TRUE;
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    if (masking == EMasking::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const GLenum test = masking == EMasking::VisibleInside ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(writes ? GL_ALWAYS : test, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

void Clear(const Color& background, bool clearsMasks) {
    // Clearing obeys the colour mask, which a mask batch may have left off. It obeys the scissor
    // too, so a pass clears only its own viewport.
    SetMasking(EMasking::None);
    glClearColor(background.R, background.G, background.B, 1.0f);
    glClear((background.A > 0.0f ? GL_COLOR_BUFFER_BIT : 0) | (clearsMasks ? GL_STENCIL_BUFFER_BIT : 0));
}

}  // namespace

GraphicsDevice::GraphicsDevice() {
    for (std::size_t kind = 0; kind < _programs.size(); ++kind) {
        _programs[kind] = CompileSpriteShader(static_cast<EShaderKind>(kind));
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    // The shader takes the texture point and the index as one input of three floats, so they must
    // be adjacent in memory.
    static_assert(offsetof(Vertex, TextureIndex) == offsetof(Vertex, Uv) + sizeof(Vec2));
    DeclareInput(EVertexInput::Position, 2, GL_FLOAT, offsetof(Vertex, Position));
    DeclareInput(EVertexInput::TexturePoint, 3, GL_FLOAT, offsetof(Vertex, Uv));
    DeclareInput(EVertexInput::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DeclareInput(EVertexInput::Overlay, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Overlay));
    DeclareInput(EVertexInput::Gloss, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Gloss));
    DeclareInput(EVertexInput::ShineDistance, 1, GL_FLOAT, offsetof(Vertex, ShineDistance));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours arrive multiplied by their alpha, so they are added whole and only what lies beneath
    // is dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    for (const GLuint program : _programs) {
        glDeleteProgram(program);
    }
}

void GraphicsDevice::DrawToWindow(const DrawData& frame, glm::ivec2 screenSize, float scale) {
    if (scale >= 1.0f) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Draw(frame, screenSize, screenSize);
        return;
    }
    // At half scale, 1920 by 1080 is drawn as 960 by 540 and then stretched. Tiny scales still
    // leave one pixel each way.
    BindOffscreen(glm::max(glm::ivec2(Vec2(screenSize) * scale), 1));
    Draw(frame, screenSize, _offscreen->Size());
    _offscreen->StretchToWindow(screenSize);
}

const FrameBuffer& GraphicsDevice::DrawOffscreen(const DrawData& frame, glm::ivec2 screenSize) {
    BindOffscreen(screenSize);
    Draw(frame, screenSize, screenSize);
    glFinish();
    // The buffer is reused, so its pixels last only until the next off-screen drawing, and the
    // object itself until another size is needed.
    return *_offscreen;
}

void GraphicsDevice::BindOffscreen(glm::ivec2 size) {
    if (!_offscreen || _offscreen->Size() != size) {
        _offscreen.emplace(size);
    }
    _offscreen->Bind();
}

void GraphicsDevice::Draw(const DrawData& frame, glm::ivec2 screenSize, glm::ivec2 targetSize) {
    const std::vector<TextureStore::Slot> slots = _textures.Prepare(frame.Textures);
    UploadQuads(frame, slots);
    glViewport(0, 0, targetSize.x, targetSize.y);
    // Runs before the scissor is switched on, so areas outside all viewports turn black as well.
    Clear(kBlack, /*clearsMasks=*/false);

    _drawCalls = 0;
    // Viewports and clips are in screen pixels, but the scissor works in pixels of the target,
    // which may be smaller.
    const Vec2 scale = Vec2(targetSize) / Vec2(screenSize);
    glEnable(GL_SCISSOR_TEST);
    for (const Pass& pass : frame.Passes) {
        SetScissor(pass.Viewport, scale);
        Clear(pass.Background, pass.HasMasks);
        for (const Batch& batch : pass.Batches) {
            SetScissor(batch.Clip, scale);
            SetMasking(batch.Masking);
            UseProgramFor(batch, screenSize);
            glBindTexture(GL_TEXTURE_2D_ARRAY, slots[batch.TextureIndex].Array);
            glDrawElements(GL_TRIANGLES, batch.QuadCount * static_cast<int>(kQuadIndices.size()), GL_UNSIGNED_INT,
                           BufferOffset(batch.FirstQuad * sizeof(kQuadIndices)));
            ++_drawCalls;
        }
    }
    // Left on, it would cut off the stretch to the window and the first clear of the next frame.
    glDisable(GL_SCISSOR_TEST);
    SetMasking(EMasking::None);
}

void GraphicsDevice::UploadQuads(const DrawData& frame, const std::vector<TextureStore::Slot>& slots) {
    // The frame is const, so a copy is changed: each vertex's index into the frame's textures
    // becomes its layer in the texture array.
    _staging = frame.Vertices;
    for (Vertex& vertex : _staging) {
        vertex.TextureIndex = static_cast<float>(slots[static_cast<std::size_t>(vertex.TextureIndex)].Layer);
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_staging) * sizeof(Vertex), _staging.data(), GL_STREAM_DRAW);

    // The index pattern is the same for every frame, so the buffer only ever grows. Rounding up to
    // a power of two keeps that rare: 300 quads reserve 512, and the next growth comes at 513.
    if (_staging.size() / kQuadCorners <= _indexedQuads) {
        return;
    }
    _indexedQuads = std::bit_ceil(_staging.size() / kQuadCorners);
    std::vector<GLuint> indices;
    for (std::size_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) {
            indices.push_back(static_cast<GLuint>(quad * kQuadCorners) + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GraphicsDevice::UseProgramFor(const Batch& batch, glm::ivec2 screenSize) const {
    EShaderKind kind = batch.HasEffects ? EShaderKind::Effects : EShaderKind::Plain;
    // A mask uses its own program even if the batch is marked as having effects.
    if (batch.Masking == EMasking::DrawsMask) {
        kind = EShaderKind::Mask;
    }
    const GLuint program = _programs[static_cast<std::size_t>(kind)];
    glUseProgram(program);
    // Vertex positions are in screen pixels, so the shader gets the screen's size even when the
    // target is smaller.
    glUniform2f(glGetUniformLocation(program, "uScreenSize"), static_cast<float>(screenSize.x),
                static_cast<float>(screenSize.y));
}

}  // namespace Engine
