/*
 * GLSL text for the five programs the backend links: meshes, dynamic geometry, UI, greyscale and
 * plain copy. SURFACE_FS is compiled twice, with VERTEX_COLOR defined only when it is paired with
 * DYNAMIC_VS. Each source has to open with its #version line, because defines are inserted right
 * after the first newline. Attribute locations must agree with the vertex arrays set up in the
 * backend, and uniforms are looked up by name, so a rename here needs the same rename there.
 */
#pragma once
// GLSL 3.30 sources of the backend's programs.
namespace engine::gl::shaders {

// Meshes, instanced: per-instance object-to-world matrix in locations 3..6.
inline constexpr const char* MESH_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uView;
out vec3 vNormal;
out vec2 vUv;
out float vDistance;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    // Exact normal transform for rotation * scale without shear.
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / s2);
    vUv = aUv;
    vDistance = length((uView * world).xyz);
    gl_Position = uViewProj * world;
}
)";

// Camera-facing geometry already in world space, with vertex colours.
inline constexpr const char* DYNAMIC_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uView;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vNormal = vec3(0.0, 1.0, 0.0);
    vUv = aUv;
    vColor = aColor;
    vDistance = length((uView * vec4(aPosition, 1.0)).xyz);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Shared by meshes and dynamic geometry: texture * colour (* vertex colour),
// optionally lit by one directional light plus ambient, then linear fog.
inline constexpr const char* SURFACE_FS = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in float vDistance;
#ifdef VERTEX_COLOR
in vec4 vColor;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * uColor;
#ifdef VERTEX_COLOR
    c *= vColor;
#endif
    if (uLit == 1) {
        float d = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    if (uFog == 1) {
        float f = clamp((uFogRange.y - vDistance) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        c.rgb = mix(uFogColor, c.rgb, f);
    }
    fragColor = c;
}
)";

// Takes the same three attributes as DYNAMIC_VS because both read from one vertex array. The
// single matrix is either a pixel projection or projection * view * model, which lets one shader
// serve screen and world UI.
inline constexpr const char* UI_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// In alpha mode the texture gives only coverage: vertex alpha 0.5 and texel alpha 0.5 make 0.25,
// with rgb taken from the vertex. Otherwise all four channels multiply, so a white texture leaves
// the plain vertex colour.
inline constexpr const char* UI_FS = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaTexture == 1 ? vec4(vColor.rgb, vColor.a * t.a) : t * vColor;
}
)";

// A triangle covering the screen, from gl_VertexID alone.
inline constexpr const char* FULLSCREEN_VS = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The weights add up to 1, so white stays white. Pure red has grey 0.299; at intensity 0.5 it
// becomes (0.6495, 0.1495, 0.1495).
inline constexpr const char* GRAYSCALE_FS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uIntensity;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(grey), uIntensity), 1.0);
}
)";

// Writes alpha 1 whatever the source texture holds.
inline constexpr const char* COPY_FS = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUv).rgb, 1.0); }
)";

} // namespace engine::gl::shaders
