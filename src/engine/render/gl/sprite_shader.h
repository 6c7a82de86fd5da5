#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// What a program does beyond tinting a texture. Software renderers run every line of a shader for every pixel, so
/// the large plain surfaces get a program without the extras.
enum class EShaderKind { Plain, Effects, Mask };

/// The locations that the vertex shader expects its inputs at.
enum class EVertexInput : GLuint { Position, TexturePoint, Tint, Overlay, Gloss, ShineDistance };

/// Throws `std::runtime_error` with the driver's complaint. The program's one uniform, `uScreenSize`, is in pixels.
GLuint CompileSpriteShader(EShaderKind kind);

}  // namespace Engine
