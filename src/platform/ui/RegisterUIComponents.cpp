/*
 * Fills the component registry and the asset store's loader table with the UI entries, as one flat
 * list of calls with no state of its own.
 */
#include "platform/ui/RegisterUIComponents.h"

#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UILoopTween.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/Text.h"

namespace platform {

// The strings are lookup keys, separate from the C++ class names: renaming a class leaves them
// valid, while changing a string breaks data that uses the old one. LayoutGroup is left out
// because its protected constructor makes it usable just as a base; its row and column subclasses
// are entered instead.
void RegisterUIComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<UILoopTween>("UILoopTween");
    // Both extensions are served by Sprite, through separate functions: one for PNG files, one for
    // atlas regions.
    AssetStore::RegisterLoader(".png", &Sprite::LoadPng);
    AssetStore::RegisterLoader(".sprite", &Sprite::LoadAtlasRegion);
}

}  // namespace platform
