#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Assets;
class FileSystem;
struct Sprite;
}  // namespace engine

namespace furrow {

// One tutorial page: a picture by sprite name and one line of text (and a title, on the
// pages that explain a place).
struct TutorialPage {
    std::string picture;
    std::string text;
    const engine::Sprite* sprite = nullptr;  // resolved when sprites are loaded
    std::string title;
};

// Every page of help the game shows: the tutorial's, and the first visits' by place.
struct GamePages {
    std::vector<TutorialPage> tutorial;
    std::map<std::string, TutorialPage> firstVisits;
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

// Parses the first-visit file: {"pages": {"Town": {"title": "...", "picture": "...",
// "text": "..."}, ...}} with exactly one page for each of `places` (the names their fades
// carry), each checked as a tutorial page is. Throws ContentError naming the file, the
// place and the field.
std::map<std::string, TutorialPage> ParseFirstVisitPages(const std::string& jsonText, const std::string& fileName,
                                                         const engine::Assets* assets,
                                                         const std::vector<std::string>& places);

std::map<std::string, TutorialPage> LoadFirstVisitPages(engine::FileSystem& files, const engine::Assets* assets,
                                                        const std::vector<std::string>& places,
                                                        const std::string& fileName = "first_visits.json");

}  // namespace furrow
