/*
 * Checks how furrow::LoadContent reads the forage section of content.json. Each test starts from
 * the shipped file, changes the parsed JSON in memory, then dumps it back to text for the loader.
 * One test replaces the lists and spots with small known ones and reads the resulting Content; the
 * other plants a single fault at a time and looks for the message that names it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/disk_file_system.hpp"
#include "game/items/item.hpp"
#include "game/scene/content_loader.hpp"

namespace {

using Json = nlohmann::json;

// Reads and parses the file anew on each call, so a caller can alter its result without affecting
// other cases. The asset must exist, because the read result is dereferenced unchecked.
Json RealFile() {
    engine::DiskFileSystem files(FURROW_ASSET_DIR, ::testing::TempDir());
    return Json::parse(*files.ReadAsset("content.json"));
}

// Gives the loader's message, or an empty string when the load succeeds. Any exception other than
// ContentError passes through and fails the test.
std::string LoadError(const Json& file) {
    try {
        furrow::LoadContent(file.dump(), "content.json", nullptr);
    } catch (const furrow::ContentError& error) {
        return error.what();
    }
    return {};
}

TEST(ForageContent, WildSpotsDrawTheirSeasonsFromTheirList) {
    Json file = RealFile();
    // A brace list of string-keyed pairs becomes a JSON object, so the outer Json::array keeps
    // this a list of one. Summer needs Json::array() too, since bare braces do not make an empty
    // array.
    file["forage"]["lists"] = Json::array({{{"name", "test"},
                                            {"Spring", {"Wild Onion", "Dandelion"}},
                                            {"Summer", Json::array()},
                                            {"Autumn", {"Mushroom"}},
                                            {"Winter", {"Winter Root"}}}});
    file["forage"]["spots"] = Json::array({{{"name", "Patch"},
                                            {"location", "Forest"},
                                            {"kind", "wild"},
                                            {"list", "test"},
                                            {"x", -1.5},
                                            {"y", 2},
                                            {"timeGrow", 3},
                                            {"grow", 1}},
                                           {{"name", "Nest"},
                                            {"location", "Chop"},
                                            {"kind", "nest"},
                                            {"item", "Egg"},
                                            {"eggIndex", 3},
                                            {"x", 0},
                                            {"y", 0},
                                            {"timeGrow", 1},
                                            {"grow", 0}}});
    const furrow::Content content = furrow::LoadContent(file.dump(), "content.json", nullptr);
    // Seasons are indexed in the order Spring, Summer, Autumn, Winter, so seasons[3][0] is the
    // first Winter entry.
    const auto& seasons = content.forage.lists.at("test");
    ASSERT_EQ(seasons[0].size(), 2u);
    EXPECT_EQ(seasons[0][1]->name, "Dandelion");
    EXPECT_TRUE(seasons[1].empty());
    EXPECT_EQ(seasons[3][0]->name, "Winter Root");
    ASSERT_EQ(content.forage.spots.size(), 2u);
    const furrow::ForageSpotValues& patch = content.forage.spots[0];
    EXPECT_EQ(patch.list, "test");
    // A wild spot draws from its list and so has no item of its own, unlike the nest below.
    EXPECT_EQ(patch.item, nullptr);
    EXPECT_FLOAT_EQ(patch.position.x, -1.5f);
    EXPECT_EQ(patch.timeGrow, 3);
    EXPECT_EQ(patch.grow, 1);
    EXPECT_EQ(content.forage.spots[1].item->name, "Egg");
    EXPECT_EQ(content.forage.spots[1].eggIndex, 3);
}

// Where the first spot of `kind` sits in the real file, and its name.
std::pair<std::string, std::string> FirstSpot(const std::string& kind) {
    // Copied by value, because a reference into the temporary that RealFile returns would dangle.
    const Json spots = RealFile()["forage"]["spots"];
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (spots[i]["kind"] == kind)
            return {"/forage/spots/" + std::to_string(i),
                    "forage.spots[" + std::to_string(i) + "] \"" + spots[i]["name"].get<std::string>() + "\""};
    return {};
}

TEST(ForageContent, FaultsNameTheEntryAndTheField) {
    const auto [wild, wildEntry] = FirstSpot("wild");
    const auto [tree, treeEntry] = FirstSpot("tree");
    const auto [nest, nestEntry] = FirstSpot("nest");
    // An empty prefix would turn "/list" into a key at the top of the file, and the case would no
    // longer touch a spot.
    ASSERT_FALSE(wild.empty() || tree.empty() || nest.empty());
    struct Case {
        std::string pointer;
        Json value;
        std::string message;
    };
    const Case cases[] = {
        {wild + "/list", "nowhere", wildEntry + R"(: field "list": "nowhere" names no forage list)"},
        {wild + "/kind", "bush", wildEntry + R"(: field "kind": must be one of "wild", "tree", "nest")"},
        {wild + "/location", "Moon",
         wildEntry + R"(: field "location": must be one of "Farm", "Town", "Forest", "Beach")"},
        {wild + "/x", "left", wildEntry + R"(: field "x": expected a number)"},
        {wild + "/item", "Lumber", wildEntry + R"(: field "item": unknown field)"},
        {wild + "/timeGrow", -1, wildEntry + R"(: field "timeGrow": must be at least 0)"},
        {tree + "/item", "Plank", treeEntry + R"(: field "item": "Plank" names no item)"},
        {nest + "/eggIndex", 4, nestEntry + R"(: field "eggIndex": must be from 0 to 3)"},
        {"/forage/lists/0/Spring/1", "Seaweed",
         R"(forage.lists[0] "woods": field "Spring"[1]: "Seaweed" names no item)"},
        {"/forage/lists/0/Spring/1", "Lumber", R"(field "Spring"[1]: "Lumber" has no entry in forage.looks)"},
        {"/forage/looks/0/name", "Truffle", R"(forage.looks[0] "Truffle": field "name": "Truffle" names no item)"},
    };
    for (const Case& c : cases) {
        Json file = RealFile();
        // Indexing by pointer creates an absent key, which the unknown "item" on a wild spot
        // relies on.
        file[Json::json_pointer(c.pointer)] = c.value;
        // A substring match lets a case leave out the entry prefix. An empty result from a
        // successful load contains no message, so it fails here.
        EXPECT_NE(LoadError(file).find(c.message), std::string::npos) << c.pointer << "\n  got: " << LoadError(file);
    }
    Json missing = RealFile();
    missing["forage"]["lists"][0].erase("Winter");
    EXPECT_NE(LoadError(missing).find(R"(forage.lists[0] "woods": field "Winter": missing)"), std::string::npos)
        << LoadError(missing);
}

}  // namespace
