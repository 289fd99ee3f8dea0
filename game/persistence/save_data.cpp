#include "game/persistence/save_data.hpp"

#include <algorithm>
#include <type_traits>

#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/items/tools.hpp"
#include "game/persistence/save_record_layout.hpp"

namespace furrow {
namespace {

// How many entries of a live list the record keeps: a row's fixed count, or as many as
// the bag has item slots.
std::size_t EntriesToSave(const SaveMember& member, const GameManager& game, std::size_t available) {
    std::size_t count = available;
    if (member.rule == SaveRule::BagItemSlots) count = game.bagData ? game.bagData->itemSlot.size() : 0;
    else if (member.minEntries != 0) count = member.minEntries;
    return std::min(count, available);
}

template <class Record, class Live>
void Take(const SaveMember& member, const GameManager& game, const Live& live, Record& to) {
    if constexpr (requires { to.resize(0); }) {
        const std::size_t count = EntriesToSave(member, game, live.size());
        to.assign(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(count));
    } else if constexpr (std::is_same_v<Live, std::int32_t>) {
        to = member.rule == SaveRule::WaterInHand && game.toolEquip ? game.toolEquip->waterStock : live;
    } else {
        to = live;
    }
}

// One member from its live value; a missing component leaves the record's default.
void TakeMember(const SaveMember& member, const GameManager& game, SaveData& record) {
    std::visit(
        [&](auto field, auto reach) {
            using Record = std::remove_reference_t<decltype(record.*field)>;
            using Live = std::remove_pointer_t<decltype(reach(game))>;
            if constexpr (kFieldFits<Record, Live>) {
                if (const Live* live = reach(game)) Take(member, game, *live, ValueToFill(record.*field));
            }
        },
        member.field, member.live);
}

}  // namespace

SaveData::SaveData(const GameManager& game) {
    for (const SaveMember& member : SaveRecordLayout()) TakeMember(member, game, *this);
}

}  // namespace furrow
