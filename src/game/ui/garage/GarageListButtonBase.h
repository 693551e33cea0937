/*
 * Declares the state and the overridable view setters that the garage's list buttons share. A
 * derived button adds its content, such as an icon and a price, and fills the protected references
 * here, while taps reach the owner through listeners registered by handle.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "game/ui/widgets/ScrollListEnhancement.h"
#include "platform/assets/FieldSet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace platform {
class GameObject;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

// The item view of the garage lists: owned or locked backgrounds, selected frame, price, and a tap that a scroll
// does not trigger (the pointer may move at most 10 pixels between press and release).
class GarageListButtonBase : public platform::Behaviour, public ScrollListEnhancement::IItem {
public:
    using ClickListener = std::function<void(GarageListButtonBase*)>;

    static void Describe(platform::FieldSet<GarageListButtonBase>& f);

    platform::RectTransform* RootRectTransform() const override { return rootRectTransform; }
    platform::GameObject* ClickGameObject() const { return clickGameObject; }
    bool IsSelected() const { return isSelected; }
    bool IsLockedView() const { return isLockedView; }
    bool IsFlowLightOn() const;

    // The listener's handle for RemoveClickListener.
    int AddClickListener(ClickListener onClick);
    void RemoveClickListener(int handle);
    void EnableFlowLight(bool isEnable);

    // An override should call the base version, as the flags behind IsLockedView and IsSelected
    // are written there and other setters depend on them.
    virtual void SetUnlockedView();
    virtual void SetLockedView();
    virtual void SetSelectedView();
    virtual void SetUnSelectedView();

    void Awake() override;
    void OnDestroy() override;

protected:
    // The references from here to flowLightMaterial are the ones listed in Describe. The setters
    // test the objects they touch for null, so a button may go without some of them.
    platform::ObjectRef<platform::RectTransform> rootRectTransform;
    platform::ObjectRef<platform::GameObject> clickGameObject;
    platform::ObjectRef<platform::RectTransform> scaleRoot;
    platform::ObjectRef<platform::GameObject> unlockBgGameObject;
    platform::ObjectRef<platform::GameObject> lockedBgGameObject;
    platform::ObjectRef<platform::Image> iconImage;
    platform::ObjectRef<platform::GameObject> lockedMaskGameObject;
    platform::ObjectRef<platform::GameObject> notSelectedFrameGameObject;
    platform::ObjectRef<platform::GameObject> selectedFrameGameObject;
    platform::ObjectRef<platform::GameObject> priceRootGameObject;
    platform::ObjectRef<platform::Text> priceText;
    platform::ObjectRef<platform::GameObject> lockerIconGameObject;
    platform::ObjectRef<platform::GameObject> chosenMarkGameObject;
    // Scale of scaleRoot while selected, relative to the 1.0 it returns to: 1.3 makes the button
    // 30 percent larger.
    float scaleWhenChosen = 1.3f;
    platform::ObjectRef<platform::Image> flowLightImage;
    // Held here so the material outlives the times when the light is off and the image does not
    // use it.
    std::shared_ptr<platform::Material> flowLightMaterial;

    // Set only between a press and its release; being optional, it keeps "no press" apart from a
    // press at (0, 0).
    std::optional<platform::Vector2> pointerDownPosition;
    bool isSelected = false;
    // False until a lock setter runs, so a fresh button counts as unlocked.
    bool isLockedView = false;
    // Kept in the order of adding, which is also the order in which a tap calls them.
    std::vector<std::pair<int, ClickListener>> clickListeners;
    // The first listener gets 1, the next 2, whatever was removed in between.
    int nextListenerHandle = 1;
};

}  // namespace game
