// The title screen: Start fades out into the farm; the keep-alive object survives the
// load, and a second one (the menu shown again) removes itself.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/ui/startup.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

using furrow_test::GameFixture;

int CountStartups(engine::Scene& scene) {
    int count = 0;
    for (const auto& object : scene.objects()) count += object->name == "Startup" && !object->destroyPending() ? 1 : 0;
    return count;
}

TEST(MainMenuTest, StartFadesOutAndLoadsTheGameKeepingStartup) {
    GameFixture fixture("MainMenu");
    ASSERT_EQ(fixture.scene().name(), "MainMenu");
    fixture.Tap("Start");
    EXPECT_EQ(fixture.scene().name(), "MainMenu");  // still fading
    fixture.RunSeconds(1);
    ASSERT_EQ(fixture.scene().name(), "MainGame");
    EXPECT_NE(furrow::GameManager::Buat(), nullptr);
    EXPECT_EQ(CountStartups(fixture.scene()), 1);
}

TEST(MainMenuTest, ASecondStartupDestroysItself) {
    GameFixture fixture("MainMenu");
    fixture.engine().scenes.LoadScene("MainMenu");
    fixture.RunFrames(2);
    EXPECT_EQ(CountStartups(fixture.scene()), 1);
}

}  // namespace
