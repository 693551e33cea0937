/*
 * Runs one garage visit from scene load to teardown. OnEnable publishes the system and starts
 * LoadAsync, which opens the forms around the scene load and asks LoadCar for the player's current
 * car. LoadCar clears the previous car and requests a new entity; OnCarShown then receives it,
 * puts it on the turntable and fits it out. The visit can end while a step is awaited, so
 * LoadAsync asks Available() before it opens or loads more. OnDisable undoes the visit in one pass
 * and shares UnloadCurrentCar with the car swap.
 */
#include "game/race/garage/GarageMainSystem.h"

#include <memory>
#include <string>

#include "game/car/CarEntity.h"
#include "game/car/CarPartHandler.h"
#include "game/car/driving/CarFixPositionInGarage.h"
#include "game/car/wheels/CarSuspensionAnimation.h"
#include "game/car/wheels/CarWheelLoader.h"
#include "game/car/wheels/CarWheels.h"
#include "game/core/entity/EntityGroupName.h"
#include "game/core/procedures/GameGlobalValues.h"
#include "game/core/systems/SystemEntry.h"
#include "game/core/systems/SystemScope.h"
#include "game/core/utility/EntityUtility.h"
#include "game/core/utility/ExtensionUtility.h"
#include "game/core/utility/SceneUtility.h"
#include "game/data/GameDataSystem.h"
#include "game/race/garage/GarageSceneManager.h"
#include "game/race/trycar/TryCarSystem.h"
#include "game/services/analytics/ReportEventSystem.h"
#include "game/services/map/MapResourceSystem.h"
#include "game/services/sound/SoundUtility.h"
#include "game/ui/UIUtility.h"
#include "game/ui/forms/CoinForm.h"
#include "game/ui/forms/ControlForm.h"
#include "game/ui/forms/LoadingForm.h"
#include "game/ui/garage/GarageForm.h"
#include "game/ui/tutorial/GuideForm.h"
#include "game/ui/tutorial/PurchaseNewCarOrNewPartGuideSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/render/LightProbes.h"

namespace game {

namespace {

constexpr int kGarageSound = 13;

// A form still on its way counts as open, so no second request is made for it.
void OpenUnlessOpen(int formType) {
    if (!UIUtility::IsFormOpenedOrOpening(formType)) UIUtility::OpenForm(formType);
}

}  // namespace

void GarageMainSystem::OnEnable() {
    SystemWithId::OnEnable();
    // Published before the load starts, so that whatever the load opens can already reach the
    // garage through IGarageState.
    IGarageState::Set(this);
    LoadAsync().Forget();
    SoundUtility::PlaySound(kGarageSound);
}

platform::Task<> GarageMainSystem::LoadAsync() {
    // Holds the system through every wait below. It may be removed in the meantime, and the
    // Available() checks after a wait would otherwise read a destroyed object.
    auto self = SharedThis(this);
    // Sampled at the start and tested again at the end: the time is reported only when the flag
    // was set at both points, then cleared so that later visits do not report.
    const bool reportLoginTime = GameGlobalValues::NeedLoginLoadingTimeReport;
    const double start = platform::Time::RealtimeSinceStartup();
    GameDataSystem* data = GameDataSystem::Get();
    UIUtility::ShowBlackMask(0);
    LoadingForm* loading = co_await UIUtility::OpenFormAsync<LoadingForm>(LoadingForm::UniqueId());
    UIUtility::HideBlackMask(0.3f);
    if (MapResourceSystem* maps = MapResourceSystem::Get()) co_await maps->LoadMapResourcesAsync();
    // Left again while loading: the teardown has run, nothing more may open.
    if (!Available()) co_return;
    co_await SceneUtility::LoadSceneAsync(SceneName);
    if (!Available()) {
        // OnDisable has already asked for the unload, but the scene finished loading after that,
        // so it has to be unloaded again here.
        SceneUtility::UnloadScene(SceneName);
        co_return;
    }
    if (loading) loading->UpdateProgress(50, 0.3f);
    if (!UIUtility::IsFormOpenedOrOpening(ControlForm::UniqueId()))
        co_await UIUtility::OpenFormAsync(ControlForm::UniqueId());
    if (!Available()) co_return;
    LoadCar(data->CurrentCarId());
    UIUtility::OpenForm(GarageForm::UniqueId());
    OpenUnlessOpen(CoinForm::UniqueId());
    if (loading) loading->UpdateProgress(100, 0.3f);
    if (reportLoginTime && GameGlobalValues::NeedLoginLoadingTimeReport) {
        // Seconds to whole milliseconds, fraction cut off: a start at 12.5 and an end at 15.75
        // give 3250.
        const auto ms = static_cast<std::int64_t>((platform::Time::RealtimeSinceStartup() - start) * 1000.0);
        if (ReportEventSystem* report = ReportEventSystem::Get()) report->ReportLoginLoadingTime(ms);
        GameGlobalValues::NeedLoginLoadingTimeReport = false;
    }
    // The loading form is closed behind the full mask, so the change to the garage is not seen.
    co_await UIUtility::ShowBlackMaskAsync(0.3f);
    if (loading) loading->CloseSelf();
    UIUtility::HideBlackMask(0.3f);
    // Asked only now, so that a visit which ended during the fade still gets its loading form
    // closed and its mask lifted.
    if (!Available()) co_return;
    isLoaded = true;
    if (TryCarSystem* tryCar = TryCarSystem::Get()) {
        // OnDisable removes the try-car system by id, possibly during this wait; the extra
        // reference keeps the object alive until the call returns.
        auto keep = tryCar->shared_from_this();
        co_await tryCar->HandleCarSelectInGarageAsync();
    }
}

void GarageMainSystem::LoadCar(int carId) {
    // Picking the same car again does nothing, whether it is already shown or still loading, since
    // currentCarValue is set when the load is requested.
    if (currentCarValue && currentCarValue->Id == carId) return;
    UnloadCurrentCar();
    currentCarValue = &Table::CarTable::GetValueOrThrErr(carId);
    // The show may complete inside this call (a pooled car): the id is known to the callback through the system.
    loadingCarId = EntityUtility::ShowEntity("Car/" + currentCarValue->AssetName, EntityGroupName::GarageCar,
                                             [this, carId](GameEntityLogic* entity) { OnCarShown(carId, entity); });
}

void GarageMainSystem::OnCarShown(int carId, GameEntityLogic* entity) {
    // An entity that is not a car is left alone and changes no state here.
    auto* car = dynamic_cast<CarEntity*>(entity);
    if (!car) return;
    if (!Available()) {
        // Shown after the garage went: nobody holds it.
        EntityUtility::HideEntity(entity);
        return;
    }
    loadingCarId = -1;
    currentCar = car;
    car->SetIsPlayer(true);
    car->SetCarId(carId);
    GarageSceneManager* scene = GarageSceneManager::Current();
    platform::Transform* t = car->transform();
    // Hung under the point that GarageSceneManager rotates, the car turns with it. Without a scene
    // manager or car point it keeps its present parent, and the position below is relative to
    // that.
    if (scene && scene->CarPoint()) t->SetParent(scene->CarPoint(), false);
    t->SetLocalPosition(platform::Vector3(0, 0.5f, 0));
    t->SetLocalRotation(platform::Quaternion::identity());
    if (platform::Rigidbody* body = car->Rigidbody()) {
        // A centre of mass four units below the body's origin makes the body hard to tip over.
        body->SetCenterOfMass(platform::Vector3(0, -4, 0));
        body->SetMass(1500);
    }
    if (CarWheels* wheels = car->Wheels()) {
        for (platform::WheelCollider* wheel : wheels->AllPhysicsWheels()) {
            if (!wheel) continue;
            // The same suspension values go to each physics wheel; the damper resists compression
            // (4400) a little more than extension (4000).
            wheel->spring.maxForce = 20000;
            wheel->damper.bumpForce = 4400;
            wheel->damper.reboundForce = 4000;
        }
    }
    car->AddComponent(std::make_shared<CarSuspensionAnimation>());
    car->AddComponent(std::make_shared<CarFixPositionInGarage>());
    car->AddComponent(std::make_shared<PlayerCarWheelLoader>());
    car->AddComponent(std::make_shared<PlayerCarPartHandler>());
}

// Covers a car still loading and a car already shown, and does nothing harmful when there is
// neither. Clearing currentCarValue matters as well: LoadCar would otherwise take a later request
// for the same id as already met.
void GarageMainSystem::UnloadCurrentCar() {
    // -1 stands for no load to stop.
    if (loadingCarId > 0) {
        EntityUtility::TryStopEntityLoading(loadingCarId);
        loadingCarId = -1;
    }
    if (currentCar) {
        // Off the turntable first: the car goes back to its pool, the turntable with the scene.
        currentCar->transform()->SetParent(currentCar->OriginalTransform(), false);
        Utility::ExtensionUtility::Hide(currentCar);
    }
    currentCar = nullptr;
    currentCarValue = nullptr;
}

void GarageMainSystem::EnterRaceScene() {
    UIUtility::ShowBlackMaskAsync(0.3f).Forget();
}

void GarageMainSystem::OnDisable() {
    SystemWithId::OnDisable();
    // Withdrawn only while this system is the registered one, so a garage that has registered
    // since keeps its place.
    if (IGarageState::Current() == this) IGarageState::Set(nullptr);
    UIUtility::CloseForm(GarageForm::UniqueId());
    UIUtility::CloseForm(CoinForm::UniqueId());
    UIUtility::CloseForm(GuideForm::UniqueId());
    UIUtility::CloseForm(ControlForm::UniqueId());
    SystemEntry::RemoveSystem(PurchaseNewCarOrNewPartGuideSystem::StaticId());
    SystemEntry::RemoveSystem(TryCarSystem::StaticId());
    SystemScope::Of(SystemLifetime::Garage).End();
    UnloadCurrentCar();
    SceneUtility::UnloadScene(SceneName);
    // Light probes are blended through a tetrahedral mesh, which needs rebuilding when a scene
    // takes its probes away.
    platform::LightProbes::Tetrahedralize();
    SoundUtility::StopSound(kGarageSound);
    isLoaded = false;
}

}  // namespace game
