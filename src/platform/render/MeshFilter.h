#pragma once

#include <memory>

#include "platform/assets/FieldSet.h"
#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

// The mesh a MeshRenderer on the same object draws. `sharedMesh` is the asset; `mesh()` gives this filter its own
// copy on first use, for code that deforms it.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> m) {
        sharedMesh = std::move(m);
        instance = sharedMesh.get();
    }

    static void Describe(FieldSet<MeshFilter>& f);

private:
    const Mesh* instance = nullptr;
};

}  // namespace platform
