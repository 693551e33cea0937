/*
 * Registers a light's fields for serialization and keeps the shared list of enabled lights, which
 * holds raw pointers and so must drop a light before it dies.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/assets/FieldDescription.h"

namespace platform {

void Light::Describe(FieldSet<Light>& f) {
    f.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("cullingMask", &Light::cullingMask);
}

void Light::OnEnable() {
    auto& items = enabledLights;
    // Enabling twice must not list the light twice.
    if (std::find(items.begin(), items.end(), this) == items.end()) items.push_back(this);
}

void Light::OnDisable() {
    auto& items = enabledLights;
    items.erase(std::remove(items.begin(), items.end(), this), items.end());
}

Light::~Light() {
    // Harmless after an earlier disable, since removing an absent pointer changes nothing.
    OnDisable();
}

}  // namespace platform
