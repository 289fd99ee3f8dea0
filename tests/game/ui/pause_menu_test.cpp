/*
 * Drives the pause screen inside the whole running game by key presses and taps on named objects.
 * The tests check that opening it stops the scene, that each row changes its setting at once, and
 * that quitting saves the game. A setting is looked for in several places: the live settings, the
 * file read back and parsed, the engine or platform that acts on it, and the row's caption.
 * Restarting the game then shows that the file alone brings the choices back.
 */
#include "game/ui/pause_menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/engine.hpp"
#include "engine/platform/null/null_renderer.hpp"
#include "engine/ui/label.hpp"
#include "game/ads/ad_script.hpp"
#include "game/core/day_night_cycle_controller.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/bag_data.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/persistence/settings_file.hpp"
#include "tests/support/game_fixture.hpp"

namespace furrow_test {
namespace {

// The whole game past its tutorial, with the pause screen at hand.
class PauseMenuTest : public ::testing::Test {
protected:
    PauseMenuTest() { run.Tap("Tutorial Close"); }

    // Looked up at every call, because quitting and restarting replace the scene. It dereferences
    // the result, so call it only while the loaded scene has a pause menu.
    furrow::PauseMenu& menu() { return *run.scene().FindObjectOfType<furrow::PauseMenu>(); }
    furrow::PlayerSettings& settings() { return run.app().settings(); }
    // The key is only queued by the press; the frame after it lets the game react before the test
    // looks.
    void Key(const char* name) {
        run.platform().PressKey(name);
        run.RunFrame();
    }
    // Reads the file afresh at each call, so a setting changed only in memory is caught. A file
    // that cannot be read is parsed as empty text.
    furrow::PlayerSettings OnDisk() {
        const auto text = run.platform().files().ReadFile(furrow::SettingsFile::Path(run.platform().files()));
        return furrow::SettingsFile::Parse(text.value_or("")).settings;
    }

    GameFixture run;
};

TEST_F(PauseMenuTest, EscapeOrItsButtonOpensItAndEscapeOrResumeClosesIt) {
    EXPECT_FALSE(menu().isOpen());
    Key("Escape");
    EXPECT_TRUE(menu().isOpen());
    // Open and paused are checked together: a menu that closed but left the scene paused would
    // freeze the game.
    EXPECT_TRUE(run.scene().paused());
    Key("Escape");
    EXPECT_FALSE(menu().isOpen());
    EXPECT_FALSE(run.scene().paused());
    run.Tap("Pause");
    EXPECT_TRUE(menu().isOpen());
    run.Tap("Resume");
    EXPECT_FALSE(menu().isOpen());
    EXPECT_FALSE(run.scene().paused());
}

// The clock, the light and the wait for an ad offer stand still however long it is open,
// and a tap on the farm does not get through.
TEST_F(PauseMenuTest, WhileOpenTheDayStandsStillAndTheFarmTakesNoTap) {
    furrow::GameManager& game = run.game();
    // Lets the day get under way, so the values held still below are not merely the ones a new
    // game starts with.
    run.RunSeconds(20);
    Key("Escape");
    // The timing float is part of the snapshot, so even a clock that creeps by less than a minute
    // is noticed.
    const auto clock = std::make_tuple(game.timeHour, game.timeMinut, game.amPM, game.timing, game.date);
    const float light = game.dayNightCycleController->time;
    const float adWait = furrow::AdScript::Buat()->timeIncrement;
    run.Tap("Tool Slot 1");
    EXPECT_EQ(game.toolEquip, nullptr) << "the bag lies under the pause screen too";
    run.RunSeconds(400);
    EXPECT_EQ(std::make_tuple(game.timeHour, game.timeMinut, game.amPM, game.timing, game.date), clock);
    EXPECT_EQ(game.dayNightCycleController->time, light);
    EXPECT_EQ(furrow::AdScript::Buat()->timeIncrement, adWait);

    // The counterpart to the checks above: once closed, the same values must move again, or
    // standing still would prove nothing. The ad wait counts down, hence the less-than.
    Key("Escape");
    run.RunSeconds(1);
    EXPECT_NE(std::make_tuple(game.timeHour, game.timeMinut, game.amPM, game.timing, game.date), clock);
    EXPECT_GT(game.dayNightCycleController->time, light);
    EXPECT_LT(furrow::AdScript::Buat()->timeIncrement, adWait);
}

// Every step over the whole range, down to mute and back up to full, each one on the
// mixer's bus and in the settings file at once; never beyond either end.
TEST_F(PauseMenuTest, VolumesMoveInStepsOfTenBetweenMuteAndFull) {
    Key("Escape");
    // Pointers to members let one loop test both rows, and let the same field be read from the
    // live settings and from the file.
    const struct {
        const char* name;
        std::int32_t furrow::PlayerSettings::*percent;
        engine::AudioBus bus;
        engine::Label* furrow::PauseMenu::*text;
        const char* caption;
    } rows[] = {{"Music", &furrow::PlayerSettings::musicVolume, engine::AudioBus::Music, &furrow::PauseMenu::musicText,
                 "Music"},
                {"Effects", &furrow::PlayerSettings::effectsVolume, engine::AudioBus::Effects,
                 &furrow::PauseMenu::effectsText, "Effects"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // At 40 the setting and the file say 40, the bus 0.4 and the caption "Music: 40%"; at 0
        // the caption reads "Music: Mute".
        auto expect = [&](std::int32_t percent) {
            EXPECT_EQ(settings().*row.percent, percent);
            EXPECT_EQ(OnDisk().*row.percent, percent);
            EXPECT_FLOAT_EQ(run.engine().mixer.busVolume(row.bus), static_cast<float>(percent) / 100);
            EXPECT_EQ((menu().*row.text)->text,
                      std::string(row.caption) + ": " + (percent == 0 ? "Mute" : std::to_string(percent) + "%"));
        };
        // Volumes start at 100 and the tap comes before the check, so the first value expected is
        // 90 and the tenth tap reaches mute.
        for (int percent = 90; percent >= 0; percent -= 10) {
            run.Tap(std::string(row.name) + " Down");
            expect(percent);
        }
        // One tap more at the end of the range must change nothing, neither here nor at full
        // below.
        run.Tap(std::string(row.name) + " Down");
        expect(0);
        for (int percent = 10; percent <= 100; percent += 10) {
            run.Tap(std::string(row.name) + " Up");
            expect(percent);
        }
        run.Tap(std::string(row.name) + " Up");
        expect(100);
    }
}

TEST_F(PauseMenuTest, FullScreenFromItsButtonOrF11AndThePlacePagesSwitch) {
    // Pressed before the menu is opened, so the key has to work in play; the caption must then
    // show On the first time the menu appears.
    Key("F11");
    EXPECT_TRUE(settings().fullScreen);
    EXPECT_TRUE(run.platform().fullScreen());
    EXPECT_TRUE(OnDisk().fullScreen);
    Key("Escape");
    EXPECT_EQ(menu().fullScreenText->text, "Full screen: On");
    run.Tap("Full Screen");
    EXPECT_FALSE(run.platform().fullScreen());
    EXPECT_EQ(menu().fullScreenText->text, "Full screen: Off");
    EXPECT_FALSE(OnDisk().fullScreen);

    EXPECT_EQ(menu().pagesText->text, "Place pages: Off") << "the fixture runs without them";
    run.Tap("Place Pages");
    EXPECT_TRUE(settings().firstVisitPages);
    EXPECT_EQ(menu().pagesText->text, "Place pages: On");
    EXPECT_TRUE(OnDisk().firstVisitPages);
}

// The text size steps through 100, 125 and 150%, and every label's type follows it where
// its box has the room: the music volume's line grows, and is back at its size at 100%.
TEST_F(PauseMenuTest, TextSizeStepsThroughItsThreeSizesAndTheLabelsFollow) {
    Key("Escape");
    // This reference belongs to the present scene and must not be used after the restart at the
    // end, which is why the last checks read the engine instead.
    engine::Label& line = *run.scene().Find("Music Value")->GetComponent<engine::Label>();
    engine::NullRenderer measure;
    // Lays the line out in its box on screen and returns the type size chosen. The player's text
    // scale multiplies only the first scale; the second stays the plain UI scale.
    const auto shown = [&] {
        const engine::Rect box = run.scene().ScreenRectOf(line);
        const float scale = run.scene().screen().uiScale;
        return line.LayOut(measure, line.text, {box.w, box.h}, scale * run.engine().textScale, scale).pixelSize;
    };
    const int authored = shown();
    const auto expect = [&](std::int32_t percent) {
        EXPECT_EQ(settings().textSize, percent);
        EXPECT_EQ(OnDisk().textSize, percent);
        EXPECT_FLOAT_EQ(run.engine().textScale, static_cast<float>(percent) / 100);
        EXPECT_EQ(menu().textSizeText->text, "Text size: " + std::to_string(percent) + "%");
    };
    // The repeated 150 is a third tap at the upper end, which must stay there; the repeated 100
    // below does the same for the lower end.
    for (const std::int32_t percent : {125, 150, 150}) {
        run.Tap("Text Size Up");
        expect(percent);
    }
    EXPECT_GT(shown(), authored) << "a line with room to spare takes the larger type";
    for (const std::int32_t percent : {125, 100, 100}) {
        run.Tap("Text Size Down");
        expect(percent);
    }
    EXPECT_EQ(shown(), authored);
    // Leaves a size other than the starting 100%, so a restart that forgot the setting would show.
    run.Tap("Text Size Up");
    run.Restart();
    EXPECT_EQ(settings().textSize, 125);
    EXPECT_FLOAT_EQ(run.engine().textScale, 1.25f) << "applied at start";
}

TEST_F(PauseMenuTest, SettingsComeBackAfterARelaunchAndAreAppliedAtStart) {
    Key("Escape");
    // One step down for music and two for effects give 90 and 80, so mixing up the two volumes
    // would fail as well as losing them.
    run.Tap("Music Down");
    run.Tap("Effects Down");
    run.Tap("Effects Down");
    run.Tap("Full Screen");
    run.Restart();
    EXPECT_EQ(settings().musicVolume, 90);
    EXPECT_EQ(settings().effectsVolume, 80);
    EXPECT_FLOAT_EQ(run.engine().mixer.busVolume(engine::AudioBus::Music), 0.9f);
    EXPECT_FLOAT_EQ(run.engine().mixer.busVolume(engine::AudioBus::Effects), 0.8f);
    EXPECT_TRUE(run.platform().fullScreen());
}

TEST_F(PauseMenuTest, QuitToTitleSavesAndShowsTheTitle) {
    run.RunSeconds(10);
    Key("Escape");
    // Taken before quitting, since the game's scene is gone afterwards; with the menu open the
    // clock stands still, so this is the minute that gets saved.
    const std::int32_t minute = run.game().timeMinut;
    // Empties the log first, so the save message found below can only come from quitting.
    run.engine().log.Drain();
    run.Tap("Quit To Title");
    EXPECT_EQ(run.scene().name(), "MainMenu");
    EXPECT_FALSE(run.scene().paused());
    const auto log = run.engine().log.Drain();
    EXPECT_NE(std::find(log.begin(), log.end(), "Save Success!!"), log.end());
    run.Tap("Start");
    // Time for the game to load. The minute is compared afterwards, so the wait must stay too
    // short for the clock to reach the next one.
    run.RunSeconds(2);
    ASSERT_EQ(run.scene().name(), "MainGame");
    EXPECT_EQ(run.game().timeMinut, minute) << "the game goes on from the save";
}

// The settings for eyes and batteries: each row switches its setting, puts it into the
// engine at once, writes the file, and says on its caption what is chosen.
TEST_F(PauseMenuTest, MotionFrameRateAndVibrationSwitchAndTakeEffectAtOnce) {
    Key("Escape");
    engine::Engine& engine = run.engine();
    EXPECT_EQ(menu().frameRateText->text, "Frame rate: 60");
    run.Tap("Reduced Motion");
    run.Tap("Frame Rate");
    run.Tap("Vibration");
    EXPECT_TRUE(engine.reducedMotion);
    EXPECT_EQ(engine.pacer.frameRate(), 30);
    EXPECT_FALSE(engine.vibration);
    EXPECT_EQ(menu().reducedMotionText->text, "Reduced motion: On");
    EXPECT_EQ(menu().frameRateText->text, "Frame rate: 30");
    EXPECT_EQ(menu().vibrationText->text, "Vibration: Off");
    // Compares the whole settings record, so all three switches must have reached the file.
    EXPECT_EQ(OnDisk(), settings());

    // Forgets earlier buzzes, so the count is that of the single tap that follows.
    run.platform().vibrations.clear();
    run.Tap("Vibration");
    EXPECT_EQ(run.platform().vibrations.size(), 1u) << "switched on, it buzzes once to be felt";
    run.Tap("Frame Rate");
    EXPECT_EQ(engine.pacer.frameRate(), 60);
}

// The hand feels a refusal and a harvest while vibration is on, and nothing once it is off.
TEST_F(PauseMenuTest, VibrationBuzzesOnARefusalAndAHarvestOnlyWhileOn) {
    furrow::GameManager& game = run.game();
    // Plays one refused tap and one harvest and returns how many buzzes they made: 2 with
    // vibration on, 0 with it off. It clears the record and sets the soil and crop up anew, so it
    // can run twice in one game.
    const auto refuseAndHarvest = [&] {
        run.platform().vibrations.clear();
        game.toolEquip = nullptr;
        run.Tap("Block A Plot 1");  // an empty hand on flat soil: refused
        auto& plot = *furrow::FindTappable(run.scene(), "Block A Plot 2")->GetComponent<furrow::DirtController>();
        plot.SetDirtStatus(furrow::DirtType::Dry);
        game.toolEquip = game.bagData->toolSlot[4];  // the turnip seeds of a new game
        plot.Planting();
        // Makes the crop ripe at once, without letting the days pass.
        plot.dayGrow = plot.harvestAge;
        // The hand is emptied again so that the tap harvests and does not use the seeds.
        game.toolEquip = nullptr;
        run.Tap("Block A Plot 2");
        return run.platform().vibrations.size();
    };
    EXPECT_EQ(refuseAndHarvest(), 2u);
    Key("Escape");
    run.Tap("Vibration");
    // The menu has to be closed again, because the farm takes no taps while it is open and a count
    // of 0 would then say nothing about the switch.
    Key("Escape");
    EXPECT_EQ(refuseAndHarvest(), 0u);
}

}  // namespace
}  // namespace furrow_test
