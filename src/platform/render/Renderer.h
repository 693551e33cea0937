#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/RendererRegistry.h"

namespace platform {

enum class ShadowCastingMode : std::uint8_t { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Something drawn with materials. `sharedMaterials` are the asset objects (shared by every renderer naming them);
// `material()`/`materials()` give this renderer its own copies on first use, as the engine does.
class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of the first material (made once); null without materials.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // The world-space box around what is drawn.
    Bounds bounds() const;
    bool IsVisible() const { return IsActiveAndEnabled(); }

    static void Describe(FieldSet<Renderer>& f);

    // Renderers are walked by the backend through the registry, never called each frame.
    bool HasFrameCallbacks() const override { return false; }
    void OnEnable() override {
        registeredKind = Kind();
        RendererRegistry::Add(registeredKind, this, registrySlot);
    }
    void OnDisable() override { RendererRegistry::Remove(registeredKind, registrySlot); }
    Renderer() { RendererRegistry::Made(); }
    ~Renderer() override {
        RendererRegistry::Remove(registeredKind, registrySlot);
        RendererRegistry::Gone();
    }

protected:
    virtual RenderKind Kind() const = 0;
    // The drawn box in local space.
    virtual Bounds LocalBounds() const { return Bounds(); }

private:
    std::shared_ptr<Material> Instance(std::size_t i);
    std::vector<const Material*> instances;  // the copies made by this renderer, per slot
    std::size_t registrySlot = RendererRegistry::npos;
    RenderKind registeredKind = RenderKind::Mesh;
};

}  // namespace platform
