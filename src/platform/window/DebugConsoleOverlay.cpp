/*
 * Runs one ImGui context on the game's window. Open creates the context, the fonts and the SDL and
 * OpenGL backends; ProcessEvent feeds window events to ImGui and tells the caller which to
 * withhold from the game; Draw builds and renders the windows anew each frame. The flags `visible`
 * and `debuggerOpen` open the two windows independently; with both off, events other than the
 * toggle key pass by and nothing is drawn.
 */
#include "platform/window/DebugConsoleOverlay.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/LocalServices.h"

namespace platform {

namespace {

// fonts-wqy-microhei: the actions are named in Chinese.
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

std::unique_ptr<DebugConsoleOverlay> DebugConsoleOverlay::Open(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    std::error_code ec;
    if (std::filesystem::is_regular_file(kChineseFont, ec)) {
        ImFontConfig config;
        // The Chinese glyph range holds thousands of characters; a single horizontal sample for
        // each keeps the font atlas texture smaller.
        config.OversampleH = 1;
        io.Fonts->AddFontFromFileTTF(kChineseFont, 22.0f, &config, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    } else {
        Debug::LogWarning(std::string("no ") + kChineseFont +
                          " (fonts-wqy-microhei): the console's names show as boxes");
        io.Fonts->AddFontDefault();
    }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.5f);
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330")) {
        Debug::LogWarning("the debug console overlay does not start; the console has no window");
        ImGui::DestroyContext();
        return nullptr;
    }
    return std::unique_ptr<DebugConsoleOverlay>(new DebugConsoleOverlay());
}

DebugConsoleOverlay::~DebugConsoleOverlay() {
    // The backends release their OpenGL and SDL parts while the ImGui context still exists, so the
    // context goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugConsoleOverlay::ProcessEvent(const SDL_Event& e) {
    // Checked before the visibility test so that the key can open a hidden console. Key repeats
    // are left out, or holding the key would make it flicker.
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_GRAVE && !e.key.repeat) {
        visible = !visible;
        return true;
    }
    if (!visible && !debuggerOpen) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& io = ImGui::GetIO();
    const bool pointer = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
                         e.type == SDL_MOUSEWHEEL;
    const bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
    // ImGui sets these flags in NewFrame, so they tell what it wanted as of the last drawn frame.
    // Events such as quit or resize are not withheld here, even though ImGui has seen them.
    return (pointer && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DebugConsoleOverlay::Draw() {
    LocalServices* services = LocalServices::Current();
    // The service counts its debugger requests. A change since the last look opens the window
    // once, so closing it with its own button lasts until the next request.
    if (services && services->Ads().DebuggerShownCount() != debuggerSeen) {
        debuggerSeen = services->Ads().DebuggerShownCount();
        debuggerOpen = true;
    }
    if (!visible && !debuggerOpen) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (visible) {
        ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
        // Begin returns false for a collapsed window, but End must still be called, hence its
        // place outside the if. The close button clears `visible` through the pointer.
        if (ImGui::Begin("Debug console", &visible, ImGuiWindowFlags_AlwaysAutoResize)) {
            actionNames = DebugConsole::ActionNames();
            for (const std::string& name : actionNames)
                if (ImGui::Button(name.c_str(), ImVec2(320, 0))) DebugConsole::Invoke(name);
            ImGui::Separator();
            for (DebugConsole::IntVariable& v : DebugConsole::IntVariables())
                ImGui::InputInt(v.name.c_str(), &v.value);
        }
        ImGui::End();
    }
    if (debuggerOpen && services) {
        AdMediationService& ads = services->Ads();
        ImGui::SetNextWindowPos(ImVec2(30, 200), ImGuiCond_FirstUseEver);
        if (ImGui::Begin("Ad mediation debugger", &debuggerOpen, ImGuiWindowFlags_AlwaysAutoResize)) {
            ImGui::Text("SDK key: %s", ads.SdkKey().empty() ? "(none)" : ads.SdkKey().c_str());
            ImGui::Text("Initialised: %s", ads.IsInitialized() ? "yes" : "no");
            ImGui::Text("Rewarded loads: %d", ads.LoadRequestCount(AdKind::Rewarded));
            ImGui::Text("Interstitial loads: %d", ads.LoadRequestCount(AdKind::Interstitial));
            ImGui::Text("Banner: %s%s", ads.IsBannerCreated() ? ads.BannerUnit().c_str() : "(none)",
                        ads.IsBannerShown() ? ", shown" : "");
            ImGui::Separator();
            ImGui::Checkbox("Loads fail", &ads.simulation.failLoads);
            ImGui::Checkbox("Shows fail", &ads.simulation.failShows);
        }
        ImGui::End();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace platform
