#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/content_error.hpp"

namespace furrow {

using TextList = std::vector<std::string>;

inline constexpr std::int32_t kContentMaxInt = std::numeric_limits<std::int32_t>::max();

std::string Quote(const std::string& text);
bool Contains(const TextList& words, const std::string& word);
// "\"a\", \"b\", \"c\"", for naming what a field may hold.
std::string QuotedList(const TextList& words);

// One JSON object of a content file with its place in it ("tools[12] \"Turnip Seeds\"",
// "newGame.bag"), so that every fault can name the file, the entry and the field, and
// throws ContentError with that message. Fields are taken one by one; whatever is left
// over at Done() is an unknown field. `file` must outlive the entry.
class ContentEntry {
public:
    ContentEntry(const std::string& file, std::string where, const nlohmann::json& object);

    [[noreturn]] void Fail(const std::string& key, const std::string& why) const;
    [[noreturn]] void FailAt(const std::string& key, std::size_t index, const std::string& why) const;

    const nlohmann::json& Take(const std::string& key);
    bool Has(const std::string& key) const { return object_.contains(key); }
    const std::string& Where() const { return where_; }

    std::string String(const std::string& key);
    // A string with at least one character (a text shown to the player, a sprite name).
    std::string NonEmptyString(const std::string& key);
    std::string Word(const std::string& key, const TextList& vocabulary);
    std::int32_t Int(const std::string& key, std::int32_t min, std::int32_t max = kContentMaxInt);
    std::int32_t OptionalInt(const std::string& key, std::int32_t min, std::int32_t fallback);
    bool Bool(const std::string& key);
    float Positive(const std::string& key);
    // Any finite number (a position in the world).
    float Finite(const std::string& key);
    // A place along a bar, from one end (0) to the other (1).
    float Fraction(const std::string& key);

    // The length a list has, for lists of any length (0 when it is not a list: reading it
    // then names the fault).
    std::size_t Length(const std::string& key) const;
    bool IsList(const std::string& key) const;
    TextList Strings(const std::string& key, std::size_t length);
    TextList WordList(const std::string& key, std::size_t length, const TextList& vocabulary);
    std::vector<std::int32_t> Ints(const std::string& key, std::size_t length, std::int32_t min);
    std::vector<bool> Bools(const std::string& key, std::size_t length);

    ContentEntry Child(const std::string& key);

    // Refuses, before any field is read, a field outside `known` ("unknown field \"txt\"").
    void OnlyFields(std::initializer_list<const char*> known) const;
    // Refuses any field that was not taken ("field \"txt\": unknown field").
    void Done() const;

private:
    double Number(const std::string& key);
    std::string Prefix() const;
    [[noreturn]] void FailAt(const std::string& label, const std::string& why) const;
    void Expect(bool ok, const nlohmann::json& value, const std::string& label, const char* wanted) const;
    std::string AsString(const nlohmann::json& value, const std::string& label) const;
    std::string AsWord(const nlohmann::json& value, const std::string& label, const TextList& vocabulary) const;
    bool AsBool(const nlohmann::json& value, const std::string& label) const;
    std::int32_t AsInt(const nlohmann::json& value, const std::string& label, std::int32_t min, std::int32_t max) const;

    template <class T, class Read>
    std::vector<T> Each(const std::string& key, std::size_t length, Read read);

    const std::string& file_;
    std::string where_;
    const nlohmann::json& object_;
    std::set<std::string> read_;
};

}  // namespace furrow
