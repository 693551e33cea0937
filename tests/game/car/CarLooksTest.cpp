/*
 * Steps a car through frames in a fresh test world and checks what shows on it: wheel models,
 * parts, the name sign and the state left by hiding. The looks tests share one path: show a car,
 * attach a component, run a few frames so its models can arrive, then read parents, layers and
 * active flags from the scene. Saved data such as the fitted wheel or a bought part is the input
 * to the player's components, while the computer's car gets its choices through constructors. The
 * final test skips the car and instantiates wheel prefabs directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "CarDriving.h"
#include "CarTestWorld.h"
#include "game/car/CarNameBillboardLoader.h"
#include "game/car/NameBillboardEntity.h"
#include "game/car/wheels/CarWheels.h"
#include "game/car/wheels/WheelEntity.h"
#include "game/core/entity/CarColliderInfo.h"
#include "game/course/cameras/CameraManager.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/wheel/WheelCollider.h"
#include "platform/text3d/Text3D.h"

using namespace game;

namespace {

// Searches direct children only and returns the first match, or null. The tests use the result
// without a null check, so the car prefab has to keep "Spoiler" and "PlainTrunk" directly under
// its root.
platform::GameObject* Child(CarEntity* car, const char* name) {
    for (int i = 0; i < car->transform()->ChildCount(); ++i)
        if (car->transform()->GetChild(i)->gameObject()->Name() == name)
            return car->transform()->GetChild(i)->gameObject();
    return nullptr;
}

TEST(CarLooksTest, PlayerCarShowsItsFittedWheelUnderEachVisualWheel) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    // Saved before the loader is attached, because the wheel id is checked straight after
    // AddComponent with no frame in between.
    world.data->SetCarEquippedWheelId(car_test::kCarId, car_test::kSecondWheelId);
    auto loader = std::make_shared<PlayerCarWheelLoader>();
    car->AddComponent(loader);
    EXPECT_EQ(loader->CurrentWheelId(), car_test::kSecondWheelId);  // known before the models arrive
    world.Run(3);
    ASSERT_EQ(loader->LoadedWheelEntities().size(), 4u);
    const auto& pivots = car->Wheels()->AllVisualWheelTransforms();
    for (WheelEntity* wheel : loader->LoadedWheelEntities()) {
        platform::Transform* pivot = wheel->transform()->Parent();
        const auto at = std::find(pivots.begin(), pivots.end(), pivot);
        ASSERT_NE(at, pivots.end());
        // The pivots alternate left and right, so indices 0 and 2 are left wheels and 1 and 3
        // right ones. A left wheel's model is turned half round about y.
        const bool left = (at - pivots.begin()) % 2 == 0;
        EXPECT_NEAR(wheel->transform()->LocalEulerAngles().y, left ? 180.0f : 0.0f, 1e-3f);
        EXPECT_EQ(wheel->transform()->LocalPosition(), platform::Vector3::zero());
        EXPECT_EQ(wheel->transform()->GetChild(0)->gameObject()->Layer(), GameLayer::Car);
    }

    // Previewing another wheel and going back reloads the fitted models.
    WheelEntity* before = loader->LoadedWheelEntities()[0];
    // No frame runs between the two requests, so the second arrives before the first has had a
    // frame to finish. The count must still end at four, not eight.
    loader->LoadWheels(car_test::kWheelId);
    loader->LoadWheels(car_test::kSecondWheelId);
    world.Run(3);
    EXPECT_EQ(loader->LoadedWheelEntities().size(), 4u);
    // Fails only for an old wheel that is still available but hangs under no parent, in other
    // words one left loose in the scene.
    EXPECT_FALSE(before->Available() && before->transform()->Parent() == nullptr);
    EXPECT_THROW(loader->LoadWheels(99), std::exception);  // not in the wheel table
}

TEST(CarLooksTest, PartsFollowWhatWasBoughtAndPreviewsComeAndGo) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    auto parts = std::make_shared<PlayerCarPartHandler>();
    car->AddComponent(parts);
    platform::GameObject* spoiler = Child(car, "Spoiler");
    platform::GameObject* trunk = Child(car, "PlainTrunk");
    EXPECT_FALSE(parts->CurrentUnlockedPartIds().has_value());
    EXPECT_FALSE(spoiler->ActiveSelf());
    EXPECT_TRUE(trunk->ActiveSelf());

    // Spoiler and plain trunk exclude each other: showing the part hides the plain piece, and
    // clearing the preview swaps them back.
    parts->PreviewPart(car_test::kPartId);
    EXPECT_TRUE(spoiler->ActiveSelf());
    EXPECT_FALSE(trunk->ActiveSelf());
    parts->ClearPreviewParts();
    EXPECT_FALSE(spoiler->ActiveSelf());

    // The part belongs to a car, so the car is unlocked first if the saved data lacks it. The
    // handler is then told to re-read what is owned.
    if (!world.data->IsCarUnlocked(car_test::kCarId)) world.data->UnlockCar(car_test::kCarId, false);
    world.data->UnlockCarPart(car_test::kCarId, car_test::kPartId);
    parts->RefreshAllPartsVisibility();
    EXPECT_TRUE(spoiler->ActiveSelf());
    EXPECT_FALSE(trunk->ActiveSelf());
    parts->PreviewPart(car_test::kPartId);  // already owned: nothing to preview
    // Clearing previews must leave a bought part on the car, even when that same part was just
    // asked for as a preview.
    parts->ClearPreviewParts();
    EXPECT_TRUE(spoiler->ActiveSelf());

    // Removal goes by the base class id, which the player's handler answers to. The plain look
    // returns although the part is still owned.
    car->RemoveComponent(CarPartHandler::UniqueId());
    EXPECT_FALSE(spoiler->ActiveSelf());
    EXPECT_TRUE(trunk->ActiveSelf());
}

TEST(CarLooksTest, ComputerCarCarriesItsPartsAndANameThatFacesTheCamera) {
    car_test::CarTestWorld world;
    auto cameras = std::dynamic_pointer_cast<platform::ObjectTemplate>(
        platform::AssetStore::Load("Assets/Game/Entity/TestCameras.prefab"));
    ASSERT_NE(cameras, nullptr);
    // The cameras have to exist before the sign is checked, since the expected rotation comes from
    // CameraManager::Current().
    cameras->Instantiate();
    CarEntity* car = world.ShowCar(false);
    ASSERT_NE(car, nullptr);
    car->AddComponent(std::make_shared<AiCarPartHandler>(std::vector<int>{car_test::kPartId}));
    car->AddComponent(std::make_shared<AiCarWheelLoader>(car_test::kWheelId));
    auto billboard = std::make_shared<CarNameBillboardLoader>("ADA");
    car->AddComponent(billboard);
    world.Run(3);
    EXPECT_TRUE(Child(car, "Spoiler")->ActiveSelf());
    NameBillboardEntity* sign = billboard->LoadedBillboard();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->transform()->Parent(), car->NameBillboardMountPoint());
    auto* text = sign->gameObject()->GetComponentInChildren<platform::Text3D>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "ADA");
    EXPECT_EQ(text->gameObject()->Layer(), GameLayer::UI);

    const platform::Quaternion camera = CameraManager::Current()->Camera()->transform()->Rotation();
    for (float roll : {0.0f, 35.0f, 120.0f}) {
        // Kinematic, so that physics does not turn the car away from the roll set on the next
        // line.
        car->Rigidbody()->SetIsKinematic(true);
        car->transform()->SetRotation(platform::Quaternion::Euler(0.0f, 0.0f, roll));
        world.Run(1);
        // The sign hangs under the car and would inherit its roll, so the child's world rotation
        // is measured. It has to match the camera's rotation within 0.1 degrees at each roll,
        // after a single frame.
        const platform::Quaternion board = sign->transform()->GetChild(0)->Rotation();
        EXPECT_NEAR(platform::Quaternion::Angle(board, camera), 0.0f, 0.1f) << roll;
    }

    car->RemoveComponent(CarNameBillboardLoader::UniqueId());
    EXPECT_FALSE(sign->Available());
}

TEST(CarEntityTest, HidingLeavesEveryWheelBrakedAndUndriven) {
    car_test::CarTestWorld world;
    CarEntity* car = world.ShowCar();
    ASSERT_NE(car, nullptr);
    car_test::PlaceOnStart(car);
    world.Run(30);
    car_test::StartRace(car);
    // A second of racing first, so hiding happens to a car in use and not to one that was just
    // shown.
    world.Run(60);
    EntityUtility::HideEntity(car);
    for (platform::WheelCollider* wheel : car->Wheels()->AllPhysicsWheels()) {
        EXPECT_FLOAT_EQ(wheel->motorTorque, 0.0f);
        EXPECT_EQ(wheel->brakeTorque, std::numeric_limits<float>::max());
    }
    EXPECT_EQ(car->GetComponent(CarEngine::UniqueId()), nullptr);
    // The wheels' own bodies are back in the car.
    for (platform::Rigidbody* body : car->Wheels()->AllWheelsRigidbodies()) {
        EXPECT_EQ(body->transform()->Parent(), car->transform());
        EXPECT_FALSE(body->gameObject()->ActiveSelf());
    }
}

TEST(CarEntityTest, WheelsMustShareTheirBaseValuesUpToRounding) {
    car_test::CarTestWorld world;
    auto load = [](const char* path) {
        return std::dynamic_pointer_cast<platform::ObjectTemplate>(platform::AssetStore::Load(path));
    };
    try {
        // Instantiating is what has to throw. The message must name both the value that differs
        // and the wheel that has it, here the damper bump force of RearLeft.
        load("Assets/Game/Entity/Car/MismatchedWheels.prefab")->Instantiate();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("轮胎尺寸悬挂Damper Bump Force不统一 RearLeft"), std::string::npos)
            << e.what();
    }
    platform::GameObject* rounded = load("Assets/Game/Entity/Car/RoundedWheels.prefab")->Instantiate();
    ASSERT_NE(rounded, nullptr);
    auto* wheels = rounded->transform()->GetChild(0)->gameObject()->GetComponent<CarWheels>();
    ASSERT_NE(wheels, nullptr);
    // Small rounding differences between wheels are accepted, and the shared radius still reads as
    // 0.4.
    EXPECT_FLOAT_EQ(wheels->WheelsRadius(), 0.4f);
    EXPECT_EQ(wheels->AllPhysicsWheels().size(), 4u);
    EXPECT_EQ(wheels->FrontLeftRigidbody()->gameObject()->GetComponent<CarColliderInfo>()->ColliderPartType(),
              CarColliderPartType::FrontWheel);
    EXPECT_EQ(wheels->RearRightRigidbody()->gameObject()->GetComponent<CarColliderInfo>()->ColliderPartType(),
              CarColliderPartType::RearWheel);
}

}  // namespace
