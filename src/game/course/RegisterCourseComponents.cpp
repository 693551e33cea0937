#include "game/course/RegisterCourseComponents.h"

#include "game/course/cameras/RotateLookCameraEntity.h"
#include "game/course/finish/ChampionPlatformEntity.h"
#include "game/course/finish/ChampionPlatformLoader.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/CurveRoadBlockColliderLink.h"
#include "game/course/finish/FinishRoadBreakableBoard.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadScorePlatformManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"
#include "game/course/road/CrushCar.h"
#include "game/course/road/MainRoadSegmentEntity.h"
#include "game/course/road/NitrogenTank.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "game/course/road/SideRoadEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterCourseComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<MainRoadSegmentEntity>("MainRoadSegmentEntity");
    ComponentRegistry::Register<StartRoadSegmentEntity>("StartRoadSegmentEntity");
    ComponentRegistry::Register<SideRoadEntity>("SideRoadEntity");
    ComponentRegistry::Register<FinishRoadSegmentEntity>("FinishRoadSegmentEntity");
    ComponentRegistry::Register<FinishRoadScorePlatformManager>("FinishRoadScorePlatformManager");
    ComponentRegistry::Register<FinishRoadScorePlatform>("FinishRoadScorePlatform");
    ComponentRegistry::Register<FinishRoadBreakableBoard>("FinishRoadBreakableBoard");
    ComponentRegistry::Register<ScorePlatformColliderOwner>("ScorePlatformColliderOwner");
    ComponentRegistry::Register<NitrogenTank>("NitrogenTank");
    ComponentRegistry::Register<CrushCar>("CrushCar");
    ComponentRegistry::Register<TimeAttackLevelFinishRoadEntity>("TimeAttackLevelFinishRoadEntity");
    ComponentRegistry::Register<CurveRoadBlock>("CurveRoadBlock");
    ComponentRegistry::Register<ChampionPlatformEntity>("ChampionPlatformEntity");
    ComponentRegistry::Register<ChampionPlatformLoader>("ChampionPlatformLoader");
    ComponentRegistry::Register<CurveRoadBlockColliderLink>("CurveRoadBlockColliderLink");
    ComponentRegistry::Register<RotateLookCameraEntity>("RotateLookCameraEntity");
}

}  // namespace game
