/*
 * Turns the text of the content file into one Content, passing each section to its own reader and
 * gathering the results. The catalogue is filled first, because many later readers look names up
 * in it, and places come before the sections that name them. The two name helpers derive their
 * lists from places on each call, so they are empty until places is filled.
 */
#include "game/scene/content_loader.hpp"

#include "game/core/content_entry.hpp"
#include "game/core/content_json.hpp"
#include "game/scene/content_sections.hpp"
#include "game/scene/sprite_book.hpp"

namespace furrow {

Content LoadContent(const std::string& jsonText, const std::string& fileName, const engine::Assets* assets) {
    const nlohmann::json root = ParseContentJson(jsonText, fileName);
    ContentEntry file(fileName, "", root);
    const SpriteBook sprites(assets);
    Content content;
    ReadCatalogue(file, fileName, sprites, content.catalogue);
    content.newGame = ReadNewGame(file.Child("newGame"), content.catalogue);
    content.places = ReadPlaces(file, fileName);
    content.shops = ReadShops(file, fileName, content.catalogue, content.PlaceNames());
    content.livestock = ReadLivestockTuning(file.Child("livestock"));
    content.cave = ReadCave(file.Child("cave"), fileName, content.catalogue);
    content.fishing = ReadFishing(file.Child("fishing"), content.catalogue);
    content.ads = ReadAds(file.Child("ads"), content.catalogue);
    content.forage = ReadForage(file.Child("forage"), fileName, sprites, content.catalogue, content.PlaceNames());
    // Orders take the whole Content, so a section assigned after this line is still at its
    // defaults there.
    content.orders = ReadOrders(file.Child("orders"), content);
    content.achievements = ReadAchievements(file.Child("achievements"), fileName);
    file.Done();
    return content;
}

TextList Content::PlaceNames() const {
    TextList names;
    for (const Place& place : places) names.push_back(place.name);
    return names;
}

TextList Content::FirstVisitPlaces() const {
    TextList names;
    for (const Place& place : places)
        if (place.firstVisit) names.push_back(place.name);
    return names;
}

}  // namespace furrow
