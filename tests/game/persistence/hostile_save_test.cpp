// Save folders and save files that the game did not write the way it writes them: what
// is at the file names is never trusted, and nothing read from a file can break play.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/disk_file_system.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using furrow_test::GameFixture;

std::string SavePath(GameFixture& fixture) { return fixture.dataDir() + "/save.sav"; }

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveNow(GameFixture& fixture) {
    fixture.game().Saving();
    fixture.RunFrame();
}

furrow::SaveData SavedRecord(GameFixture& fixture) {
    const auto read = furrow::DecodeSaveRecord(Contents(SavePath(fixture)));
    EXPECT_TRUE(read.record) << read.error;
    return read.record.value_or(furrow::SaveData());
}

bool Logged(GameFixture& fixture, const std::string& fragment) {
    const auto& lines = fixture.engine().log.lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

std::vector<fs::path> SetAside(GameFixture& fixture) {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(fixture.dataDir()))
        if (entry.path().filename().string().starts_with("save.sav.unreadable-")) aside.push_back(entry.path());
    return aside;
}

// Should a read ever wait on the FIFO, this opens its other end after a while, so the
// test fails on what it finds rather than hanging.
class FifoUnblocker {
public:
    explicit FifoUnblocker(std::string path)
        : thread_([this, path = std::move(path)] {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
              while (!done_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
              if (done_) return;
              const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) ::close(fd);
          }) {}
    ~FifoUnblocker() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST(HostileSaveTest, AFifoAtTheSaveIsSetAsideWithoutWaitingAndANewGameSaves) {
    GameFixture fixture;
    fixture.game().money = 4321;
    SaveNow(fixture);
    const std::string path = SavePath(fixture);
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);

    {
        FifoUnblocker unblocker(path);
        fixture.Restart();
    }
    EXPECT_TRUE(Logged(fixture, "is not a regular file")) << "the start waited on the FIFO";
    EXPECT_TRUE(fixture.game().tutorial);
    EXPECT_FALSE(fixture.game().load);
    const auto aside = SetAside(fixture);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(aside[0]));

    // The new game saves into a regular file again, and a relaunch reads it.
    fixture.game().money = 77;
    SaveNow(fixture);
    EXPECT_TRUE(fs::is_regular_file(path));
    fixture.Restart();
    EXPECT_EQ(fixture.game().money, 77);
    EXPECT_TRUE(fixture.game().load);
}

// What lies at the temporary name, a link to another file or a second name of one, is
// replaced, and the file it leads to keeps its bytes.
TEST(HostileSaveTest, ASaveNeverWritesThroughWhatLiesAtTheTemporaryName) {
    const struct {
        const char* kind;
        void (*plant)(const fs::path& victim, const fs::path& temporary);
    } cases[] = {
        {"symbolic link", [](const fs::path& victim, const fs::path& temporary) { fs::create_symlink(victim, temporary); }},
        {"hard link", [](const fs::path& victim, const fs::path& temporary) { fs::create_hard_link(victim, temporary); }},
        {"dangling link", [](const fs::path& victim, const fs::path& temporary) {
             fs::create_symlink(victim.string() + ".absent", temporary);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GameFixture fixture;
        const fs::path victim = fs::path(fixture.dataDir()) / "precious.txt";
        std::ofstream(victim) << "not the game's";
        c.plant(victim, SavePath(fixture) + ".tmp");

        fixture.game().money = 2468;
        SaveNow(fixture);
        EXPECT_EQ(Contents(victim), "not the game's");
        EXPECT_FALSE(fs::exists(victim.string() + ".absent"));
        EXPECT_FALSE(fs::is_symlink(SavePath(fixture)));
        EXPECT_EQ(SavedRecord(fixture).money, 2468);

        fixture.Restart();
        EXPECT_EQ(fixture.game().money, 2468);
        fixture.game().money = 2469;
        SaveNow(fixture);
        EXPECT_EQ(SavedRecord(fixture).money, 2469);
        EXPECT_EQ(Contents(victim), "not the game's");
    }
}

}  // namespace
