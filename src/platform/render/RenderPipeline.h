/*
 * Keeps render settings in static members behind plain getters and setters, so one write changes
 * what every later caller reads. Values are stored as given, without clamping.
 */
#pragma once

namespace platform {

// Global render settings the quality system changes at run time; present headless too.
class RenderPipeline {
public:
    static bool Active() { return active; }
    static float RenderScale() { return renderScale; }
    static void SetRenderScale(float s) { renderScale = s; }
    static bool SupportsHDR() { return hdr; }
    static void SetSupportsHDR(bool v) { hdr = v; }
    static float ShadowDistance() { return shadowDistance; }
    static void SetShadowDistance(float d) { shadowDistance = d; }
    // Repeats the initial values of the fields below, so the two must change together.
    static void ResetForTests() {
        renderScale = 1.0f;
        hdr = true;
        shadowDistance = 50.0f;
    }

private:
    static inline bool active = true;
    static inline float renderScale = 1.0f;
    static inline bool hdr = true;
    static inline float shadowDistance = 50.0f;
};

}  // namespace platform
