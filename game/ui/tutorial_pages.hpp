#pragma once

#include <string>
#include <vector>

namespace engine {
class Assets;
class FileSystem;
struct Sprite;
}  // namespace engine

namespace furrow {

// One tutorial page: a picture by sprite name and one line of text.
struct TutorialPage {
    std::string picture;
    std::string text;
    const engine::Sprite* sprite = nullptr;  // resolved when sprites are loaded
};

// Parses the pages file: {"pages": [{"picture": "...", "text": "..."}, ...]}. Throws
// ContentError naming the file, the entry and the field on the first fault. Pictures are
// resolved through `assets`; with no assets, or none loaded, they stay unresolved and
// unchecked (headless tools run without art).
std::vector<TutorialPage> ParseTutorialPages(const std::string& jsonText, const std::string& fileName,
                                             const engine::Assets* assets);

// Reads `fileName` from the assets folder through the file layer and parses it.
std::vector<TutorialPage> LoadTutorialPages(engine::FileSystem& files, const engine::Assets* assets,
                                            const std::string& fileName = "tutorial.json");

}  // namespace furrow
