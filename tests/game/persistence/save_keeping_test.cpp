// What keeps a farm when the process may be killed, the store may fail behind the
// folder, or the player brings in a save file of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/disk_file_system.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/progress_file.hpp"
#include "game/persistence/save_file_writer.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_system.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using furrow_test::GameFixture;

std::string SavePath(GameFixture& fixture) { return fixture.dataDir() + "/save.sav"; }

std::string Bytes(const std::string& path) { return engine::DiskFileSystem("", "").ReadFile(path).value_or(""); }

furrow::SaveData Record(const std::string& bytes) {
    const auto read = furrow::DecodeSaveRecord(bytes);
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(furrow::SaveData());
}

// The files beside the save whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(GameFixture& fixture, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fixture.dataDir()))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
}

// Runs frames until the clock shows `hour`:`minute`.
void RunClockTo(GameFixture& fixture, int hour, int minute) {
    auto& game = fixture.game();
    for (int frame = 0; frame < 60 * 60 && !(game.timeHour == hour && game.timeMinut == minute); ++frame)
        fixture.RunFrame();
    ASSERT_EQ(game.timeHour, hour);
    ASSERT_EQ(game.timeMinut, minute);
}

// A game past its tutorial, relaunched from its save, so that its clock runs.
void PlayPastTheTutorial(GameFixture& fixture) {
    fixture.game().tutorial = false;
    fixture.game().Saving();
    fixture.RunFrame();
    fixture.Restart();
}

TEST(SaveKeepingTest, AnIdleGameIsSavedOnEveryHourWithItsClock) {
    GameFixture fixture;
    PlayPastTheTutorial(fixture);
    fs::remove(SavePath(fixture));
    auto& game = fixture.game();
    game.timeHour = 8;
    game.timeMinut = 30;
    game.timeSpeed = 0.05f;
    game.timing = 0.05f;
    RunClockTo(fixture, 8, 50);
    EXPECT_FALSE(fs::exists(SavePath(fixture))) << "nothing was done, and no hour began";
    RunClockTo(fixture, 9, 0);
    fixture.RunFrame();
    const furrow::SaveData saved = Record(Bytes(SavePath(fixture)));
    EXPECT_EQ(saved.timeHour, 9);
    EXPECT_EQ(saved.timeMinut, 0);
}

TEST(SaveKeepingTest, SaveNowWritesTheClockWithinTheFrame) {
    GameFixture fixture;
    auto& game = fixture.game();
    game.timeHour = 10;
    game.timeMinut = 40;
    furrow::SaveSystem::SaveNow();  // no frame runs after it: the page is going away
    const furrow::SaveData saved = Record(Bytes(SavePath(fixture)));
    EXPECT_EQ(saved.timeHour, 10);
    EXPECT_EQ(saved.timeMinut, 40);
}

// A store behind the folder that fails after the write went through is told as a
// failed write is, once, and its recovery once.
TEST(SaveKeepingTest, AStoreThatFailsBehindTheFolderIsToldOnceAndSoIsItsRecovery) {
    GameFixture fixture;
    std::vector<std::string> messages;
    engine::Lifetime listener;
    fixture.game().OnSaveMessage.AddListener(listener, [&](const std::string& text) { messages.push_back(text); });
    fixture.platform().files().storeFault = "the browser has no room left";
    fixture.RunFrames(3);
    fixture.game().Saving();
    fixture.RunFrame();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Your game could not be saved: the browser has no room left. Your last save is kept.");

    fixture.platform().files().storeFault.clear();
    fixture.RunFrames(3);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], furrow::SaveFileWriter::kSavingAgain);
}

TEST(SaveKeepingTest, AFileThatIsNoSaveIsRefusedWithItsReasonAndChangesNothing) {
    GameFixture fixture;
    fixture.game().money = 321;
    fixture.game().Saving();
    fixture.RunFrame();
    const std::string before = Bytes(SavePath(fixture));
    const std::string good = furrow::EncodeSaveRecord(Record(before));
    const std::vector<std::pair<const char*, std::string>> refused{
        {"empty", ""},
        {"not a save", "not a save at all"},
        {"torn", good.substr(0, good.size() / 2)},
    };
    for (const auto& [what, bytes] : refused) {
        SCOPED_TRACE(what);
        std::string error;
        EXPECT_FALSE(furrow::SaveSystem::Import(fixture.engine(), bytes, error));
        const std::string reason = furrow::DecodeSaveRecord(bytes).error;
        ASSERT_FALSE(reason.empty());
        EXPECT_EQ(error, "it is not a save Furrow can read (" + reason + ")") << "the reason is the launch reader's";
        EXPECT_EQ(Bytes(SavePath(fixture)), before);
        EXPECT_TRUE(FilesStartingWith(fixture, "save.sav.before-import").empty());
        EXPECT_TRUE(fixture.game().saving);
    }
}

TEST(SaveKeepingTest, AnImportSetsTheRunningGameAsideAndIsPlayedByteForByteAtTheNextLaunch) {
    GameFixture fixture;
    fixture.game().money = 100;
    fixture.game().Saving();
    fixture.RunFrame();
    fixture.game().money = 150;  // played on since the last save
    engine::FileSystem& files = fixture.engine().platform.files();
    furrow::PlayerProgress played = furrow::ProgressFile::Empty();
    played.statistics.fish = 7;
    furrow::ProgressFile::Save(files, fixture.engine().log, played);

    furrow::SaveData other = Record(Bytes(SavePath(fixture)));
    other.money = 4242;
    const std::string imported = furrow::EncodeSaveRecord(other);
    std::string error;
    ASSERT_TRUE(furrow::SaveSystem::Import(fixture.engine(), imported, error)) << error;

    const auto aside = FilesStartingWith(fixture, "save.sav.before-import-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Record(Bytes(aside[0].string())).money, 150);
    EXPECT_EQ(Bytes(SavePath(fixture)), imported);
    // The imported farm starts its progress empty; the one set aside keeps its own.
    EXPECT_EQ(furrow::ProgressFile::Load(files, fixture.engine().log).statistics.fish, 0);
    const auto progressAside = FilesStartingWith(fixture, "progress.json.before-import-");
    ASSERT_EQ(progressAside.size(), 1u);
    EXPECT_EQ(furrow::ProgressFile::Parse(Bytes(progressAside[0].string())).progress.statistics.fish, 7);

    fixture.game().money = 999;
    fixture.game().Saving();
    fixture.RunFrame();
    EXPECT_EQ(Bytes(SavePath(fixture)), imported) << "the running game wrote over the import";

    fixture.Restart();
    EXPECT_EQ(fixture.game().money, 4242);
    EXPECT_EQ(Bytes(SavePath(fixture)), imported);

    // An import that cannot be written leaves the game in play as the save.
    const std::string playing = Bytes(SavePath(fixture));
    fs::create_directory(SavePath(fixture) + ".tmp");  // the temporary file cannot be made
    EXPECT_FALSE(furrow::SaveSystem::Import(fixture.engine(), imported, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Bytes(SavePath(fixture)), playing);
    EXPECT_EQ(FilesStartingWith(fixture, "save.sav.before-import-").size(), 1u);
    ASSERT_TRUE(fs::remove(SavePath(fixture) + ".tmp"));

    // A second import keeps the first one's copy and sets the next one beside it; the
    // reason of the failure before is still in `error`, and must not fail this one.
    ASSERT_TRUE(furrow::SaveSystem::Import(fixture.engine(), imported, error)) << error;
    EXPECT_EQ(FilesStartingWith(fixture, "save.sav.before-import-").size(), 2u);
}

}  // namespace
