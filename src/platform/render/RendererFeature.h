#pragma once

#include <string>

namespace platform {

class Camera;

// A step added to a renderer (say a depth pass with an override material). Cameras name their renderer by index;
// each feature of that renderer runs for every camera rendered with it, between its begin and end callbacks.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;
    bool isActive = true;
    std::string name;
    // Called once when the feature is added to a renderer.
    virtual void Create() {}
    virtual void AddRenderPasses(Camera& camera) = 0;
};

}  // namespace platform
