#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Source of every kind of time the game reads. The player loop asks it once per frame how much time passed.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the previous frame (unclamped, unscaled). Called once per frame by the player loop.
    virtual double AdvanceFrame() = 0;
    // Monotonic wall-clock seconds since the clock was created (black-mask fades, stopwatches).
    virtual double WallTime() const = 0;
    // Calendar time: seconds since 1970-01-01 00:00 UTC.
    virtual double UnixTime() const = 0;
};

// Headless clock: every frame is exactly `frameSeconds` of game, unscaled, wall and calendar time.
class FixedClock final : public IClock {
public:
    explicit FixedClock(double epochUnixSeconds, double frameSeconds = 1.0 / 60.0)
        : epoch(epochUnixSeconds), frame(frameSeconds) {}
    double AdvanceFrame() override {
        ++frames;
        return frame;
    }
    double WallTime() const override { return static_cast<double>(frames) * frame; }
    double UnixTime() const override { return epoch + WallTime(); }
    double FrameSeconds() const { return frame; }

private:
    double epoch;
    double frame;
    std::int64_t frames = 0;
};

// Windowed clock: reads the system clocks.
class RealClock final : public IClock {
public:
    RealClock() : start(std::chrono::steady_clock::now()), last(start) {}
    double AdvanceFrame() override {
        auto now = std::chrono::steady_clock::now();
        double d = std::chrono::duration<double>(now - last).count();
        last = now;
        return d;
    }
    double WallTime() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double UnixTime() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

private:
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point last;
};

}  // namespace platform
