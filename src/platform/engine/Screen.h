/*
 * Keeps the screen's size and safe area as static state shared by all callers.
 */
#pragma once

#include "platform/engine/math/Rect.h"

namespace platform {

// The device screen in pixels; a portrait phone unless told otherwise.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    // Until a safe area is set, this follows the current resolution; once set, it stays as given
    // through later SetResolution calls.
    static Rect SafeArea() { return safeAreaSet ? safeArea : Rect(0, 0, float(width), float(height)); }
    static void SetResolution(int w, int h) {
        width = w;
        height = h;
    }
    static void SetSafeArea(Rect r) {
        safeArea = r;
        safeAreaSet = true;
    }
    static void ClearSafeArea() { safeAreaSet = false; }

private:
    static inline int width = 1080;
    static inline int height = 1920;
    static inline Rect safeArea;
    static inline bool safeAreaSet = false;
};

}  // namespace platform
