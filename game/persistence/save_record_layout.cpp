#include "game/persistence/save_record_layout.hpp"

#include <type_traits>

namespace furrow {
namespace {

using OptionalString = std::optional<std::string>;

// How the runtime declares a field of this kind.
template <class T>
nrbf::MemberType TypeOf(const char* name) {
    using nrbf::BinaryType, nrbf::PrimitiveType;
    nrbf::MemberType type;
    type.name = name;
    const auto declare = [&](BinaryType binary, PrimitiveType primitive = PrimitiveType::Null) {
        type.binaryType = binary;
        type.primitiveType = primitive;
        return type;
    };
    if constexpr (std::is_same_v<T, OptionalString>) return declare(BinaryType::String);
    else if constexpr (std::is_same_v<T, std::int32_t>) return declare(BinaryType::Primitive, PrimitiveType::Int32);
    else if constexpr (std::is_same_v<T, float>) return declare(BinaryType::Primitive, PrimitiveType::Single);
    else if constexpr (std::is_same_v<T, bool>) return declare(BinaryType::Primitive, PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, std::vector<bool>>) return declare(BinaryType::PrimitiveArray, PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return declare(BinaryType::PrimitiveArray, PrimitiveType::Int32);
    else return declare(BinaryType::StringArray);
}

nrbf::ClassLayout MakeClassLayout(bool withOptional) {
    std::vector<nrbf::MemberType> types;
    for (const SaveMember& member : SaveRecordLayout()) {
        if (member.optional && !withOptional) continue;
        types.push_back(std::visit([&](auto field) {
            return TypeOf<std::remove_cvref_t<decltype(std::declval<SaveData>().*field)>>(member.name);
        }, member.field));
    }
    return nrbf::ClassLayout(kSaveClassName, std::move(types));
}

}  // namespace

const std::array<SaveMember, 53>& SaveRecordLayout() {
    using S = SaveData;
    static const std::array<SaveMember, 53> layout{{
        {"season", &S::season},
        {"date", &S::date},
        {"day", &S::day},
        {"timeMinut", &S::timeMinut},
        {"timeHour", &S::timeHour},
        {"weather", &S::weather},
        {"dayNight", &S::dayNight},
        {"money", &S::money},
        {"toolEquip", &S::toolEquip},
        {"equipSum", &S::equipSum},
        {"waterStock", &S::waterStock},
        {"houseLevel", &S::houseLevel},
        {"totalFarm", &S::totalFarm},
        {"chickenChop", &S::chickenChop},
        {"barn", &S::barn},
        {"tutorial", &S::tutorial},
        {"totalCow", &S::totalCow},
        {"totalChicken", &S::totalChicken},
        {"totalCowFood", &S::totalCowFood},
        {"totalChickenFood", &S::totalChickenFood},
        {"cowPlaceFood", &S::cowPlaceFood, 3},
        {"chickenPlaceFood", &S::chickenPlaceFood, 3},
        {"bagLevel", &S::bagLevel},
        {"bagItemSlot", &S::bagItemSlot},
        {"bagToolSlot", &S::bagToolSlot, 6},
        {"bagToolStock", &S::bagToolStock, 6},
        {"toolBoxSlot", &S::toolBoxSlot, 15},
        {"stockToolBoxSlot", &S::stockToolBoxSlot, 15},
        {"shelfSlot", &S::shelfSlot, 15},
        {"shelfSlotStock", &S::shelfSlotStock, 15},
        {"shippingBoxSlot", &S::shippingBoxSlot, 15},
        {"shippingBoxSlotStock", &S::shippingBoxSlotStock, 15},
        {"cropSum", &S::cropSum},
        {"produceSum", &S::produceSum},
        {"mineSum", &S::mineSum},
        {"fishingSum", &S::fishingSum},
        {"otherSum", &S::otherSum},
        {"plantNameA", &S::plantNameA, 9},
        {"plantNameB", &S::plantNameB, 9},
        {"plantNameC", &S::plantNameC, 9},
        {"plantNameD", &S::plantNameD, 9},
        {"plantNameE", &S::plantNameE, 9},
        {"dirtStatA", &S::dirtStatA, 9},
        {"dirtStatB", &S::dirtStatB, 9},
        {"dirtStatC", &S::dirtStatC, 9},
        {"dirtStatD", &S::dirtStatD, 9},
        {"dirtStatE", &S::dirtStatE, 9},
        {"dayGrowA", &S::dayGrowA, 9},
        {"dayGrowB", &S::dayGrowB, 9},
        {"dayGrowC", &S::dayGrowC, 9},
        {"dayGrowD", &S::dayGrowD, 9},
        {"dayGrowE", &S::dayGrowE, 9},
        {"amPM", &S::amPM, 0, true},
    }};
    return layout;
}

const nrbf::ClassLayout& SaveClassLayout(bool withMarker) {
    static const nrbf::ClassLayout marked = MakeClassLayout(true);
    static const nrbf::ClassLayout unmarked = MakeClassLayout(false);
    return withMarker ? marked : unmarked;
}

}  // namespace furrow
