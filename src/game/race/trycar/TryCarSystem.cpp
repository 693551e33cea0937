/*
 * Carries the loan of a car from the offer to the garage. Before the race, a rule picks one car
 * from the level, the diamonds and the player's records, and a yes creates an instance that
 * remembers it. After the race that instance asks about buying: no removes it, yes keeps it until
 * the garage list has scrolled to the car. Both questions open a form and then poll an answer that
 * the form's close callback fills in.
 */
#include "game/race/trycar/TryCarSystem.h"

#include <memory>
#include <stdexcept>

#include "game/data/GameDataSystem.h"
#include "game/data/settings/GameSetting.h"
#include "game/data/settings/SettingUtility.h"
#include "game/data/tables/VipCarRewardTable.h"
#include "game/race/RaceCarSystem.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/TryCarForm.h"
#include "game/ui/garage/CarList.h"
#include "game/ui/garage/GarageForm.h"
#include "platform/tasks/Waits.h"

namespace game {

namespace {

// What the form's callback tells the waiting flow.
struct Answer {
    // Needed beside `confirmed`, which is false both while the form is open and after a no.
    bool closed = false;
    bool confirmed = false;
};

template <class Parameter>
std::shared_ptr<TryCarForm::OpenParameter> Ask(const Table::CarTable::Value* car, std::shared_ptr<Answer> answer) {
    auto parameter = std::make_shared<Parameter>();
    parameter->carValue = car;
    // The callback shares ownership of the answer, so it stays valid for both the form and the
    // waiting coroutine.
    parameter->onclose = [answer](bool confirmed) {
        answer->closed = true;
        answer->confirmed = confirmed;
    };
    return parameter;
}

}  // namespace

bool TryCarSystem::CheckWillShowTryCarWindow(const Table::CarTable::Value*& tryCarValue) {
    tryCarValue = nullptr;
    const GameDataSystem* data = GameDataSystem::Get();
    const int level = data->Level();
    if (level < Utility::SettingUtility::GameSetting()->CanTryCarMinLevel()) return false;
    // Level 6 gives (6 - 1) % 5 = 0 and level 9 gives 3, so both may offer; level 7 gives 1 and
    // does not.
    const int inLoop = (level - 1) % 5;
    if (inLoop != 0 && inLoop != 3) return false;
    const auto& rows = Table::CarTable::valueList;
    // Searches from the last row and stops at the first match. With locked, non-VIP rows priced
    // 100, 300 and 900 in that order and 500 diamonds, 900 is skipped and 300 is taken.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Table::CarTable::Value& car = **it;
        if (data->IsCarUnlocked(car.Id) || Table::VipCarRewardTable::IsVipCar(car.Id)) continue;
        if (car.UnlockPrice > data->DiamondCount()) continue;
        tryCarValue = &car;
        break;
    }
    // These tests apply to the one car found: if it fails them, no earlier row is tried instead.
    return tryCarValue && !data->IsCarTried(tryCarValue->Id) && tryCarValue->Id > data->CurrentCarId();
}

platform::Task<> TryCarSystem::TryShowTryCarWindowAsync() {
    const Table::CarTable::Value* car = nullptr;
    if (!CheckWillShowTryCarWindow(car)) co_return;
    auto answer = std::make_shared<Answer>();
    co_await UIUtility::OpenFormAsync(TryCarForm::UniqueId(), Ask<TryCarForm::AskTryParameter>(car, answer));
    // Offered once, whatever the answer.
    GameDataSystem::Get()->RecordTryCar(car->Id);
    auto closed = [answer] { return answer->closed; };
    co_await platform::WaitUntil(closed);
    if (!answer->confirmed) co_return;
    if (RaceCarSystem* cars = RaceCarSystem::Get()) {
        auto keep = cars->shared_from_this();
        co_await cars->PlayerTryCar(car);
    }
    SystemBase::Create<TryCarSystem>(car);
}

platform::Task<bool> TryCarSystem::AskPlayerWillingBuyTryCarAsync() {
    auto self = SharedThis(this);
    if (!tryCarValue) throw std::runtime_error("当前没有试用车辆");
    auto answer = std::make_shared<Answer>();
    co_await UIUtility::OpenFormAsync(TryCarForm::UniqueId(),
                                      Ask<TryCarForm::AskPurchaseParameter>(tryCarValue, answer));
    auto closed = [answer] { return answer->closed; };
    co_await platform::WaitUntil(closed);
    // After a yes the system stays, because HandleCarSelectInGarageAsync still reads its car.
    if (!answer->confirmed) RemoveSelf();
    co_return answer->confirmed;
}

platform::Task<> TryCarSystem::HandleCarSelectInGarageAsync() {
    auto self = SharedThis(this);
    GarageForm* form = co_await UIUtility::WaitingFormOpen<GarageForm>(GarageForm::UniqueId());
    CarList* list = nullptr;
    for (GarageItemListBase* l : form ? form->ItemLists() : std::vector<GarageItemListBase*>{})
        if ((list = dynamic_cast<CarList*>(l))) break;
    if (!list) throw std::runtime_error("没有CarList");
    list->ScrollToCarItem(tryCarValue);
    RemoveSelf();
}

}  // namespace game
