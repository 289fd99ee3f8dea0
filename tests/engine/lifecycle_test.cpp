#include <gtest/gtest.h>

#include <string>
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
    EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:OnDisable", "c:OnEnable", "c:Update"}));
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

}  // namespace
