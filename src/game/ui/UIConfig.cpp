/*
 * Maps a form's type id to the name of its asset and the depth it opens at. The table is built on
 * the first lookup and only read after that, and a lookup copies one row into the caller's
 * variables. The ids are handed out at run time, so they identify a form within one run and are
 * not fit for saving.
 */
#include "game/ui/UIConfig.h"

#include "game/ui/evaluation/FinaleRaceEvaluationForm.h"
#include "game/ui/evaluation/NormalRaceEvaluationForm.h"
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
#include "game/ui/garage/GarageForm.h"
#include "game/ui/tutorial/ControlHintForm.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/tutorial/WheelScaleToSpeedHintForm.h"

namespace game {

const std::unordered_map<int, UIConfig::UIAssetInfo>& UIConfig::Table() {
    static const std::unordered_map<int, UIAssetInfo> uiAssetInfoDic = [] {
        std::unordered_map<int, UIAssetInfo> d;
        // Filled in this order: the form classes take their type ids here unless used before.
        auto add = [&d](int formType, const char* assetName, int depth) {
            // emplace leaves an existing row alone, so if a form were added twice the first entry
            // would win.
            d.emplace(formType, UIAssetInfo{assetName, depth});
        };
        add(ControlForm::UniqueId(), "ControlForm", 1);
        add(RaceForm::UniqueId(), "RaceForm", 3);
        add(DemoWelcomeForm::UniqueId(), "DemoWelcomeForm", 3);
        // GameUIFormLogic multiplies the depth by 1000, so at depth 10 this form sorts from 10000,
        // above the loading and waiting forms, which share depth 9 and start from 9000.
        add(BlackForm::UniqueId(), "BlackForm", 10);
        add(LoadingForm::UniqueId(), "LoadingForm", 9);
        add(GarageForm::UniqueId(), "GarageForm", 3);
        add(NormalRaceEvaluationForm::UniqueId(), "NormalRaceEvaluationForm", 3);
        add(FailForm::UniqueId(), "FailForm", 3);
        add(CountDownForm::UniqueId(), "CountDownForm", 3);
        add(ControlHintForm::UniqueId(), "ControlHintForm", 4);
        add(WheelScaleToSpeedHintForm::UniqueId(), "WheelScaleToSpeedHintForm", 4);
        add(CoinForm::UniqueId(), "CoinForm", 5);
        add(AppScoreForm::UniqueId(), "AppScoreForm", 7);
        add(SettingForm::UniqueId(), "SettingForm", 3);
        add(GuideForm::UniqueId(), "GuideForm", 6);
        add(RaceReadyForm::UniqueId(), "RaceReadyForm", 3);
        add(FinaleRaceEvaluationForm::UniqueId(), "FinaleRaceEvaluationForm", 3);
        add(TryCarForm::UniqueId(), "TryCarForm", 4);
        add(TimeAttackRaceEvaluationForm::UniqueId(), "TimeAttackRaceEvaluationForm", 3);
        add(WaitingForm::UniqueId(), "WaitingForm", 9);
        add(VipRewardForm::UniqueId(), "VipRewardForm", 4);
        return d;
    }();
    return uiAssetInfoDic;
}

bool UIConfig::GetUiAssetNameAndDepth(int formType, std::string& assetName, int& depth) {
    // Written before the lookup, so the caller's variables hold defined values even for an unknown
    // id. "ErrorForm" has no row in the table, so callers must go by the return value:
    // LoadingForm's id gives "LoadingForm", 9 and true, while an id without a row gives
    // "ErrorForm", 1 and false.
    assetName = "ErrorForm";
    depth = 1;
    const auto& table = Table();
    auto it = table.find(formType);
    if (it == table.end()) return false;
    assetName = it->second.assetName;
    depth = it->second.uiDepth;
    return true;
}

}  // namespace game
