/*
 * Builds the engine and the game's first scene, then lets its owner drive the game frame by frame
 * and ask what state it is in. The constructor works from the bottom up: engine, process-wide
 * state such as the random seed, type registries and asset roots, then the scene objects that rely
 * on them. Procedure changes are passed on to one optional listener. Destruction runs the other
 * way, asking the application to quit before the engine goes.
 */
#include "game/startup/GameHost.h"

#include "game/ui/RegisterUIFormTypes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Framework.h"
#include "game/core/entity/CustomEntityComponent.h"
#include "game/core/forms/CustomUIComponent.h"
#include "game/core/procedures/CustomProcedureComponent.h"
#include "game/core/procedures/ProcedureGame.h"
#include "game/core/procedures/ProcedureGarage.h"
#include "game/core/procedures/ProcedureLaunch.h"
#include "game/core/procedures/ProcedureRace.h"
#include "game/core/systems/SystemEntry.h"
#include "game/course/RegisterCourseComponents.h"
#include "game/startup/GameTypes.h"
#include "game/startup/SystemUtility.h"
#include "game/ui/UICameraRegister.h"
#include "game/ui/UIConfig.h"
#include "game/ui/UISystem.h"
#include "platform/assets/AssetStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventSystem.h"

namespace game {

namespace {

// These strings are the keys by which the constructor names the procedures to the procedure
// component, so a new or renamed procedure has to be changed in both places.
void RegisterProcedureTypes() {
    platform::ProcedureTypeRegistry::Register<ProcedureLaunch>("ProcedureLaunch");
    platform::ProcedureTypeRegistry::Register<ProcedureGame>("ProcedureGame");
    platform::ProcedureTypeRegistry::Register<ProcedureRace>("ProcedureRace");
    platform::ProcedureTypeRegistry::Register<ProcedureGarage>("ProcedureGarage");
}

}  // namespace

GameHost::GameHost(GameHostOptions opts) : options(std::move(opts)) {
    platform::EngineOptions engineOptions;
    engineOptions.fixedClock = options.fixedClock;
    engineOptions.window = options.window;
    engineOptions.epochUnixSeconds = options.epochUnixSeconds;
    engine = std::make_unique<platform::Engine>(engineOptions);
    if (!options.dataDir.empty()) platform::Application::SetPersistentDataPath(options.dataDir);
    // Seeded before any scene object exists, so that draws made while the scene is built already
    // follow the given seed.
    platform::Random::InitState(options.seed);
    Framework::ResetForTests();
    RegisterProcedureTypes();
    RegisterGameTypes();
    RegisterCourseRenderers();
    RegisterUIRenderers();
    // The store is static and outlives a host, so it is emptied before the roots for this one are
    // set.
    platform::AssetStore::Clear();
    std::optional<std::filesystem::path> assetsDir;
    // An empty option means that no path was given; it is passed on as an absent value, not as an
    // empty path.
    if (!options.assetsDir.empty()) assetsDir = options.assetsDir;
    std::optional<std::filesystem::path> installedAssets;
    if (!options.installedAssets.empty()) installedAssets = options.installedAssets;
    platform::AssetStore::UseDefaultRoots(assetsDir, options.sourceAssets, options.generatedAssets, installedAssets);
    SystemUtility::LoadProjectSettings();

    // The first scene: the system registry, the framework's components and the bridge to them.
    platform::GameObject::Create("SystemEntry")->AddComponent<SystemEntry>();
    platform::GameObject* root = platform::GameObject::Create("GameFramework");
    root->AddComponent<platform::GameEntry>();
    root->AddComponent<platform::BaseComponent>();
    root->AddComponent<platform::SoundComponent>();
    root->AddComponent<platform::EventComponent>();
    root->AddComponent<CustomEntityComponent>();
    root->AddComponent<platform::ResourceComponent>();
    root->AddComponent<platform::SceneComponent>();
    root->AddComponent<CustomUIComponent>();
    auto* procedures = root->AddComponent<CustomProcedureComponent>();
    procedures->availableProcedureTypeNames = {"ProcedureLaunch", "ProcedureGame", "ProcedureRace", "ProcedureGarage"};
    // With startProcedures off the scene is built just the same, but no procedure is named as the
    // entrance.
    procedures->entranceProcedureTypeName = options.startProcedures ? "ProcedureLaunch" : "";
    // The member is read at each change, not copied here, so a listener set after construction is
    // still heard and an unset one is skipped. The closure holds this host's address, so the host
    // must stay where it was built for as long as the component can call it.
    procedures->Manager().SetChangeListener([this](platform::ProcedureBase& p) {
        if (procedureListener) procedureListener(p.TypeName());
    });
    root->AddComponent<Framework>();
    // Pointer input reaches the forms through the UI event system.
    platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    // The camera of every form; registered when it awakes, before the first form initialises.
    platform::GameObject* uiCamera = platform::GameObject::Create("UICamera");
    uiCamera->SetLayer(5);
    auto* camera = uiCamera->AddComponent<platform::Camera>();
    camera->clearFlags = platform::CameraClearFlags::Depth;
    // A mask with one bit, 1 << 5 = 32: this camera draws only layer 5, so a form on another layer
    // would not show. Clearing depth alone keeps the picture already drawn, and the forms land on
    // top of it.
    camera->cullingMask = 1 << 5;
    camera->depth = 10.0f;
    uiCamera->AddComponent<UICameraRegister>();
}

GameHost::~GameHost() {
    // Also reached while an error unwinds the caller: nothing may escape from here.
    try {
        // The owner may have called Quit already, in which case it is not asked for a second time.
        if (!platform::Application::IsQuitting()) Quit();
    } catch (const std::exception& e) {
        platform::Debug::LogException(e);
    }
    // A separate block, so that an exception from Quit is logged and the engine is still torn
    // down. Resetting it here, not with the members, means the procedure listener still exists
    // while the scene goes.
    try {
        engine.reset();
    } catch (const std::exception& e) {
        platform::Debug::LogException(e);
    }
}

void GameHost::RunFrame() {
    engine->RunFrame();
}

void GameHost::RunFrames(int n) {
    engine->RunFrames(n);
}

// The condition is tested before each frame and once more after the last. With maxFrames 3 that is
// at most three frames and four tests; a condition that already holds costs no frame, and with
// maxFrames 0 it is tested once.
bool GameHost::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine->RunFrame();
    }
    return done();
}

// Builds one line such as "frame 120, procedure ProcedureRace, forms (none)". It also works before
// a procedure or the UI system exists, when "(none)" fills the gap.
std::string GameHost::StateLine() const {
    std::string line = "frame " + std::to_string(platform::Time::FrameCount()) + ", procedure ";
    const std::string procedure = CurrentProcedureName();
    line += procedure.empty() ? "(none)" : procedure;
    line += ", forms";
    std::vector<std::string> forms;
    if (UISystem* ui = UISystem::Get())
        for (const auto& [formType, info] : UIConfig::Table())
            if (ui->IsFormOpened(formType)) forms.push_back(info.assetName);
    // Sorted by asset name, so the same open forms give the same text whatever order the table is
    // walked in.
    std::sort(forms.begin(), forms.end());
    if (forms.empty()) line += " (none)";
    for (const std::string& form : forms)
        line += " " + form;
    return line;
}

// Empty while there is no procedure component or it has no current procedure.
std::string GameHost::CurrentProcedureName() const {
    auto* c = Framework::ProcedureComponent();
    auto* p = c ? c->CurrentProcedure() : nullptr;
    return p ? p->TypeName() : std::string();
}

// Replaces the previous listener; an empty function turns the reports off.
void GameHost::SetProcedureListener(std::function<void(const std::string&)> listener) {
    procedureListener = std::move(listener);
}

// The engine object lives on after this call, until the destructor resets it.
void GameHost::Quit() {
    platform::Application::Quit();
}

}  // namespace game
