#pragma once

#include <map>

#include "platform/device/gl.h"
#include "platform/rendering.h"

namespace platform::device {

/// The shaders of everything a camera sees, with the state that goes with a material.
class SurfaceShaders {
public:
    enum class Geometry { Rigid, Skinned, Sky };

    explicit SurfaceShaders(Uploads& uploads);

    /// Sets the view, light and haze of the draws that follow.
    void beginCamera(const Camera& camera);
    /// `matrices` are one for each instance, or for each joint.
    void prepare(const Material& material, Geometry geometry, std::span<const Mat4> matrices);

private:
    struct Variant {
        explicit Variant(const std::string& defines);
        GlProgram program;
        GLint view, surface, matrices;
        int cameraNumber = -1;
    };
    void compileUsualVariants();
    Variant& variantFor(const Material& material, Geometry geometry);

    Uploads& uploads_;
    std::map<int, Variant> variants_;
    GlSampler sampler_, skySampler_;
    std::vector<Vec4> view_;
    int cameraNumber_ = 0;
};

bool isSeeThrough(const Material& material);

}  // namespace platform::device
