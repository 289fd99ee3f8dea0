/*
 * Holds the one table that ties each save member's name in the file to its SaveData field and to
 * its live value in the running game, and derives from it the class records that files may carry.
 * Optional members are tracked as a bit mask, one bit per optional row in table order, and there
 * is one class record for each mask. The table, the list of optional rows and the class records
 * are each built on first use, in that order of dependence, so building the table must not call
 * anything that reads the other two.
 */
#include "game/persistence/save_record_layout.hpp"

#include <type_traits>
#include <vector>

#include "game/core/day_night_cycle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/shipping_box_data.hpp"
#include "game/persistence/farm_data.hpp"
#include "game/persistence/livestock_data.hpp"
#include "game/persistence/storage_save_data.hpp"

namespace furrow {
namespace {

// A field of the hub. Saving reads through the same reach that loading writes through.
template <auto Member>
auto Hub(bool newGame = false) {
    using T = std::remove_reference_t<decltype(std::declval<GameManager&>().*Member)>;
    // The reach takes a const game yet returns a pointer that can be written through, so one
    // function pointer serves both directions. Writing through it is valid only when the game
    // object itself is not const.
    return LiveValueOf<T>{[](const GameManager& game) { return &(const_cast<GameManager&>(game).*Member); }, true,
                          newGame};
}

// A field of the hub that a new game starts from `newGame` of the content.
template <auto Member>
auto HubNewGame() {
    return Hub<Member>(true);
}

// A field of one of the hub's components, none when the hub has no such component.
template <auto Owner, auto Member>
auto In() {
    using T = std::remove_reference_t<decltype((std::declval<GameManager&>().*Owner)->*Member)>;
    return LiveValueOf<T>{[](const GameManager& game) -> T* {
                              // The component is held by pointer, so a const game still gives a
                              // writable component and no cast is needed. Callers must test the
                              // result for null before using it.
                              auto* owner = game.*Owner;
                              return owner ? &(owner->*Member) : nullptr;
                          },
                          false, false};
}

using OptionalString = std::optional<std::string>;

// How the runtime declares a field of this kind.
template <class T>
nrbf::MemberType TypeOf(const char* name) {
    using nrbf::BinaryType, nrbf::PrimitiveType;
    nrbf::MemberType type;
    type.name = name;
    // Strings and string arrays have no primitive type of their own and keep the default Null.
    const auto declare = [&](BinaryType binary, PrimitiveType primitive = PrimitiveType::Null) {
        type.binaryType = binary;
        type.primitiveType = primitive;
        return type;
    };
    // T is the kind with any optional wrapper already removed, so an optional whole number is
    // declared as a plain Int32. The last branch takes whatever is left, which among the kinds of
    // SaveMember::Field is only the vector of optional strings. A kind added there needs its own
    // branch, or it would be declared a string array.
    if constexpr (std::is_same_v<T, OptionalString>) return declare(BinaryType::String);
    else if constexpr (std::is_same_v<T, std::int32_t>) return declare(BinaryType::Primitive, PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, float>) return declare(BinaryType::Primitive, PrimitiveType::Single);
    else if constexpr (std::is_same_v<T, bool>) return declare(BinaryType::Primitive, PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, std::vector<bool>>)
        return declare(BinaryType::PrimitiveArray, PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>)
        return declare(BinaryType::PrimitiveArray, PrimitiveType::Int32);
    else return declare(BinaryType::StringArray);
}

// The optional members' places in the table, in file order.
const std::vector<std::size_t>& OptionalRows() {
    // With `amPM` as the only optional row, after 52 others, this holds the single index 52.
    static const std::vector<std::size_t> rows = [] {
        std::vector<std::size_t> at;
        const auto layout = SaveRecordLayout();
        for (std::size_t i = 0; i < layout.size(); ++i)
            if (layout[i].optional) at.push_back(i);
        return at;
    }();
    return rows;
}

// A mask with one bit set per optional member: one member gives (1 << 1) - 1 = 1, two would give
// 3. The shift needs fewer than 32 optional members, the width of SavePresence.
SavePresence EveryOptionalMember() { return (SavePresence{1} << OptionalRows().size()) - 1; }

nrbf::ClassLayout MakeClassLayout(SavePresence present) {
    std::vector<nrbf::MemberType> types;
    std::size_t optionalBit = 0;
    for (const SaveMember& member : SaveRecordLayout()) {
        // The bit position advances on every optional row, kept or skipped, and on no other row.
        // That keeps bit i on the i-th optional member, the same numbering PresenceOf uses. With
        // `present` 0 the `amPM` row is left out; with 1 it is declared.
        if (member.optional && !(present >> optionalBit++ & 1)) continue;
        types.push_back(std::visit(
            [&](auto field) {
                // Only the type of the field matters here; no SaveData object is created or read.
                return TypeOf<SavedKind<std::remove_cvref_t<decltype(std::declval<SaveData>().*field)>>>(member.name);
            },
            member.field));
    }
    return nrbf::ClassLayout(kSaveClassName, std::move(types));
}

// Every class record a file may carry, at index i the one of SaveLayoutPresence(i).
struct ClassLayouts {
    std::vector<nrbf::ClassLayout> layouts;
    // These point into `layouts`, so a copy of this struct would still point at the original's
    // elements.
    std::vector<const nrbf::ClassLayout*> pointers;
};

const ClassLayouts& AllClassLayouts() {
    static const ClassLayouts all = [] {
        ClassLayouts made;
        // One class record for each combination, so each further optional member doubles the
        // number. With one there are two: index 0 with `amPM`, index 1 without.
        const std::size_t count = std::size_t{1} << OptionalRows().size();
        for (std::size_t i = 0; i < count; ++i) made.layouts.push_back(MakeClassLayout(SaveLayoutPresence(i)));
        // Addresses are taken only after the last push_back, because a growing vector moves its
        // elements. Returning `made` keeps them valid, since a move hands over the same storage.
        for (const nrbf::ClassLayout& layout : made.layouts) made.pointers.push_back(&layout);
        return made;
    }();
    return all;
}

}  // namespace

std::span<const SaveMember> SaveRecordLayout() {
    using S = SaveData;
    using G = GameManager;
    using Storage = StorageSaveData;
    using Livestock = LivestockData;
    using Box = ShippingBoxData;
    using Farm = FarmData;
    using enum SaveRule;
    // Row order is file order. After the reach come minEntries, optional, rule and ifNull; a row
    // that stops early gets 0, false, Copy and kKosong. So a null in a dirtStat array puts back
    // "Flat", while one in a plantName array puts back kKosong. A field of another kind than its
    // live value fails to compile, and an optionally held field whose row is not marked optional
    // throws when the table is first built.
    static const SaveMember layout[] = {
        {"season", &S::season, HubNewGame<&G::season>(), 0, false, Copy, ""},
        {"date", &S::date, HubNewGame<&G::date>()},
        {"day", &S::day, HubNewGame<&G::day>(), 0, false, Copy, ""},
        {"timeMinut", &S::timeMinut, HubNewGame<&G::timeMinut>(), 0, false, MinuteOnTheDial},
        {"timeHour", &S::timeHour, HubNewGame<&G::timeHour>(), 0, false, HourOnTheDial},
        {"weather", &S::weather, HubNewGame<&G::weather>(), 0, false, Copy, ""},
        {"dayNight", &S::dayNight, In<&G::dayNightCycleController, &DayNightCycleController::time>(), 0, false,
         FiniteLight},
        {"money", &S::money, HubNewGame<&G::money>()},
        {"toolEquip", &S::toolEquip, In<&G::storageData, &Storage::equipName>()},
        {"equipSum", &S::equipSum, In<&G::storageData, &Storage::equipSum>()},
        {"waterStock", &S::waterStock, Hub<&G::waterStock>(), 0, false, WaterInHand},
        {"houseLevel", &S::houseLevel, HubNewGame<&G::houseLevel>(), 0, false, ZeroIsUnrecorded},
        {"totalFarm", &S::totalFarm, HubNewGame<&G::totalFarm>()},
        {"chickenChop", &S::chickenChop, Hub<&G::chickenChop>(), 0, false, WrittenOnly},
        {"barn", &S::barn, Hub<&G::barn>(), 0, false, WrittenOnly},
        {"tutorial", &S::tutorial, Hub<&G::tutorial>()},
        {"totalCow", &S::totalCow, In<&G::livestockData, &Livestock::cow>()},
        {"totalChicken", &S::totalChicken, In<&G::livestockData, &Livestock::chicken>()},
        {"totalCowFood", &S::totalCowFood, In<&G::livestockData, &Livestock::cowFoodStock>()},
        {"totalChickenFood", &S::totalChickenFood, In<&G::livestockData, &Livestock::chickenFoodStock>()},
        {"cowPlaceFood", &S::cowPlaceFood, In<&G::livestockData, &Livestock::cowPlaceFood>(), 3},
        {"chickenPlaceFood", &S::chickenPlaceFood, In<&G::livestockData, &Livestock::chickenPlaceFood>(), 3},
        {"bagLevel", &S::bagLevel, In<&G::bagData, &BagData::level>()},
        // Every saved item name comes back, whatever the bag's level: the bag grows to its
        // level before it fills its slots from these.
        {"bagItemSlot", &S::bagItemSlot, In<&G::storageData, &Storage::bagItemName>(), 0, false, BagItemSlots},
        {"bagToolSlot", &S::bagToolSlot, In<&G::storageData, &Storage::bagToolsName>(), 6},
        {"bagToolStock", &S::bagToolStock, In<&G::storageData, &Storage::bagToolsSum>(), 6},
        {"toolBoxSlot", &S::toolBoxSlot, In<&G::storageData, &Storage::toolsBoxName>(), 15},
        {"stockToolBoxSlot", &S::stockToolBoxSlot, In<&G::storageData, &Storage::toolsBoxSum>(), 15},
        {"shelfSlot", &S::shelfSlot, In<&G::storageData, &Storage::shelfName>(), 15},
        {"shelfSlotStock", &S::shelfSlotStock, In<&G::storageData, &Storage::shelfSum>(), 15},
        {"shippingBoxSlot", &S::shippingBoxSlot, In<&G::storageData, &Storage::shippingBoxName>(), 15},
        {"shippingBoxSlotStock", &S::shippingBoxSlotStock, In<&G::storageData, &Storage::shippingBoxSum>(), 15},
        // The box's total follows from the five sums; it adds them without wrapping.
        {"cropSum", &S::cropSum, In<&G::shippingBoxData, &Box::cropSum>()},
        {"produceSum", &S::produceSum, In<&G::shippingBoxData, &Box::produceSum>()},
        {"mineSum", &S::mineSum, In<&G::shippingBoxData, &Box::mineSum>()},
        {"fishingSum", &S::fishingSum, In<&G::shippingBoxData, &Box::fishingSum>()},
        {"otherSum", &S::otherSum, In<&G::shippingBoxData, &Box::otherSum>()},
        {"plantNameA", &S::plantNameA, In<&G::farmData, &Farm::plantNameA>(), 9},
        {"plantNameB", &S::plantNameB, In<&G::farmData, &Farm::plantNameB>(), 9},
        {"plantNameC", &S::plantNameC, In<&G::farmData, &Farm::plantNameC>(), 9},
        {"plantNameD", &S::plantNameD, In<&G::farmData, &Farm::plantNameD>(), 9},
        {"plantNameE", &S::plantNameE, In<&G::farmData, &Farm::plantNameE>(), 9},
        {"dirtStatA", &S::dirtStatA, In<&G::farmData, &Farm::dirtStatA>(), 9, false, Copy, "Flat"},
        {"dirtStatB", &S::dirtStatB, In<&G::farmData, &Farm::dirtStatB>(), 9, false, Copy, "Flat"},
        {"dirtStatC", &S::dirtStatC, In<&G::farmData, &Farm::dirtStatC>(), 9, false, Copy, "Flat"},
        {"dirtStatD", &S::dirtStatD, In<&G::farmData, &Farm::dirtStatD>(), 9, false, Copy, "Flat"},
        {"dirtStatE", &S::dirtStatE, In<&G::farmData, &Farm::dirtStatE>(), 9, false, Copy, "Flat"},
        {"dayGrowA", &S::dayGrowA, In<&G::farmData, &Farm::dayGrowA>(), 9},
        {"dayGrowB", &S::dayGrowB, In<&G::farmData, &Farm::dayGrowB>(), 9},
        {"dayGrowC", &S::dayGrowC, In<&G::farmData, &Farm::dayGrowC>(), 9},
        {"dayGrowD", &S::dayGrowD, In<&G::farmData, &Farm::dayGrowD>(), 9},
        {"dayGrowE", &S::dayGrowE, In<&G::farmData, &Farm::dayGrowE>(), 9},
        {"amPM", &S::amPM, HubNewGame<&G::amPM>(), 0, true},
    };
    // The span refers to the static array, so it stays valid, and its length follows the number of
    // rows.
    return layout;
}

SavePresence PresenceOf(const SaveData& record) {
    const auto layout = SaveRecordLayout();
    SavePresence present = 0;
    std::size_t bit = 0;
    // The bool is widened to SavePresence before the shift, so the shift is done in 32 unsigned
    // bits. A record with `amPM` gives 1, one without gives 0.
    for (const std::size_t row : OptionalRows()) present |= SavePresence{layout[row].Present(record)} << bit++;
    return present;
}

// The first layout has every optional member, so a game's own save matches at once.
SavePresence SaveLayoutPresence(std::size_t index) { return EveryOptionalMember() ^ static_cast<SavePresence>(index); }

// Exclusive-or undoes itself, so this turns a mask back into the index that SaveLayoutPresence
// made it from: with one optional member, mask 1 is index 0 and mask 0 is index 1. `present` must
// have no bits beyond the optional members, as PresenceOf ensures, because the index is not
// checked.
const nrbf::ClassLayout& SaveClassLayout(SavePresence present) {
    return AllClassLayouts().layouts[EveryOptionalMember() ^ present];
}

// The pointers stay valid and keep the same order as the indices used by SaveClassLayout, so a
// position in this span can be passed to SaveLayoutPresence.
std::span<const nrbf::ClassLayout* const> SaveClassLayouts() { return AllClassLayouts().pointers; }

}  // namespace furrow
