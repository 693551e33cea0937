/*
 * Ties a separately loaded champion platform to the life of its finish piece. Placing the piece
 * requests the platform, the callback stores and positions it, and hiding the piece takes back
 * whichever exists: the shown platform or the load still under way.
 */
#include "game/course/finish/ChampionPlatformLoader.h"

#include "game/core/entity/EntityGroupName.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/course/finish/ChampionPlatformEntity.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "platform/assets/FieldDescription.h"
#include "platform/engine/Transform.h"

namespace game {

void ChampionPlatformLoader::Describe(platform::FieldSet<ChampionPlatformLoader>& f) {
    f.Base<RoadElement>();
}

void ChampionPlatformLoader::OnRoadPositionMoved() {
    RoadElement::OnRoadPositionMoved();
    auto* finish = dynamic_cast<FinishRoadSegmentEntity*>(ownerRoad.Get());
    if (!finish || finish->BelongMainRoadIndex() != 0) return;
    // The callback holds a bare pointer to this loader, which is why OnHide has to stop a pending
    // load.
    const int id = EntityUtility::ShowEntity(ChampionPlatformAssetPath, EntityGroupName::RoadSegment,
                                             [this](GameEntityLogic* entity) { OnPlatformShown(entity); });
    // A pooled platform is shown inside the call; its callback has run already.
    if (id > 0 && !championPlatformEntity) loadingId = id;
}

void ChampionPlatformLoader::OnPlatformShown(GameEntityLogic* entity) {
    // Cleared first, since there is no load left for OnHide to stop.
    loadingId.reset();
    auto* platform = dynamic_cast<ChampionPlatformEntity*>(entity);
    if (!platform) return;
    // Stored before the entrance is checked, so a platform that cannot be positioned is still
    // hidden with the piece.
    championPlatformEntity = platform;
    auto* finish = dynamic_cast<FinishRoadSegmentEntity*>(ownerRoad.Get());
    if (!finish || !finish->Entrance()) return;
    // The offset is along world up: an entrance at height 5 with an offset of -20 puts the
    // platform at -15.
    platform->transform()->SetPosition(finish->Entrance()->Position() +
                                       platform::Vector3::up() * platform->HeightOffset());
}

void ChampionPlatformLoader::OnHide() {
    RoadElement::OnHide();
    if (ChampionPlatformEntity* platform = championPlatformEntity.Get()) Utility::ExtensionUtility::Hide(platform);
    championPlatformEntity = nullptr;
    if (loadingId) {
        EntityUtility::TryStopEntityLoading(*loadingId);
        loadingId.reset();
    }
}

}  // namespace game
