// scratch: trace the player car through a run (not committed)
#include <cstdio>
#include <cstdlib>
#include <string>
#include "app/autoplay/AutoplayFinger.h"
#include "app/autoplay/RaceLog.h"
#include "game/car/CarBrake.h"
#include "game/car/CarEngine.h"
#include "game/car/CarEntity.h"
#include "game/car/CarSpeedUpdater.h"
#include "game/car/CarWheelSizeControl.h"
#include "game/core/GameHost.h"
#include "game/race/GameUtility.h"
#include "game/race/inrace/InRaceBaseSystem.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

// Drives whole races headless with the autoplay finger and prints a sampled trace of the player's
// car beside the first AI car. The four arguments are the data folder, the assets folder, the
// number of races to log and the finger's wheel style. Each pass runs one host frame, then lets
// the log and the finger read the state that frame left, and only then samples the cars.
int main(int, char** argv) {
    game::GameHostOptions options;
    options.dataDir = argv[1];
    options.assetsDir = argv[2];
    int races = std::atoi(argv[3]);
    app::AutoplayFinger finger;
    app::AutoplayFinger::WheelStyle st;
    app::AutoplayFinger::ParseWheelStyle(argv[4], st);
    finger.SetWheelStyle(st);
    game::GameHost host(options);
    app::RaceLog log;
    int frame = 0;
    // The frame cap ends the run even if too few races finish: 60 * 60 * 20 is 72000 frames,
    // twenty minutes of play at 60 frames a second.
    while ((int)log.Races().size() < races && frame < 60 * 60 * 20) {
        host.RunFrame();
        ++frame;
        if (auto r = log.Update()) std::printf("%s\n", r->Line().c_str());
        finger.Update();
        auto* car = game::GameUtility::GetCurrentPlayerCar();
        // Skips only the trace, since the log and finger have already been updated for this frame.
        // Frame 30 prints (30 % 15 is 0), frame 31 does not.
        if (!car || !game::InRaceBaseSystem::Get() || frame % 15) continue;
        // A missing component stays null through the cast and is printed as -1 below.
        auto* su = dynamic_cast<game::CarSpeedUpdater*>(car->GetComponent(game::CarSpeedUpdater::UniqueId()));
        auto* ws = dynamic_cast<game::CarWheelSizeControl*>(car->GetComponent(game::CarWheelSizeControl::UniqueId()));
        auto p = car->transform()->Position();
        auto v = car->Rigidbody()->Velocity();
        const auto* ai = game::GameUtility::GetAiCars();
        // Without an AI car, position and speed print as 0, which looks like a real reading; aiw
        // and aimax at -1 tell the two apart.
        float aiz = (ai && !ai->empty()) ? (*ai)[0]->transform()->Position().z : 0;
        float aivz = (ai && !ai->empty()) ? (*ai)[0]->Rigidbody()->Velocity().z : 0;
        auto* aws = (ai && !ai->empty()) ? dynamic_cast<game::CarWheelSizeControl*>((*ai)[0]->GetComponent(game::CarWheelSizeControl::UniqueId())) : nullptr;
        auto* asu = (ai && !ai->empty()) ? dynamic_cast<game::CarSpeedUpdater*>((*ai)[0]->GetComponent(game::CarSpeedUpdater::UniqueId())) : nullptr;
        std::printf("f=%d z=%.1f y=%.2f vz=%.1f vy=%.1f max=%.1f w=%.2f eng=%d brk=%d aiz=%.1f aivz=%.1f aiw=%.2f aimax=%.1f\n", frame, p.z, p.y, v.z, v.y,
                    su ? su->CurrentMaxSpeed() : -1.f, ws ? ws->CurrentWheelScaleNormalize() : -1.f,
                    car->ContainComponent(game::CarEngine::UniqueId()), car->ContainComponent(game::CarBrake::UniqueId()), aiz, aivz, aws ? aws->CurrentWheelScaleNormalize() : -1.f, asu ? asu->CurrentMaxSpeed() : -1.f);
    }
    host.Quit();
}
