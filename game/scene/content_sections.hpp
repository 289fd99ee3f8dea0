#pragma once

#include <string>
#include <vector>

#include "game/core/content_entry.hpp"
#include "game/scene/content.hpp"

namespace furrow {

class SpriteBook;

// One reader per section of the content file. Each takes the section's entry, reads
// every field of it (the entry names the file and the place of any fault) and refuses
// fields it does not know. Later sections name records of the catalogue, so the
// catalogue is read first.

// "items", "plants" and "tools" of the file's root, in that order: plants name their
// produce and seed bags name their plant.
void ReadCatalogue(ContentEntry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue);
NewGameValues ReadNewGame(ContentEntry entry, const Catalogue& catalogue);
// "places" of the file's root: every location of the world.
std::vector<Place> ReadPlaces(ContentEntry& root, const std::string& file);
// "shops" of the file's root: each stands in one of `places`.
std::vector<ShopStock> ReadShops(ContentEntry& root, const std::string& file, const Catalogue& catalogue,
                                 const TextList& places);
LivestockTuning ReadLivestockTuning(ContentEntry entry);
CaveValues ReadCave(ContentEntry entry, const std::string& file, const Catalogue& catalogue);
FishingValues ReadFishing(ContentEntry entry, const Catalogue& catalogue);
AdsValues ReadAds(ContentEntry entry, const Catalogue& catalogue);
ForageValues ReadForage(ContentEntry entry, const std::string& file, const SpriteBook& sprites,
                        const Catalogue& catalogue, const TextList& places);
// "orders": how the board draws; what each season offers comes from the sections read before.
OrderValues ReadOrders(ContentEntry entry, const Content& content);
AchievementValues ReadAchievements(ContentEntry entry, const std::string& file);

}  // namespace furrow
