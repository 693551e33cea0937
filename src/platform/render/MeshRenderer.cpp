/*
 * Describes a mesh renderer's fields as the base Renderer's, adding none.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

void MeshRenderer::Describe(FieldSet<MeshRenderer>& f) {
    f.Base<Renderer>();
}

}  // namespace platform
