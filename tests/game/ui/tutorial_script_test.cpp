#include "game/ui/tutorial_script.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "engine/animator.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/save_system.hpp"
#include "game/ui/tutorial_pages.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow::test {
namespace {

// The hub and a tutorial of five pages. `due` is the scene's tutorial flag: set, nothing
// is loaded; clear, the hub looks for the save file as a started game does.
class TutorialScriptTest : public ::testing::Test, public furrow_test::EngineFixture {
protected:
    void Build(bool due, bool scriptActive = true) {
        for (int i = 0; i < 5; ++i) pictures_[i] = {"page" + std::to_string(i)};
        LoadScene("MainGame", [this, due, scriptActive](engine::Scene& scene) {
            game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
            game->tutorial = due;
            game->timeSpeed = 1000;
            engine::GameObject& canvas = scene.CreateObject("Tutorial");
            script = &canvas.AddComponent<TutorialScript>();
            animator = &canvas.AddComponent<engine::Animator>();
            panel = &scene.CreateObject("TutorialPanel", &canvas);
            panel->SetActive(false);
            script->tutorial = panel;
            script->animator = animator;
            script->tutorialImage = &scene.CreateObject("Picture", panel).AddComponent<engine::Icon>();
            script->descripText = &scene.CreateObject("Text", panel).AddComponent<engine::Label>();
            std::vector<TutorialPage> pages;
            for (int i = 0; i < 5; ++i)
                pages.push_back({pictures_[i].name, "line " + std::to_string(i), &pictures_[i], ""});
            script->SetPages(pages);
            canvas.SetActive(scriptActive);
        });
        RunFrame();
    }
    void ExpectPage(int page) {
        RunFrame();
        EXPECT_EQ(script->index, page);
        EXPECT_EQ(script->tutorialImage->sprite, &pictures_[page]);
        EXPECT_EQ(script->descripText->text, "line " + std::to_string(page));
    }

    engine::Sprite pictures_[5];
    GameManager* game = nullptr;
    TutorialScript* script = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(TutorialScriptTest, ADueTutorialOpensAtStartAndClosingItEndsTheFirstRun) {
    Build(true);
    EXPECT_EQ(script->maxIndex, 4);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(animator->GetBool("Active"));
    ExpectPage(0);

    script->NextTutorial();
    script->NextTutorial();
    script->CloseTutorial();
    RunFrame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(game->tutorial);
    EXPECT_FALSE(animator->GetBool("Active"));

    // Opened again from its button: the same page, the flag stays off.
    script->OpenTutorial();
    ExpectPage(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(game->tutorial);
    EXPECT_FALSE(animator->GetBool("Active"));
}

TEST_F(TutorialScriptTest, AtStartItOpensOnlyWhileTheTutorialIsDue) {
    // Without a save file the hub marks the tutorial as due: a new game opens it.
    std::filesystem::remove(SaveSystem::SavePath(platform.files()));
    Build(false);
    EXPECT_TRUE(game->tutorial);
    EXPECT_TRUE(panel->activeSelf());

    // A tutorial closed in an earlier session starts with the flag clear and stays shut.
    Build(true, /*scriptActive=*/false);
    game->tutorial = false;
    script->gameObject().SetActive(true);
    RunFrame();
    ASSERT_TRUE(script->started());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(animator->GetBool("Active"));
}

TEST_F(TutorialScriptTest, PagingWrapsAroundAtBothEnds) {
    Build(true);
    const struct {
        int from;
        bool next;  // else back
        int to;
    } moves[] = {{0, true, 1}, {3, true, 4}, {4, true, 0}, {4, false, 3}, {1, false, 0}, {0, false, 4}};
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + (m.next ? " next" : " back"));
        script->index = m.from;
        if (m.next) script->NextTutorial();
        else script->BackTutorial();
        ExpectPage(m.to);
    }
}

// In the real game: while the tutorial is read the day stands still and the farm takes
// no tap; the first morning starts at 6:00 when the first-run tutorial closes, whatever
// the clock said (a game saved with the tutorial still open); opened again later, it
// stops the clock again but gives no hours back.
TEST(TutorialTimeTest, TheTutorialDoesNotEatTheDay) {
    furrow_test::GameFixture run;
    GameManager& game = run.game();
    ASSERT_TRUE(game.tutorial);
    ASSERT_TRUE(run.scene().paused());
    run.RunSeconds(60);
    EXPECT_EQ(game.timeMinut, 0);
    EXPECT_EQ(game.dayNightCycleController->time, 0);
    run.Tap("Road To Town");
    run.RunSeconds(1);
    EXPECT_TRUE(game.farmContent->activeSelf()) << "the backdrop keeps the tap off the farm";

    game.timeHour = 3;
    game.timeMinut = 40;
    game.amPM = "PM";
    game.dayNightCycleController->time = 0.6f;
    run.Tap("Tutorial Close");
    EXPECT_FALSE(run.scene().paused());
    EXPECT_EQ(std::make_tuple(game.timeHour, game.timeMinut, game.amPM), std::make_tuple(6, 0, std::string("AM")));
    EXPECT_EQ(game.dayNightCycleController->time, 0);
    EXPECT_TRUE(game.dayNightCycleController->day);
    EXPECT_EQ(game.timing, game.timeSpeed);

    run.RunSeconds(game.timeSpeed + 0.1f);
    EXPECT_EQ(game.timeMinut, 10);
    run.Tap("Help");
    run.RunSeconds(30);
    EXPECT_EQ(game.timeMinut, 10);
    run.Tap("Tutorial Close");
    EXPECT_EQ(game.timeMinut, 10);
    EXPECT_GT(game.dayNightCycleController->time, 0);
}

}  // namespace
}  // namespace furrow::test
