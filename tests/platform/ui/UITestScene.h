/*
 * Provides the shared scene for UI tests: a running engine with an event system, helpers that
 * place canvases and images by screen pixel, and components that log pointer events. A test makes
 * objects through UIScene, attaches a recorder with Record, injects input and compares the log.
 * The recorders of one scene share its log, so the order of events across objects can be checked
 * too.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"

namespace platform::test {

// Logs every pointer event it receives as "<object>:<event>".
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    // Null until UIScene::Record sets it; a recorder added by hand stays silent.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

protected:
    void Add(const std::string& what) {
        if (log) log->push_back(gameObject()->Name() + ":" + what);
    }
};

// Also takes drags.
class DragRecorder : public PointerRecorder,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Add("init-drag"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    // Keeps the delta of the latest drag event, which the log text leaves out.
    void OnDrag(PointerEventData& e) override {
        Add("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }
    Vector2 lastDelta;
};

// A 1080 x 1920 screen with an event system; canvases and images by position in screen pixels.
class UIScene {
public:
    UIScene() {
        GameObject* es = GameObject::Create("EventSystem");
        eventSystem = es->AddComponent<EventSystem>();
    }

    // Without a parent this makes a root canvas. A nested canvas stores sortingOrder as well, but
    // it takes effect once SetOverrideSorting(true) is called.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent = nullptr) {
        GameObject* go = parent ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        if (parent) {
            // A nested canvas filling its parent.
            auto* rt = go->GetComponent<RectTransform>();
            // Anchors at opposite corners with a zero size delta make the canvas exactly as large
            // as its parent.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
            rt->SetAnchoredPosition({0, 0});
        }
        // Brings the canvas up to date at once, so tests can read its size and place children
        // without running a frame.
        canvas->RefreshRoot();
        return canvas;
    }

    // An image whose rectangle is centred on the screen pixel `center`, under `parent`.
    Image* MakeImage(const std::string& name, GameObject* parent, Vector2 center, Vector2 size = {200, 200}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        // Parents here are centred screen-sized canvases or images placed the same way.
        const Vector3 parentWorld = parent->transform()->Position();
        // The anchored position is relative to the parent's centre: pixel (300, 400) under a
        // canvas centred at (540, 960) becomes (-240, -560). This holds for unscaled, unrotated
        // parents with a centred pivot.
        rt->SetAnchoredPosition({center.x - parentWorld.x, center.y - parentWorld.y});
        return go->AddComponent<Image>();
    }

    // T needs a log pointer that accepts this scene's vector, as the recorders above have.
    template <typename T>
    T* Record(GameObject* go) {
        T* r = go->AddComponent<T>();
        r->log = &log;
        return r;
    }

    // Press and release are both injected before the single frame runs. To look at the pressed
    // state, a test has to inject the two itself with a frame in between.
    void Tap(Vector2 p, int pointerId = 0) {
        EventSystem::InjectPointerDown(pointerId, p);
        EventSystem::InjectPointerUp(pointerId, p);
        engine.RunFrame();
    }

    // A member, so it exists before the constructor body creates the first object.
    Engine engine;
    EventSystem* eventSystem = nullptr;
    std::vector<std::string> log;
};

}  // namespace platform::test
