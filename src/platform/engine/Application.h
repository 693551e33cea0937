#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsEditor };

// Application and device facts, and the focus/quit notifications a phone sends.
class Application {
public:
    static const std::string& PersistentDataPath() { return state().persistentDataPath; }
    static void SetPersistentDataPath(std::string p) { state().persistentDataPath = std::move(p); }
    static const std::string& Identifier() { return state().identifier; }
    static const std::string& Version() { return state().version; }
    // The game always runs as an Android device; tests may play another platform's branches.
    static RuntimePlatform Platform() { return state().platform; }
    static void SetPlatformForTests(RuntimePlatform p) { state().platform = p; }
    static bool IsEditor() { return false; }
    static bool IsMobilePlatform() { return true; }
    static bool IsFocused() { return state().focused; }
    static bool IsQuitting() { return state().quitting; }
    static int TargetFrameRate() { return state().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
    // The last URL the game asked the platform to open (the store page).
    static const std::string& LastOpenedUrl() { return state().lastOpenedUrl; }
    static void OpenURL(const std::string& url) { state().lastOpenedUrl = url; }

    // Focus changes reach behaviours' OnApplicationFocus and these listeners.
    static void SetFocus(bool hasFocus);
    // Quitting first reports a loss of focus, as a phone does when the game is sent away, then the quit.
    static void Quit();
    static bool QuitRequested() { return state().quitRequested; }

    static void ResetForTests();

    using FocusListener = std::function<void(bool)>;
    static int AddFocusListener(FocusListener l);
    static void RemoveFocusListener(int id);
    using QuitListener = std::function<void()>;
    static int AddQuitListener(QuitListener l);
    static void RemoveQuitListener(int id);

private:
    struct State {
        std::string persistentDataPath = ".";
        std::string identifier = "com.rollout.game";
        std::string version = "1.0.0";
        std::string lastOpenedUrl;
        RuntimePlatform platform = RuntimePlatform::Android;
        int targetFrameRate = 60;
        bool focused = true;
        bool quitting = false;
        bool quitRequested = false;
        int nextListener = 1;
        std::vector<std::pair<int, FocusListener>> focusListeners;
        std::vector<std::pair<int, QuitListener>> quitListeners;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace platform
