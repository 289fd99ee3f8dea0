/*
 * Exercises the SDL-backed file system on real temporary folders: assets are read from one root,
 * saves belong in a data folder that is either given or derived from the user's environment. The
 * folders are removed when each test ends.
 */
#include "engine/platform/sdl/sdl_file_system.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/sdl/headless_sdl.hpp"

namespace engine {
namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before a test
// reads them.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(SdlFileSystem, ReadsAssetsWholeThroughSdlIncludingBinaryBytes) {
    test::TempFolder assets("assets");
    std::filesystem::create_directories(assets / "sprites");
    // The length is explicit because the literal holds a zero byte: 4 + 3 + 4 = 11, where a plain
    // conversion would stop after "head".
    std::string bytes("head\0\xff\x01tail", 11);
    bytes += std::string(200000, 'x');  // longer than one read buffer
    WriteBytes(assets / "sprites/cow.txt", bytes);
    test::TempFolder data("data");
    SdlFileSystem files(assets.path(), data.path());

    EXPECT_EQ(files.ReadAsset("sprites/cow.txt"), bytes);
    EXPECT_EQ(files.ReadAsset("sprites/missing.txt"), std::nullopt);
    EXPECT_EQ(files.ReadAsset("sprites"), std::nullopt);  // a folder is no asset
    EXPECT_TRUE(files.AssetExists("sprites/cow.txt"));
    EXPECT_FALSE(files.AssetExists("sprites/missing.txt"));
}

TEST(SdlFileSystem, SavesGoToTheNamedDataFolderWhenOneIsGiven) {
    test::TempFolder root("override");
    const std::string dataDir = root / "saves";
    // The folder does not exist yet and is passed with a trailing slash, which DataFolder() must
    // not return.
    SdlFileSystem files(root.path(), dataDir + "/");
    EXPECT_EQ(files.DataFolder(), dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
}

TEST(SdlFileSystem, WithoutAnOverrideSavesGoToTheGamesPreferenceFolder) {
    test::TempFolder home("prefs");
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    SdlFileSystem files(home.path(), "");
    const std::string folder = files.DataFolder();
    if (previous) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    // rfind from position 0 can match only at the start, making this a prefix test.
    EXPECT_EQ(folder.rfind(home.path() + "/", 0), 0u) << folder;
    EXPECT_EQ(std::filesystem::path(folder).filename(), "furrow");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace engine
