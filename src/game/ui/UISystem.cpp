/*
 * Moves each form type from loading to open to closed, with openingFormTypeSet, openedUiFormDic
 * and pendingCloseFormTypeSet as the shared state. OpenForm sends a pooled OpenFormData through
 * the UI component; the success or failure handler gets it back as user data, updates the sets,
 * runs the callbacks and releases it. A close requested during loading is only noted, then carried
 * out at the end of the success handler. A queued form stays at the head of the queue while shown,
 * until CloseForm removes it and starts the next. Construct has to run first, since OpenForm
 * throws without a component.
 */
#include "game/ui/UISystem.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/Framework.h"
#include "game/core/events/OnFormClosedEventArgs.h"
#include "game/core/events/OnFormOpenedEventArgs.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/core/utility/AssetPathUtility.h"
#include "game/ui/GameUIFormLogic.h"
#include "game/ui/OpenFormData.h"
#include "game/ui/UIConfig.h"
#include "game/ui/UIUtility.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/render/Camera.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Canvas.h"

namespace game {

namespace {

// Returns the record to the pool on every way out of a handler, a throw included, so the callbacks
// in it stay usable until then.
struct ReleaseOnExit {
    OpenFormData* data;
    ~ReleaseOnExit() { platform::ReferencePool::Release(data); }
};

}  // namespace

void UISystem::Construct() {
    cacheFormList.reserve(24);
    subscribedTo = Framework::UiComponent();
    if (!subscribedTo) return;
    // These handlers capture the raw this, which is why OnDisable has to take them off the
    // component.
    subscribedTo->onOpenUIFormSuccess = [this](const auto& e) { OnOpenUiFormSuccess(e); };
    subscribedTo->onOpenUIFormFailure = [this](const auto& e) { OnOpenUiFormFailure(e); };
    // A cancelled open (the game shutting down while a form loads) never calls back: only its record goes back.
    subscribedTo->onOpenUIFormCancelled = [](int, void* userData) {
        if (OpenFormData* data = OpenFormData::From(userData)) platform::ReferencePool::Release(data);
    };
}

void UISystem::OnDisable() {
    SystemBase::OnDisable();
    // The handlers are cleared only while the component subscribed to is still the current one.
    // The cancelled handler stays set: it captures nothing of this system and can go on returning
    // records.
    if (subscribedTo && subscribedTo == Framework::UiComponent()) {
        subscribedTo->onOpenUIFormSuccess = nullptr;
        subscribedTo->onOpenUIFormFailure = nullptr;
    }
    subscribedTo = nullptr;
}

void UISystem::OpenForm(int formType, OpenCallback onOpenComplete, std::any userData) {
    OpenForm(formType, std::move(onOpenComplete), nullptr, std::move(userData));
}

void UISystem::OpenForm(int formType, OpenCallback onOpenComplete, FailureCallback onFailure, std::any userData) {
    std::string assetName;
    int depth = 1;
    const bool known = UIConfig::GetUiAssetNameAndDepth(formType, assetName, depth);
    if (IsFormOpenedOrOpening(formType)) throw std::runtime_error("重复打开UI界面： " + assetName);
    // Looked up before the type counts as opening, so an unknown type does not stay "opening" for ever.
    if (!known) throw std::runtime_error("无法打开UI: " + std::to_string(formType));
    if (!subscribedTo) throw std::runtime_error("无法打开UI: " + assetName + " (no UI component)");

    // Marked before the call below, because a reused form completes inside that call and the
    // success handler removes the mark; inserted afterwards, it would leave the type opening for
    // good.
    openingFormTypeSet.insert(formType);
    auto* data = platform::ReferencePool::Acquire<OpenFormData>();
    data->formType = formType;
    data->openUserData = std::move(userData);
    data->onComplete = std::move(onOpenComplete);
    data->onFailure = std::move(onFailure);
    // If a handler already ran inside the call, it took the type out of the set and released the
    // record, so erase returns 0 and the record is not released twice.
    try {
        subscribedTo->OpenUIForm(AssetPathUtility::GetFormAssetPath(assetName), std::to_string(depth), 2, false,
                                 data->AsUserData());
    } catch (...) {
        // Still opening: the framework refused the call itself and the record never left us.
        if (openingFormTypeSet.erase(formType) != 0) platform::ReferencePool::Release(data);
        throw;
    }
}

void UISystem::OnOpenUiFormSuccess(const platform::UIComponent::OpenUIFormSuccess& e) {
    OpenFormData* data = OpenFormData::From(e.userData);
    if (!data) return;
    ReleaseOnExit release{data};
    const int formType = data->formType;
    // Taken out first, so a CloseForm from the form's own open or from a callback closes it
    // directly instead of being noted as pending.
    openingFormTypeSet.erase(formType);
    auto* logic = dynamic_cast<GameUIFormLogic*>(e.uiForm->Logic());
    if (!logic) {
        pendingCloseFormTypeSet.erase(formType);
        const std::string name = e.uiForm->Handle() ? e.uiForm->Handle()->Name() : std::string();
        // Handed back to the framework so it does not stay open in its group where nobody can close it.
        try {
            subscribedTo->CloseUIForm(e.uiForm);
        } catch (const std::exception& again) {
            platform::Debug::LogException(again);
        }
        const std::string message = "打开面板 " + name + " 无法获取到GameUIFormLogic类型";
        FailJoined(formType, message);
        throw std::runtime_error(message);
    }
    // Registered and sorted before OnCustomOpen, so the form can already be found by type while
    // its open code runs.
    openedUiFormDic[formType] = logic;
    SortOpenedFormZPosition();
    try {
        logic->OnCustomOpen(data->openUserData);
    } catch (const std::exception& failure) {
        // The form's own open failed: it goes back shut, and whoever waits for it gets the error, not silence.
        platform::Debug::LogException(failure);
        const std::string message = failure.what();
        openedUiFormDic.erase(formType);
        pendingCloseFormTypeSet.erase(formType);
        try {
            // The form may have closed itself before throwing, hence the validity check.
            if (subscribedTo && subscribedTo->IsValidUIForm(e.uiForm)) subscribedTo->CloseUIForm(e.uiForm);
        } catch (const std::exception& again) {
            platform::Debug::LogException(again);
        }
        SortOpenedFormZPosition();
        if (data->onFailure) data->onFailure(message.empty() ? "open failed" : message);
        FailJoined(formType, message.empty() ? "open failed" : message);
        return;
    }
    if (data->onComplete) data->onComplete(logic);
    // Before a pending close: whoever joined the load gets the form the opener got.
    CompleteJoined(formType, logic);
    // Fired ahead of the pending close, so the opened event goes out before the closed one.
    if (platform::EventComponent* events = Framework::EventComponent())
        events->Fire(this, OnFormOpenedEventArgs::Create(logic, formType));
    // A close asked for while it was loading.
    if (pendingCloseFormTypeSet.erase(formType) != 0) CloseForm(formType);
}

bool UISystem::JoinOpeningForm(int formType, OpenCallback onOpen, FailureCallback onFailure) {
    if (openingFormTypeSet.count(formType) == 0) return false;
    joinedOpens[formType].push_back({std::move(onOpen), std::move(onFailure)});
    return true;
}

void UISystem::CompleteJoined(int formType, GameUIFormLogic* form) {
    auto it = joinedOpens.find(formType);
    if (it == joinedOpens.end()) return;
    // Taken off first: a callback may open or join again.
    std::vector<JoinedOpen> joined = std::move(it->second);
    joinedOpens.erase(it);
    for (JoinedOpen& j : joined)
        if (j.onOpen) j.onOpen(form);
}

void UISystem::FailJoined(int formType, const std::string& errorMessage) {
    auto it = joinedOpens.find(formType);
    if (it == joinedOpens.end()) return;
    std::vector<JoinedOpen> joined = std::move(it->second);
    joinedOpens.erase(it);
    for (JoinedOpen& j : joined)
        if (j.onFailure) j.onFailure(errorMessage);
}

void UISystem::OnOpenUiFormFailure(const platform::UIComponent::OpenUIFormFailure& e) {
    OpenFormData* data = OpenFormData::From(e.userData);
    if (!data) return;
    ReleaseOnExit release{data};
    openingFormTypeSet.erase(data->formType);
    // A close noted during the failed load is dropped; left in the set, it would shut the next
    // successful open of this type at once.
    pendingCloseFormTypeSet.erase(data->formType);
    platform::Debug::LogError("UI form " + e.uiFormAssetName + " failed to open: " + e.errorMessage);
    if (data->onFailure) data->onFailure(e.errorMessage);
    FailJoined(data->formType, e.errorMessage);
}

GameUIFormLogic* UISystem::GetForm(int formType) const {
    auto it = openedUiFormDic.find(formType);
    return it == openedUiFormDic.end() ? nullptr : it->second;
}

// Spreads the open canvases evenly in depth, the lowest sorting order farthest from the camera.
// With a far plane of 101 and four forms, d is 100 and the distances are 100, 75, 50 and 25, so
// the front form sits at d / n and not at 0.
void UISystem::SortOpenedFormZPosition() {
    platform::Camera* camera = UIUtility::UICamera();
    if (!camera || openedUiFormDic.empty()) return;
    cacheFormList.clear();
    for (const auto& [type, form] : openedUiFormDic)
        cacheFormList.push_back(form);
    std::stable_sort(
        cacheFormList.begin(), cacheFormList.end(),
        [](const GameUIFormLogic* a, const GameUIFormLogic* b) { return a->SortingOrder() < b->SortingOrder(); });
    const float d = camera->farClipPlane - 1.0f;
    const float n = static_cast<float>(cacheFormList.size());
    for (std::size_t i = 0; i < cacheFormList.size(); ++i)
        if (platform::Canvas* c = cacheFormList[i]->Canvas()) c->SetPlaneDistance(d - (d / n) * static_cast<float>(i));
    cacheFormList.clear();
}

void UISystem::CloseForm(int formType) {
    if (openingFormTypeSet.count(formType) != 0) {
        pendingCloseFormTypeSet.insert(formType);
        return;
    }
    auto it = openedUiFormDic.find(formType);
    if (it != openedUiFormDic.end()) {
        GameUIFormLogic* form = it->second;
        // Removed before the framework closes it, so a CloseForm for the same type made during
        // that call finds nothing to close twice.
        openedUiFormDic.erase(it);
        if (subscribedTo && form->GetUIForm() && subscribedTo->IsValidUIForm(form->GetUIForm()))
            subscribedTo->CloseUIForm(form->GetUIForm());
        SortOpenedFormZPosition();
        if (platform::EventComponent* events = Framework::EventComponent())
            events->Fire(this, OnFormClosedEventArgs::Create(formType));
    }
    // Reached even when the type was not open. Only the type at the head advances the queue;
    // closing any other leaves the queue as it is.
    if (waitingOpenFormInfoQueue.empty() || waitingOpenFormInfoQueue.front().formType != formType) return;
    waitingOpenFormInfoQueue.pop_front();
    if (waitingOpenFormInfoQueue.empty()) return;
    // With types 7, 7 and 9 queued, closing the first 7 takes the waiting path for the second, and
    // closing that one opens 9 directly.
    if (waitingOpenFormInfoQueue.front().formType == formType) {
        OpenAfterClosedAsync(SharedThis(this), formType).Forget();
    } else {
        OpenQueueHead();
    }
}

// The entry stays in the queue; CloseForm removes it. OpenForm receives copies, so a callback
// inside the call may close the form and pop the entry.
void UISystem::OpenQueueHead() {
    const WaitingOpenFormInfo& head = waitingOpenFormInfoQueue.front();
    OpenForm(head.formType, head.onOpenCallback, head.userData);
}

// self keeps the system alive across the waits. The queue may change meanwhile, so availability
// and the head's type are checked again before opening.
platform::Task<> UISystem::OpenAfterClosedAsync(std::shared_ptr<UISystem> self, int formType) {
    while (self->IsFormOpenedOrOpening(formType))
        co_await platform::Yield();
    co_await platform::Yield();
    if (!self->Available() || self->waitingOpenFormInfoQueue.empty()) co_return;
    if (self->waitingOpenFormInfoQueue.front().formType != formType) co_return;
    self->OpenQueueHead();
}

void UISystem::OpenFormInQueue(int formType, OpenCallback onOpenComplete, std::any userData) {
    waitingOpenFormInfoQueue.push_back({formType, std::move(onOpenComplete), std::move(userData)});
    // A size of 1 means the queue was empty before, so there is no form ahead whose close would
    // start this one.
    if (waitingOpenFormInfoQueue.size() == 1) OpenQueueHead();
}

}  // namespace game
