#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

// Writes every lifecycle hook it sees into a shared journal as "name:Hook".
struct Probe : engine::Component {
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    Probe(std::vector<std::string>& j, std::string t) : journal(&j), tag(std::move(t)) {}
    void Log(const char* hook) { journal->push_back(tag + ":" + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

using Journal = std::vector<std::string>;

// The journal lives in the fixture and the scene is torn down first, as its teardown
// still calls OnDisable / OnDestroy into it.
class Lifecycle : public furrow_test::EngineTest {
protected:
    ~Lifecycle() override { engine.scenes.UnloadAll(); }
    Journal journal;
};

TEST_F(Lifecycle, AwakeAndEnableAtOnceThenStartOnceBeforeFirstUpdate) {
    Create("a").AddComponent<Probe>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

TEST_F(Lifecycle, ObjectThatStartsInactiveWakesWhenShownAndUpdatesOnlyWhileActive) {
    auto& parent = Create("parent");
    auto& child = Create("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Probe>(journal, "c");
    RunFrames(2);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    RunFrame();
    parent.SetActive(false);
    RunFrame();
    parent.SetActive(true);
    RunFrame();
    EXPECT_EQ(journal,
              (Journal{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:OnDisable", "c:OnEnable", "c:Update"}));
}

TEST_F(Lifecycle, DisabledComponentKeepsItsStartUntilEnabled) {
    auto& probe = Create("a").AddComponent<Probe>(journal, "a");
    probe.SetEnabled(false);
    RunFrame();
    probe.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update"}));
}

// Sees whether its neighbour on the object was already configured when it woke.
struct ReadsNeighbour : engine::Component {
    int seen = -1;
    void Awake() override;
};
struct Configured : engine::Component {
    int value = 0;
};
void ReadsNeighbour::Awake() {
    const auto* other = GetComponent<Configured>();
    seen = other ? other->value : -2;
}

TEST_F(Lifecycle, SceneBuiltObjectsAndInstancesWakeAfterTheyAreBuilt) {
    LoadScene("Built", [](engine::Scene& s) {
        auto& object = s.CreateObject("built");
        object.AddComponent<ReadsNeighbour>();
        object.AddComponent<Configured>().value = 4;
    });
    EXPECT_EQ(scene().Find("built")->GetComponent<ReadsNeighbour>()->seen, 4);

    const engine::Prefab prefab = [](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
        auto& object = s.CreateObject("copy", parent);
        object.AddComponent<ReadsNeighbour>();
        object.AddComponent<Configured>().value = 9;
        return object;
    };
    engine::GameObject& copy = scene().Instantiate(prefab, {3, 2});
    EXPECT_EQ(copy.GetComponent<ReadsNeighbour>()->seen, 9);
    EXPECT_EQ(copy.transform.position(), (engine::Vec2{3, 2}));
}

// Destroys a target from its Update, as game code does.
struct Destroyer : engine::Component {
    engine::GameObject* target = nullptr;
    float delay = 0;
    void Update() override {
        if (target) scene().Destroy(*std::exchange(target, nullptr), delay);
    }
};

TEST_F(Lifecycle, DestroyedObjectLivesOutTheFrameAndGoesAtItsEnd) {
    auto& destroyer = Create("destroyer").AddComponent<Destroyer>();
    auto& doomed = Create("doomed");
    Create("child", &doomed).AddComponent<Probe>(journal, "child");
    doomed.AddComponent<Probe>(journal, "doomed");
    RunFrame();
    journal.clear();

    destroyer.target = &doomed;
    RunFrame();
    // Both still updated in that frame (they come after the destroyer), then torn down children first.
    EXPECT_EQ(journal, (Journal{"child:Update", "doomed:Update", "child:OnDisable", "child:OnDestroy",
                                "doomed:OnDisable", "doomed:OnDestroy"}));
    EXPECT_EQ(scene().objects().size(), 1u);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsThatMuchScaledTime) {
    auto& destroyer = Create("destroyer").AddComponent<Destroyer>();
    Create("doomed");
    destroyer.target = scene().Find("doomed");
    destroyer.delay = 0.5f;
    engine.time.timeScale = 0.5f;
    RunFrames(55);  // 0.46 s scaled
    EXPECT_NE(scene().Find("doomed"), nullptr);
    RunFrames(10);
    EXPECT_EQ(scene().Find("doomed"), nullptr);
    EXPECT_EQ(scene().objects().size(), 1u);
}

// Logs its Update and then runs what the test gave it, once.
struct Actor : Probe {
    using Probe::Probe;
    std::function<void()> then;
    void Update() override {
        Probe::Update();
        if (then) std::exchange(then, nullptr)();
    }
};

// Components switched on and off by other components' Updates keep creation order: one
// switched off ahead of the running one misses this frame, one switched on behind it
// waits for the next, and one switching itself off never makes the next one miss its turn.
TEST_F(Lifecycle, UpdatesSwitchedDuringTheFrameKeepCreationOrder) {
    Actor* actors[4];
    const char* tags[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) actors[i] = &Create(tags[i]).AddComponent<Actor>(journal, tags[i]);
    RunFrame();
    journal.clear();

    actors[1]->then = [&] { actors[1]->SetEnabled(false); };
    actors[2]->then = [&] {
        actors[0]->gameObject().SetActive(false);
        actors[3]->SetEnabled(false);
    };
    RunFrame();
    EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "b:OnDisable", "c:Update", "a:OnDisable", "d:OnDisable"}));
    journal.clear();

    actors[2]->then = [&] {
        actors[0]->gameObject().SetActive(true);
        actors[3]->SetEnabled(true);
        actors[1]->SetEnabled(true);
    };
    RunFrame();
    RunFrame();
    EXPECT_EQ(journal, (Journal{"c:Update", "a:OnEnable", "d:OnEnable", "b:OnEnable", "d:Update",  //
                                "a:Update", "b:Update", "c:Update", "d:Update"}));
}

// Updates a class inherits from its base still run each frame.
struct Inherits : Probe {
    using Probe::Probe;
};

// A destroyed component leaves the frame's updates with its object; the rest keep their turn.
TEST_F(Lifecycle, DestroyedUpdaterLeavesAndOthersKeepTheirTurn) {
    auto& destroyer = Create("destroyer").AddComponent<Destroyer>();
    auto& doomed = Create("doomed");
    doomed.AddComponent<Probe>(journal, "doomed");
    Create("after").AddComponent<Inherits>(journal, "after");
    destroyer.target = &doomed;
    RunFrames(2);
    EXPECT_EQ(journal, (Journal{"doomed:Awake", "doomed:OnEnable", "after:Awake", "after:OnEnable", "doomed:Start",
                                "after:Start", "doomed:Update", "after:Update", "doomed:OnDisable", "doomed:OnDestroy",
                                "after:Update"}));
}

}  // namespace
