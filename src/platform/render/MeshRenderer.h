#pragma once

#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer final : public Renderer {
public:
    static void Describe(FieldSet<MeshRenderer>& f);

protected:
    RenderKind Kind() const override { return RenderKind::Mesh; }
    Bounds LocalBounds() const override {
        const MeshFilter* filter = GetComponent<MeshFilter>();
        return filter && filter->sharedMesh ? filter->sharedMesh->bounds : Bounds();
    }
};

}  // namespace platform
