/*
 * Gives each renderer private material copies on demand and computes its world box. Copies replace
 * the originals inside sharedMaterials, so after material() the shared accessor returns the copy
 * too, while the asset itself stays untouched.
 */
#include "platform/render/Renderer.h"

#include "platform/assets/FieldDescription.h"

#include "platform/engine/Transform.h"

namespace platform {

void Renderer::Describe(FieldSet<Renderer>& f) {
    f.Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sortingLayerID", &Renderer::sortingLayerID)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
}

std::shared_ptr<Material> Renderer::Instance(std::size_t i) {
    if (instances.size() < sharedMaterials.size()) instances.resize(sharedMaterials.size(), nullptr);
    std::shared_ptr<Material>& slot = sharedMaterials[i];
    // A slot is copied unless it still holds the copy made here. Assigning another material
    // changes the pointer, so the next access copies that one in turn.
    if (slot && instances[i] != slot.get()) {
        slot = std::make_shared<Material>(*slot);
        instances[i] = slot.get();
    }
    return slot;
}

std::shared_ptr<Material> Renderer::material() {
    return sharedMaterials.empty() ? nullptr : Instance(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i)
        Instance(i);
    return sharedMaterials;
}

Bounds Renderer::bounds() const {
    const Bounds local = LocalBounds();
    const Transform* t = transform();
    if (!t) return local;
    const Vector3 lo = local.min(), hi = local.max();
    Vector3 wlo, whi;
    // The bits of k pick the corner: k = 5 takes hi.x, lo.y and hi.z. All eight are needed because
    // rotation can make any corner the extreme; a unit square turned 45 degrees reaches about 0.71
    // from its centre, not 0.5.
    for (int k = 0; k < 8; ++k) {
        Vector3 p((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
        Vector3 w = t->TransformPoint(p);
        wlo = k == 0 ? w : Vector3::Min(wlo, w);
        whi = k == 0 ? w : Vector3::Max(whi, w);
    }
    return Bounds::FromMinMax(wlo, whi);
}

}  // namespace platform
