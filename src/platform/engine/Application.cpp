/*
 * Passes focus changes and the quit to the current World's behaviours and to registered listeners,
 * with all state in one static record. A focus change reaches the world first and the listeners
 * second; a quit goes the other way round. Both listener lists draw their ids from one counter.
 */
#include "platform/engine/Application.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace platform {

namespace {

// A listener's error is logged and the others are still told, as for behaviours' callbacks.
template <typename Listeners, typename... Args>
void Notify(const Listeners& listeners, Args... args) {
    for (auto& [id, l] : listeners) {
        try {
            l(args...);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

}  // namespace

void Application::SetFocus(bool hasFocus) {
    State& s = state();
    if (s.focused == hasFocus) return;
    s.focused = hasFocus;
    if (World* w = World::Current()) w->BroadcastApplicationFocus(hasFocus);
    // The list is copied so that a listener may add or remove listeners while it is being walked.
    Notify(std::vector(s.focusListeners), hasFocus);
}

void Application::Quit() {
    State& s = state();
    if (s.quitting) return;
    // Comes before the flag is set, so focus callbacks still read IsQuitting() as false.
    SetFocus(false);
    s.quitting = true;
    s.quitRequested = true;
    Notify(std::vector(s.quitListeners));
    if (World* w = World::Current()) w->BroadcastApplicationQuit();
}

void Application::ResetForTests() {
    State& s = state();
    std::string path = s.persistentDataPath;
    const RuntimePlatform platform = s.platform;  // a test that plays another platform boots engines in it
    // Drops listeners too, and the Engine constructor calls this, so listeners must be added after
    // the engine is created.
    s = State{};
    s.persistentDataPath = path;
    s.platform = platform;
}

int Application::AddFocusListener(FocusListener l) {
    int id = state().nextListener++;
    state().focusListeners.emplace_back(id, std::move(l));
    return id;
}

void Application::RemoveFocusListener(int id) {
    auto& v = state().focusListeners;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

int Application::AddQuitListener(QuitListener l) {
    int id = state().nextListener++;
    state().quitListeners.emplace_back(id, std::move(l));
    return id;
}

void Application::RemoveQuitListener(int id) {
    auto& v = state().quitListeners;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

}  // namespace platform
