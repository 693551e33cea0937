#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Camera;
class GameWindow;
class Transform;
}  // namespace platform

namespace app {

// The game in a window: opens it, runs each frame's window half around the game's frame, writes screenshots
// (the one asked for on the command line, and the held-space-bar shots into the data directory) and, on the real
// clock, keeps to 60 frames a second as a phone does.
class WindowFrontEnd {
public:
    static std::unique_ptr<WindowFrontEnd> Open(const std::string& dataDir, std::string& error);
    ~WindowFrontEnd();

    void BeginFrame();
    // A test aid: with the screenshot, a mask of the same view, white where the objects under `root` are seen.
    struct Mask {
        std::string path;
        platform::Camera* camera = nullptr;
        const platform::Transform* root = nullptr;
    };
    // Finishes the frame; writes it to `screenshotPath` when not empty (and the mask when given). False (see
    // Error) when that fails.
    bool EndFrame(const std::string& screenshotPath, const Mask* mask = nullptr);
    bool QuitRequested() const;
    const std::string& Error() const { return error; }
    // Seconds the last frame took: the game, its drawing and the swap, not the wait for the next frame.
    double LastFrameSeconds() const { return lastFrameSeconds; }
    // Whether frames are paced to 60 a second (the real clock); false keeps them as fast as they come.
    void SetPaced(bool paced) { this->paced = paced; }
    // Shows the debug console overlay (as the backquote key does).
    void ShowConsole();

    // A test aid: a left click at window pixel (x, y), y down, once `frame` frames have been shown: the button goes
    // down before that frame's input step and up before the next one's, through SDL's event queue.
    void AddTap(int x, int y, long long frame) { taps.push_back({x, y, frame}); }

private:
    struct Tap {
        int x = 0;
        int y = 0;
        long long frame = 0;
    };
    WindowFrontEnd() = default;
    std::unique_ptr<platform::GameWindow> window;
    std::string dataDir;
    std::string error;
    long long frameCounter = 0;
    std::vector<Tap> taps;
    bool paced = true;
    double lastFrameSeconds = 0.0;
    std::chrono::steady_clock::time_point frameStart;
    std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace app
