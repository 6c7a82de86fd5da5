/*
 * Builds a sprite program from one pair of sources, whose extras are switched on by a define put
 * in front of them. The vertex stage turns screen pixels into clip space and hands on the texture
 * layer, tint, overlay and gloss; the fragment stage samples the array texture and combines them
 * into a premultiplied colour. Each stage's log is gathered while compiling but used only if
 * linking fails.
 */
#include "engine/render/gl/sprite_shader.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Pixels map to clip space without a flip: on a screen 800 wide, x = 600 gives 600 / 800 * 2 - 1 =
// 0.5. The flat outputs come from one vertex of each triangle, so a quad's four vertices should
// agree on them.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aTexturePoint;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aOverlay;
layout(location = 4) in vec4 aGloss;
layout(location = 5) in float aShineDistance;
uniform vec2 uScreenSize;
out vec2 vUv;
flat out float vLayer;
flat out vec4 vTint;
flat out vec4 vOverlay;
flat out vec4 vGloss;
out float vShineDistance;

void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aTexturePoint.xy;
    vLayer = aTexturePoint.z;
    vTint = aTint;
    vOverlay = aOverlay;
    vGloss = aGloss;
    vShineDistance = aShineDistance;
}
)";

// All colours are premultiplied, so light is added by writing colour without alpha and needs no other blend state.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform highp sampler2DArray uTextures;
in vec2 vUv;
flat in float vLayer;
flat in vec4 vTint;
flat in vec4 vOverlay;
flat in vec4 vGloss;
in float vShineDistance;
out vec4 oColor;

vec3 Gilded(vec4 texel) {
    float light = dot(texel.rgb, vec3(0.3, 0.59, 0.11)) / max(texel.a, 0.004);
    vec3 gold = mix(vec3(0.17, 0.11, 0.2), vec3(0.89, 0.55, 0.12), smoothstep(0.16, 0.32, light));
    gold = mix(gold, vec3(1.0, 0.81, 0.27), smoothstep(0.4, 0.75, light));
    return mix(gold, vec3(1.0, 0.97, 0.8), smoothstep(0.85, 1.0, light)) * texel.a;
}

void main() {
    vec4 texel = texture(uTextures, vec3(vUv, vLayer));
#ifdef MASK
    if (texel.a < 0.5) {
        discard;
    }
#endif
    vec3 light = vOverlay.rgb;
#ifdef EFFECTS
    texel.rgb = mix(texel.rgb, Gilded(texel), vGloss.a * 0.65);
    light += vGloss.rgb * vTint.a * (1.0 - smoothstep(0.55, 1.0, abs(vShineDistance)));
#endif
    oColor = texel * vTint + vec4(light * texel.a, 0.0);
}
)";

const char* Definitions(EShaderKind kind) {
    switch (kind) {
        case EShaderKind::Effects:
            return "#define EFFECTS\n";
        case EShaderKind::Mask:
            return "#define MASK\n";
        case EShaderKind::Plain:
            break;
    }
    return "";
}

// A log longer than the buffer is cut short, and still ends in a null.
std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, EShaderKind kind, const char* source) {
    // The version must be the very first line of an ES 3 shader, so the define goes after it.
    const std::array parts{"#version 300 es\n", Definitions(kind), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached, so its log can still be read
    // below.
    glDeleteShader(shader);
    return InfoLog(shader, glGetShaderInfoLog);
}

}  // namespace

GLuint CompileSpriteShader(EShaderKind kind) {
    const GLuint program = glCreateProgram();
    std::string complaints = AttachStage(program, GL_VERTEX_SHADER, kind, kVertexSource);
    complaints += AttachStage(program, GL_FRAGMENT_SHADER, kind, kFragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    // A stage that failed to compile makes linking fail too, so this is the only status to check.
    if (isLinked == GL_FALSE) {
        throw std::runtime_error("The graphics driver refused the game's shader: " + complaints +
                                 InfoLog(program, glGetProgramInfoLog));
    }
    return program;
}

}  // namespace Engine
