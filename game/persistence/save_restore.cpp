#include "game/persistence/save_restore.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "game/core/game_manager.hpp"
#include "game/items/bag_data.hpp"
#include "game/persistence/save_data.hpp"
#include "game/persistence/save_record_layout.hpp"

namespace furrow {
namespace {

// The clock's dial is 0 to 50 minutes in steps of ten and hours 0 to 23.
std::int32_t MinuteOnTheDial(std::int32_t minute) { return std::clamp(minute, 0, 50) / 10 * 10; }
std::int32_t HourOnTheDial(std::int32_t hour) { return std::clamp(hour, 0, 23); }

// The light's place in the day: a NaN starts the day over, an infinity is the end of
// the light (or its start, below zero). Finite values come back as saved.
float LightTime(float dayNight) {
    if (std::isnan(dayNight)) return 0;
    if (std::isinf(dayNight)) return dayNight > 0 ? 1.0f : 0.0f;
    return dayNight;
}

std::int32_t Count(const SaveMember& member, std::int32_t saved) {
    if (member.rule == SaveRule::MinuteOnTheDial) return MinuteOnTheDial(saved);
    if (member.rule == SaveRule::HourOnTheDial) return HourOnTheDial(saved);
    return saved;
}

// A list comes back entry by entry, as far as the file, the live list and the row's
// count reach; a null name is the row's empty value.
template <class Saved, class Live>
void PutBackList(const SaveMember& member, const std::vector<Saved>& from, Live& to) {
    std::size_t count = std::min(from.size(), to.size());
    if (member.minEntries != 0) count = std::min(count, member.minEntries);
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<Saved, std::optional<std::string>>) to[i] = from[i].value_or(member.ifNull);
        else to[i] = from[i];
    }
}

template <class Saved, class Live>
void PutBack(const SaveMember& member, const Saved& from, Live& to) {
    if constexpr (std::is_same_v<Saved, std::optional<std::string>>) {
        if (from) to = *from;
        else if (!member.optional) to = member.ifNull;
    } else if constexpr (std::is_same_v<Saved, std::int32_t>) {
        if (member.rule != SaveRule::ZeroIsUnrecorded || from != 0) to = Count(member, from);
    } else if constexpr (std::is_same_v<Saved, float>) {
        to = member.rule == SaveRule::FiniteLight ? LightTime(from) : from;
    } else if constexpr (std::is_same_v<Saved, bool>) {
        to = from;
    } else {
        PutBackList(member, from, to);
    }
}

// One member into its live value; nothing when the component that holds it is missing.
// An optional member the file lacks leaves the live value as it is.
void PutBackMember(const SaveMember& member, const SaveData& record, GameManager& game) {
    if (!member.Restored()) return;
    std::visit(
        [&](auto field, auto reach) {
            using Saved = std::remove_cvref_t<decltype(record.*field)>;
            using Live = std::remove_pointer_t<decltype(reach(game))>;
            if constexpr (kFieldFits<Saved, Live>) {
                Live* live = reach(game);
                if (!live) return;
                if constexpr (kHeldOptionally<Saved>) {
                    if (record.*field) PutBack(member, *(record.*field), *live);
                } else {
                    PutBack(member, record.*field, *live);
                }
            }
        },
        member.field, member.live);
}

}  // namespace

void RestoreSave(const SaveData& record, GameManager& game) {
    for (const SaveMember& member : SaveRecordLayout()) PutBackMember(member, record, game);
    // At its level's size now, the HUD refresh that ends loading finds nothing to grow.
    if (game.bagData) game.bagData->GrowToLevel();
}

void StartNewGame(const SaveData& start, GameManager& game) {
    for (const SaveMember& member : SaveRecordLayout())
        if (member.newGame) PutBackMember(member, start, game);
}

}  // namespace furrow
