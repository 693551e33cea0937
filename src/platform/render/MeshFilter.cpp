/*
 * Hands out a mesh that this filter may deform, copying the shared one at most once for each mesh
 * assigned to `sharedMesh`.
 */
#include "platform/render/MeshFilter.h"

#include "platform/assets/FieldDescription.h"

namespace platform {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!sharedMesh) {
        sharedMesh = std::make_shared<Mesh>();
        // `instance` owns nothing; it only marks which mesh is already this filter's own, so later
        // calls skip the copy.
        instance = sharedMesh.get();
    } else if (instance != sharedMesh.get()) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->SetName(sharedMesh->Name() + " Instance");
        sharedMesh = std::move(copy);
        instance = sharedMesh.get();
    }
    return sharedMesh;
}

}  // namespace platform

namespace platform {

void MeshFilter::Describe(FieldSet<MeshFilter>& f) {
    f.Field("sharedMesh", &MeshFilter::sharedMesh);
}

}  // namespace platform
