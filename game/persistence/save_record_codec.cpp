#include "game/persistence/save_record_codec.hpp"

#include <stdexcept>
#include <type_traits>
#include <unordered_set>

#include "game/persistence/save_record_layout.hpp"
#include "nrbf/class_view.hpp"
#include "nrbf/document.hpp"
#include "nrbf/limits.hpp"
#include "nrbf/raw_bytes.hpp"
#include "nrbf/record_reader.hpp"
#include "nrbf/record_writer.hpp"

namespace furrow {
namespace {

using OptionalString = std::optional<std::string>;

void Write(nrbf::RecordWriter& out, const OptionalString& v) {
    out.String(v ? std::optional<std::string_view>(*v) : std::nullopt);
}
void Write(nrbf::RecordWriter& out, std::int32_t v) { out.Int32(v); }
void Write(nrbf::RecordWriter& out, float v) { out.Single(v); }
void Write(nrbf::RecordWriter& out, bool v) { out.Boolean(v); }
void Write(nrbf::RecordWriter& out, const std::vector<bool>& v) { out.BooleanArray(v); }
void Write(nrbf::RecordWriter& out, const std::vector<std::int32_t>& v) { out.Int32Array(v); }
void Write(nrbf::RecordWriter& out, const std::vector<OptionalString>& v) { out.StringArray(v); }

// The general assignment, out of line so that Assign stays small in the reading loops.
[[gnu::noinline]] void Replace(OptionalString& field, std::string_view text) {
    if (field) field->assign(text);
    else field.emplace(text);
}
// Text into a string that may hold some already. Text of the length it has (a slot's
// "Kosong" again, "Wet" for "Dry") is copied over it in place, cheaper than assigning.
[[gnu::always_inline]] inline void Assign(OptionalString& field, std::string_view text) {
    if (field && field->size() == text.size()) nrbf::CopyBytes(field->data(), text.data(), text.size());
    else Replace(field, text);
}

// Fills a field from what a reader gives: the value itself, or the view of an array.
// The field's own storage is reused, so that a record read again allocates nothing.
// Inline in the reading loops, where a call per member costs as much as a short list.
template <class T, class V>
[[gnu::always_inline]] inline void Store(T& field, const V& value) {
    if constexpr (std::is_same_v<T, std::vector<OptionalString>>) {
        field.resize(value.size());
        auto entry = field.begin();
        value.ForEach([&](std::optional<std::string_view> text) {
            if (text) Assign(*entry, *text);
            else entry->reset();
            ++entry;
        });
    } else if constexpr (std::is_same_v<T, OptionalString>) {
        if (value) Assign(field, *value);
        else field.reset();
    } else if constexpr (requires { value[0]; }) {
        field.resize(value.size());
        value.CopyTo(field);
    } else {
        field = value;
    }
}

template <class V>
std::size_t Entries(const V& value) {
    if constexpr (requires { value.size(); }) return value.size();
    else return 0;
}

std::string Named(const SaveMember& member) { return std::string("member \"") + member.name + "\""; }

std::string TooFewEntries(const SaveMember& member, std::size_t entries) {
    return Named(member) + " has " + std::to_string(entries) + " entries, fewer than the " +
           std::to_string(member.minEntries) + " a save holds";
}

// ---- The one pass over our own layout ----

// Member `at` of a stream in our layout, as the field's kind.
template <class T>
auto Read(const nrbf::RecordReader& in, std::size_t at) {
    if constexpr (std::is_same_v<T, OptionalString>) return in.String(at);
    else if constexpr (std::is_same_v<T, std::int32_t>) return in.Int32(at);
    else if constexpr (std::is_same_v<T, float>) return in.Single(at);
    else if constexpr (std::is_same_v<T, bool>) return in.Boolean(at);
    else if constexpr (std::is_same_v<T, std::vector<bool>>) return in.BooleanArray(at);
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return in.Int32Array(at);
    else return in.StringArray(at);
}

// Copies every member in file order; false when an array is shorter than what loading
// copies (the reader of any layout says so).
bool ReadInOrder(const nrbf::RecordReader& in, SavePresence present, SaveData& record) {
    std::size_t at = 0;           // the member's place in the file
    std::size_t optionalBit = 0;  // the next optional member's bit of `present`
    for (const SaveMember& member : SaveRecordLayout()) {
        const bool stored = member.VisitField([&](auto field) {
            auto& target = record.*field;
            if (member.optional && !(present >> optionalBit++ & 1)) {
                target = {};
                return true;
            }
            const auto value = Read<SavedKind<std::remove_cvref_t<decltype(target)>>>(in, at++);
            if (Entries(value) < member.minEntries) return false;
            Store(ValueToFill(target), value);
            return true;
        });
        if (!stored) return false;
    }
    return true;
}

// ---- The reader of any layout ----

// Reads member `at` of the root as the field's kind, in place: strings and arrays as
// views into the input, which Store copies once, straight into the record.
template <class T>
auto Read(const nrbf::ClassView& root, std::size_t at) {
    if constexpr (std::is_same_v<T, OptionalString>) return root.GetString(at);
    else if constexpr (std::is_same_v<T, std::int32_t>) return root.GetInt32(at);
    else if constexpr (std::is_same_v<T, float>) return root.GetFloat(at);
    else if constexpr (std::is_same_v<T, bool>) return root.GetBool(at);
    else if constexpr (std::is_same_v<T, std::vector<bool>>) return root.GetBoolArray(at);
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return root.GetInt32Array(at);
    else return root.GetStringArray(at);
}

// Copies one member into the record; an error when it is missing, of another kind, or
// an array shorter than what loading copies.
template <class T>
std::string ReadMember(const nrbf::ClassView& root, const SaveMember& member, std::size_t position, T SaveData::*field,
                       SaveData& record) {
    const nrbf::Result<std::size_t> at = root.Find(member.name, position);
    if (!at) {
        if (!member.optional) return at.error().message;
        record.*field = T{};
        return {};
    }
    auto value = Read<SavedKind<T>>(root, *at);
    if (!value) return value.error().message;
    if (Entries(*value) < member.minEntries) return TooFewEntries(member, Entries(*value));
    Store(ValueToFill(record.*field), *value);
    return {};
}

// ---- What the reader would refuse ----

// Goes through a record's values as the writer writes them, counting the objects the
// file will hold (the root, each array, each distinct string) against the reader's
// limits, the very ones DecodeSaveRecord reads under.
class ReadableCheck {
public:
    std::string Member(const SaveMember& member, const OptionalString& text) { return Text(member, text, "a string"); }
    template <class T>
    std::string Member(const SaveMember& member, const std::vector<T>& entries) {
        if (entries.size() > limits_.maxArrayLength)
            return Named(member) + ": " + std::to_string(entries.size()) + " entries, more than the " +
                   std::to_string(limits_.maxArrayLength) + " a save's reader takes";
        if (entries.size() < member.minEntries) return TooFewEntries(member, entries.size());
        std::string fault = Object(member);
        if constexpr (std::is_same_v<T, OptionalString>) {
            for (std::size_t i = 0; i < entries.size() && fault.empty(); ++i)
                fault = Text(member, entries[i], "entry " + std::to_string(i));
        }
        return fault;
    }
    template <class T>
    std::string Member(const SaveMember&, const T&) {
        return {};  // a number or a flag, which any value of its kind is
    }

private:
    std::string Text(const SaveMember& member, const OptionalString& text, const std::string& what) {
        if (!text) return {};
        if (text->size() > limits_.maxStringBytes)
            return Named(member) + ": " + what + " of " + std::to_string(text->size()) + " bytes, more than the " +
                   std::to_string(limits_.maxStringBytes) + " a save's reader takes";
        return strings_.insert(*text).second ? Object(member) : std::string();
    }
    std::string Object(const SaveMember& member) {
        if (++objects_ <= limits_.maxObjects) return {};
        return Named(member) + " brings the save to more than the " + std::to_string(limits_.maxObjects) +
               " objects (strings and lists) a save's reader takes";
    }

    const nrbf::Limits limits_{};
    std::unordered_set<std::string_view> strings_;  // written once each, referred to after
    std::size_t objects_ = 1;                       // the root
};

}  // namespace

std::string SaveRecordUnreadable(const SaveData& record) {
    ReadableCheck check;
    for (const SaveMember& member : SaveRecordLayout()) {
        if (!member.Present(record)) continue;
        std::string fault =
            std::visit([&](auto field) { return check.Member(member, ValueOf(record.*field)); }, member.field);
        if (!fault.empty()) return fault;
    }
    return {};
}

std::string EncodeSaveRecord(const SaveData& record) {
    const auto& layout = SaveRecordLayout();
    // A save is about 3 KB; the writer's in-place room of 4 KB takes it.
    nrbf::RecordWriter out(SaveClassLayout(PresenceOf(record)), kSaveLibraryName, 4096);
    for (const SaveMember& member : layout) {
        if (member.Present(record)) member.VisitField([&](auto field) { Write(out, ValueOf(record.*field)); });
    }
    nrbf::Result<std::string> bytes = out.Finish();
    // Every member is written as its declared kind, so only text that is not UTF-8 fails.
    if (!bytes) throw std::invalid_argument("the save record cannot be written: " + bytes.error().message);
    return std::move(*bytes);
}

bool DecodeSaveRecordInOnePass(std::string_view bytes, SaveData& into) {
    const nrbf::RecordReader in(bytes, SaveClassLayouts());
    return in.read() && ReadInOrder(in, SaveLayoutPresence(in.LayoutIndex()), into);
}

std::string DecodeSaveRecordAnyLayout(std::string_view bytes, SaveData& into) {
    const nrbf::Document document(bytes);
    if (const nrbf::Error* error = document.error()) return error->message;
    const nrbf::Document::Record& top = document.record(document.RootIndex());
    if (top.kind != nrbf::Document::Kind::Class)
        return "the file holds " + document.Describe(top) + ", not a SaveData record";
    const nrbf::ClassView root(document, document.RootIndex());
    if (root.Name() != kSaveClassName)
        return "the file holds a \"" + std::string(root.Name()) + "\", not a SaveData record";
    const auto& layout = SaveRecordLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        std::string error =
            std::visit([&](auto field) { return ReadMember(root, layout[i], i, field, into); }, layout[i].field);
        if (!error.empty()) return error;
    }
    return {};
}

std::string DecodeSaveRecord(std::string_view bytes, SaveData& into) {
    if (DecodeSaveRecordInOnePass(bytes, into)) return {};
    return DecodeSaveRecordAnyLayout(bytes, into);
}

SaveReadResult DecodeSaveRecord(std::string_view bytes) {
    SaveReadResult read{SaveData(), {}};
    read.error = DecodeSaveRecord(bytes, *read.record);
    if (!read.error.empty()) read.record.reset();
    return read;
}

}  // namespace furrow
