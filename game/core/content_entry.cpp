/*
 * Reads typed values out of one JSON object and turns the first fault met into a ContentError that
 * says where it is. A reader such as Int() fetches its field through Take(), which notes the key
 * in read_, and passes the value to a helper that checks it before converting. List readers go
 * through Each(), which runs the same helpers on the elements under indexed labels. Done() has to
 * come last, because it refuses the keys not noted by then.
 */
#include "game/core/content_entry.hpp"

#include <algorithm>
#include <cmath>

#include "engine/words.hpp"

namespace furrow {

using Json = nlohmann::json;

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

bool Contains(const TextList& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string QuotedList(const TextList& words) {
    TextList quoted;
    for (const std::string& word : words) quoted.push_back(Quote(word));
    return engine::Join(quoted, ", ");
}

// The object is held by reference, like the file name, so the parsed document must outlive the
// entry as well.
ContentEntry::ContentEntry(const std::string& file, std::string where, const Json& object)
    : file_(file), where_(std::move(where)), object_(object) {
    if (!object_.is_object()) throw ContentError(Prefix() + "must be a JSON object, found " + object_.type_name());
}

void ContentEntry::Fail(const std::string& key, const std::string& why) const { FailAt(Quote(key), why); }

void ContentEntry::FailAt(const std::string& key, std::size_t index, const std::string& why) const {
    FailAt(Quote(key) + "[" + std::to_string(index) + "]", why);
}

// Only this call marks a key as read. Has(), IsList() and Length() merely look, so a field that
// was probed but not taken is still refused by Done().
const Json& ContentEntry::Take(const std::string& key) {
    auto found = object_.find(key);
    if (found == object_.end()) Fail(key, "missing");
    read_.insert(key);
    return *found;
}

std::string ContentEntry::String(const std::string& key) { return AsString(Take(key), Quote(key)); }

std::string ContentEntry::NonEmptyString(const std::string& key) {
    const Json& value = Take(key);
    // The type test comes first because get<std::string>() on another type would throw the JSON
    // library's own error, without the file and field.
    if (!value.is_string() || value.get<std::string>().empty())
        FailAt(Quote(key), "must be a non-empty string, found " + value.dump());
    return value.get<std::string>();
}

std::string ContentEntry::Word(const std::string& key, const TextList& vocabulary) {
    return AsWord(Take(key), Quote(key), vocabulary);
}

std::int32_t ContentEntry::Int(const std::string& key, std::int32_t min, std::int32_t max) {
    return AsInt(Take(key), Quote(key), min, max);
}

// The fallback is returned as given, without a check against `min`. A field that is present but
// null does not count as absent: Int() refuses it.
std::int32_t ContentEntry::OptionalInt(const std::string& key, std::int32_t min, std::int32_t fallback) {
    return Has(key) ? Int(key, min) : fallback;
}

bool ContentEntry::Bool(const std::string& key) { return AsBool(Take(key), Quote(key)); }

float ContentEntry::Positive(const std::string& key) {
    const double number = Number(key);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(number > 0) || !std::isfinite(number)) FailAt(Quote(key), "must be above 0");
    return static_cast<float>(number);
}

float ContentEntry::Finite(const std::string& key) {
    const double number = Number(key);
    if (!std::isfinite(number)) FailAt(Quote(key), "must be a finite number");
    return static_cast<float>(number);
}

float ContentEntry::Fraction(const std::string& key) {
    const double number = Number(key);
    if (!(number >= 0 && number <= 1)) FailAt(Quote(key), "must be from 0 to 1");
    return static_cast<float>(number);
}

// A missing key also gives 0; the list reader called next then reports it as missing through
// Take().
std::size_t ContentEntry::Length(const std::string& key) const { return IsList(key) ? object_.find(key)->size() : 0; }

bool ContentEntry::IsList(const std::string& key) const {
    auto found = object_.find(key);
    return found != object_.end() && found->is_array();
}

TextList ContentEntry::Strings(const std::string& key, std::size_t length) {
    return Each<std::string>(key, length, [&](const Json& v, const std::string& at) { return AsString(v, at); });
}

TextList ContentEntry::WordList(const std::string& key, std::size_t length, const TextList& vocabulary) {
    return Each<std::string>(key, length,
                             [&](const Json& v, const std::string& at) { return AsWord(v, at, vocabulary); });
}

std::vector<std::int32_t> ContentEntry::Ints(const std::string& key, std::size_t length, std::int32_t min) {
    return Each<std::int32_t>(key, length,
                              [&](const Json& v, const std::string& at) { return AsInt(v, at, min, kContentMaxInt); });
}

std::vector<bool> ContentEntry::Bools(const std::string& key, std::size_t length) {
    return Each<bool>(key, length, [&](const Json& v, const std::string& at) { return AsBool(v, at); });
}

// The child starts with an empty read_, so it needs its own Done(): the parent's only sees that
// `key` itself was taken.
ContentEntry ContentEntry::Child(const std::string& key) {
    const Json& child = Take(key);
    return ContentEntry(file_, where_.empty() ? key : where_ + "." + key, child);
}

void ContentEntry::OnlyFields(std::initializer_list<const char*> known) const {
    for (const auto& field : object_.items()) {
        // field.key() is a std::string, so this compares the characters and not the pointers.
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return field.key() == k; });
        if (!isKnown) throw ContentError(Prefix() + "unknown field " + Quote(field.key()));
    }
}

void ContentEntry::Done() const {
    for (const auto& field : object_.items()) {
        if (!read_.count(field.key())) Fail(field.key(), "unknown field");
    }
}

// Whole numbers pass as well, so 3 reads as 3.0. Callers check the range on this double before
// narrowing it to float.
double ContentEntry::Number(const std::string& key) {
    const Json& value = Take(key);
    if (!value.is_number()) FailAt(Quote(key), "expected a number, found " + std::string(value.type_name()));
    return value.get<double>();
}

// An empty where_ is left out along with its colon, so the message runs from the file name
// straight to the fault.
std::string ContentEntry::Prefix() const { return file_ + ": " + (where_.empty() ? "" : where_ + ": "); }

void ContentEntry::FailAt(const std::string& label, const std::string& why) const {
    throw ContentError(Prefix() + "field " + label + ": " + why);
}

// Must run before the matching get<>(), so that a wrong type is reported with its place. It names
// the JSON type found, not the value, as in "expected a string, found number".
void ContentEntry::Expect(bool ok, const Json& value, const std::string& label, const char* wanted) const {
    if (!ok) FailAt(label, std::string("expected ") + wanted + ", found " + value.type_name());
}

std::string ContentEntry::AsString(const Json& value, const std::string& label) const {
    Expect(value.is_string(), value, label, "a string");
    return value.get<std::string>();
}

std::string ContentEntry::AsWord(const Json& value, const std::string& label, const TextList& vocabulary) const {
    std::string word = AsString(value, label);
    if (!Contains(vocabulary, word)) FailAt(label, "must be one of " + QuotedList(vocabulary) + ", not " + Quote(word));
    return word;
}

bool ContentEntry::AsBool(const Json& value, const std::string& label) const {
    Expect(value.is_boolean(), value, label, "true or false");
    return value.get<bool>();
}

std::int32_t ContentEntry::AsInt(const Json& value, const std::string& label, std::int32_t min,
                                 std::int32_t max) const {
    // A number written with a fraction part is refused even when it is whole, such as 3.0.
    Expect(value.is_number_integer(), value, label, "a whole number");
    // An unsigned value above the int64 range would wrap when read as signed: 18446744073709551615
    // would become -1 and could pass a negative `min`. Anything above kContentMaxInt is therefore
    // replaced by 2147483648, which exceeds every possible `max`.
    const bool tooBig = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(kContentMaxInt);
    const std::int64_t number = tooBig ? std::int64_t(kContentMaxInt) + 1 : value.get<std::int64_t>();
    if (number < min || number > max) {
        // The default `max` is left unsaid: `min` 1 alone gives "at least 1", while 1 with `max` 4
        // gives "from 1 to 4". dump() prints the number as the file has it, not the replacement.
        const std::string range = max == kContentMaxInt ? "at least " + std::to_string(min)
                                                        : "from " + std::to_string(min) + " to " + std::to_string(max);
        FailAt(label, "must be " + range + ", not " + value.dump());
    }
    return static_cast<std::int32_t>(number);
}

// `length` is an exact size, checked before any element is read: two entries where 3 are wanted
// fail with "must list 3 entries, not 2". `read` gets each element with a label such as "key"[1]
// and throws on a bad one, so no partial list is returned. The template is private and its callers
// are in this file, so its definition can stay out of the header.
template <class T, class Read>
std::vector<T> ContentEntry::Each(const std::string& key, std::size_t length, Read read) {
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

}  // namespace furrow
