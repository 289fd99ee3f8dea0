#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "tests/game/core/core_fixture.hpp"

namespace furrow::test {
namespace {

// The summer tune still rendering in the background when a sunny summer day begins.
class BGMControllerTest : public CoreFixture {
protected:
    std::shared_ptr<engine::AudioClip> SummerDayWhileItsTuneRenders() {
        auto placeholder = std::make_shared<engine::AudioClip>();
        placeholder->name = "music/summer";
        engine_.assets.AddClipMadeLater(placeholder, made.get_future().share());
        music->summer = placeholder;
        game->weather = "Sunny";
        game->season = "Summer";
        game->OnNextDay.Invoke();
        return placeholder;
    }

    std::promise<std::shared_ptr<const engine::AudioClip>> made;  // the rendered tune, once set
};

TEST_F(BGMControllerTest, StartsWithTheSeasonsTuneFromItsOwnPlayer) {
    // Fatal on a mismatch, because the lines below read through this pointer.
    ASSERT_EQ(music->audioSource, music->gameObject().GetComponent<engine::SoundPlayer>());
    EXPECT_EQ(music->audioSource->clip, music->spring);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(music->audioSource->pitch(), 1.0f);
}

TEST_F(BGMControllerTest, RainPlaysBackwardsIndoorsAndForwardsOutside) {
    game->weather = "Rainy";
    // No frame runs before the checks, so the clip must change within the event itself.
    game->OnNextDay.Invoke();
    EXPECT_EQ(music->audioSource->clip, music->rainy);
    EXPECT_TRUE(MusicPlaying());

    game->indoor = true;
    Frame();
    // The negative sign means backwards, and 0.74 is slower than the normal pitch of 1.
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
    } seasons[] = {{"Summer", &BGMController::summer},
                   {"Autumn", &BGMController::autumn},
                   {"Winter", &BGMController::winter},
                   {"Spring", &BGMController::spring}};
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

// A tune still being rendered in the background leaves the day quiet, and starts on the
// first frame after it is done; the day goes on meanwhile.
TEST_F(BGMControllerTest, ATuneStillRenderingStartsOnceItIsDone) {
    const auto placeholder = SummerDayWhileItsTuneRenders();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(music->audioSource->clip, placeholder);
    EXPECT_FALSE(MusicPlaying());

    const auto rendered = TestClip("music/summer");
    made.set_value(rendered);
    Frame();
    EXPECT_EQ(music->audioSource->clip, rendered);
    EXPECT_EQ(music->summer, rendered) << "kept, so the next summer day needs no wait";
    EXPECT_TRUE(MusicPlaying());
}

// Music stopped at dawn's edge or by the bed while its tune was rendering stays stopped
// when the tune is done; the next day's tune starts as ever.
TEST_F(BGMControllerTest, ATuneDoneAfterTheMusicWasStoppedDoesNotStart) {
    SummerDayWhileItsTuneRenders();
    Frame();
    music->Stop();
    made.set_value(TestClip("music/summer"));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(MusicPlaying());

    game->OnNextDay.Invoke();
    Frame();
    EXPECT_EQ(music->audioSource->clip->name, "music/summer");
    EXPECT_FALSE(music->audioSource->clip->samples.empty());
    EXPECT_TRUE(MusicPlaying());
}

// Once the scene is loaded again, the fixture's game and music pointers belong to the old one, so
// the checks go through the accessors and the new scene.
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

    // With no scene left, the accessors must return null and not the destroyed instances.
    engine_.scenes.UnloadAll();
    EXPECT_EQ(GameManager::Buat(), nullptr);
    EXPECT_EQ(BGMController::Buat(), nullptr);
}

}  // namespace
}  // namespace furrow::test
