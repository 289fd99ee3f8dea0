/*
 * Turns the content text into one Content by parsing it and handing each section of the root to
 * its reader. The catalogue is filled first, in place, since fishing and forage keep pointers to
 * its records and other readers take it to check names.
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
    content.shops = ReadShops(file.Child("shops"), content.catalogue);
    content.livestock = ReadLivestockTuning(file.Child("livestock"));
    content.cave = ReadCave(file.Child("cave"), fileName, content.catalogue);
    content.fishing = ReadFishing(file.Child("fishing"), content.catalogue);
    content.ads = ReadAds(file.Child("ads"), content.catalogue);
    content.forage = ReadForage(file.Child("forage"), fileName, sprites, content.catalogue);
    // Comes last, when the sections have been taken, so a leftover root field is refused.
    file.Done();
    return content;
}

}  // namespace furrow
