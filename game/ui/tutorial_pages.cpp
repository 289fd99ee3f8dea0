/*
 * Turns the JSON text of the help pages into page structs, as an ordered list for the tutorial and
 * as a map keyed by place for first visits. Loading fetches the file's text and hands it to the
 * matching parser, and both parsers send each page through the same reader. A fault in the
 * structure is thrown as a ContentError, so a caller gets the whole set or nothing.
 */
#include "game/ui/tutorial_pages.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets.hpp"
#include "engine/platform/file_system.hpp"
#include "game/core/content_entry.hpp"
#include "game/core/content_json.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

// Reads one page; the entry names the file and the page for every fault. A titled page
// carries a "title" too.
TutorialPage ReadPage(const Json& element, const std::string& fileName, const std::string& where,
                      const engine::Assets* assets, bool titled = false) {
    ContentEntry entry(fileName, where, element);
    // The flag decides both the permitted fields and whether the title is read below, so the two
    // must change together.
    if (titled) entry.OnlyFields({"picture", "text", "title"});
    else entry.OnlyFields({"picture", "text"});
    TutorialPage page;
    page.picture = entry.NonEmptyString("picture");
    page.text = entry.NonEmptyString("text");
    if (titled) page.title = entry.NonEmptyString("title");
    if (assets && assets->spriteCount() > 0) {
        // The page keeps a bare pointer, valid only as long as the sprite behind it lives.
        page.sprite = assets->FindSprite(page.picture);
        if (!page.sprite) entry.Fail("picture", "no sprite named " + Quote(page.picture));
    }
    return page;
}

// The result refers into root, so the caller must keep root alive while using it. Whether "pages"
// is a list or an object is left to the caller, as the two formats differ there.
const Json& PagesOf(const Json& root, const std::string& fileName) {
    if (!root.is_object() || !root.contains("pages")) {
        throw ContentError(fileName + ": must be a JSON object with the field \"pages\"");
    }
    return root["pages"];
}

}  // namespace

std::vector<TutorialPage> ParseTutorialPages(const std::string& jsonText, const std::string& fileName,
                                             const engine::Assets* assets) {
    const Json root = ParseContentJson(jsonText, fileName);
    const Json& list = PagesOf(root, fileName);
    // The panel always shows a page, so an empty list cannot be played.
    if (!list.is_array() || list.empty()) {
        // With {"pages": {}} the message ends in "found {}", quoting the value that was there.
        throw ContentError(fileName + ": field \"pages\": must be a non-empty list, found " + list.dump());
    }
    std::vector<TutorialPage> pages;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Positions count from zero: a fault in the second page is reported at pages[1].
        pages.push_back(ReadPage(list[i], fileName, "pages[" + std::to_string(i) + "]", assets));
    }
    return pages;
}

std::map<std::string, TutorialPage> ParseFirstVisitPages(const std::string& jsonText, const std::string& fileName,
                                                         const engine::Assets* assets,
                                                         const std::vector<std::string>& places) {
    const Json root = ParseContentJson(jsonText, fileName);
    const Json& byPlace = PagesOf(root, fileName);
    if (!byPlace.is_object()) throw ContentError(fileName + ": field \"pages\": must be an object of pages by place");
    std::map<std::string, TutorialPage> pages;
    for (const auto& [place, entry] : byPlace.items()) {
        const std::string where = "pages." + place;
        // Checked before the page is read, so a misspelt place is reported as such and not as a
        // fault in its fields.
        if (!Contains(places, place)) throw ContentError(fileName + ": " + where + ": not a place with a first visit");
        pages.emplace(place, ReadPage(entry, fileName, where, assets, true));
    }
    // The loop above rejects extra places and this one rejects absent ones. An empty object gets
    // this far, and with "Town" in places it fails as "pages.Town: missing".
    for (const std::string& place : places)
        if (!pages.contains(place)) throw ContentError(fileName + ": pages." + place + ": missing");
    return pages;
}

namespace {

// Only an absent value is a fault here; empty text goes on to the parser.
std::string ReadPagesFile(engine::FileSystem& files, const std::string& fileName) {
    const std::optional<std::string> text = files.ReadAsset(fileName);
    if (!text) throw ContentError(fileName + ": cannot be read from the assets folder");
    return *text;
}

}  // namespace

std::vector<TutorialPage> LoadTutorialPages(engine::FileSystem& files, const engine::Assets* assets,
                                            const std::string& fileName) {
    return ParseTutorialPages(ReadPagesFile(files, fileName), fileName, assets);
}

std::map<std::string, TutorialPage> LoadFirstVisitPages(engine::FileSystem& files, const engine::Assets* assets,
                                                        const std::vector<std::string>& places,
                                                        const std::string& fileName) {
    return ParseFirstVisitPages(ReadPagesFile(files, fileName), fileName, assets, places);
}

}  // namespace furrow
