#include "platform/engine/Application.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace platform {

void Application::SetFocus(bool hasFocus) {
    State& s = state();
    if (s.focused == hasFocus) return;
    s.focused = hasFocus;
    if (World* w = World::Current()) w->BroadcastApplicationFocus(hasFocus);
    auto listeners = s.focusListeners;
    for (auto& [id, l] : listeners) l(hasFocus);
}

void Application::Quit() {
    State& s = state();
    if (s.quitting) return;
    SetFocus(false);
    s.quitting = true;
    s.quitRequested = true;
    auto listeners = s.quitListeners;
    for (auto& [id, l] : listeners) l();
    if (World* w = World::Current()) w->BroadcastApplicationQuit();
}

void Application::ResetForTests() {
    State& s = state();
    std::string path = s.persistentDataPath;
    s = State{};
    s.persistentDataPath = path;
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
