#pragma once

#include <optional>

#include "game/course/road/RoadElement.h"
#include "platform/engine/Object.h"

namespace game {

class ChampionPlatformEntity;
class GameEntityLogic;

// On the finish pieces that end in a champion platform: once road 0 is placed, shows the platform below the
// piece's entrance; hides it (or stops its show) with the piece. The piece of any other road shows none.
class ChampionPlatformLoader final : public RoadElement {
public:
    static constexpr const char* ChampionPlatformAssetPath = "Road/Finish/ChampionPlatform";

    ChampionPlatformEntity* ChampionPlatform() const { return championPlatformEntity.Get(); }
    bool IsLoading() const { return loadingId.has_value(); }

    void OnHide() override;
    void OnRoadPositionMoved() override;

    static void Describe(platform::FieldSet<ChampionPlatformLoader>& f);

private:
    void OnPlatformShown(GameEntityLogic* entity);

    platform::ObjectRef<ChampionPlatformEntity> championPlatformEntity;
    std::optional<int> loadingId;
};

}  // namespace game
