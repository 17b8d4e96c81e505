/*
 * Chooses and feeds the shader for each draw. `beginCamera` packs the camera, light and haze into
 * `view_`, and must run before `prepare`, which picks or compiles a variant, sends it the
 * uniforms, and sets texture, sampler, culling and blending. The variants share one source and
 * differ in five defines, and each is kept once compiled. A draw relies on the state that the last
 * `prepare` left.
 */
#include "platform/device/surface_shaders.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>

#include <utility>

#include "platform/clock.h"
#include "platform/engine/environment.h"

namespace platform::device {
namespace {

// Light and haze are worked out for each vertex, which leaves a pixel one lookup and one multiply-add:
// cheap enough for a software renderer.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 coordinates;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

uniform vec4 view[12];
#define viewProjection mat4(view[0], view[1], view[2], view[3])
#define eye view[4].xyz
#define toSun view[5].xyz
#define sunLight view[6].rgb
#define skyLight view[7].rgb
#define groundLight view[8].rgb
#define zenith view[9].rgb
#define horizon view[10].rgb
#define hazeStart view[11].x
#define hazeRate view[11].y

uniform vec4 surface[2];
#define materialColor surface[0]
#define scroll surface[1].xy
#define litShare surface[1].z
#define hazeShare surface[1].w

uniform mat4 matrices[32];

out vec4 shade;
out vec3 haze;
#if TEXTURED
out vec2 uv;
#endif

vec3 skyToward(vec3 direction) {
    return mix(horizon, zenith, smoothstep(0.0, 0.55, normalize(direction).y));
}

void main() {
#if TEXTURED
    uv = coordinates + scroll;
#endif
#if SKY
    gl_Position = (viewProjection * vec4(position, 0)).xyww;
    gl_Position.z *= 0.99999;
    shade = vec4(0, 0, 0, 1);
    haze = skyToward(position);
#else
#if SKINNED
    ivec4 bones = ivec4(joints);
    mat4 model = matrices[bones.x] * weights.x + matrices[bones.y] * weights.y +
                 matrices[bones.z] * weights.z + matrices[bones.w] * weights.w;
#else
    mat4 model = matrices[gl_InstanceID];
#endif
    vec4 weighted = model * vec4(position, 1);
    vec3 world = weighted.xyz / weighted.w;
    gl_Position = viewProjection * vec4(world, 1);

    vec3 facing = normalize(mat3(model) * normal);
    vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunLight * max(dot(facing, toSun), 0.0);
    float hidden = smoothstep(0.0, 1.0, (gl_Position.w - hazeStart) * hazeRate) * hazeShare;
    shade = color * materialColor;
    shade.rgb *= mix(vec3(1), light, litShare) * (1.0 - hidden);
    haze = ADDITIVE == 1 ? vec3(0) : skyToward(world - eye) * hidden;
#endif
})";

// `haze` arrives already scaled by how much it hides, and `shade` by what is left, so adding them
// finishes the mix: a texel of 0.5 with shade 0.8 and haze 0.1 gives 0.5. A textured sky instead
// lays the clouds over the gradient by their alpha.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
in vec3 haze;
out vec4 result;
#if TEXTURED
uniform sampler2D picture;
in vec2 uv;
#endif

void main() {
#if TEXTURED
    vec4 texel = texture(picture, uv);
#else
    vec4 texel = vec4(1);
#endif
#if SKY && TEXTURED
    result = vec4(mix(haze, texel.rgb, texel.a), 1);
#else
    result = texel * shade + vec4(haze, 0);
#endif
#if CUTOUT
    if (result.a < 0.5) discard;
#endif
})";

void setBlending(const Material& material, SurfaceShaders::Geometry geometry) {
    // A see-through person still hides his own far side.
    glDepthMask(!isSeeThrough(material) || geometry == SurfaceShaders::Geometry::Skinned);
    // Depth writes are set before this return, so an opaque material turns them on again after a
    // see-through one.
    if (!isSeeThrough(material)) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Additive drawing leaves the framebuffer's alpha as it was. Otherwise coverage builds up:
    // alpha 0.25 over 1 gives 0.25 + 0.75 = 1, so a solid picture stays solid.
    if (material.blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Decides both which list a piece is sorted into and whether it is blended, so the two agree. An
// opaque or cutout material counts once its colour's alpha is below 1; the alpha of its texture is
// not looked at.
bool isSeeThrough(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive || material.color.a < 1;
}

SurfaceShaders::Variant::Variant(const std::string& defines)
    : program(defines, kVertexShader, kFragmentShader),
      view(program.uniform("view")),
      surface(program.uniform("surface")),
      matrices(program.uniform("matrices")) {}

// The sky clamps vertically because the dome's v runs past 0 and 1, where repeating would show the
// clouds again. Horizontally both samplers keep the default, which repeats.
SurfaceShaders::SurfaceShaders(Uploads& uploads) : uploads_(uploads) {
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(skySampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(skySampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Ahead of need, so that no run stalls for one and the driver can let go of its compiler.
void SurfaceShaders::compileUsualVariants() {
    // The empty and the white texture stand for untextured and textured, which makes nine
    // variants: four of each, and a textured skinned one. Others, such as a skinned cutout, are
    // compiled when first asked for.
    for (const Texture& texture : {Texture(), Texture::white()}) {
        for (Blend blend : {Blend::Opaque, Blend::Cutout, Blend::Additive})
            variantFor({.texture = texture, .blend = blend}, Geometry::Rigid);
        variantFor({.texture = texture}, Geometry::Sky);
    }
    variantFor({.texture = Texture::white()}, Geometry::Skinned);
    glReleaseShaderCompiler();
}

void SurfaceShaders::beginCamera(const Camera& camera) {
    // Happens only while no variant exists, so at most the first sky camera pays for it.
    if (variants_.empty() && camera.clear == Camera::Clear::Sky) compileUsualVariants();
    // A copy, so that the fog below replaces the haze colours for this camera without touching the
    // environment.
    engine::Environment air = engine::environment();
    Vec2 hazeRange(camera.farClip * air.hazeFrom, camera.farClip);
    if (fog().enabled) {
        hazeRange = {fog().start, fog().end};
        air.horizon = air.zenith = {fog().color.r, fog().color.g, fog().color.b};
    }
    // With haze from 600 to 1000 the rate is 1/400, so a vertex at depth 800 is halfway and half
    // hidden. The floor of 0.01 prevents a division by zero when both ends meet. Cameras that do
    // not clear to the sky get a rate of 0, and so no haze.
    const float hazeRate =
        camera.clear == Camera::Clear::Sky ? 1 / glm::max(hazeRange.y - hazeRange.x, 0.01f) : 0;

    // The order must match the `view[...]` defines in the vertex shader: four matrix columns, then
    // eight vectors, filling all twelve. The sun's direction is normalised because the shader uses
    // its dot product directly as brightness.
    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    view_.assign(&viewProjection[0], &viewProjection[0] + 4);
    for (Vec3 value : {camera.object().position(), normalized(air.toSun), air.sunLight, air.skyLight,
                       air.groundLight, air.zenith, air.horizon, Vec3(hazeRange.x, hazeRate, 0)})
        view_.emplace_back(value, 0);
    // Makes every variant's copy of `view` out of date, so `prepare` sends it again.
    ++cameraNumber_;
}

SurfaceShaders::Variant& SurfaceShaders::variantFor(const Material& material, Geometry geometry) {
    const int textured = bool(material.texture), skinned = geometry == Geometry::Skinned,
              sky = geometry == Geometry::Sky, cutout = material.blend == Blend::Cutout,
              additive = material.blend == Blend::Additive;
    // One bit for each define: textured and cutout give 1 + 8 = 9. Opaque and alpha materials
    // share a key, since blending is set outside the shader.
    const int key = textured | skinned << 1 | sky << 2 | cutout << 3 | additive << 4;
    if (const auto known = variants_.find(key); known != variants_.end()) return known->second;
    const std::string defines = fmt::format(
        "#define TEXTURED {}\n#define SKINNED {}\n#define SKY {}\n#define CUTOUT {}\n#define ADDITIVE {}\n",
        textured, skinned, sky, cutout, additive);
    return variants_.try_emplace(key, defines).first->second;
}

// `matrices` holds one matrix for each instance, or the bones of one body, and is empty for the
// sky. The shader has room for 32.
void SurfaceShaders::prepare(const Material& material, Geometry geometry, std::span<const Mat4> matrices) {
    Variant& variant = variantFor(material, geometry);
    variant.program.use();
    // A program keeps its uniforms between uses, so the view is sent once for each camera and
    // variant, while the surface changes with each call.
    if (std::exchange(variant.cameraNumber, cameraNumber_) != cameraNumber_)
        glUniform4fv(variant.view, view_.size(), glm::value_ptr(view_.front()));

    const auto [r, g, b, a] = material.color;
    // Only the fraction of the scroll matters on a repeating picture: 0.3 a second for 5 seconds
    // is 1.5, sent as 0.5. This keeps the offset small, and so precise, however long the game
    // runs.
    const Vec4 surface[] = {{r, g, b, a},
                            {glm::fract(material.scroll * gameTime()), material.lit, material.haze}};
    glUniform4fv(variant.surface, std::size(surface), glm::value_ptr(surface[0]));
    if (!matrices.empty())
        glUniformMatrix4fv(variant.matrices, matrices.size(), GL_FALSE, glm::value_ptr(matrices.front()));

    if (material.texture) uploads_.bind(*material.texture.image(), Uploads::Use::Surface);
    // A sampler stays on its texture unit and overrides the texture's own settings, so it is
    // chosen anew each time, or the sky's would carry over to the next surface.
    glBindSampler(0, geometry == Geometry::Sky ? skySampler_ : sampler_);
    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    setBlending(material, geometry);
}

}  // namespace platform::device
