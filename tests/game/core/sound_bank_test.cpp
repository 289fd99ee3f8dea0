/*
 * Loads the game's real sound data and checks the clips that come out of it. Effects have samples
 * as soon as Load returns, while tunes start as empty clips that Ready or a background job renders
 * later. Load has to run before Wire, Ready or RenderTunesInBackground, since they work on the
 * clips it puts in the assets. The last test feeds Load damaged copies of the data and compares
 * the messages it throws.
 */
#include "game/core/sound_bank.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio/score_reader.hpp"
#include "engine/platform/disk_file_system.hpp"
#include "engine/platform/null/null_platform.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/game_manager.hpp"

namespace furrow::test {
namespace {

class SoundBankTest : public ::testing::Test {
protected:
    engine::DiskFileSystem files{FURROW_ASSET_DIR,
                                 (std::filesystem::temp_directory_path() / "furrow-sound-bank").string()};
    engine::Assets assets;
};

TEST_F(SoundBankTest, LoadsEveryEffectShortAndAudibleAndEveryTuneAsAnEmptyClip) {
    SoundBank::Load(files, assets);
    // A bare hub without a scene is enough, because Wire just fills its clip fields from the
    // assets.
    GameManager game;
    SoundBank::Wire(game, assets);
    for (const auto* clip : {&game.doorSound, &game.buySound, &game.alertSound, &game.cowSound, &game.splashSound,
                             &game.equipSound, &game.wateringSound, &game.plantingSound, &game.hoeSound,
                             &game.waterRestockSound, &game.axeSound, &game.hammerSound, &game.harvestSound,
                             &game.sickleSound, &game.brushSound, &game.milkingSound, &game.rainSFX}) {
        ASSERT_TRUE(*clip);
        SCOPED_TRACE((*clip)->name);
        EXPECT_TRUE((*clip)->name.starts_with("sfx/"));
        EXPECT_GT((*clip)->length(), 0.05f);
        EXPECT_LT((*clip)->length(), 2.0f);
        // The peak is the largest absolute sample: above 0.05 the effect can be heard, and up to
        // 1.0 it stays within full scale.
        float peak = 0;
        for (float s : (*clip)->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.0f);
    }
    // Guards against a loader that gives different names the same samples.
    EXPECT_NE(game.doorSound->samples, game.buySound->samples);

    BGMController music;
    SoundBank::Wire(music, assets);
    EXPECT_EQ(music.rainy->name, "music/rainy");
    EXPECT_TRUE(music.spring->samples.empty());
}

TEST_F(SoundBankTest, EveryTuneLoopsForHalfAMinuteToAMinute) {
    for (const char* tune : SoundBank::kTunes) {
        SCOPED_TRACE(tune);
        const std::string path = std::string("music/") + tune + ".txt";
        const auto text = files.ReadAsset(path);
        // Stops here when the tune is missing, since the text is dereferenced next.
        ASSERT_TRUE(text);
        const engine::Score score = engine::ScoreReader::ReadTune(*text, path);
        EXPECT_TRUE(score.loop);
        EXPECT_GE(score.length, 30.0);
        EXPECT_LE(score.length, 60.0);
    }
}

TEST_F(SoundBankTest, RendersATuneOnceWhenItIsFirstNeeded) {
    SoundBank::Load(files, assets);
    const auto empty = assets.FindClip("music/rainy");
    const auto ready = SoundBank::Ready(files, assets, empty);
    // Rendering yields a new clip under the same name and leaves the old handle empty, so callers
    // must go on with the clip Ready returns.
    ASSERT_NE(ready, empty);
    EXPECT_EQ(ready->name, "music/rainy");
    EXPECT_NEAR(ready->length(), 40.0f, 0.01f);
    EXPECT_EQ(assets.FindClip("music/rainy"), ready);
    // The stale empty handle is passed again on purpose: Ready finds the finished clip by its
    // name.
    EXPECT_EQ(SoundBank::Ready(files, assets, empty), ready);  // not rendered again
    EXPECT_EQ(SoundBank::Ready(files, assets, ready), ready);
    // The loop's two ends meet: no click when it comes round.
    EXPECT_NEAR(ready->samples.front(), ready->samples.back(), 0.02f);

    const auto effect = assets.FindClip("sfx/door");
    // An effect already has its samples, so it comes straight back.
    EXPECT_EQ(SoundBank::Ready(files, assets, effect), effect);
}

// Takes background work and runs it when the test says.
class DeferringPlatform : public engine::NullPlatform {
public:
    using NullPlatform::NullPlatform;
    // The job is moved out of the caller's reference, and true tells the caller that it was
    // accepted and will run later.
    bool RunInBackground(std::function<void()>& work) override {
        held.push_back(std::move(work));
        return true;
    }
    std::vector<std::function<void()>> held;
};

TEST_F(SoundBankTest, TunesRenderedInTheBackgroundAreHandedOverOnceDone) {
    DeferringPlatform platform{FURROW_ASSET_DIR, files.DataFolder()};
    SoundBank::Load(files, assets);
    SoundBank::RenderTunesInBackground(platform, assets);
    // An assertion, because held.front() below needs a job to be there.
    ASSERT_EQ(platform.held.size(), 1u) << "one job renders every tune in turn";
    for (const char* tune : SoundBank::kTunes) {
        const auto placeholder = assets.FindClip(std::string("music/") + tune);
        // Null means the tune is still being rendered elsewhere; the caller has to ask again later
        // instead of rendering it a second time.
        EXPECT_EQ(SoundBank::Ready(files, assets, placeholder), nullptr) << "not rendered on the frame loop: " << tune;
    }

    // Runs the job on the test's own thread, so it has finished before the loop below looks.
    platform.held.front()();
    for (const char* tune : SoundBank::kTunes) {
        SCOPED_TRACE(tune);
        const auto rendered = assets.FindClip(std::string("music/") + tune);
        ASSERT_TRUE(rendered);
        EXPECT_GE(rendered->length(), 30.0f);
        EXPECT_EQ(SoundBank::Ready(files, assets, rendered), rendered);
    }
}

// Without a background the tunes wait for Ready, as before.
TEST_F(SoundBankTest, APlatformWithoutABackgroundLeavesTheTunesToReady) {
    engine::NullPlatform platform{FURROW_ASSET_DIR, files.DataFolder()};
    SoundBank::Load(files, assets);
    SoundBank::RenderTunesInBackground(platform, assets);
    const auto placeholder = assets.FindClip("music/spring");
    EXPECT_TRUE(placeholder->samples.empty());
    // With no job pending, Ready renders on the spot instead of returning null.
    EXPECT_FALSE(SoundBank::Ready(files, assets, placeholder)->samples.empty());
}

TEST_F(SoundBankTest, BadDataNamesTheFileAndLine) {
    const auto root = std::filesystem::temp_directory_path() / "furrow-bad-sounds";
    // Clears what a run that stopped early may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "music");
    // Copies the music alone; each case below writes or restores sounds.txt itself.
    std::filesystem::copy(std::filesystem::path(FURROW_ASSET_DIR) / "music", root / "music",
                          std::filesystem::copy_options::recursive);
    engine::DiskFileSystem bad{root.string(), (root / "data").string()};
    auto write = [&](const std::string& name, const std::string& text) {
        std::string error;
        ASSERT_TRUE(bad.WriteFileAtomic((root / name).string(), text, error)) << error;
    };
    // Turns the outcome of a load into text, so a load that wrongly succeeds shows up as "no
    // fault" in the comparison.
    auto fault = [&] {
        try {
            SoundBank::Load(bad, assets);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no fault");
    };

    // The first line is valid, which proves that the reported number is that of the faulty line.
    write("sounds.txt", "door sine\ndoor sine pitch=high\n");
    EXPECT_EQ(fault(), "sounds.txt:2: \"high\" is not a number for pitch");
    // Each line parses, but a required effect is absent, so the message has no line number to
    // give.
    write("sounds.txt", "door sine\n");
    EXPECT_EQ(fault(), "sounds.txt: no sound named \"buy\"");
    // With the real effects list back, the fault that remains is the one in the music.
    std::filesystem::copy_file(std::filesystem::path(FURROW_ASSET_DIR) / "sounds.txt", root / "sounds.txt",
                               std::filesystem::copy_options::overwrite_existing);
    write("music/winter.txt", "tempo 80\ninstrument bell sine\npattern a: C5:1\ntrack bel: a\n");
    EXPECT_EQ(fault(), "music/winter.txt:4: unknown instrument \"bel\"");
    // winter.txt is still broken, so this also pins that autumn is read before winter.
    std::filesystem::remove(root / "music" / "autumn.txt");
    EXPECT_EQ(fault(), "music/autumn.txt: cannot read the file");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace furrow::test
