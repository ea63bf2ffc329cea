#pragma once

namespace render::shaders {

// The sky gradient, shared by the sky and by reflections; keep it in step
// with engine::RenderSettings::SkyColor and its kSkyGroundDepth.
inline constexpr const char* kSkyFunction = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
vec3 SkyGradient(vec3 d) {
  // Without a branch: at most one of the two blends is above zero.
  vec3 above = mix(uSkyHorizon, uSkyTop, smoothstep(0.0, 0.45, d.y));
  return mix(above, uSkyGround, smoothstep(0.0, 0.08, -d.y));
}
)";

// FOG is 0 (none), 1 (linear), 2 (exponential) or 3 (exponential squared);
// fog goes by depth along the view, which interpolates exactly across even
// the largest ground triangle.
inline constexpr const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uColor;
uniform vec4 uTextureTransform;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec4 uFog;  // density, start, end, unused
// A software rasterizer pays for every varying at every pixel: the material
// colour, the vertex colour and the light arrive as one, and on faces that
// are flat (a box's) it is not interpolated at all.
#ifdef FLAT_FACES
flat out vec4 vShade;
#else
out vec4 vShade;
#endif
out float vFog;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
// The sun's share of the light comes apart from the rest, so the shadow map
// can take it away where something stands between.
uniform mat4 uShadowMatrix;
#ifdef FLAT_FACES
flat out vec3 vSunLight;
#else
out vec3 vSunLight;
#endif
out vec3 vShadowPos;
#endif
#if defined(REFLECTIVE) && defined(REFLECT_PER_VERTEX)
// A software rasteriser's paint: the sky's reflection and its share are
// worked out at the corners and interpolated.
uniform float uReflectivity;
out vec4 vReflection;
SKY_FUNCTION
#elif defined(REFLECTIVE)
out vec3 vWorld;
out vec3 vNormal;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Normals through the inverse scale, without inverting a matrix per vertex.
  mat3 basis = mat3(model);
  vec3 squares = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
  vec3 n = normalize(basis * (aNormal / max(squares, vec3(1e-8))));
#ifdef UNLIT
  vec3 light = vec3(1.0);
#elif defined(SHADOWED)
  vec3 light = uAmbient * (0.8 + 0.2 * n.y);
#else
  vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * max(dot(n, uToSun), 0.0);
#endif
  vec4 albedo = uColor * aColor;
  vShade = vec4(albedo.rgb * light, albedo.a);
#ifdef SHADOWED
  vSunLight = albedo.rgb * uSunColor * max(dot(n, uToSun), 0.0);
  vShadowPos = (uShadowMatrix * world).xyz;
#endif
#ifdef TEXTURED
  vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#endif
  float depth = dot(world.xyz - uCameraPosition, uCameraForward);
#if FOG == 1
  vFog = (depth - uFog.y) / max(uFog.z - uFog.y, 1e-4);
#else
  vFog = depth * uFog.x;
#endif
#if defined(REFLECTIVE) && defined(REFLECT_PER_VERTEX)
  vec3 view = normalize(world.xyz - uCameraPosition);
  float fresnel = pow(1.0 - max(dot(-view, n), 0.0), 3.0);
  vReflection = vec4(SkyGradient(reflect(view, n)), uReflectivity * (0.35 + 0.65 * fresnel));
#elif defined(REFLECTIVE)
  vWorld = world.xyz;
  vNormal = n;
#endif
  gl_Position = uViewProjection * world;
}
)";

// What the sun sees, for the shadow map: depth only.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

inline constexpr const char* kSceneFragment = R"(#version 330 core
#ifdef FLAT_FACES
flat in vec4 vShade;
#else
in vec4 vShade;
#endif
in float vFog;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if defined(REFLECTIVE) && defined(REFLECT_PER_VERTEX)
in vec4 vReflection;
#elif defined(REFLECTIVE)
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uCameraPosition;
uniform float uReflectivity;
SKY_FUNCTION
#endif
uniform vec3 uEmission;
uniform vec3 uFogColor;
#ifdef SHADOWED
#ifdef FLAT_FACES
flat in vec3 vSunLight;
#else
in vec3 vSunLight;
#endif
in vec3 vShadowPos;
uniform sampler2DShadow uShadowMap;
uniform float uShadowBias;
// One tap: the sampler's own filter blends the four nearest depth tests,
// which softens the edge; outside the map the sun shines.
float SunVisible() {
  if (any(lessThan(vShadowPos, vec3(0.0))) || any(greaterThan(vShadowPos, vec3(1.0))))
    return 1.0;
  return texture(uShadowMap, vec3(vShadowPos.xy, vShadowPos.z - uShadowBias));
}
#endif
out vec4 fragColor;
void main() {
  vec4 shade = vShade;
#ifdef SHADOWED
  shade.rgb += vSunLight * SunVisible();
#endif
#ifdef TEXTURED
  shade *= texture(uTexture, vUv);
#endif
  vec3 c = shade.rgb + uEmission;
#if defined(REFLECTIVE) && defined(REFLECT_PER_VERTEX)
  c = mix(c, vReflection.rgb, vReflection.a);
#elif defined(REFLECTIVE)
  vec3 view = normalize(vWorld - uCameraPosition);
  vec3 n = normalize(vNormal);
  float fresnel = pow(1.0 - max(dot(-view, n), 0.0), 3.0);
  c = mix(c, SkyGradient(reflect(view, n)), uReflectivity * (0.35 + 0.65 * fresnel));
#endif
#if !defined(UNLIT) && FOG == 1
  c = mix(c, uFogColor, clamp(vFog, 0.0, 1.0));
#elif !defined(UNLIT) && FOG == 2
  c = mix(c, uFogColor, 1.0 - exp(-max(vFog, 0.0)));
#elif !defined(UNLIT) && FOG == 3
  c = mix(c, uFogColor, 1.0 - exp(-vFog * vFog));
#endif
  fragColor = vec4(c, shade.a);
}
)";

// A panorama sky: a triangle over the whole view at the far plane; drawn
// after the opaque scene, it only colours pixels nothing else covered. The
// view direction is an affine function of the screen position, so it is
// worked out at the corners and interpolated.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform vec3 uForward;
uniform vec3 uRightSpan;  // right x tan(half horizontal view)
uniform vec3 uUpSpan;     // up x tan(half vertical view)
out vec3 vDirection;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vDirection = uForward + p.x * uRightSpan + p.y * uUpSpan;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The gradient sky as a grid over the view: the colour is worked out at each
// grid point and interpolated, so a pixel costs no more than a flat fill (per
// pixel, the gradient was a quarter of a software-rendered frame). PER_PIXEL
// hands the direction on instead, for the cells where corner colours would
// show. The grid lies flat on the screen, so nothing needs a perspective divide.
inline constexpr const char* kSkyGridVertex = R"(#version 330 core
layout(location = 0) in vec2 aScreen;
uniform vec3 uForward;
uniform vec3 uRightSpan;
uniform vec3 uUpSpan;
#ifdef PER_PIXEL
noperspective out vec3 vDirection;
#else
noperspective out vec3 vColor;
SKY_FUNCTION
#endif
void main() {
  vec3 direction = uForward + aScreen.x * uRightSpan + aScreen.y * uUpSpan;
#ifdef PER_PIXEL
  vDirection = direction;
#else
  vColor = SkyGradient(normalize(direction));
#endif
  gl_Position = vec4(aScreen, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyGridFragment = R"(#version 330 core
noperspective in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

inline constexpr const char* kSkyPixelFragment = R"(#version 330 core
noperspective in vec3 vDirection;
out vec4 fragColor;
SKY_FUNCTION
void main() { fragColor = vec4(SkyGradient(normalize(vDirection)), 1.0); }
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform sampler2D uTexture;
uniform vec3 uTint;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  // Its left edge straight ahead (+Z), turning right.
  float u = fract(atan(d.x, d.z) / 6.2831853);
  float v = asin(clamp(d.y, -1.0, 1.0)) / 3.14159265 + 0.5;
  fragColor = vec4(texture(uTexture, vec2(u, v)).rgb * uTint, 1.0);
}
)";

// Blob shadows and particles: coloured quads in the world whose corners carry
// -1..1 coordinates; ROUND fades them out toward the rim.
inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  fragColor = vColor * texture(uTexture, vCorner * 0.5 + 0.5);
#else
  float r = length(vCorner);
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.35, 1.0, r)));
#endif
}
)";

// Full-screen passes over a copy of the frame: the radial blur, and a tint.
inline constexpr const char* kScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

inline constexpr const char* kRadialBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uCenter;
uniform float uStrength;
out vec4 fragColor;
void main() {
  vec2 toCenter = uCenter - vUv;
  vec3 sum = vec3(0.0);
  // Samples toward the centre; the centre itself stays sharp.
  for (int i = 0; i < 6; ++i) sum += texture(uFrame, vUv + toCenter * (uStrength * float(i) / 6.0)).rgb;
  fragColor = vec4(sum / 6.0, 1.0);
}
)";

inline constexpr const char* kTintFragment = R"(#version 330 core
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = uTint; }
)";

}  // namespace render::shaders
