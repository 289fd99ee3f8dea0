// A save cut short by a kill must leave the last complete save behind, never a torn or
// missing file: the game saves after nearly every tap, and phones kill apps at will.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/disk_file_system.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_json.hpp"
#include "game/persistence/save_system.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A full record, as a mid-game save holds it; the loop only ever changes its money.
furrow::SaveData StartingRecord() {
    furrow::SaveData record;
    record.season = "Autumn";
    record.date = 12;
    record.day = "Fri";
    record.timeMinut = 30;
    record.timeHour = 4;
    record.weather = "Rainy";
    record.dayNight = 201.25f;
    record.toolEquip = "Sickle";
    record.totalFarm = 3;
    record.totalCow = 2;
    record.cowPlaceFood = {true, true, false};
    record.chickenPlaceFood = {false, false, false};
    record.bagLevel = 2;
    record.bagItemSlot.assign(9, "Egg");
    record.bagToolSlot = {"Hoe", "Watering Can", "Sickle", "Hammer", "Kosong", "Kosong"};
    record.bagToolStock.assign(6, 0);
    for (auto* names : {&record.toolBoxSlot, &record.shelfSlot, &record.shippingBoxSlot}) names->assign(15, "Kosong");
    for (auto* counts : {&record.stockToolBoxSlot, &record.shelfSlotStock, &record.shippingBoxSlotStock})
        counts->assign(15, 0);
    for (auto* plants :
         {&record.plantNameA, &record.plantNameB, &record.plantNameC, &record.plantNameD, &record.plantNameE})
        plants->assign(9, "Pumpkin");
    for (auto* soil : {&record.dirtStatA, &record.dirtStatB, &record.dirtStatC, &record.dirtStatD, &record.dirtStatE})
        soil->assign(9, "Wet");
    for (auto* days : {&record.dayGrowA, &record.dayGrowB, &record.dayGrowC, &record.dayGrowD, &record.dayGrowE})
        days->assign(9, 4);
    return record;
}

class SaveCrashSafetyTest : public ::testing::Test {
protected:
    SaveCrashSafetyTest()
        : dataDir_(
              (std::filesystem::path(::testing::TempDir()) / ("furrow-crash-" + std::to_string(getpid()))).string()),
          files_("", dataDir_),
          path_(furrow::SaveSystem::SavePath(files_)) {
        std::filesystem::remove_all(dataDir_);
        files_.DataFolder();  // creates the folder anew
    }
    ~SaveCrashSafetyTest() override { std::filesystem::remove_all(dataDir_); }

    // Which file is at the save path and when it was last written: changes with each
    // replace, and with each write of one that rewrote the file in place.
    struct FileStamp {
        ino_t inode = 0;
        std::int64_t modifiedNanos = 0;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp SaveStamp() const {
        struct stat info {};
        if (::stat(path_.c_str(), &info) != 0) return {};
        return {info.st_ino, std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
    }

    enum class Start { kReplacing, kEnded, kStuck };
    // Waits until the loop has replaced the file at least once, so that the kill lands
    // while it is rewriting in earnest rather than while it starts up. When the loop
    // ended first it has been reaped and its status is in `status`.
    Start WaitForFirstReplace(pid_t pid, const FileStamp& before, int& status) const {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (SaveStamp() == before) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return Start::kEnded;
            if (Clock::now() > deadline) return Start::kStuck;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return Start::kReplacing;
    }

    std::string dataDir_;
    engine::DiskFileSystem files_;
    std::string path_;
};

TEST_F(SaveCrashSafetyTest, KilledMidSaveLeavesTheLastCompleteRecord) {
    const furrow::SaveData start = StartingRecord();
    std::string error;
    ASSERT_TRUE(files_.WriteFileAtomic(path_, furrow::EncodeSaveRecord(start), error)) << error;
    const auto expected = furrow::SaveRecordToJson(start);

    constexpr unsigned kSeed = 20240611;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delayMicros(0, 30'000);
    std::int32_t lastMoney = start.money;

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", round " + std::to_string(round));
        const FileStamp before = SaveStamp();
        const std::string program = FURROW_SAVE_LOOP;
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dataDir_.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0) << "cannot start " << program;
        int status = 0;
        const Start started = WaitForFirstReplace(pid, before, status);
        ASSERT_NE(started, Start::kEnded)
            << "save_loop exited with status " << WEXITSTATUS(status) << " before replacing the save file";
        if (started == Start::kStuck) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            FAIL() << "save_loop did not replace the save file within 20 s";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "save_loop stopped by itself with exit status " << WEXITSTATUS(status);

        const auto bytes = files_.ReadFile(path_);
        ASSERT_TRUE(bytes.has_value()) << "no save file after the kill";
        const furrow::SaveReadResult read = furrow::DecodeSaveRecord(*bytes);
        ASSERT_TRUE(read.record.has_value()) << read.error;
        // The loop writes lastMoney + 1, + 2, ...; the file holds the last of them that
        // completed, and at least the one that replaced the file before the kill.
        EXPECT_GT(read.record->money, lastMoney);
        auto json = furrow::SaveRecordToJson(*read.record);
        json["money"] = start.money;
        EXPECT_EQ(json, expected) << "members other than money changed";
        lastMoney = read.record->money;
    }
}

}  // namespace
