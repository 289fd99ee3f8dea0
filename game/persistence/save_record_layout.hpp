#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "game/items/mirror_entry.hpp"
#include "game/persistence/save_data.hpp"
#include "nrbf/class_layout.hpp"

namespace furrow {

class GameManager;

// What a save and a load do with a member beyond copying its live value out and back.
enum class SaveRule : std::uint8_t {
    Copy,
    WrittenOnly,       // written from its live value, never read back: nothing reads it
    ZeroIsUnrecorded,  // files written before it was recorded hold 0; loading keeps the live value then
    MinuteOnTheDial,   // 0 to 50 in steps of ten: a minute off the steps never reaches the next hour
    HourOnTheDial,     // 0 to 23: values near the 32-bit limit would overflow the clock's step
    FiniteLight,       // a NaN starts the day over, an infinity is the end (or start) of the light
    WaterInHand,       // saved from the can in hand when one is held: what the frame tick copies next
    BagItemSlots,      // saves as many entries as the bag has item slots
};

// Where a member's value lives in the running game: a reach from the hub to it, null
// when the component that holds it is missing. One reach serves saving and loading.
template <class T>
using LiveReach = T* (*)(const GameManager&);

template <class T>
struct LiveValueOf {
    LiveReach<T> reach;
    bool onHub;    // a field of GameManager itself, not of one of its components
    bool newGame;  // a hub field that a new game sets from its content
};

// The kind of value a record member holds. A member that older files lack is a
// std::optional of its kind, empty when the file has none; a string is optional
// already, and an optional string member is absent when it holds no string.
template <class T>
struct SavedKindOf {
    using type = T;
};
template <class T>
requires(!std::is_same_v<T, std::string>) struct SavedKindOf<std::optional<T>> {
    using type = T;
};
template <class T>
using SavedKind = typename SavedKindOf<T>::type;

template <class T>
inline constexpr bool kHeldOptionally = !std::is_same_v<SavedKind<T>, T>;

// Whether a member's field holds a value; only an optional member's can lack one.
template <class T>
bool HoldsValue(const T& field) {
    if constexpr (kHeldOptionally<T> || std::is_same_v<T, std::optional<std::string>>) return field.has_value();
    else return true;
}
// The value of a field that holds one, as its kind.
template <class T>
const SavedKind<T>& ValueOf(const T& field) {
    if constexpr (kHeldOptionally<T>) return *field;
    else return field;
}
// The value of a field, to be written into: an optional member's is made (empty) first.
template <class T>
SavedKind<T>& ValueToFill(T& field) {
    if constexpr (kHeldOptionally<T>) return field ? *field : field.emplace();
    else return field;
}

// The live kinds a record member of kind `Record` is saved from and loaded into.
template <class Record, class Live>
inline constexpr bool kLiveFits = std::is_same_v<Record, Live>;
template <>
inline constexpr bool kLiveFits<std::optional<std::string>, std::string> = true;
template <>
inline constexpr bool kLiveFits<std::vector<std::optional<std::string>>, std::vector<std::string>> = true;
template <>
inline constexpr bool kLiveFits<std::vector<std::optional<std::string>>, std::array<std::string, 9>> = true;
template <>
inline constexpr bool kLiveFits<std::vector<std::int32_t>, std::array<std::int32_t, 9>> = true;
// A member's field, of its own kind or optionally held, is saved from the same live kinds.
template <class Field, class Live>
inline constexpr bool kFieldFits = kLiveFits<SavedKind<Field>, Live>;

// One member of the save record: its name in the file, where it lives in SaveData and in
// the running game, and for arrays how many entries a save holds (also the fewest a
// readable file must hold, and the most loading puts back).
struct SaveMember {
    using Field =
        std::variant<std::optional<std::string> SaveData::*, std::int32_t SaveData::*, float SaveData::*,
                     bool SaveData::*, std::vector<bool> SaveData::*, std::vector<std::int32_t> SaveData::*,
                     std::vector<std::optional<std::string>> SaveData::*, std::optional<std::int32_t> SaveData::*,
                     std::optional<float> SaveData::*, std::optional<bool> SaveData::*,
                     std::optional<std::vector<bool>> SaveData::*, std::optional<std::vector<std::int32_t>> SaveData::*,
                     std::optional<std::vector<std::optional<std::string>>> SaveData::*>;
    using Live = std::variant<LiveReach<std::string>, LiveReach<std::int32_t>, LiveReach<float>, LiveReach<bool>,
                              LiveReach<std::vector<std::string>>, LiveReach<std::vector<std::int32_t>>,
                              LiveReach<std::vector<bool>>, LiveReach<std::array<std::string, 9>>,
                              LiveReach<std::array<std::int32_t, 9>>>;

    const char* name;
    Field field;
    Live live;
    bool onHub;
    bool newGame;
    std::size_t minEntries;
    // Added after the first files were written; older files lack it, and loading keeps the
    // live value. Its SaveData field is a std::optional of its kind (a string is one already).
    bool optional;
    SaveRule rule;
    const char* ifNull;  // what a null name in the file puts back

    template <class Record, class LiveKind>
    SaveMember(const char* name, Record SaveData::*field, LiveValueOf<LiveKind> live, std::size_t minEntries = 0,
               bool optional = false, SaveRule rule = SaveRule::Copy, const char* ifNull = kKosong)
        : name(name),
          field(field),
          live(live.reach),
          onHub(live.onHub),
          newGame(live.newGame),
          minEntries(minEntries),
          optional(optional),
          rule(rule),
          ifNull(ifNull) {
        static_assert(kFieldFits<Record, LiveKind>, "a member is saved from a live value of its own kind");
        // Every other member is written from its value, so only an optional one may lack it.
        if (kHeldOptionally<Record> && !optional)
            throw std::logic_error(std::string("save member \"") + name +
                                   "\" is a std::optional but its row is not optional");
    }

    // Loading puts the member back into the game (and the state report shows the hub's).
    bool Restored() const { return rule != SaveRule::WrittenOnly; }
    // Calls f with the field's member pointer, as std::visit does, through a chain of
    // tests the compiler turns into one inlined switch: std::visit of this many kinds
    // calls through a table, once per member on the codec's paths.
    template <class F, std::size_t Kind = 0>
    decltype(auto) VisitField(F&& f) const {
        if constexpr (Kind + 1 < std::variant_size_v<Field>) {
            if (field.index() != Kind) return VisitField<F, Kind + 1>(std::forward<F>(f));
        }
        return f(*std::get_if<Kind>(&field));
    }

    // Whether `record` has the member: every member but an optional one without a value.
    bool Present(const SaveData& record) const {
        return !optional || VisitField([&](auto at) { return HoldsValue(record.*at); });
    }
};

// The members in file order: the 52 of every save, then the optional ones (`amPM`).
std::span<const SaveMember> SaveRecordLayout();

// The class name the file's root carries.
inline constexpr const char* kSaveClassName = "SaveData";

// Which optional members a record holds: bit i for the i-th optional member in file order.
using SavePresence = std::uint32_t;
SavePresence PresenceOf(const SaveData& record);

// The root's class record as files carry it: the members of every save and the optional
// ones that `present` names. A game's own save has them all, older files and the
// runtime's none of them.
const nrbf::ClassLayout& SaveClassLayout(SavePresence present);
// Every class record a file may carry, the one with every optional member first; the
// layout at index i is that of SaveLayoutPresence(i).
std::span<const nrbf::ClassLayout* const> SaveClassLayouts();
SavePresence SaveLayoutPresence(std::size_t index);

}  // namespace furrow
