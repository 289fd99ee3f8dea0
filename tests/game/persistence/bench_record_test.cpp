// The benchmarks' record (bench/save_record.json) is a real late-season farm: loaded
// into the game, every plot it names a plant for is planted with that catalogue plant.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/disk_file_system.hpp"
#include "engine/sprite_renderer.hpp"
#include "game/farming/dirt_controller.hpp"
#include "game/items/item.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_json.hpp"
#include "game/persistence/save_system.hpp"
#include "tests/support/game_fixture.hpp"

namespace {

// Throws rather than asserts, because a fatal gtest assertion only works in a function returning
// void; gtest reports the exception as a failure of the calling test. The path is joined to
// FURROW_TEST_DIR at compile time, so that macro must be a string literal.
furrow::SaveData BenchRecord() {
    engine::DiskFileSystem files(FURROW_TEST_DIR "/../bench", "");
    const auto text = files.ReadAsset("save_record.json");
    if (!text) throw std::runtime_error("cannot read bench/save_record.json");
    return furrow::SaveRecordFromJson(nlohmann::json::parse(*text));
}

using Names = std::vector<std::optional<std::string>>;

// Lets a block be picked by number, 0 for A up to 4 for E. The pointers lead into `r`, so the
// record must outlive the array.
std::array<const Names*, 5> PlantNames(const furrow::SaveData& r) {
    return {&r.plantNameA, &r.plantNameB, &r.plantNameC, &r.plantNameD, &r.plantNameE};
}

TEST(BenchRecordTest, EveryBlockLoadsPlantedAndSavesTheSamePlants) {
    const furrow::SaveData record = BenchRecord();
    furrow_test::GameFixture fixture;
    std::string error;
    // Works in the fixture's own data folder, so the record in the bench folder is only read. The
    // save has to be written before the restart, which is what makes the game load it.
    engine::DiskFileSystem files("", fixture.dataDir());
    const std::string path = fixture.dataDir() + "/" + furrow::SaveSystem::kFileName;
    ASSERT_TRUE(files.WriteFileAtomic(path, furrow::EncodeSaveRecord(record), error)) << error;
    fixture.Restart();
    fixture.TapAt({5, 5});  // the first press restores the plots

    const auto names = PlantNames(record);
    int planted = 0;
    for (furrow::DirtController* plot : fixture.scene().FindObjectsOfType<furrow::DirtController>(true)) {
        // Turns the letter into an index: farmID 'C' gives 2, so plot C4 is compared with
        // `plantNameC[4]`. Plots with a letter outside A to E have no list in the record and are
        // passed over.
        const int block = plot->farmID - 'A';
        if (block < 0 || block >= 5) continue;
        const std::string& saved = *(*names[block])[static_cast<std::size_t>(plot->blockID)];
        const std::string where = std::string(1, plot->farmID) + std::to_string(plot->blockID) + " (" + saved + ")";
        EXPECT_EQ(plot->plantName, saved) << where;
        // "Kosong" marks a plot without a plant. The name was already compared above, so empty
        // plots are checked as well, but they have no produce, season or sprite to look at.
        if (saved == "Kosong") continue;
        ++planted;
        ASSERT_NE(plot->harvestProduce, nullptr) << where << " names no catalogue plant";
        EXPECT_EQ(plot->seasonType, *record.season) << where << " is out of season and withers";
        EXPECT_NE(plot->plantSprite->sprite, nullptr) << where << " shows bare soil";
    }
    // Keeps the loop from passing on too little: if plots were missing from the scene or the
    // record lost plants, the checks above would simply run less often.
    EXPECT_EQ(planted, 40);

    fixture.game().Saving();
    fixture.RunFrame();
    const auto again = furrow::DecodeSaveRecord(files.ReadFile(path).value_or(""));
    ASSERT_TRUE(again.record) << again.error;
    // Compares just the plant names, each block as a whole list, so order and length count too.
    // Indexing "ABCDE" gives the block's letter for the message.
    for (std::size_t block = 0; block < 5; ++block)
        EXPECT_EQ(*PlantNames(*again.record)[block], *names[block]) << "block "
                                                                    << "ABCDE"[block];
}

// The runtime's file of the benchmarks' farm (bench/peer_record.sav, written by
// `SavePeer.exe rewrite` with every string its own object) holds that very record, so
// the benchmarks set the two sides on the same values.
TEST(BenchRecordTest, ThePeersFileHoldsTheSameRecord) {
    engine::DiskFileSystem files(FURROW_TEST_DIR "/../bench", "");
    const auto bytes = files.ReadAsset("peer_record.sav");
    ASSERT_TRUE(bytes) << "cannot read bench/peer_record.sav";
    const furrow::SaveReadResult read = furrow::DecodeSaveRecord(*bytes);
    ASSERT_TRUE(read.record) << read.error;
    // Compared as JSON, by value, because the two files spell the same record in different bytes.
    EXPECT_EQ(furrow::SaveRecordToJson(*read.record), furrow::SaveRecordToJson(BenchRecord()));
    // The peer's file repeats equal strings in full while the encoder refers back to one copy, so
    // the encoder's result must be strictly smaller.
    EXPECT_GT(bytes->size(), furrow::EncodeSaveRecord(BenchRecord()).size())
        << "no string is written once and referred to";
}

}  // namespace
