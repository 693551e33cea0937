#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/core/systems/SystemBase.h"
#include "platform/engine/Object.h"
#include "platform/framework/UIComponent.h"
#include "platform/tasks/Task.h"

namespace game {

class GameUIFormLogic;
class CustomUIComponent;

// The form manager: opens forms by type into their UI group, knows which are opening and which are open, closes
// them, orders their canvases and announces opened and closed forms (queued game events).
//
// An open of a form whose closed instance the framework still keeps completes inside the call (OnOpen, the
// callback, then the queued opened event); otherwise it completes when the asset has loaded.
class UISystem final : public SystemWithId<UISystem> {
public:
    using OpenCallback = std::function<void(GameUIFormLogic*)>;
    using FailureCallback = std::function<void(const std::string& errorMessage)>;

    void Construct();
    void OnDisable() override;

    // Throws "重复打开UI界面： <asset>" when the type is open or opening, "无法打开UI: <type>" when UIConfig lacks it.
    void OpenForm(int formType, OpenCallback onOpenComplete, std::any userData);
    // The same, also told when the load fails.
    void OpenForm(int formType, OpenCallback onOpenComplete, FailureCallback onFailure, std::any userData);
    // Forms shown one after another: each opens once the one at the head of the queue has closed.
    void OpenFormInQueue(int formType, OpenCallback onOpenComplete, std::any userData);
    // A form still loading is closed as soon as it has opened.
    void CloseForm(int formType);
    // Joins an open already under way: onOpen gets the form when it opens (also when a close asked for during
    // the load closes it again at once), onFailure the error when the load fails. False when none is under way.
    bool JoinOpeningForm(int formType, OpenCallback onOpen, FailureCallback onFailure);

    bool IsFormOpened(int formType) const { return openedUiFormDic.count(formType) != 0; }
    bool IsFormOpenedOrOpening(int formType) const {
        return IsFormOpened(formType) || openingFormTypeSet.count(formType) != 0;
    }
    GameUIFormLogic* GetForm(int formType) const;
    template <class T>
    T* GetForm(int formType) const {
        return dynamic_cast<T*>(GetForm(formType));
    }
    int OpenedFormCount() const { return static_cast<int>(openedUiFormDic.size()); }
    int QueuedFormCount() const { return static_cast<int>(waitingOpenFormInfoQueue.size()); }

private:
    struct WaitingOpenFormInfo {
        int formType;
        OpenCallback onOpenCallback;
        std::any userData;
    };

    struct JoinedOpen {
        OpenCallback onOpen;
        FailureCallback onFailure;
    };

    void OnOpenUiFormSuccess(const platform::UIComponent::OpenUIFormSuccess& e);
    void CompleteJoined(int formType, GameUIFormLogic* form);
    void FailJoined(int formType, const std::string& errorMessage);
    void OnOpenUiFormFailure(const platform::UIComponent::OpenUIFormFailure& e);
    void SortOpenedFormZPosition();
    void OpenQueueHead();
    static platform::Task<> OpenAfterClosedAsync(std::shared_ptr<UISystem> self, int formType);

    std::unordered_set<int> openingFormTypeSet;
    std::unordered_set<int> pendingCloseFormTypeSet;
    std::unordered_map<int, std::vector<JoinedOpen>> joinedOpens;
    std::unordered_map<int, platform::ObjectRef<GameUIFormLogic>> openedUiFormDic;
    std::deque<WaitingOpenFormInfo> waitingOpenFormInfoQueue;
    std::vector<platform::ObjectRef<GameUIFormLogic>> cacheFormList;
    platform::ObjectRef<CustomUIComponent> subscribedTo;
};

}  // namespace game
