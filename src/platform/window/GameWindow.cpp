/*
 * Owns the SDL window, the GL context and what hangs on them, and drives one frame in three calls.
 * BeginFrame drains SDL's queue, offers each event to the console first, turns the rest into
 * pointer events, resizes and quit requests, and starts the renderer; EndFrame finishes the
 * picture, draws the console over it and updates the sound; Present swaps the buffers. Pointer
 * positions use the drawable's pixels, the same size that Resized gives to Screen.
 */
#include "platform/window/GameWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/RenderPipelineManager.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/window/DebugConsoleOverlay.h"
#include "platform/window/WindowAudio.h"
#include "platform/window/gl/GlRenderer.h"

namespace platform {

namespace {
constexpr int kMousePointer = 0;
// Fingers start after the mouse's id, so the two never share a pointer.
constexpr int kFirstTouchPointer = 1;
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the interface's shaped masks
    // Touch stays touch; the mouse is handled on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window = SDL_CreateWindow("Rollout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                 options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(w->window);
        w->window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The game paces itself on the real clock; the swap does not wait for the display.
    SDL_GL_SetSwapInterval(0);
    try {
        // Built after the context, which SDL_GL_CreateContext has made current. If this throws,
        // dropping `w` runs the destructor, which deletes the context and the window.
        w->renderer = std::make_unique<GlRenderer>();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    w->Resized();
    RenderPipelineManager::SetBackend(w->renderer.get());
    w->console = DebugConsoleOverlay::Open(w->window, w->context);
    if (options.sound) {
        std::string soundError;
        w->audio = WindowAudio::Open(soundError);
        if (!w->audio) Debug::LogWarning(soundError + "; the game plays silently");
    }
    return w;
}

GameWindow::~GameWindow() {
    // Clears the backend only if it is still this window's, so another one set since then stays in
    // place.
    if (RenderPipelineManager::Backend() == renderer.get()) RenderPipelineManager::SetBackend(nullptr);
    // The console and the renderer are dropped while the GL context still exists, so that they can
    // release their GL objects; the context then goes before its window.
    audio.reset();
    console.reset();
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::Resized() {
    SDL_GL_GetDrawableSize(window, &width, &height);
    // At least 1 by 1, so code that divides by the size does not meet a zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    Screen::SetResolution(width, height);
    Screen::ClearSafeArea();
}

void GameWindow::BeginFrame() {
    SDL_Event e;
    // Window coordinates to the game's screen: pixels of the drawable, y from the bottom.
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    // On a high-DPI display the drawable has more pixels than the window. With a 540x960 window
    // and a 1080x1920 drawable both factors are 2, and a click at (100, 50) becomes (200, 1820).
    const float sx = static_cast<float>(width) / static_cast<float>(std::max(windowW, 1));
    const float sy = static_cast<float>(height) / static_cast<float>(std::max(windowH, 1));
    auto mouse = [&](int x, int y) {
        return Vector2(static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy);
    };
    auto touch = [&](float x, float y) {
        // SDL gives finger positions as fractions of the window, so they scale by the drawable
        // directly: (0.25, 0.25) in 1080x1920 is (270, 1440).
        return Vector2(x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height));
    };
    // Keeps the low 8 bits, so touch ids run from 1 to 256: finger 300 becomes 45.
    auto touchId = [](SDL_FingerID id) { return kFirstTouchPointer + static_cast<int>(id & 0xff); };
    while (SDL_PollEvent(&e)) {
        if (console && console->ProcessEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                quitRequested = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // `mouseDown` pairs the events: a move or a release is passed on only after a
                // press that reached the game.
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                    mouseDown = true;
                    EventSystem::InjectPointerDown(kMousePointer, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown) EventSystem::InjectPointerMove(kMousePointer, mouse(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    EventSystem::InjectPointerUp(kMousePointer, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                EventSystem::InjectPointerDown(touchId(e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                EventSystem::InjectPointerMove(touchId(e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                EventSystem::InjectPointerUp(touchId(e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y));
                break;
            default:
                break;
        }
    }
    // Comes after the queue is drained, so a resize in this batch already counts for this frame.
    renderer->BeginFrame(width, height);
    frameDrawn = false;
}

void GameWindow::EndFrame() {
    renderer->EndFrame();
    if (console) console->Draw();
    frameDrawn = true;
    // Runs after the game's frame, so sounds started in it are handed to the mixer without waiting
    // for the next one.
    if (audio) audio->Update();
}

void GameWindow::Present() {
    // After a swap the back buffer's contents are undefined, so a screenshot must be taken between
    // EndFrame and this call.
    SDL_GL_SwapWindow(window);
}

void GameWindow::ShowConsole() {
    if (console) console->SetVisible(true);
}

void GameWindow::PushMouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = SDL_GetWindowID(window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    // A result of 0 means an event filter dropped the click; only a negative one is an error.
    if (SDL_PushEvent(&e) < 0) Debug::LogWarning(std::string("cannot push a mouse click: ") + SDL_GetError());
}

bool GameWindow::KeyHeld(int scancode) const {
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    // SDL refreshes this array as it pumps events, so the answer is as recent as the last pump,
    // such as the polling in BeginFrame. Codes outside the array count as not held.
    return scancode >= 0 && scancode < count && keys[scancode] != 0;
}

bool GameWindow::SaveMask(const std::string& path, Camera& camera, const Transform* root, std::string& error) {
    renderer->DrawMask(camera, root);
    // Scale 1 gives one pixel of the mask for each pixel read back.
    return SaveScreenshot(path, 1, error);
}

bool GameWindow::SaveScreenshot(const std::string& path, int scale, std::string& error) {
    int w = 0, h = 0;
    renderer->ReadBackBuffer(pixels, w, h);
    const std::uint8_t* data = pixels.data();
    scale = std::clamp(scale, 1, 8);
    if (scale > 1) {
        // Nearest-neighbour enlargement: the picture the window shows, at the resolution asked for.
        const int sw = w * scale, sh = h * scale;
        // Four bytes a pixel. Each output pixel takes the source pixel at its own coordinates
        // divided by `scale`, rounded down: at scale 3, output (7, 4) copies source (2, 1).
        scaled.resize(static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) * 4);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x)
                std::copy_n(
                    &pixels[(static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x / scale)) *
                            4],
                    4,
                    &scaled[(static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)) *
                            4]);
        data = scaled.data();
        w = sw;
        h = sh;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, data, w * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform
