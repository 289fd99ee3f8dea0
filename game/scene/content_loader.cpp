#include "game/scene/content_loader.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets.hpp"
#include "game/items/catalogue_lookup.hpp"
#include "game/shop/shop_content_controller.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// The vocabularies the game logic compares against; anything else is a typo.
const Words kItemTypes{"Crop", "Produce", "Mine", "Fishing", "Other"};
const Words kToolTypes{"Hoe", "Watering Can", "Sickle", "Hammer", "Seed", "Axe", "Milker", "Brush", "Fishing Rod"};
const Words kSeasons{"Spring", "Summer", "Autumn", "Winter"};
const Words kDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const Words kWeathers{"Sunny", "Rainy", "Snowy"};
const Words kAmPm{"AM", "PM"};
const Words kDirtStats{"Flat", "Dry", "Wet"};
const Words kFarmBlocks{"A", "B", "C", "D", "E"};
// The shelf accepts only these categories, and the house upgrade spends these two from it.
const Words kMaterials{"Lumber", "Stone"};
const Words kMaterialTypes{"Other", "Mine"};

const std::string kEmpty = "Kosong";
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Mirror list lengths the containers and the save record are built around.
constexpr std::size_t kContainerSlots = 15;
constexpr std::size_t kBagToolSlots = 6;
constexpr std::size_t kBagItemNames = 9;
constexpr std::size_t kItemSlotsPerBagLevel = 3;
constexpr std::size_t kFeedingPlaces = 3;
constexpr std::size_t kPlotsPerBlock = 9;
constexpr std::int32_t kAnimalSlots = 3;

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string Join(const Words& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + Quote(word);
    return joined;
}

bool Contains(const Words& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// One JSON object of the file with its place in it ("tools[12] \"Turnip Seeds\"",
// "newGame.bag"), so that every fault can name the file, the entry and the field.
// Fields are taken one by one; whatever is left over at Done() is an unknown field.
class Entry {
public:
    Entry(const std::string& file, std::string where, const Json& object)
        : file_(file), where_(std::move(where)), object_(object) {
        if (!object_.is_object()) throw ContentError(Prefix() + "must be a JSON object, found " + object_.type_name());
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& why) const { FailAt(Quote(key), why); }
    [[noreturn]] void FailAt(const std::string& key, std::size_t index, const std::string& why) const {
        FailAt(Quote(key) + "[" + std::to_string(index) + "]", why);
    }

    const Json& Take(const std::string& key) {
        auto found = object_.find(key);
        if (found == object_.end()) Fail(key, "missing");
        read_.insert(key);
        return *found;
    }
    bool Has(const std::string& key) const { return object_.contains(key); }
    const std::string& Where() const { return where_; }

    std::string String(const std::string& key) { return AsString(Take(key), Quote(key)); }
    std::string Word(const std::string& key, const Words& vocabulary) {
        return AsWord(Take(key), Quote(key), vocabulary);
    }
    std::int32_t Int(const std::string& key, std::int32_t min, std::int32_t max = kMaxInt) {
        return AsInt(Take(key), Quote(key), min, max);
    }
    std::int32_t OptionalInt(const std::string& key, std::int32_t min, std::int32_t fallback) {
        return Has(key) ? Int(key, min) : fallback;
    }
    bool Bool(const std::string& key) { return AsBool(Take(key), Quote(key)); }
    float Positive(const std::string& key) {
        const double number = Number(key);
        if (!(number > 0) || !std::isfinite(number)) FailAt(Quote(key), "must be above 0");
        return static_cast<float>(number);
    }
    // A place along a bar, from one end (0) to the other (1).
    float Fraction(const std::string& key) {
        const double number = Number(key);
        if (!(number >= 0 && number <= 1)) FailAt(Quote(key), "must be from 0 to 1");
        return static_cast<float>(number);
    }

    // The length a list has, for lists of any length (0 when it is not a list: reading it
    // then names the fault).
    std::size_t Length(const std::string& key) const { return IsList(key) ? object_.find(key)->size() : 0; }
    bool IsList(const std::string& key) const {
        auto found = object_.find(key);
        return found != object_.end() && found->is_array();
    }
    Words Strings(const std::string& key, std::size_t length) {
        return Each<std::string>(key, length, [&](const Json& v, const std::string& at) { return AsString(v, at); });
    }
    Words WordList(const std::string& key, std::size_t length, const Words& vocabulary) {
        return Each<std::string>(key, length,
                                 [&](const Json& v, const std::string& at) { return AsWord(v, at, vocabulary); });
    }
    std::vector<std::int32_t> Ints(const std::string& key, std::size_t length, std::int32_t min) {
        return Each<std::int32_t>(key, length,
                                  [&](const Json& v, const std::string& at) { return AsInt(v, at, min, kMaxInt); });
    }
    std::vector<bool> Bools(const std::string& key, std::size_t length) {
        return Each<bool>(key, length, [&](const Json& v, const std::string& at) { return AsBool(v, at); });
    }

    Entry Child(const std::string& key) {
        const Json& child = Take(key);
        return Entry(file_, where_.empty() ? key : where_ + "." + key, child);
    }

    void Done() const {
        for (const auto& field : object_.items()) {
            if (!read_.count(field.key())) Fail(field.key(), "unknown field");
        }
    }

private:
    double Number(const std::string& key) {
        const Json& value = Take(key);
        if (!value.is_number()) FailAt(Quote(key), "expected a number, found " + std::string(value.type_name()));
        return value.get<double>();
    }

    std::string Prefix() const { return file_ + ": " + (where_.empty() ? "" : where_ + ": "); }

    [[noreturn]] void FailAt(const std::string& label, const std::string& why) const {
        throw ContentError(Prefix() + "field " + label + ": " + why);
    }

    void Expect(bool ok, const Json& value, const std::string& label, const char* wanted) const {
        if (!ok) FailAt(label, std::string("expected ") + wanted + ", found " + value.type_name());
    }
    std::string AsString(const Json& value, const std::string& label) const {
        Expect(value.is_string(), value, label, "a string");
        return value.get<std::string>();
    }
    std::string AsWord(const Json& value, const std::string& label, const Words& vocabulary) const {
        std::string word = AsString(value, label);
        if (!Contains(vocabulary, word)) FailAt(label, "must be one of " + Join(vocabulary) + ", not " + Quote(word));
        return word;
    }
    bool AsBool(const Json& value, const std::string& label) const {
        Expect(value.is_boolean(), value, label, "true or false");
        return value.get<bool>();
    }
    std::int32_t AsInt(const Json& value, const std::string& label, std::int32_t min, std::int32_t max) const {
        Expect(value.is_number_integer(), value, label, "a whole number");
        const bool tooBig = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(kMaxInt);
        const std::int64_t number = tooBig ? std::int64_t(kMaxInt) + 1 : value.get<std::int64_t>();
        if (number < min || number > max) {
            const std::string range = max == kMaxInt ? "at least " + std::to_string(min)
                                                     : "from " + std::to_string(min) + " to " + std::to_string(max);
            FailAt(label, "must be " + range + ", not " + value.dump());
        }
        return static_cast<std::int32_t>(number);
    }

    template <class T, class Read>
    std::vector<T> Each(const std::string& key, std::size_t length, Read read) {
        const Json& list = Take(key);
        Expect(list.is_array(), list, Quote(key), "a list");
        if (list.size() != length) {
            FailAt(Quote(key), "must list " + std::to_string(length) + " entries, not " + std::to_string(list.size()));
        }
        std::vector<T> values;
        for (std::size_t i = 0; i < list.size(); ++i) {
            values.push_back(read(list[i], Quote(key) + "[" + std::to_string(i) + "]"));
        }
        return values;
    }

    const std::string& file_;
    std::string where_;
    const Json& object_;
    std::set<std::string> read_;
};

// What a stored name may refer to: a record of one list, or the empty-slot marker.
struct NameRule {
    const char* what;  // "tool", "item", "plant"
    std::function<bool(const std::string&)> exists;
};

bool Allowed(const std::string& name, const NameRule& rule, bool mayBeEmpty) {
    return name == kEmpty ? mayBeEmpty : rule.exists(name);
}

Words Names(Entry& entry, const std::string& key, std::size_t length, const NameRule& rule, bool mayBeEmpty = true) {
    Words names = entry.Strings(key, length);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!Allowed(names[i], rule, mayBeEmpty)) entry.FailAt(key, i, Quote(names[i]) + " names no " + rule.what);
    }
    return names;
}

// A list of record names of any length from `least` ("Kosong" names none); `tooShort`
// says why a shorter list cannot be played.
Words NamesFrom(Entry& entry, const std::string& key, std::size_t least, const NameRule& rule,
                const std::string& tooShort) {
    const std::size_t length = entry.Length(key);
    if (length < least && entry.IsList(key)) entry.Fail(key, tooShort);
    return Names(entry, key, length, rule, false);
}

// The records that checked names stand for, in order: `find` is Catalogue::FindItem or FindTool.
template <class Record>
std::vector<Record*> RecordsOf(const Words& names, const Catalogue& catalogue,
                               Record* (Catalogue::*find)(const std::string&) const) {
    std::vector<Record*> records;
    for (const std::string& name : names) records.push_back((catalogue.*find)(name));
    return records;
}

std::string Name(Entry& entry, const std::string& key, const NameRule& rule, bool mayBeEmpty) {
    std::string name = entry.String(key);
    if (!Allowed(name, rule, mayBeEmpty)) entry.Fail(key, Quote(name) + " names no " + rule.what);
    return name;
}

// An empty slot holds nothing: a count beside "Kosong" would come back as a phantom.
void CheckEmptySlotsHoldNothing(const Entry& entry, const std::string& countKey, const Words& names,
                                const std::vector<std::int32_t>& counts) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == kEmpty && counts[i] != 0) entry.FailAt(countKey, i, "an empty slot must count 0");
    }
}

std::string Slug(const std::string& name) {
    std::string slug = name;
    for (char& c : slug) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return slug;
}

// Finds the sprites a record is drawn with, by the art's naming. Without art loaded
// (headless tools, tests) sprites stay null and their names go unchecked.
class SpriteBook {
public:
    explicit SpriteBook(const engine::Assets* assets)
        : assets_(assets && assets->spriteCount() > 0 ? assets : nullptr) {}

    const engine::Sprite* Get(const Entry& entry, const std::string& field, const std::string& name) const {
        if (!assets_) return nullptr;
        const engine::Sprite* sprite = assets_->FindSprite(name);
        if (!sprite) entry.Fail(field, "no sprite " + Quote(name));
        return sprite;
    }

private:
    const engine::Assets* assets_;
};

// Reads the records of one list ("items", "tools", "plants"). Each entry is labelled by
// its index and, once it can be read, its name; names must be unique within the list.
class RecordList {
public:
    RecordList(Entry& root, const std::string& file, const std::string& key)
        : key_(root.Where().empty() ? key : root.Where() + "." + key), file_(file) {
        const Json& list = root.Take(key);
        if (!list.is_array()) root.Fail(key, std::string("expected a list, found ") + list.type_name());
        list_ = &list;
    }

    template <class ReadOne>
    void ForEach(ReadOne read) {
        for (std::size_t i = 0; i < list_->size(); ++i) {
            const Json& element = (*list_)[i];
            const auto name = element.is_object() ? element.find("name") : element.end();
            std::string where = key_ + "[" + std::to_string(i) + "]";
            if (element.is_object() && name != element.end() && name->is_string())
                where += " " + Quote(name->get<std::string>());
            Entry entry(file_, where, element);
            read(entry, RecordName(entry, where));
            entry.Done();
        }
    }

private:
    std::string RecordName(Entry& entry, const std::string& where) {
        std::string name = entry.String("name");
        if (name == kEmpty) entry.Fail("name", Quote(kEmpty) + " marks an empty slot and cannot name a record");
        auto [first, fresh] = seen_.emplace(name, where);
        if (!fresh) entry.Fail("name", "the name is already taken by " + first->second);
        return name;
    }

    std::string key_;
    const std::string& file_;
    const Json* list_ = nullptr;
    std::map<std::string, std::string> seen_;
};

void ReadItems(Entry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    RecordList(root, file, "items").ForEach([&](Entry& entry, const std::string& name) {
        Item item;
        item.name = name;
        item.itemType = entry.Word("itemType", kItemTypes);
        if (Contains(kMaterials, name) && !Contains(kMaterialTypes, item.itemType)) {
            entry.Fail("itemType", "must be one of " + Join(kMaterialTypes) + ", the categories the shelf keeps");
        }
        item.price = entry.Int("price", 0);
        item.Icon = sprites.Get(entry, "Icon", "item/" + Slug(name));
        catalogue.AddItem(std::move(item));
    });
}

// Growth thresholds must rise, or a stage would never show and growth could stall.
void ReadThresholds(Entry& entry, Plant& plant) {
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

void ReadPlants(Entry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    RecordList(root, file, "plants").ForEach([&](Entry& entry, const std::string& name) {
        Plant plant;
        plant.name = name;
        const std::string produce = entry.String("harvestProduce");
        plant.harvestProduce = catalogue.FindItem(produce);
        if (!plant.harvestProduce) entry.Fail("harvestProduce", Quote(produce) + " names no item");
        plant.seasonType = entry.Word("seasonType", kSeasons);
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

void ReadTools(Entry& root, const std::string& file, const SpriteBook& sprites, Catalogue& catalogue) {
    const std::vector<Plant*> plants = catalogue.plants();
    RecordList(root, file, "tools").ForEach([&](Entry& entry, const std::string& name) {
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

struct NameRules {
    NameRule tool, item, plant;
};

NameRules RulesFor(const Catalogue& catalogue) {
    return {{"tool", [&](const std::string& n) { return catalogue.FindTool(n) != nullptr; }},
            {"item", [&](const std::string& n) { return catalogue.FindItem(n) != nullptr; }},
            {"plant", [&](const std::string& n) { return FindPlant(catalogue.plants(), n) != nullptr; }}};
}

// A container's parallel name and count lists.
void ReadSlots(Entry& entry, const std::string& nameKey, const std::string& countKey, std::size_t length,
               const NameRule& rule, Words& names, std::vector<std::int32_t>& counts) {
    names = Names(entry, nameKey, length, rule);
    counts = entry.Ints(countKey, length, 0);
    CheckEmptySlotsHoldNothing(entry, countKey, names, counts);
}

void ReadStorage(Entry entry, const NameRules& rules, NewGameValues& game) {
    ReadSlots(entry, "toolsBoxName", "toolsBoxSum", kContainerSlots, rules.tool, game.toolsBoxName, game.toolsBoxSum);
    ReadSlots(entry, "shelfName", "shelfSum", kContainerSlots, rules.item, game.shelfName, game.shelfSum);
    ReadSlots(entry, "shippingBoxName", "shippingBoxSum", kContainerSlots, rules.item, game.shippingBoxName,
              game.shippingBoxSum);
    ReadSlots(entry, "bagToolsName", "bagToolsSum", kBagToolSlots, rules.tool, game.bagToolsName, game.bagToolsSum);
    game.bagItemName = Names(entry, "bagItemName", kBagItemNames, rules.item);
    game.equipName = Name(entry, "equipName", rules.tool, true);
    game.equipSum = entry.Int("equipSum", 0);
    if (game.equipName == kEmpty && game.equipSum != 0) entry.Fail("equipSum", "an empty hand must count 0");
    entry.Done();
}

void ReadBag(Entry entry, const NameRules& rules, NewGameValues& game) {
    game.bagLevel = entry.Int("level", 1, 3);
    game.bagItemSlot = Names(entry, "itemSlot", kItemSlotsPerBagLevel * std::size_t(game.bagLevel), rules.item);
    entry.Done();
}

void ReadLivestock(Entry entry, const NameRules& rules, NewGameValues& game) {
    game.cow = entry.Int("cow", 0, kAnimalSlots);
    game.chicken = entry.Int("chicken", 0, kAnimalSlots);
    game.cowFoodStock = entry.Int("cowFoodStock", 0);
    game.chickenFoodStock = entry.Int("chickenFoodStock", 0);
    game.cowPlaceFood = entry.Bools("cowPlaceFood", kFeedingPlaces);
    game.chickenPlaceFood = entry.Bools("chickenPlaceFood", kFeedingPlaces);
    // An animal whose life counter starts at 0 would be lost as soon as the scene runs.
    game.cowLiveTime = entry.Int("cowLiveTime", 1);
    game.chickenLiveTime = entry.Int("chickenLiveTime", 1);
    game.cowProduce = Name(entry, "cowProduce", rules.item, false);
    game.chickenProduce = Name(entry, "chickenProduce", rules.item, false);
    entry.Done();
}

template <class T>
std::array<T, kPlotsPerBlock> Plots(const std::vector<T>& values) {
    std::array<T, kPlotsPerBlock> plots{};
    std::copy(values.begin(), values.end(), plots.begin());
    return plots;
}

void ReadFarm(Entry entry, const NameRules& rules, NewGameValues& game) {
    for (std::size_t block = 0; block < kFarmBlocks.size(); ++block) {
        Entry plots = entry.Child(kFarmBlocks[block]);
        FarmBlockValues& values = game.farm[block];
        values.plantName = Plots(Names(plots, "plantName", kPlotsPerBlock, rules.plant));
        values.dirtStat = Plots(plots.WordList("dirtStat", kPlotsPerBlock, kDirtStats));
        values.dayGrow = Plots(plots.Ints("dayGrow", kPlotsPerBlock, 0));
        plots.Done();
    }
    entry.Done();
}

NewGameValues ReadNewGame(Entry entry, const Catalogue& catalogue) {
    NewGameValues game;
    game.season = entry.Word("season", kSeasons);
    game.date = entry.Int("date", 1, 30);
    game.day = entry.Word("day", kDays);
    game.amPM = entry.Word("amPM", kAmPm);
    game.timeMinut = entry.Int("timeMinut", 0, 50);
    if (game.timeMinut % 10 != 0) entry.Fail("timeMinut", "must be a multiple of 10");
    game.timeHour = entry.Int("timeHour", 0, 12);
    game.weather = entry.Word("weather", kWeathers);
    game.money = entry.Int("money", 0);
    game.houseLevel = entry.Int("houseLevel", 1, 2);
    game.totalFarm = entry.Int("totalFarm", 1, 5);
    game.timeSpeed = entry.Positive("timeSpeed");
    game.saving = entry.Bool("saving");
    const NameRules rules = RulesFor(catalogue);
    ReadStorage(entry.Child("storage"), rules, game);
    ReadBag(entry.Child("bag"), rules, game);
    ReadLivestock(entry.Child("livestock"), rules, game);
    ReadFarm(entry.Child("farm"), rules, game);
    entry.Done();
    return game;
}

// ---- shops -------------------------------------------------------------------------------

// Each season offers one seed per seed row; winter offers none, as many empty rows.
Words SeasonSeeds(Entry& entry, const std::string& key, const Catalogue& catalogue) {
    const NameRule seedBag{"seed bag", [&](const std::string& n) { return FindPlant(catalogue.plants(), n) != nullptr; }};
    return Names(entry, key, ShopContentController::kWinterSeedRows, seedBag, false);
}

ShopLists ReadShops(Entry entry, const Catalogue& catalogue) {
    const NameRules rules = RulesFor(catalogue);
    ShopLists shops;
    Entry store = entry.Child("generalStore");
    shops.generalStoreItems = NamesFrom(store, "items", 1, rules.item, "must list at least one entry");
    shops.springSeeds = SeasonSeeds(store, "springSeeds", catalogue);
    shops.summerSeeds = SeasonSeeds(store, "summerSeeds", catalogue);
    shops.fallSeeds = SeasonSeeds(store, "fallSeeds", catalogue);
    store.Done();
    Entry carpenter = entry.Child("carpenter");
    shops.carpenterItems = NamesFrom(carpenter, "items", 1, rules.item, "must list at least one entry");
    shops.houseLumber = carpenter.Int("houseLumber", 0);
    shops.houseStone = carpenter.Int("houseStone", 0);
    carpenter.Done();
    entry.Done();
    return shops;
}

// ---- livestock: the barn, the coop and the care mini-game ----------------------------------

void ReadLivestockTuning(Entry entry, LivestockTuning& tuning) {
    tuning.startTimeBtwSpawns = entry.Positive("startTimeBtwSpawns");
    entry.Done();
}

// ---- the cave --------------------------------------------------------------------------

// A rock's roll of 5 means "nothing", so entries 0 to 4 are all a rock can ever hold.
constexpr std::int32_t kMiningItems = 5;

Words ReadMiningItems(Entry& cave, const Catalogue& catalogue) {
    return Names(cave, "miningItem", kMiningItems, RulesFor(catalogue).item, false);
}

// Bands run downwards without overlapping, so that every floor has one set of odds.
std::vector<CaveDepthBand> ReadDepthBands(Entry& cave, const std::string& file) {
    const Json& list = cave.Take("depthBands");
    if (!list.is_array()) cave.Fail("depthBands", std::string("expected a list, found ") + list.type_name());
    std::vector<CaveDepthBand> bands;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry entry(file, "cave.depthBands[" + std::to_string(i) + "]", list[i]);
        CaveDepthBand band;
        band.firstFloor = entry.Int("firstFloor", bands.empty() ? 1 : bands.back().lastFloor + 1);
        band.lastFloor = entry.Int("lastFloor", band.firstFloor);
        band.items = entry.Int("items", 1, kMiningItems);
        entry.Done();
        bands.push_back(band);
    }
    return bands;
}

CaveValues ReadCave(Entry entry, const std::string& file, const Catalogue& catalogue) {
    CaveValues cave;
    cave.miningItem = ReadMiningItems(entry, catalogue);
    cave.depthBands = ReadDepthBands(entry, file);
    cave.floor = entry.Int("floor", 1);
    cave.descentWait = entry.Positive("descentWait");
    entry.Done();
    return cave;
}

// ---- fishing ------------------------------------------------------------------------------

// The hook's travel runs from hookSize / 0.4 to 1 - hookSize / 0.4; past 0.2 the ends cross.
constexpr float kLargestHookSize = 0.2f;
constexpr std::size_t kFishChoices = 3;

FishingValues ReadFishing(Entry entry, const Catalogue& catalogue) {
    FishingValues fishing;
    const Words catches = NamesFrom(entry, "fishReaward", kFishChoices, RulesFor(catalogue).item, "must list at least 3 catches");
    fishing.fishReaward = RecordsOf(catches, catalogue, &Catalogue::FindItem);
    fishing.timerMultiplicator = entry.Positive("timerMultiplicator");
    fishing.smoothMotion = entry.Positive("smoothMotion");
    fishing.hookSize = entry.Positive("hookSize");
    if (fishing.hookSize > kLargestHookSize) entry.Fail("hookSize", "must be at most 0.2, or the hook has no room to move");
    fishing.hookPower = entry.Positive("hookPower");
    fishing.hookPullPower = entry.Positive("hookPullPower");
    fishing.hookGravityPower = entry.Positive("hookGravityPower");
    fishing.hookProgressDegradationPower = entry.Positive("hookProgressDegradationPower");
    fishing.fishPosition = entry.Fraction("fishPosition");
    fishing.hookPosition = entry.Fraction("hookPosition");
    entry.Done();
    return fishing;
}

// ---- advertising -------------------------------------------------------------------------------

// The reward list names tools of the catalogue; an empty one would leave nothing to offer.
std::vector<Tools*> RewardTools(Entry& entry, const Catalogue& catalogue) {
    const Words names = NamesFrom(entry, "rewardItemList", 1, RulesFor(catalogue).tool,
                                  "must be a list of at least one tool name");
    return RecordsOf(names, catalogue, &Catalogue::FindTool);
}

AdsValues ReadAds(Entry entry, const Catalogue& catalogue) {
    AdsValues ads;
    ads.androidBannerId = entry.String("androidBannerId");
    ads.androidInterstitialId = entry.String("androidInterstitialId");
    ads.androidRewardedId = entry.String("androidRewardedId");
    ads.timeIntrestitialShow = entry.Positive("timeIntrestitialShow");
    ads.retryDelay = entry.Positive("retryDelay");
    ads.rewardMoney = entry.Int("rewardMoney", 0);
    ads.rewardItemList = RewardTools(entry, catalogue);
    Entry local = entry.Child("localProvider");
    ads.loadDelay = local.Positive("loadDelay");
    ads.failToLoad = local.Bool("failToLoad");
    ads.rewardedSeconds = local.Positive("rewardedSeconds");
    ads.interstitialSeconds = local.Positive("interstitialSeconds");
    local.Done();
    entry.Done();
    return ads;
}

// ---- forage: wild plants by list and season, their pictures, and the spots ---------------------

const Words kForageLocations{"Farm", "Forest", "Beach", "Chop"};
const Words kForageKinds{"wild", "tree", "nest"};

float Coordinate(Entry& entry, const std::string& key) {
    const Json& value = entry.Take(key);
    if (!value.is_number()) entry.Fail(key, "expected a number, found " + std::string(value.type_name()));
    const double number = value.get<double>();
    if (!std::isfinite(number)) entry.Fail(key, "must be a finite number");
    return static_cast<float>(number);
}

Item* ForageItem(Entry& entry, const std::string& key, const Catalogue& catalogue) {
    const std::string name = entry.String(key);
    Item* item = catalogue.FindItem(name);
    if (!item) entry.Fail(key, Quote(name) + " names no item");
    return item;
}

void ReadForageLooks(Entry& forage, const std::string& file, const SpriteBook& sprites, const Catalogue& catalogue,
                     ForageValues& values) {
    RecordList(forage, file, "looks").ForEach([&](Entry& entry, const std::string& name) {
        if (!catalogue.FindItem(name)) entry.Fail("name", Quote(name) + " names no item");
        ForageLookValues look{entry.String("ripe"), entry.String("growing")};
        sprites.Get(entry, "ripe", look.ripe);
        sprites.Get(entry, "growing", look.growing);
        values.looks[name] = look;
    });
}

// A season's plants: catalogue items that each have their pictures.
std::vector<Item*> ForagePlants(Entry& entry, const std::string& season, const Catalogue& catalogue,
                                const ForageValues& values) {
    const Words names = NamesFrom(entry, season, 0, RulesFor(catalogue).item, "");
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!values.looks.count(names[i])) entry.FailAt(season, i, Quote(names[i]) + " has no entry in forage.looks");
    return RecordsOf(names, catalogue, &Catalogue::FindItem);
}

void ReadForageLists(Entry& forage, const std::string& file, const Catalogue& catalogue, ForageValues& values) {
    RecordList(forage, file, "lists").ForEach([&](Entry& entry, const std::string& name) {
        auto& seasons = values.lists[name];
        for (std::size_t s = 0; s < kSeasons.size(); ++s) seasons[s] = ForagePlants(entry, kSeasons[s], catalogue, values);
    });
}

void ReadForageSpots(Entry& forage, const std::string& file, const Catalogue& catalogue, ForageValues& values) {
    RecordList(forage, file, "spots").ForEach([&](Entry& entry, const std::string& name) {
        ForageSpotValues spot;
        spot.name = name;
        spot.location = entry.Word("location", kForageLocations);
        spot.kind = entry.Word("kind", kForageKinds);
        spot.position = {Coordinate(entry, "x"), Coordinate(entry, "y")};
        if (spot.kind == "wild") {
            spot.list = entry.String("list");
            if (!values.lists.count(spot.list)) entry.Fail("list", Quote(spot.list) + " names no forage list");
        } else {
            spot.item = ForageItem(entry, "item", catalogue);
        }
        if (spot.kind == "nest") spot.eggIndex = entry.Int("eggIndex", 0, kAnimalSlots);
        spot.timeGrow = entry.Int("timeGrow", 0);
        spot.grow = entry.Int("grow", 0);
        values.spots.push_back(spot);
    });
}

ForageValues ReadForage(Entry entry, const std::string& file, const SpriteBook& sprites, const Catalogue& catalogue) {
    ForageValues values;
    // Lists name plants that need pictures, and spots name lists: read in that order.
    ReadForageLooks(entry, file, sprites, catalogue, values);
    ReadForageLists(entry, file, catalogue, values);
    ReadForageSpots(entry, file, catalogue, values);
    entry.Done();
    return values;
}

// ---- the file ----------------------------------------------------------------------------------

// "line 3, column 7 (byte 41): <what the parser saw>"
std::string SyntaxFault(const std::string& text, const Json::parse_error& error) {
    const std::size_t end = std::min<std::size_t>(error.byte, text.size());
    const std::size_t lineStart = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
    const auto line = 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(end), '\n');
    const std::size_t column = lineStart == std::string::npos ? end : end - lineStart - 1;
    std::string detail = error.what();
    const std::size_t columnAt = detail.find("column ");
    const std::size_t colon = detail.find(": ", columnAt == std::string::npos ? 0 : columnAt);
    if (colon != std::string::npos) detail = detail.substr(colon + 2);
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
           std::to_string(error.byte) + "): " + detail;
}

// The parser keeps the last of two equal keys silently; a copied entry whose field was
// meant to be renamed must not lose a value without a word.
class RepeatedKeyGuard {
public:
    explicit RepeatedKeyGuard(const std::string& fileName) : fileName_(fileName) {}

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) open_.emplace_back();
        if (event == Json::parse_event_t::object_end) open_.pop_back();
        if (event == Json::parse_event_t::key && !open_.back().insert(parsed.get<std::string>()).second) {
            throw ContentError(fileName_ + ": field " + Quote(parsed.get<std::string>()) +
                               " appears twice in one object");
        }
        return true;
    }

private:
    const std::string& fileName_;
    std::vector<std::set<std::string>> open_;
};

Json Parse(const std::string& text, const std::string& fileName) {
    try {
        return Json::parse(text, RepeatedKeyGuard(fileName));
    } catch (const Json::parse_error& error) {
        throw ContentError(fileName + ": JSON syntax error at " + SyntaxFault(text, error));
    }
}

}  // namespace

Content LoadContent(const std::string& jsonText, const std::string& fileName, const engine::Assets* assets) {
    const Json root = Parse(jsonText, fileName);
    Entry file(fileName, "", root);
    const SpriteBook sprites(assets);
    Content content;
    // Plants name their produce and seed bags name their plant, so read in that order.
    ReadItems(file, fileName, sprites, content.catalogue);
    ReadPlants(file, fileName, sprites, content.catalogue);
    ReadTools(file, fileName, sprites, content.catalogue);
    content.newGame = ReadNewGame(file.Child("newGame"), content.catalogue);
    content.shops = ReadShops(file.Child("shops"), content.catalogue);
    ReadLivestockTuning(file.Child("livestock"), content.livestock);
    content.cave = ReadCave(file.Child("cave"), fileName, content.catalogue);
    content.fishing = ReadFishing(file.Child("fishing"), content.catalogue);
    content.ads = ReadAds(file.Child("ads"), content.catalogue);
    content.forage = ReadForage(file.Child("forage"), fileName, sprites, content.catalogue);
    file.Done();
    return content;
}

}  // namespace furrow
