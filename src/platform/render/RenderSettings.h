#pragma once

#include <memory>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace platform {

class Material;

// The lighting environment of the loaded scene: the sky (a material whose "_BaseColor" is the sky colour, so map
// resource sets can dress it like any scene material), linear fog towards the sky colour and the ambient light.
// A scene carries one `SceneRenderSettings` holder that sets these when it is enabled.
struct RenderSettings {
    static inline std::shared_ptr<Material> skybox;
    static inline bool fog = false;
    static inline float fogStartDistance = 60.0f;
    static inline float fogEndDistance = 400.0f;
    static inline Color ambientLight{0.35f, 0.38f, 0.45f, 1.0f};
    static void ResetForTests();
};

// A scene's render settings as data; applied when enabled.
class SceneRenderSettings final : public Behaviour {
public:
    std::shared_ptr<Material> skybox;
    bool fog = true;
    float fogStartDistance = 60.0f;
    float fogEndDistance = 400.0f;
    Color ambientLight{0.35f, 0.38f, 0.45f, 1.0f};

    bool HasFrameCallbacks() const override { return false; }
    void OnEnable() override;

    static void Describe(FieldSet<SceneRenderSettings>& f);
};

}  // namespace platform
