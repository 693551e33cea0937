#pragma once

#include <any>
#include <vector>

#include "game/core/systems/UniqueIdGenerator.h"
#include "game/ui/StaticUIElement.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Object.h"
#include "platform/framework/UIForm.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/ui/Canvas.h"

namespace game {

// Base of every form. The form system opens it by `FormType()` and calls `OnOpen` itself with the caller's
// parameter (the framework's own open does nothing for game forms). Overrides call the base first: that is how
// the widgets of `allStaticElements` get their calls.
class GameUIFormLogic : public platform::UIFormLogic {
public:
    static void Describe(platform::FieldSet<GameUIFormLogic>& f);

    GameUIFormLogic() = default;

    platform::Canvas* Canvas() const { return canvas; }
    int SortingOrder() const;
    const std::vector<platform::ObjectRef<StaticUIElement>>& AllStaticElements() const { return allStaticElements; }

    // Once per instance; `userData` is the framework's record of the first open (an OpenFormData).
    void OnInit(void* userData) override;
    // Every open, with the caller's parameter.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Sorting order = group depth x 1000 + place in the group x 100.
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    virtual int FormType() const = 0;

    void OnCustomOpen(const std::any& userData) { OnOpen(userData); }
    void CloseSelf();

protected:
    std::vector<platform::ObjectRef<StaticUIElement>> allStaticElements;
    platform::ObjectRef<platform::Canvas> canvas;
    platform::ObjectRef<platform::UIForm> cachedUIForm;
};

// Gives a form class its static `UniqueId()` (taken on first use) and `FormType()`.
template <class Self, class Base = GameUIFormLogic>
class GameUIFormLogicWithId : public Base {
public:
    static int UniqueId() {
        static const int id = UniqueIdGenerator::GetUniqueId();
        return id;
    }
    int FormType() const override { return UniqueId(); }
};

}  // namespace game
