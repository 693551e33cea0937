// Plays the level-2 race in a window (Mesa's software OpenGL under Xvfb will do) on the fixed clock and counts the
// heap allocations made inside the renderer (its frame start and end and every camera it draws) over fifteen
// seconds after a ten-second warm-up, and the time of the whole windowed frame. Without a display it says so and
// exits 0. With WINDOW_RENDER_ALLOCATIONS set, each counted allocation prints where it came from.
#include "AllocationCounter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/data/DeviceIdentifier.h"
#include "game/data/PersistenceData.h"
#include "game/data/SaveFile.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "game/startup/GameHost.h"
#include "platform/render/RenderPipelineManager.h"
#include "platform/window/GameWindow.h"
#include "platform/window/gl/GlRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path Level2DataDir(double epoch) {
    auto dir = std::filesystem::temp_directory_path() / "rollout-window-render-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    game::PersistenceData data;
    data.level = 2;
    data.lastVipRewardCollectUnixTime = epoch - 3600;  // no daily reward form
    std::string id = game::DeviceIdentifier::ForDataDirectory(dir);
    game::SaveFile(dir, std::vector<std::uint8_t>(id.begin(), id.end())).Save(data);
    return dir;
}

// Sits between the pipeline and the renderer and adds up what the renderer allocates.
class CountingBackend final : public platform::IRenderBackend {
public:
    explicit CountingBackend(platform::GlRenderer& r) : renderer(r) {}
    void DrawCamera(platform::Camera& camera) override {
        const long long before = bench::allocations.load();
        if (traced) bench::allocationHook = &bench::PrintAllocationBacktrace;
        renderer.DrawCamera(camera);
        bench::allocationHook = nullptr;
        allocations += bench::allocations.load() - before;
    }
    platform::GlRenderer& renderer;
    long long allocations = 0;
    bool traced = false;  // the frame is counted and its allocations are to be printed
};

}  // namespace

int main() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("window_render_bench: no display; run it under xvfb-run\n");
        return 0;
    }
    constexpr int kWarmUpFrames = 600;
    constexpr int kCountedFrames = 900;  // fifteen seconds of the race after the warm-up
    constexpr int kMaxFrames = 60 * 60 * 5;
    std::string error;
    auto window = platform::GameWindow::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "window_render_bench: %s\n", error.c_str());
        return 1;
    }
    game::GameHostOptions options;
    options.dataDir = Level2DataDir(options.epochUnixSeconds).string();
    options.window = true;
    game::GameHost host(options);
    CountingBackend counting(window->Renderer());
    platform::RenderPipelineManager::SetBackend(&counting);
    app::AutoplayFinger finger;
    app::RaceLog log;
    std::vector<double> frameSeconds;
    frameSeconds.reserve(kMaxFrames);
    int frames = 0, raceFrames = 0, countedFrames = 0;
    long long rendererAllocations = 0;
    const bool trace = std::getenv("WINDOW_RENDER_ALLOCATIONS") != nullptr;
    while (log.Races().empty() && frames < kMaxFrames && countedFrames < kCountedFrames) {
        const Clock::time_point start = Clock::now();
        // The warm-up is over once this frame starts in the race past its warm-up frames.
        const bool traced = trace && game::InRaceBaseSystem::Get() && raceFrames >= kWarmUpFrames;
        void (*hook)() = traced ? &bench::PrintAllocationBacktrace : nullptr;
        const long long before = bench::allocations.load();
        bench::allocationHook = hook;
        window->BeginFrame();
        bench::allocationHook = nullptr;
        const long long afterBegin = bench::allocations.load();
        const long long drawnBefore = counting.allocations;
        counting.traced = traced;
        host.RunFrame();
        counting.traced = false;
        const long long beforeEnd = bench::allocations.load();
        bench::allocationHook = hook;
        window->EndFrame();
        window->Present();
        bench::allocationHook = nullptr;
        const long long after = bench::allocations.load();
        log.Update();
        finger.Update();
        ++frames;
        if (!game::InRaceBaseSystem::Get()) continue;
        if (++raceFrames <= kWarmUpFrames) continue;
        frameSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        rendererAllocations += (afterBegin - before) + (counting.allocations - drawnBefore) + (after - beforeEnd);
        ++countedFrames;
    }
    platform::RenderPipelineManager::SetBackend(&window->Renderer());
    if (countedFrames == 0) {
        std::fprintf(stderr, "window_render_bench: the race never got past its warm-up\n");
        return 1;
    }
    std::sort(frameSeconds.begin(), frameSeconds.end());
    const auto at = [&](double q) {
        return frameSeconds[std::min(frameSeconds.size() - 1,
                                     static_cast<std::size_t>(q * static_cast<double>(frameSeconds.size() - 1)))] *
               1000.0;
    };
    if (!log.Races().empty()) std::printf("%s\n", log.Races().front().Line().c_str());
    std::printf("renderer: allocs_per_frame_after_warmup=%.2f over %d frames, draw_calls_last_frame=%d\n",
                static_cast<double>(rendererAllocations) / countedFrames, countedFrames,
                window->Renderer().DrawCalls());
    std::printf("window frame (fixed clock): median_ms=%.2f p99_ms=%.2f\n", at(0.5), at(0.99));
    return 0;
}
