#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace platform {

// The debug console drawn over the game with Dear ImGui: the registered actions as buttons, the integer variables
// as fields, and the ad-mediation stand-in's debugger view once the game asks for it. The backquote key shows and
// hides it; while it is shown and under the pointer, the pointer is its own, not the game's.
class DebugConsoleOverlay {
public:
    // Null, with a warning, when ImGui cannot start on this context.
    static std::unique_ptr<DebugConsoleOverlay> Open(SDL_Window* window, void* glContext);
    ~DebugConsoleOverlay();
    DebugConsoleOverlay(const DebugConsoleOverlay&) = delete;
    DebugConsoleOverlay& operator=(const DebugConsoleOverlay&) = delete;

    // Takes a window event; true when the overlay used it (the game does not see it then).
    bool ProcessEvent(const SDL_Event& e);
    // Draws over the finished frame (nothing while hidden and no debugger view is asked for).
    void Draw();
    bool Visible() const { return visible; }
    void SetVisible(bool v) { visible = v; }

private:
    DebugConsoleOverlay() = default;
    bool visible = false;
    bool debuggerOpen = false;
    int debuggerSeen = 0;
    std::vector<std::string> actionNames;
};

}  // namespace platform
