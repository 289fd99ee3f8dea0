/*
 * Reads and checks the forage section in three passes that fill one ForageValues: looks, then
 * lists, then spots. Each pass checks names against the catalogue or against what an earlier pass
 * stored, and reports a bad one on the entry and key that hold it. ForageBuilder relies on these
 * checks, as it looks up lists and looks by name without testing for a miss.
 */
#include <vector>

#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"
#include "game/scene/record_list.hpp"
#include "game/scene/sprite_book.hpp"

namespace furrow {
namespace {

// Wild plants by list and season, their pictures, and the spots.
const TextList kForageKinds{"wild", "tree", "nest"};

Item* ForageItem(ContentEntry& entry, const std::string& key, const Catalogue& catalogue) {
    const std::string name = entry.String(key);
    Item* item = catalogue.FindItem(name);
    if (!item) entry.Fail(key, Quote(name) + " names no item");
    return item;
}

// Keys the pictures by item name, which is how ForagePlants and the builder find them again.
void ReadForageLooks(ContentEntry& forage, const std::string& file, const SpriteBook& sprites,
                     const Catalogue& catalogue, ForageValues& values) {
    RecordList(forage, file, "looks").ForEach([&](ContentEntry& entry, const std::string& name) {
        if (!catalogue.FindItem(name)) entry.Fail("name", Quote(name) + " names no item");
        ForageLookValues look{entry.String("ripe"), entry.String("growing")};
        // The sprite itself is not kept: only the names are stored, and the builder asks for the
        // pictures by name.
        sprites.Get(entry, "ripe", look.ripe);
        sprites.Get(entry, "growing", look.growing);
        values.looks[name] = look;
    });
}

// A season's plants: catalogue items that each have their pictures.
std::vector<Item*> ForagePlants(ContentEntry& entry, const std::string& season, const Catalogue& catalogue,
                                const ForageValues& values) {
    // A minimum of 0 lets a season stay empty, which the builder takes as no plant there; hence
    // the empty message.
    const TextList names = NamesFrom(entry, season, 0, RulesFor(catalogue).item, "");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!values.looks.count(names[i])) entry.FailAt(season, i, Quote(names[i]) + " has no entry in forage.looks");
    return RecordsOf(names, catalogue, &Catalogue::FindItem);
}

void ReadForageLists(ContentEntry& forage, const std::string& file, const Catalogue& catalogue, ForageValues& values) {
    RecordList(forage, file, "lists").ForEach([&](ContentEntry& entry, const std::string& name) {
        auto& seasons = values.lists[name];
        // The position in kContentSeasons becomes the index the builder pairs with its own season
        // names, so both must run in the same order.
        for (std::size_t s = 0; s < kContentSeasons.size(); ++s)
            seasons[s] = ForagePlants(entry, kContentSeasons[s], catalogue, values);
    });
}

// Fills either list or item, depending on the kind. Spots are stored in file order, which the
// builder counts on to spread a list's plants over its spots.
void ReadForageSpots(ContentEntry& forage, const std::string& file, const Catalogue& catalogue, const TextList& places,
                     ForageValues& values) {
    RecordList(forage, file, "spots").ForEach([&](ContentEntry& entry, const std::string& name) {
        ForageSpotValues spot;
        spot.name = name;
        // Limited to the given places because the builder uses the place it finds by this name
        // directly.
        spot.location = entry.Word("location", places);
        spot.kind = entry.Word("kind", kForageKinds);
        spot.position = {entry.Finite("x"), entry.Finite("y")};
        if (spot.kind == "wild") {
            spot.list = entry.String("list");
            if (!values.lists.count(spot.list)) entry.Fail("list", Quote(spot.list) + " names no forage list");
        } else {
            // Trees and nests need an item of their own, which the builder dereferences; a wild
            // spot leaves it null and draws from its list.
            spot.item = ForageItem(entry, "item", catalogue);
        }
        if (spot.kind == "nest") spot.eggIndex = entry.Int("eggIndex", 0, kAnimalSlots);
        spot.timeGrow = entry.Int("timeGrow", 0);
        spot.grow = entry.Int("grow", 0);
        values.spots.push_back(spot);
    });
}

}  // namespace

ForageValues ReadForage(ContentEntry entry, const std::string& file, const SpriteBook& sprites,
                        const Catalogue& catalogue, const TextList& places) {
    ForageValues values;
    // Lists name plants that need pictures, and spots name lists: read in that order.
    ReadForageLooks(entry, file, sprites, catalogue, values);
    ReadForageLists(entry, file, catalogue, values);
    ReadForageSpots(entry, file, catalogue, places, values);
    // Comes after the three passes, which all read through this same entry.
    entry.Done();
    return values;
}

}  // namespace furrow
