/*
 * Registers the probe positions of a group under their serialized name.
 */
#include "platform/render/LightProbes.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

void LightProbeGroup::Describe(FieldSet<LightProbeGroup>& f) {
    f.Field("probePositions", &LightProbeGroup::probePositions);
}

}  // namespace platform
