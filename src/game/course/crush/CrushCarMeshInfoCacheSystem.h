#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class Mesh;
}

namespace game {

// The untouched vertex positions of each parked-car model, stored once and shared by reference count, so every
// parked car can be restored from them when its piece is hidden.
class CrushCarMeshInfoCacheSystem final : public SystemWithId<CrushCarMeshInfoCacheSystem> {
public:
    struct MeshInfoHolder {
        std::shared_ptr<platform::Mesh> originMesh;
        std::vector<platform::Vector3> originVertices;
        int refCount = 1;
    };

    static int UniqueId() { return StaticId(); }
    // The registered system, made on first need.
    static CrushCarMeshInfoCacheSystem* GetOrCreate();

    // The index of the model's entry (one more user of an existing entry, or a new one).
    int SaveMeshVertices(const std::shared_ptr<platform::Mesh>& originMesh);
    // Gives the mesh instance the entry's untouched vertices; a missing mesh does nothing.
    void ResetMeshVertices(int meshInfoIndex, const std::shared_ptr<platform::Mesh>& meshInstance) const;
    // One user fewer; the entry goes with its last user.
    void ReleaseMeshInfo(int meshInfoIndex);

    const MeshInfoHolder* Holder(int meshInfoIndex) const;
    int HolderCount() const { return static_cast<int>(meshInfoHolderMap.size()); }

private:
    std::map<int, MeshInfoHolder> meshInfoHolderMap;
    int infoHolderIndex = 0;
};

}  // namespace game
