/*
 * Wraps the game's own frame in the window's work: BeginFrame stamps the start time and feeds the
 * scripted clicks, the game runs and draws, then EndFrame saves images, presents and waits. Both
 * halves share frameCounter, which EndFrame advances, so the calls must come in pairs.
 */
#include "app/window/WindowFrontEnd.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <thread>

#include "platform/window/GameWindow.h"

namespace app {

namespace {
constexpr auto kFrame = std::chrono::microseconds(16'667);
// Shots taken with the space bar are four times the window's size.
constexpr int kHeldShotScale = 4;
}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const std::string& dataDir, std::string& error) {
    std::unique_ptr<WindowFrontEnd> front(new WindowFrontEnd());
    front->window = platform::GameWindow::Open({}, error);
    if (!front->window) return nullptr;
    front->dataDir = dataDir;
    front->nextFrame = std::chrono::steady_clock::now();
    return front;
}

WindowFrontEnd::~WindowFrontEnd() = default;

void WindowFrontEnd::BeginFrame() {
    frameStart = std::chrono::steady_clock::now();
    for (const Tap& tap : taps) {
        // A tap with frame 3 is pressed when frameCounter is 3 and released in the next
        // BeginFrame, when it is 4.
        if (tap.frame == frameCounter) window->PushMouseButton(tap.x, tap.y, true);
        if (tap.frame + 1 == frameCounter) window->PushMouseButton(tap.x, tap.y, false);
    }
    window->BeginFrame();
}

bool WindowFrontEnd::EndFrame(const std::string& screenshotPath, const Mask* mask) {
    window->EndFrame();
    ++frameCounter;
    if (window->KeyHeld(SDL_SCANCODE_SPACE)) {
        // The counter has already advanced, so the first frame's shot is Screenshot1.png. A failed
        // write goes to a local string and does not fail the frame.
        const auto path = std::filesystem::path(dataDir) / ("Screenshot" + std::to_string(frameCounter) + ".png");
        std::string ignored;
        window->SaveScreenshot(path.string(), kHeldShotScale, ignored);
    }
    if (!screenshotPath.empty() && !window->SaveScreenshot(screenshotPath, 1, error)) return false;
    if (mask && mask->camera && !window->SaveMask(mask->path, *mask->camera, mask->root, error)) return false;
    window->Present();
    lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
    if (paced) {
        // The deadline moves by a fixed step, so small oversleeps do not add up. From a deadline
        // of 0 ms it becomes 16.667: a frame done at 10 ms sleeps until then, while one done at 40
        // ms restarts the schedule at 40.
        nextFrame += kFrame;
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame > now)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = now;  // late: no catching up with a burst of frames
    }
    return true;
}

void WindowFrontEnd::ShowConsole() {
    window->ShowConsole();
}

bool WindowFrontEnd::QuitRequested() const {
    return window->QuitRequested();
}

}  // namespace app
