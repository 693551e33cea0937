/*
 * Keeps one set of original vertices per mesh and hands out an integer that stands for it. Users
 * call SaveMeshVertices first, ResetMeshVertices as often as they like, and ReleaseMeshInfo once
 * per save; the index stays valid until the last release.
 */
#include "game/course/crush/CrushCarMeshInfoCacheSystem.h"

#include <stdexcept>
#include <string>

#include "platform/render/Mesh.h"

namespace game {

namespace {

std::runtime_error NoHolder(int index) {
    return std::runtime_error("无法释放碾压车辆mesh信息 " + std::to_string(index));
}

}  // namespace

CrushCarMeshInfoCacheSystem* CrushCarMeshInfoCacheSystem::GetOrCreate() {
    if (CrushCarMeshInfoCacheSystem* existing = Get()) return existing;
    return SystemBase::Create<CrushCarMeshInfoCacheSystem>().get();
}

int CrushCarMeshInfoCacheSystem::SaveMeshVertices(const std::shared_ptr<platform::Mesh>& originMesh) {
    // Meshes are matched by pointer, so two meshes with equal vertices get separate entries.
    for (auto& [index, holder] : meshInfoHolderMap) {
        if (holder.originMesh == originMesh) {
            ++holder.refCount;
            return index;
        }
    }
    MeshInfoHolder holder;
    holder.originMesh = originMesh;
    // The copy is taken on the first save only, so the mesh must still be undented then.
    if (originMesh) holder.originVertices = originMesh->vertices;
    meshInfoHolderMap.emplace(infoHolderIndex, std::move(holder));
    // Indices are not reused: after saves 0 and 1 and the release of 0, the next new entry is 2.
    return infoHolderIndex++;
}

const CrushCarMeshInfoCacheSystem::MeshInfoHolder* CrushCarMeshInfoCacheSystem::Holder(int meshInfoIndex) const {
    auto it = meshInfoHolderMap.find(meshInfoIndex);
    return it == meshInfoHolderMap.end() ? nullptr : &it->second;
}

void CrushCarMeshInfoCacheSystem::ResetMeshVertices(int meshInfoIndex,
                                                    const std::shared_ptr<platform::Mesh>& meshInstance) const {
    // Tested before the lookup, so a missing mesh never throws, even with a stale index.
    if (!meshInstance) return;
    const MeshInfoHolder* holder = Holder(meshInfoIndex);
    if (!holder) throw NoHolder(meshInfoIndex);
    meshInstance->vertices = holder->originVertices;
}

void CrushCarMeshInfoCacheSystem::ReleaseMeshInfo(int meshInfoIndex) {
    auto it = meshInfoHolderMap.find(meshInfoIndex);
    if (it == meshInfoHolderMap.end()) throw NoHolder(meshInfoIndex);
    // A new entry starts at 1, so two saves make 2 and the second release erases it.
    if (--it->second.refCount <= 0) meshInfoHolderMap.erase(it);
}

}  // namespace game
