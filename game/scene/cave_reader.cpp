#include <vector>

#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"

namespace furrow {
namespace {

// A rock's roll of 5 means "nothing", so entries 0 to 4 are all a rock can ever hold.
constexpr std::int32_t kMiningItems = 5;

TextList ReadMiningItems(ContentEntry& cave, const Catalogue& catalogue) {
    return Names(cave, "miningItem", kMiningItems, RulesFor(catalogue).item, false);
}

// Bands run downwards without overlapping, so that every floor has one set of odds.
std::vector<CaveDepthBand> ReadDepthBands(ContentEntry& cave, const std::string& file) {
    const nlohmann::json& list = cave.Take("depthBands");
    if (!list.is_array()) cave.Fail("depthBands", std::string("expected a list, found ") + list.type_name());
    std::vector<CaveDepthBand> bands;
    for (std::size_t i = 0; i < list.size(); ++i) {
        ContentEntry entry(file, "cave.depthBands[" + std::to_string(i) + "]", list[i]);
        CaveDepthBand band;
        band.firstFloor = entry.Int("firstFloor", bands.empty() ? 1 : bands.back().lastFloor + 1);
        band.lastFloor = entry.Int("lastFloor", band.firstFloor);
        band.items = entry.Int("items", 1, kMiningItems);
        entry.Done();
        bands.push_back(band);
    }
    return bands;
}

}  // namespace

CaveValues ReadCave(ContentEntry entry, const std::string& file, const Catalogue& catalogue) {
    CaveValues cave;
    cave.miningItem = ReadMiningItems(entry, catalogue);
    cave.depthBands = ReadDepthBands(entry, file);
    cave.floor = entry.Int("floor", 1);
    cave.descentWait = entry.Positive("descentWait");
    entry.Done();
    return cave;
}

}  // namespace furrow
