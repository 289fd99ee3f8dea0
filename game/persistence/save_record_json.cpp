/*
 * Converts a SaveData record to one JSON object and back. Both directions walk the rows of
 * SaveRecordLayout(), and std::visit hands each row's member pointer to the ToJson or FromJson
 * overload for its kind of value, so names, order and optionality come from that table alone.
 * Reading fills the members first, then refuses unknown keys, and last asks SaveRecordUnreadable
 * about the whole record; the record is returned only once all three have passed.
 */
#include "game/persistence/save_record_json.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_layout.hpp"

namespace furrow {
namespace {

using OptionalString = std::optional<std::string>;

nlohmann::ordered_json ToJson(const OptionalString& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
nlohmann::ordered_json ToJson(const std::vector<OptionalString>& values) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // A missing string stays in the array as null, so the entries after it keep their index.
    for (const auto& v : values) array.push_back(ToJson(v));
    return array;
}
// JSON has no NaN or infinities; they are written as these words, which read back.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

nlohmann::ordered_json ToJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
    return value;
}
// Takes the kinds without an overload above: whole numbers, booleans and vectors of them, which
// the JSON library converts itself.
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    return value;
}

[[noreturn]] void Fail(const char* member, const std::string& what) {
    throw std::runtime_error(std::string("member \"") + member + "\": " + what);
}

void FromJson(const nlohmann::json& j, const char* member, OptionalString& out) {
    if (j.is_null()) out.reset();
    else if (j.is_string()) out = j.get<std::string>();
    else Fail(member, "expected a string or null");
}
void FromJson(const nlohmann::json& j, const char* member, std::int32_t& out) {
    if (!j.is_number_integer()) Fail(member, "expected a whole number");
    const auto wide = j.get<std::int64_t>();
    // The range is tested on the 64-bit value, before narrowing: 2147483648 is refused here
    // instead of wrapping to -2147483648.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        Fail(member, "does not fit in 32 bits");
    out = static_cast<std::int32_t>(wide);
}
void FromJson(const nlohmann::json& j, const char* member, float& out) {
    if (j.is_number()) {
        // A number beyond a float's range would become an infinity that nobody wrote.
        out = static_cast<float>(j.get<double>());
        if (std::isinf(out)) Fail(member, j.dump() + " is beyond the range of a float");
    } else if (j == kNaN) {
        out = std::numeric_limits<float>::quiet_NaN();
    } else if (j == kInfinity) {
        out = std::numeric_limits<float>::infinity();
    } else if (j == kMinusInfinity) {
        out = -std::numeric_limits<float>::infinity();
    } else {
        Fail(member,
             std::string("expected a number, \"") + kNaN + "\", \"" + kInfinity + "\" or \"" + kMinusInfinity + "\"");
    }
}
void FromJson(const nlohmann::json& j, const char* member, bool& out) {
    if (!j.is_boolean()) Fail(member, "expected true or false");
    out = j.get<bool>();
}
// The overloads for single entries must stay declared above this template, since the call in the
// loop finds only those. A bad entry is reported under the array's member name, without its index.
template <class T>
void FromJson(const nlohmann::json& j, const char* member, std::vector<T>& out) {
    if (!j.is_array()) Fail(member, "expected an array");
    out.clear();
    for (const auto& entry : j) {
        T value{};
        FromJson(entry, member, value);
        out.push_back(value);
    }
}
}  // namespace

nlohmann::ordered_json SaveRecordToJson(const SaveData& record) {
    nlohmann::ordered_json ordered;
    for (const SaveMember& member : SaveRecordLayout()) {
        // ValueOf dereferences an optionally held field, so an absent member has to be skipped
        // before the visit.
        if (member.Present(record))
            std::visit([&](auto field) { ordered[member.name] = ToJson(ValueOf(record.*field)); }, member.field);
    }
    return ordered;
}

SaveData SaveRecordFromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("expected one JSON object of save members");
    SaveData record;
    for (const SaveMember& member : SaveRecordLayout()) {
        if (!json.contains(member.name)) {
            if (member.optional) continue;
            Fail(member.name, "missing");
        }
        // ValueToFill first creates the value of an optionally held field, so FromJson needs
        // overloads only for the plain kinds.
        std::visit([&](auto field) { FromJson(json.at(member.name), member.name, ValueToFill(record.*field)); },
                   member.field);
    }
    // Without this pass a misspelt optional member would be dropped silently, since the loop above
    // takes its absence as normal.
    for (const auto& [key, value] : json.items()) {
        (void)value;
        bool known = false;
        for (const SaveMember& member : SaveRecordLayout()) known = known || key == member.name;
        if (!known) throw std::runtime_error("\"" + key + "\" is not a save member");
    }
    // FromJson accepts an array of any length; too few entries are caught here.
    if (std::string fault = SaveRecordUnreadable(record); !fault.empty()) throw std::runtime_error(fault);
    return record;
}

}  // namespace furrow
