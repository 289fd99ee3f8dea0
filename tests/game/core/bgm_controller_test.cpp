#include <gtest/gtest.h>

#include "tests/game/core/core_fixture.hpp"

namespace furrow::test {
namespace {

using BGMControllerTest = CoreFixture;

TEST_F(BGMControllerTest, StartsWithTheSeasonsTuneFromItsOwnPlayer) {
    ASSERT_EQ(music->audioSource, music->gameObject().GetComponent<engine::SoundPlayer>());
    EXPECT_EQ(music->audioSource->clip, music->spring);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(music->audioSource->pitch(), 1.0f);
}

TEST_F(BGMControllerTest, RainPlaysBackwardsIndoorsAndForwardsOutside) {
    game->weather = "Rainy";
    game->OnNextDay.Invoke();
    EXPECT_EQ(music->audioSource->clip, music->rainy);
    EXPECT_TRUE(MusicPlaying());

    game->indoor = true;
    Frame();
    EXPECT_FLOAT_EQ(music->audioSource->pitch(), -0.74f);
    game->indoor = false;
    Frame();
    EXPECT_FLOAT_EQ(music->audioSource->pitch(), 1.0f);
}

TEST_F(BGMControllerTest, ADryDayAfterRainResetsThePitchAndPlaysTheSeason) {
    game->weather = "Rainy";
    game->indoor = true;
    game->OnNextDay.Invoke();
    Frame();
    ASSERT_FLOAT_EQ(music->audioSource->pitch(), -0.74f);

    const struct {
        const char* season;
        std::shared_ptr<const engine::AudioClip> BGMController::*clip;
    } seasons[] = {{"Summer", &BGMController::summer}, {"Autumn", &BGMController::autumn},
                   {"Winter", &BGMController::winter}, {"Spring", &BGMController::spring}};
    for (const auto& s : seasons) {
        SCOPED_TRACE(s.season);
        game->weather = "Snowy";
        game->season = s.season;
        game->OnNextDay.Invoke();
        Frame();  // indoors, but only rain follows the walls
        EXPECT_EQ(music->audioSource->clip, music->*s.clip);
        EXPECT_FLOAT_EQ(music->audioSource->pitch(), 1.0f);
        EXPECT_TRUE(MusicPlaying());
    }

    game->season = "Monsoon";
    game->OnNextDay.Invoke();
    EXPECT_EQ(music->audioSource->clip, music->spring);
}

TEST_F(BGMControllerTest, AccessorsFindTheNewInstancesAfterTheSceneIsLoadedAgain) {
    ASSERT_EQ(GameManager::Buat(), game);
    ASSERT_EQ(BGMController::Buat(), music);
    engine_.scenes.LoadScene("MainGame");
    Frame();  // the load takes place at the end of this frame
    Frame();

    engine::Scene* fresh = engine_.scenes.active();
    ASSERT_NE(GameManager::Buat(), nullptr);
    EXPECT_EQ(&GameManager::Buat()->scene(), fresh);
    EXPECT_EQ(GameManager::Buat(), fresh->FindObjectOfType<GameManager>());
    ASSERT_NE(BGMController::Buat(), nullptr);
    EXPECT_EQ(&BGMController::Buat()->scene(), fresh);

    engine_.scenes.UnloadAll();
    EXPECT_EQ(GameManager::Buat(), nullptr);
    EXPECT_EQ(BGMController::Buat(), nullptr);
}

}  // namespace
}  // namespace furrow::test
