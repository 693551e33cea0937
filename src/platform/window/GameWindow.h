#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {

class Camera;
class DebugConsoleOverlay;
class GlRenderer;
class Transform;
class WindowAudio;

// The game's window on the desktop: an SDL2 window with an OpenGL 3.3 core context, the GL renderer as the
// pipeline's backend, and the speakers. Pointer input (mouse button and drag, touch) becomes the UI event system's
// pointer events with y from the bottom; the screen follows the window's size. Escape or closing the window asks
// the game to quit; the backquote key shows the debug console.
class GameWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool sound = true;
    };
    // Null, with `error` set, when no window can be opened (no display, no OpenGL 3.3).
    static std::unique_ptr<GameWindow> Open(const Options& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Before the game's frame: window events into the game, the renderer readied for the frame.
    void BeginFrame();
    // After the game's frame: the picture finished (a screenshot may be taken now), then shown.
    void EndFrame();
    void Present();
    bool QuitRequested() const { return quitRequested; }
    // Whether the key (an SDL scancode) is held now.
    bool KeyHeld(int scancode) const;
    // Writes the last frame (drawn, not yet shown) as a PNG, `scale` times the window's size. False with `error`.
    bool SaveScreenshot(const std::string& path, int scale, std::string& error);
    // A test aid: after SaveScreenshot, a PNG of the same view with the renderers under `root` white, the rest
    // black (see GlRenderer::DrawMask). False with `error`.
    bool SaveMask(const std::string& path, Camera& camera, const Transform* root, std::string& error);
    GlRenderer& Renderer() { return *renderer; }
    // Shows the debug console (nothing where the overlay could not start).
    void ShowConsole();
    // A test aid: the left mouse button going down or up at window pixel (x, y), y down, put into SDL's event queue;
    // the next BeginFrame reads it as it reads the mouse's own.
    void PushMouseButton(int x, int y, bool down);

private:
    GameWindow() = default;
    void Resized();
    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<WindowAudio> audio;
    // The debug console over the game (the backquote key).
    std::unique_ptr<DebugConsoleOverlay> console;
    bool quitRequested = false;
    bool mouseDown = false;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> scaled;
    bool frameDrawn = false;
};

}  // namespace platform
