/*
 * Checks the life of a form in UIComponent: loading, opening, depth numbering, closing, pooling
 * and release. SetUp writes small prefab files to a temporary directory and registers the logic
 * classes they name, so forms come through the real asset path. Opening returns a serial id at
 * once, while loading, queued failures and pooling need engine frames, so the number of frames run
 * between two calls is part of what is tested. RecordingFormLogic and the two result callbacks
 * write to one shared log, which shows their relative order.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/GameEntry.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RegisterUIComponents.h"

using namespace platform;

namespace {

// Records what the framework does to a form.
class RecordingFormLogic : public UIFormLogic {
public:
    // Static because the framework creates the logic from a prefab, and its first callback runs
    // before a test can reach the instance. While null, nothing is logged.
    static inline std::vector<std::string>* log = nullptr;
    // Counted per instance, so a reused form shows more opens with inits still at 1.
    int inits = 0, opens = 0, closes = 0, updates = 0;
    void* initUserData = nullptr;
    std::vector<std::pair<int, int>> depths;

    void OnInit(void* userData) override {
        UIFormLogic::OnInit(userData);
        ++inits;
        initUserData = userData;
        Add("init");
    }
    void OnOpen(const std::any& userData) override {
        UIFormLogic::OnOpen(userData);
        ++opens;
        Add("open");
    }
    void OnClose(bool isShutdown, void* userData) override {
        UIFormLogic::OnClose(isShutdown, userData);
        ++closes;
        Add("close");
    }
    // Counted but not logged: an entry per frame would upset the exact log comparisons.
    void OnUpdate(float, float) override { ++updates; }
    // Keeps the whole history; tests read the last pair as the current depth. Group 3, position 1
    // is logged as "depth 3.1".
    void OnDepthChanged(int groupDepth, int depthInGroup) override {
        depths.emplace_back(groupDepth, depthInGroup);
        Add("depth " + std::to_string(groupDepth) + "." + std::to_string(depthInGroup));
    }
    void OnRefocus(void*) override { Add("refocus"); }

private:
    void Add(const std::string& what) {
        if (log) log->push_back(gameObject()->Name() + " " + what);
    }
};

// Fails in its first OnInit.
class ThrowingFormLogic : public UIFormLogic {
public:
    // The message matters: the test expects the same text both in the debug log and in the
    // reported failure.
    void OnInit(void* userData) override {
        UIFormLogic::OnInit(userData);
        throw std::runtime_error("broken form");
    }
};

const std::string kA = "Assets/Game/UI/Form/FormA.prefab";
const std::string kB = "Assets/Game/UI/Form/FormB.prefab";
// SetUp writes no file for this path.
const std::string kMissing = "Assets/Game/UI/Form/Missing.prefab";

class UIComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        root = std::filesystem::temp_directory_path() / ("rollout-ui-forms-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Game" / "UI" / "Form");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before anything loads it.
        std::ofstream(root / "Game" / "UI" / "Form" / "Broken.prefab")
            << R"({"name": "Broken", "components": [{"type": "ThrowingFormLogic"}]})";
        for (const char* name : {"FormA", "FormB"})
            std::ofstream(root / "Game" / "UI" / "Form" / (std::string(name) + ".prefab"))
                << R"({"name": ")" << name << R"(", "components": [{"type": "RectTransform"},
                     {"type": "Canvas", "fields": {"renderMode": 1}}, {"type": "RecordingFormLogic"}]})";
        AssetStore::SetRoots({{root, root / "Game"}});
        AssetStore::Clear();
        RegisterUIComponents();
        // The names must match the "type" strings in the prefabs above.
        ComponentRegistry::Register<RecordingFormLogic>("RecordingFormLogic");
        ComponentRegistry::Register<ThrowingFormLogic>("ThrowingFormLogic");
        RecordingFormLogic::log = &log;

        GameObject* fw = GameObject::Create("Framework");
        fw->AddComponent<GameEntry>();
        ui = fw->AddComponent<UIComponent>();
        // A group has a name and a depth; forms are opened by the name, and the depth is what
        // OnDepthChanged reports.
        ui->AddUIGroup("3", 3);
        ui->AddUIGroup("5", 5);
        ui->onOpenUIFormSuccess = [this](const UIComponent::OpenUIFormSuccess& e) {
            successes.push_back(e.uiForm->SerialId());
            log.push_back("success " + std::to_string(e.uiForm->SerialId()));
        };
        ui->onOpenUIFormFailure = [this](const UIComponent::OpenUIFormFailure& e) {
            failures.push_back(e);
            log.push_back("failure " + std::to_string(e.serialId));
        };
    }
    void TearDown() override {
        // Cleared while the vector still exists: the log member is destroyed before the engine,
        // and a callback during the engine's teardown must not write to it.
        RecordingFormLogic::log = nullptr;
        AssetStore::Clear();
        std::filesystem::remove_all(root);
    }

    // Null if the form is not open or has another logic class.
    RecordingFormLogic* Logic(int serialId) {
        UIForm* f = ui->GetUIForm(serialId);
        return f ? dynamic_cast<RecordingFormLogic*>(f->Logic()) : nullptr;
    }

    std::filesystem::path root;
    Engine engine;
    // Belongs to the Framework object, not to the fixture.
    UIComponent* ui = nullptr;
    std::vector<std::string> log;
    std::vector<int> successes;
    std::vector<UIComponent::OpenUIFormFailure> failures;
};

TEST_F(UIComponentTest, FirstOpenLoadsLaterAndAReopenedFormOpensInsideTheCall) {
    int userData = 7;
    // The call just starts a load; the init, open, depth and success steps happen within the next
    // frame.
    const int first = ui->OpenUIForm(kA, "3", 2, false, &userData);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(ui->IsLoadingUIForm(first));
    EXPECT_TRUE(log.empty());
    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"FormA init", "FormA open", "FormA depth 3.1", "success 1"}));
    RecordingFormLogic* logic = Logic(first);
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->initUserData, &userData);
    EXPECT_TRUE(logic->Visible());
    EXPECT_EQ(AssetStore::RefCount(kA), 1);

    // OnClose and the deactivation happen inside this call.
    ui->CloseUIForm(first);
    EXPECT_EQ(logic->closes, 1);
    EXPECT_FALSE(logic->gameObject()->ActiveSelf());
    EXPECT_FALSE(ui->HasUIForm(first));
    // The closed instance joins the pool at the next framework update.
    engine.RunFrame();
    log.clear();
    const int second = ui->OpenUIForm(kA, "3");
    // Reuse still gives a new serial id, although the instance is the same.
    EXPECT_EQ(second, 2);
    // No frame has run since the call, and there is no second init.
    EXPECT_EQ(log, (std::vector<std::string>{"FormA open", "FormA depth 3.1", "success 2"}));
    EXPECT_EQ(Logic(second), logic);
    EXPECT_EQ(logic->inits, 1);
    EXPECT_TRUE(logic->gameObject()->ActiveSelf());
    EXPECT_EQ(ui->InstanceCount(), 1);
    // The pooled instance kept its reference, and reopening it added none.
    EXPECT_EQ(AssetStore::RefCount(kA), 1);
}

TEST_F(UIComponentTest, AFormClosedThisFrameIsNotYetReusable) {
    const int first = ui->OpenUIForm(kA, "3");
    engine.RunFrame();
    ui->CloseUIForm(first);
    // With no frame since the close, the pool is still empty, so a second instance has to be
    // loaded.
    const int second = ui->OpenUIForm(kA, "3");
    EXPECT_TRUE(ui->IsLoadingUIForm(second));
    engine.RunFrame();
    EXPECT_EQ(ui->InstanceCount(), 2);
    EXPECT_EQ(Logic(second)->inits, 1);
}

TEST_F(UIComponentTest, MissingTemplateFailsQueuedAtTheNextUpdate) {
    int userData = 3;
    const int id = ui->OpenUIForm(kMissing, "5", 0, false, &userData);
    engine.RunFrame();  // the load fails here; the failure is told at the next update
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(ui->IsLoadingUIForm(id));
    engine.RunFrame();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].serialId, id);
    EXPECT_EQ(failures[0].uiGroupName, "5");
    EXPECT_EQ(failures[0].userData, &userData);
    // Matched as a part, because the message may hold more of the path.
    EXPECT_NE(failures[0].errorMessage.find("Missing.prefab: no such asset"), std::string::npos);
    EXPECT_TRUE(successes.empty());
    // An unknown group is refused by an exception at once, not by a queued failure.
    EXPECT_THROW(ui->OpenUIForm(kA, "4"), std::runtime_error);
}

TEST_F(UIComponentTest, AFormWhoseInitThrowsFailsAndLeavesNothingBehind) {
    std::vector<std::string> logged;
    auto old = Debug::SetSink([&](LogType, const std::string& m) { logged.push_back(m); });
    const int id = ui->OpenUIForm("Assets/Game/UI/Form/Broken.prefab", "3");
    engine.RunFrame();
    // The sink refers to a local vector, so the former one goes back as soon as the failing frame
    // is over.
    Debug::SetSink(old);
    EXPECT_EQ(logged, (std::vector<std::string>{"broken form"}));
    EXPECT_FALSE(ui->HasUIForm(id));
    EXPECT_EQ(ui->GetUIGroup("3")->UIFormCount(), 0);
    EXPECT_EQ(ui->InstanceCount(), 0);
    engine.RunFrame();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].errorMessage, "broken form");
    EXPECT_TRUE(successes.empty());
}

TEST_F(UIComponentTest, FormsAreNumberedInTheirGroupNewestOnTop) {
    const int a = ui->OpenUIForm(kA, "3");
    engine.RunFrame();
    const int b = ui->OpenUIForm(kB, "3");
    const int other = ui->OpenUIForm(kA, "5");  // a second instance of A, in another group
    engine.RunFrame();
    EXPECT_EQ(Logic(a)->depths.back(), std::make_pair(3, 1));
    EXPECT_EQ(Logic(b)->depths.back(), std::make_pair(3, 2));
    // Numbering is per group: this form is first in group 5, whatever group 3 holds.
    EXPECT_EQ(Logic(other)->depths.back(), std::make_pair(5, 1));
    EXPECT_EQ(ui->GetUIGroup("3")->CurrentUIForm(), ui->GetUIForm(b));

    // Refocusing lifts A from 1 to 2 and drops B to 1; OnRefocus comes after the depth changes.
    ui->RefocusUIForm(ui->GetUIForm(a));
    EXPECT_EQ(Logic(a)->depths.back(), std::make_pair(3, 2));
    EXPECT_EQ(Logic(b)->depths.back(), std::make_pair(3, 1));
    EXPECT_EQ(log.back(), "FormA refocus");

    // Closing the top form renumbers what is left; a depth change of the group renumbers it too.
    ui->CloseUIForm(a);
    EXPECT_EQ(Logic(b)->depths.back(), std::make_pair(3, 1));
    ui->GetUIGroup("3")->SetDepth(4);
    EXPECT_EQ(Logic(b)->depths.back(), std::make_pair(4, 1));
}

TEST_F(UIComponentTest, ClosingALoadingFormCancelsIt) {
    const int id = ui->OpenUIForm(kA, "3");
    ui->CloseUIForm(id);
    EXPECT_FALSE(ui->IsLoadingUIForm(id));
    // Three frames leave room for a late success or a queued failure to show up.
    engine.RunFrames(3);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(ui->InstanceCount(), 0);
    EXPECT_EQ(AssetStore::RefCount(kA), 0);
    // The cancelled id is no longer known, so closing it again throws.
    EXPECT_THROW(ui->CloseUIForm(id), std::runtime_error);
}

TEST_F(UIComponentTest, OpenFormsUpdateEveryFrameAndExpiredInstancesAreFreed) {
    const int id = ui->OpenUIForm(kA, "3");
    engine.RunFrame();
    engine.RunFrames(3);
    // Four frames have run, but the one that opened the form did not update it.
    EXPECT_EQ(Logic(id)->updates, 3);
    // At 60 frames a second, 30 frames are half a second, short of the 1 s expiry. After 90
    // frames, 1.5 s, the instance is overdue and an interval check has freed it.
    ui->SetInstanceAutoReleaseInterval(0.5f);
    ui->SetInstanceExpireTime(1.0f);
    ui->CloseUIForm(id);
    engine.RunFrames(30);
    EXPECT_EQ(ui->InstanceCount(), 1);
    engine.RunFrames(60);
    EXPECT_EQ(ui->InstanceCount(), 0);
    // Freeing the instance also gives up its hold on the prefab.
    EXPECT_EQ(AssetStore::RefCount(kA), 0);
}

}  // namespace
