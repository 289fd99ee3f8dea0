#include "game/ui/tutorial_pages.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets.hpp"
#include "engine/platform/file_system.hpp"
#include "game/scene/content_loader.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

std::string Quote(const std::string& word) { return "\"" + word + "\""; }

// Reads one page; `where` names the file and the entry for every fault.
TutorialPage ReadPage(const Json& entry, const std::string& where, const engine::Assets* assets) {
    if (!entry.is_object()) throw ContentError(where + ": must be a JSON object, found " + entry.type_name());
    for (const auto& [key, value] : entry.items()) {
        if (key != "picture" && key != "text") throw ContentError(where + ": unknown field " + Quote(key));
    }
    auto text = [&](const char* field) {
        const auto found = entry.find(field);
        if (found == entry.end()) throw ContentError(where + ": field " + Quote(field) + ": missing");
        if (!found->is_string() || found->get<std::string>().empty()) {
            throw ContentError(where + ": field " + Quote(field) + ": must be a non-empty string, found " +
                               found->dump());
        }
        return found->get<std::string>();
    };
    TutorialPage page{text("picture"), text("text")};
    if (assets && assets->spriteCount() > 0) {
        page.sprite = assets->FindSprite(page.picture);
        if (!page.sprite) throw ContentError(where + ": field \"picture\": no sprite named " + Quote(page.picture));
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
        pages.push_back(ReadPage(list[i], fileName + ": pages[" + std::to_string(i) + "]", assets));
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
