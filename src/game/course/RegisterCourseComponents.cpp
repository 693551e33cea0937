/*
 * Makes the course's component classes known to the component registry under string names, and
 * gives the mud depth renderer its feature list. The two functions share no state and neither
 * calls the other, so a caller that needs both must call both. Both hand their results to
 * platform-side registries and keep nothing here.
 */
#include "game/course/RegisterCourseComponents.h"

#include "game/course/cameras/RotateLookCameraEntity.h"
#include "game/course/finish/ChampionPlatformEntity.h"
#include "game/course/finish/ChampionPlatformLoader.h"
#include "game/course/crush/CrushCar.h"
#include "game/course/finish/CurveRoadBlock.h"
#include "game/course/finish/CurveRoadBlockColliderLink.h"
#include "game/course/finish/FinishRoadBreakableBoard.h"
#include "game/course/finish/FinishRoadScorePlatform.h"
#include "game/course/finish/FinishRoadScorePlatformManager.h"
#include "game/course/finish/FinishRoadSegmentEntity.h"
#include "game/course/finish/TimeAttackLevelFinishRoadEntity.h"
#include "game/course/movement/MovementBlock.h"
#include "game/course/movement/MovementBlockTrigger.h"
#include "game/course/movement/PhysicHandleMovementBlockAssemble.h"
#include "game/course/mud/Mud.h"
#include "game/course/mud/MudCollider.h"
#include "game/course/mud/MudDepthRenderFeature.h"
#include "game/course/mud/MudEffect.h"
#include "game/course/obstacles/BreakableGlassWall.h"
#include "game/course/obstacles/CommonBlocks.h"
#include "game/course/obstacles/DroppableBlock.h"
#include "game/course/obstacles/DroppableBlockContainer.h"
#include "game/course/obstacles/FlashLightArea.h"
#include "game/course/obstacles/HingeBlock.h"
#include "game/course/obstacles/ResetCarVolume.h"
#include "game/course/road/MainRoadSegmentEntity.h"
#include "game/course/road/NitrogenTank.h"
#include "game/course/road/ScorePlatformColliderOwner.h"
#include "game/course/road/SideRoadEntity.h"
#include "game/course/road/StartRoadSegmentEntity.h"
#include "game/course/water/Water.h"
#include "game/course/water/WaterCollider.h"
#include "game/course/water/WaterEffect.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/render/RenderPipelineManager.h"

namespace game {

// Ties each C++ type to the name it is looked up by. A new course component that templates are to
// name needs its own line here as well as its include above.
void RegisterCourseComponents() {
    using platform::ComponentRegistry;
    // The key is a separate literal, not derived from the type. Renaming the class leaves the key
    // as it was, and changing the key affects whatever names the component by it, so the two have
    // to be edited with care.
    ComponentRegistry::Register<MainRoadSegmentEntity>("MainRoadSegmentEntity");
    ComponentRegistry::Register<StartRoadSegmentEntity>("StartRoadSegmentEntity");
    ComponentRegistry::Register<SideRoadEntity>("SideRoadEntity");
    ComponentRegistry::Register<FinishRoadSegmentEntity>("FinishRoadSegmentEntity");
    ComponentRegistry::Register<FinishRoadScorePlatformManager>("FinishRoadScorePlatformManager");
    ComponentRegistry::Register<FinishRoadScorePlatform>("FinishRoadScorePlatform");
    ComponentRegistry::Register<FinishRoadBreakableBoard>("FinishRoadBreakableBoard");
    ComponentRegistry::Register<ScorePlatformColliderOwner>("ScorePlatformColliderOwner");
    ComponentRegistry::Register<NitrogenTank>("NitrogenTank");
    // CrushCar and RotateLookCameraEntity each have a static Describe that pairs field names with
    // members. Those names are string literals too, so the same caution applies to them.
    ComponentRegistry::Register<CrushCar>("CrushCar");
    ComponentRegistry::Register<TimeAttackLevelFinishRoadEntity>("TimeAttackLevelFinishRoadEntity");
    ComponentRegistry::Register<BreakableGlassWall>("BreakableGlassWall");
    ComponentRegistry::Register<CommonBlocks>("CommonBlocks");
    ComponentRegistry::Register<HingeBlock>("HingeBlock");
    ComponentRegistry::Register<DroppableBlockContainer>("DroppableBlockContainer");
    ComponentRegistry::Register<DroppableBlock>("DroppableBlock");
    ComponentRegistry::Register<FlashLightArea>("FlashLightArea");
    ComponentRegistry::Register<ResetCarVolume>("ResetCarVolume");
    ComponentRegistry::Register<MovementBlock>("MovementBlock");
    ComponentRegistry::Register<MovementBlockTrigger>("MovementBlockTrigger");
    ComponentRegistry::Register<PhysicHandleMovementBlockAssemble>("PhysicHandleMovementBlockAssemble");
    ComponentRegistry::Register<Mud>("Mud");
    ComponentRegistry::Register<MudCollider>("MudCollider");
    ComponentRegistry::Register<MudEffect>("MudEffect");
    ComponentRegistry::Register<Water>("Water");
    ComponentRegistry::Register<WaterCollider>("WaterCollider");
    ComponentRegistry::Register<WaterEffect>("WaterEffect");
    ComponentRegistry::Register<CurveRoadBlock>("CurveRoadBlock");
    ComponentRegistry::Register<ChampionPlatformEntity>("ChampionPlatformEntity");
    ComponentRegistry::Register<ChampionPlatformLoader>("ChampionPlatformLoader");
    ComponentRegistry::Register<CurveRoadBlockColliderLink>("CurveRoadBlockColliderLink");
    // The entity is registered but RotateCameraControl is not: that class is an entity component
    // with its own attach and detach calls, not a named course component.
    ComponentRegistry::Register<RotateLookCameraEntity>("RotateLookCameraEntity");
}

void RegisterCourseRenderers() {
    // Mud depth cameras draw with their own renderer: only the cars' depth, before anything else.
    auto mudDepth = std::make_shared<MudDepthRenderFeature>();
    // A mask has one bit per layer: 1 << 8 is 256, which selects layer 8 and leaves out the
    // others. The objects this feature is to draw must therefore be on layer 8.
    mudDepth->layerMask = 1 << 8;
    // The index comes from the feature class itself, so cameras that name this renderer should use
    // the same constant rather than a number of their own. The list holds this one feature, which
    // the shared pointer lets the pipeline keep after this function returns.
    platform::RenderPipelineManager::SetRendererFeatures(MudDepthRenderFeature::RendererIndex, {mudDepth});
}

}  // namespace game
