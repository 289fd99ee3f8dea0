#include <cctype>
#include <utility>

#include "game/items/catalogue_lookup.hpp"
#include "game/scene/content_names.hpp"
#include "game/scene/content_sections.hpp"
#include "game/scene/record_list.hpp"
#include "game/scene/sprite_book.hpp"

namespace furrow {
namespace {

// The vocabularies the game logic compares against; anything else is a typo.
const TextList kItemTypes{"Crop", "Produce", "Mine", "Fishing", "Other"};
const TextList kToolTypes{"Hoe", "Watering Can", "Sickle", "Hammer", "Seed", "Axe", "Milker", "Brush", "Fishing Rod"};
// The shelf accepts only these categories, and the house upgrade spends these two from it.
const TextList kMaterials{"Lumber", "Stone"};
const TextList kMaterialTypes{"Other", "Mine"};

std::string Slug(const std::string& name) {
    std::string slug = name;
    for (char& c : slug) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return slug;
}

void ReadItems(ContentEntry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    RecordList(root, file, "items").ForEach([&](ContentEntry& entry, const std::string& name) {
        Item item;
        item.name = name;
        item.itemType = entry.Word("itemType", kItemTypes);
        if (Contains(kMaterials, name) && !Contains(kMaterialTypes, item.itemType)) {
            entry.Fail("itemType", "must be one of " + QuotedList(kMaterialTypes) + ", the categories the shelf keeps");
        }
        item.price = entry.Int("price", 0);
        item.Icon = sprites.Get(entry, "Icon", "item/" + Slug(name));
        catalogue.AddItem(std::move(item));
    });
}

// Growth thresholds must rise, or a stage would never show and growth could stall.
void ReadThresholds(ContentEntry& entry, Plant& plant) {
    const std::pair<const char*, std::int32_t Plant::*> stages[] = {{"seedGrow", &Plant::seedGrow},
                                                                    {"spourtGrow", &Plant::spourtGrow},
                                                                    {"youthGrow", &Plant::youthGrow},
                                                                    {"youth1Grow", &Plant::youth1Grow},
                                                                    {"harvestAge", &Plant::harvestAge}};
    const char* previous = nullptr;
    std::int32_t previousDay = 0;
    for (const auto& [key, field] : stages) {
        plant.*field = entry.Int(key, 0);
        if (field == &Plant::harvestAge) break;
        if (previous && plant.*field <= previousDay) {
            entry.Fail(key, "must be above " + std::string(previous) + " (" + std::to_string(previousDay) + ")");
        }
        previous = key;
        previousDay = plant.*field;
    }
    // The ripe look comes with the harvest: a crop is picked on or after the day its last
    // look begins (youthGrow for crops that do not regrow, youth1Grow for those that do).
    if (plant.harvestAge < plant.youthGrow)
        entry.Fail("harvestAge", "must be at or above youthGrow (" + std::to_string(plant.youthGrow) + ")");
}

void ReadPlants(ContentEntry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    RecordList(root, file, "plants").ForEach([&](ContentEntry& entry, const std::string& name) {
        Plant plant;
        plant.name = name;
        const std::string produce = entry.String("harvestProduce");
        plant.harvestProduce = catalogue.FindItem(produce);
        if (!plant.harvestProduce) entry.Fail("harvestProduce", Quote(produce) + " names no item");
        plant.seasonType = entry.Word("seasonType", kContentSeasons);
        ReadThresholds(entry, plant);
        plant.reGrow = entry.Bool("reGrow");
        const std::string art = "plant/" + Slug(name) + "/";
        plant.seedImage = sprites.Get(entry, "seedImage", art + "seed");
        plant.spourtImage = sprites.Get(entry, "spourtImage", art + "sprout");
        plant.youthImage = sprites.Get(entry, "youthImage", art + "youth");
        // A crop that does not regrow keeps its youth1 look when ripe, so that look is its
        // ripe picture; one that regrows shows its ripe picture as the adult look.
        plant.youth1Image = sprites.Get(entry, "youth1Image", art + (plant.reGrow ? "youth1" : "adult"));
        plant.adultImage = sprites.Get(entry, "adultImage", art + "adult");
        plant.dryImage = sprites.Get(entry, "dryImage", art + "dry");
        catalogue.AddPlant(std::move(plant));
    });
}

void ReadTools(ContentEntry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    const std::vector<Plant*> plants = catalogue.plants();
    RecordList(root, file, "tools").ForEach([&](ContentEntry& entry, const std::string& name) {
        Tools tool;
        tool.name = name;
        tool.toolType = entry.Word("toolType", kToolTypes);
        tool.price = entry.Int("price", 0);
        tool.tools = entry.Bool("tools");
        const bool seedBag = tool.toolType == "Seed";
        if (seedBag && tool.tools) entry.Fail("tools", "a seed bag must have \"tools\": false");
        if (!seedBag && !tool.tools) entry.Fail("tools", "a durable tool must have \"tools\": true");
        if (seedBag && !FindPlant(plants, name)) entry.Fail("name", "a seed bag needs a plant of the same name");
        tool.seedStock = entry.OptionalInt("seedStock", 0, 0);
        tool.waterStock = entry.OptionalInt("waterStock", 0, 0);
        tool.Icon = sprites.Get(entry, "Icon", "tool/" + Slug(name));
        catalogue.AddTool(std::move(tool));
    });
}

}  // namespace

void ReadCatalogue(ContentEntry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    ReadItems(root, file, sprites, catalogue);
    ReadPlants(root, file, sprites, catalogue);
    ReadTools(root, file, sprites, catalogue);
}

}  // namespace furrow
