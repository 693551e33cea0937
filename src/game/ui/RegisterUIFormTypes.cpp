/*
 * Ties the UI's C++ classes to the names that UI assets use for them and, in a separate call, puts
 * a render feature on the UI camera's renderer. Each registration pairs a class, given as the
 * template argument, with a string, and only the spelling links the two. The forms among them also
 * have a row in UIConfig, which says what asset to load and at what depth; the other classes have
 * none.
 */
#include "game/ui/RegisterUIFormTypes.h"

#include "game/ui/rendering/UICameraScaleUpRenderFeature.h"
#include "game/ui/rendering/UIFlowLightMaterialUpdateSystem.h"
#include "game/ui/rendering/UIPerspectiveCamera.h"
#include "platform/render/RenderPipelineManager.h"

#include "game/ui/StaticUIElement.h"
#include "game/ui/UICameraRegister.h"
#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/evaluation/LuckyWheelButton.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
#include "game/ui/evaluation/RankEntry.h"
#include "game/ui/evaluation/TimeAttackRaceEvaluationForm.h"
#include "game/ui/forms/AppScoreForm.h"
#include "game/ui/forms/BlackForm.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/CountDownForm.h"
#include "game/ui/forms/DemoWelcomeForm.h"
#include "game/ui/forms/FailForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "game/ui/forms/RaceForm.h"
#include "game/ui/forms/RaceReadyForm.h"
#include "game/ui/forms/SettingForm.h"
#include "game/ui/forms/TryCarForm.h"
#include "game/ui/forms/VipRewardForm.h"
#include "game/ui/forms/WaitingForm.h"
#include "game/ui/garage/CarButton.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/CarPropertyBar.h"
#include "game/ui/garage/CarPropertyPanel.h"
#include "game/ui/garage/FunctionButtons.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/garage/PageTab.h"
#include "game/ui/garage/PartButton.h"
#include "game/ui/garage/PartList.h"
#include "game/ui/garage/WheelButton.h"
#include "game/ui/garage/WheelList.h"
#include "game/ui/ready/GarageEntranceButton.h"
#include "game/ui/ready/LevelMapInfo.h"
#include "game/ui/ready/NormalProgressBarPoint.h"
#include "game/ui/ready/PlayerPropertyUpgradeButton.h"
#include "game/ui/ready/RaceProgressBar.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"
#include "game/ui/widgets/RegisterWidgetTypes.h"
#include "game/ui/widgets/ToggleButton.h"
#include "platform/assets/ComponentRegistry.h"

namespace game {

// RegisterGameTypes calls this after platform::RegisterUIComponents, so the engine's own UI
// components are registered by then.
void RegisterUIFormTypes() {
    using R = platform::ComponentRegistry;
    // Keep the string when a class is renamed in C++: assets that hold the old name would no
    // longer match it. The compiler cannot catch a misspelt one.
    R::Register<UICameraRegister>("UICameraRegister");
    R::Register<UIPerspectiveCamera>("UIPerspectiveCamera");
    R::Register<UIFlowLightMaterialUpdateSystem>("UIFlowLightMaterialUpdateSystem");
    R::Register<ToggleButton>("ToggleButton");
    // Has a list of its own, so look there too before adding a widget here.
    RegisterWidgetTypes();
    // A new form takes two entries, one here and one in UIConfig::Table. With only this one,
    // GetUiAssetNameAndDepth returns false for its id; with only the other, the asset is found but
    // the class it names is not registered by this function.
    R::Register<ControlForm>("ControlForm");
    R::Register<RaceForm>("RaceForm");
    R::Register<DemoWelcomeForm>("DemoWelcomeForm");
    R::Register<BlackForm>("BlackForm");
    R::Register<LoadingForm>("LoadingForm");
    R::Register<GarageForm>("GarageForm");
    R::Register<CarButton>("CarButton");
    R::Register<CarList>("CarList");
    R::Register<CarPropertyBar>("CarPropertyBar");
    R::Register<CarPropertyPanel>("CarPropertyPanel");
    R::Register<FunctionButtons>("FunctionButtons");
    R::Register<PageTab>("PageTab");
    R::Register<PartButton>("PartButton");
    R::Register<PartList>("PartList");
    R::Register<WheelButton>("WheelButton");
    R::Register<WheelList>("WheelList");
    R::Register<NormalRaceEvaluationForm>("NormalRaceEvaluationForm");
    R::Register<FailForm>("FailForm");
    R::Register<CountDownForm>("CountDownForm");
    R::Register<ControlHintForm>("ControlHintForm");
    R::Register<WheelScaleToSpeedHintForm>("WheelScaleToSpeedHintForm");
    R::Register<CoinForm>("CoinForm");
    R::Register<AppScoreForm>("AppScoreForm");
    R::Register<SettingForm>("SettingForm");
    R::Register<GuideForm>("GuideForm");
    R::Register<RaceReadyForm>("RaceReadyForm");
    // From here to FinalProgressBarPoint the classes are parts and not forms: they have no id in
    // UIConfig and cannot be looked up there.
    R::Register<PlayerPropertyUpgradeButton>("PlayerPropertyUpgradeButton");
    R::Register<GarageEntranceButton>("GarageEntranceButton");
    R::Register<LevelMapInfo>("LevelMapInfo");
    R::Register<RaceProgressBar>("RaceProgressBar");
    R::Register<NormalProgressBarPoint>("NormalProgressBarPoint");
    // No header above carries this class's name; its declaration comes in through one of the
    // others.
    R::Register<FinalProgressBarPoint>("FinalProgressBarPoint");
    R::Register<FinaleRaceEvaluationForm>("FinaleRaceEvaluationForm");
    R::Register<LuckyWheelButton>("LuckyWheelButton");
    R::Register<RankEntry>("RankEntry");
    R::Register<TryCarForm>("TryCarForm");
    R::Register<TimeAttackRaceEvaluationForm>("TimeAttackRaceEvaluationForm");
    R::Register<WaitingForm>("WaitingForm");
    R::Register<VipRewardForm>("VipRewardForm");
}

void RegisterUIRenderers() {
    // Registering the types does not do this, so the pipeline needs this call as well. Every call
    // makes a new feature and passes it in a list of one, held by shared pointer, so it lives as
    // long as something keeps that pointer.
    platform::RenderPipelineManager::SetRendererFeatures(UICameraScaleUpRenderFeature::RendererIndex,
                                                         {std::make_shared<UICameraScaleUpRenderFeature>()});
}

}  // namespace game
