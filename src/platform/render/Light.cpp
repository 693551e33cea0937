#include "platform/render/Light.h"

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

}  // namespace platform
