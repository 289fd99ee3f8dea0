#include "game/ui/tutorial_pages.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets.hpp"
#include "engine/platform/file_system.hpp"
#include "game/core/content_entry.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

// Reads one page; the entry names the file and the page for every fault.
TutorialPage ReadPage(const Json& element, const std::string& fileName, std::size_t index,
                      const engine::Assets* assets) {
    ContentEntry entry(fileName, "pages[" + std::to_string(index) + "]", element);
    entry.OnlyFields({"picture", "text"});
    TutorialPage page;
    page.picture = entry.NonEmptyString("picture");
    page.text = entry.NonEmptyString("text");
    if (assets && assets->spriteCount() > 0) {
        page.sprite = assets->FindSprite(page.picture);
        if (!page.sprite) entry.Fail("picture", "no sprite named " + Quote(page.picture));
    }
    return page;
}

}  // namespace

std::vector<TutorialPage> ParseTutorialPages(const std::string& jsonText, const std::string& fileName,
                                             const engine::Assets* assets) {
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& error) {
        throw ContentError(fileName + ": JSON syntax error: " + error.what());
    }
    if (!root.is_object() || !root.contains("pages")) {
        throw ContentError(fileName + ": must be a JSON object with the field \"pages\"");
    }
    const Json& list = root["pages"];
    // The panel always shows a page, so an empty list cannot be played.
    if (!list.is_array() || list.empty()) {
        throw ContentError(fileName + ": field \"pages\": must be a non-empty list, found " + list.dump());
    }
    std::vector<TutorialPage> pages;
    for (std::size_t i = 0; i < list.size(); ++i) {
        pages.push_back(ReadPage(list[i], fileName, i, assets));
    }
    return pages;
}

std::vector<TutorialPage> LoadTutorialPages(engine::FileSystem& files, const engine::Assets* assets,
                                            const std::string& fileName) {
    const std::optional<std::string> text = files.ReadAsset(fileName);
    if (!text) throw ContentError(fileName + ": cannot be read from the assets folder");
    return ParseTutorialPages(*text, fileName, assets);
}

}  // namespace furrow
