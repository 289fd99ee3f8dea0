#include "game/persistence/save_record_codec.hpp"

#include <array>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "game/persistence/save_record_layout.hpp"
#include "nrbf/class_view.hpp"
#include "nrbf/document.hpp"
#include "nrbf/record_writer.hpp"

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

void Write(nrbf::RecordWriter& out, const OptionalString& v) { out.String(v ? std::optional<std::string_view>(*v) : std::nullopt); }
void Write(nrbf::RecordWriter& out, std::int32_t v) { out.Int32(v); }
void Write(nrbf::RecordWriter& out, float v) { out.Single(v); }
void Write(nrbf::RecordWriter& out, bool v) { out.Boolean(v); }
void Write(nrbf::RecordWriter& out, const std::vector<bool>& v) { out.BooleanArray(v); }
void Write(nrbf::RecordWriter& out, const std::vector<std::int32_t>& v) { out.Int32Array(v); }
void Write(nrbf::RecordWriter& out, const std::vector<OptionalString>& v) { out.StringArray(v); }

// An optional member is left out of the file when the record has no value for it.
bool Present(const SaveMember& member, const SaveData& record) {
    const auto* text = std::get_if<OptionalString SaveData::*>(&member.field);
    return !(member.optional && text && !(record.**text));
}

// Reads member `at` of the root as the field's kind, in place: strings and arrays as
// views into the input, which Store copies once, straight into the record.
template <class T>
auto Read(const nrbf::ClassView& root, std::size_t at) {
    if constexpr (std::is_same_v<T, OptionalString>) {
        return root.GetString(at);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return root.GetInt32(at);
    } else if constexpr (std::is_same_v<T, float>) {
        return root.GetFloat(at);
    } else if constexpr (std::is_same_v<T, bool>) {
        return root.GetBool(at);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        return root.GetBoolArray(at);
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
        return root.GetInt32Array(at);
    } else {
        return root.GetStringArray(at);
    }
}

// Fills a field from what Read gives: the value itself, or the view of an array.
template <class T, class V>
void Store(T& field, const V& value) {
    if constexpr (std::is_same_v<T, std::vector<OptionalString>>) {
        field.reserve(value.size());
        value.ForEach([&](std::optional<std::string_view> entry) {
            if (entry) field.emplace_back(std::in_place, *entry);
            else field.emplace_back();
        });
    } else if constexpr (std::is_same_v<T, OptionalString>) {
        if (value) field.emplace(*value);
    } else if constexpr (requires { value[0]; }) {
        field.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) field[i] = value[i];
    } else {
        field = value;
    }
}

template <class V>
std::size_t Entries(const V& value) {
    if constexpr (requires { value.size(); }) return value.size();
    else return 0;
}

// Copies one member into the record; an error when it is missing, of another kind, or
// an array shorter than what loading copies.
template <class T>
std::string ReadMember(const nrbf::ClassView& root, const SaveMember& member, std::size_t position,
                       T SaveData::*field, SaveData& record) {
    const nrbf::Result<std::size_t> at = root.Find(member.name, position);
    if (!at) return member.optional ? std::string() : at.error().message;
    auto value = Read<T>(root, *at);
    if (!value) return value.error().message;
    if (Entries(*value) < member.minEntries)
        return std::string("member \"") + member.name + "\" has " + std::to_string(Entries(*value)) +
               " entries, fewer than the " + std::to_string(member.minEntries) + " a save holds";
    Store(record.*field, *value);
    return {};
}

}  // namespace

std::string EncodeSaveRecord(const SaveData& record) {
    const auto& layout = SaveRecordLayout();
    std::array<nrbf::MemberType, std::tuple_size_v<std::remove_cvref_t<decltype(layout)>>> types;
    std::size_t count = 0;
    for (const SaveMember& member : layout) {
        if (!Present(member, record)) continue;
        types[count++] = std::visit([&](auto field) {
            return TypeOf<std::remove_cvref_t<decltype(record.*field)>>(member.name);
        }, member.field);
    }
    // A save is about 3 KB; one buffer of that size takes it without growing.
    nrbf::RecordWriter out(kSaveClassName, kSaveLibraryName, std::span(types.data(), count), 4096);
    for (const SaveMember& member : layout) {
        if (Present(member, record)) std::visit([&](auto field) { Write(out, record.*field); }, member.field);
    }
    nrbf::Result<std::string> bytes = out.Finish();
    // Every member is written as its declared kind, so only text that is not UTF-8 fails.
    if (!bytes) throw std::invalid_argument("the save record cannot be written: " + bytes.error().message);
    return std::move(*bytes);
}

SaveReadResult DecodeSaveRecord(std::string_view bytes) {
    const nrbf::Document document(bytes);
    if (const nrbf::Error* error = document.error()) return {std::nullopt, error->message};
    const nrbf::Document::Record& top = document.record(document.RootIndex());
    if (top.kind != nrbf::Document::Kind::Class)
        return {std::nullopt, "the file holds " + document.Describe(top) + ", not a SaveData record"};
    const nrbf::ClassView root(document, document.RootIndex());
    if (root.Name() != kSaveClassName)
        return {std::nullopt, "the file holds a \"" + std::string(root.Name()) + "\", not a SaveData record"};
    SaveReadResult read{SaveData(), {}};
    const auto& layout = SaveRecordLayout();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        std::string error = std::visit([&](auto field) { return ReadMember(root, layout[i], i, field, *read.record); },
                                       layout[i].field);
        if (!error.empty()) return {std::nullopt, std::move(error)};
    }
    return read;
}

}  // namespace furrow
