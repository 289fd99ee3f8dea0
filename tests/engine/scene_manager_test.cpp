/*
 * Checks what a scene load keeps, what it destroys and when it happens. A load is only requested
 * at first and takes place as the frame runs, so the test looks at the scene before and after
 * RunFrame. Counting components on a kept and on a dropped object show that survivors move over
 * without waking again.
 */
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

class SceneLoad : public furrow_test::EngineTest {};

struct Counter : engine::Component {
    int awakes = 0;
    int destroys = 0;
    // Points outside the component, so the count can still be read once the component is gone.
    int* destroyedFlag = nullptr;
    void Awake() override { ++awakes; }
    void OnDestroy() override {
        ++destroys;
        if (destroyedFlag) ++*destroyedFlag;
    }
};

TEST_F(SceneLoad, LoadKeepsSurvivorsWithChildrenAndReplacesEverythingElse) {
    int oldDestroyed = 0;
    auto& survivor = Create("survivor");
    auto& survivorChild = Create("survivor child", &survivor);
    auto& kept = survivorChild.AddComponent<Counter>();
    Create("old").AddComponent<Counter>().destroyedFlag = &oldDestroyed;
    scene().DontDestroyOnLoad(survivorChild);  // marks the whole tree from its root

    engine.scenes.Register("Next", [](engine::Scene& s) { s.CreateObject("fresh"); });
    engine.scenes.LoadScene("Next");
    EXPECT_EQ(scene().name(), "Test");  // a load waits for the end of the frame
    RunFrame();

    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(engine::SceneManager::running(), &scene());
    EXPECT_EQ(oldDestroyed, 1);
    EXPECT_EQ(scene().Find("old"), nullptr);
    EXPECT_NE(scene().Find("fresh"), nullptr);
    EXPECT_EQ(scene().Find("survivor"), &survivor);
    EXPECT_EQ(scene().Find("survivor child"), &survivorChild);
    EXPECT_EQ(&kept.scene(), &scene());
    EXPECT_EQ(kept.awakes, 1);
    EXPECT_EQ(kept.destroys, 0);
    EXPECT_EQ(scene().FindObjectsOfType<Counter>().size(), 1u);

    // A second load of the same scene builds it fresh again.
    engine.scenes.LoadScene("Next");
    RunFrame();
    // The survivor, its child and one new "fresh" make 3; a leftover from the first load would
    // make 4.
    EXPECT_EQ(scene().objects().size(), 3u);
    EXPECT_THROW(engine.scenes.LoadScene("Nowhere"), std::runtime_error);
}

}  // namespace
