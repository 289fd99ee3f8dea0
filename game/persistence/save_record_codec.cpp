#include "game/persistence/save_record_codec.hpp"

#include <type_traits>

#include "game/persistence/save_record_layout.hpp"
#include "nrbf/nrbf.hpp"

namespace furrow {
namespace {

using OptionalString = std::optional<std::string>;

nrbf::Member ToMember(const char* name, const OptionalString& v) { return nrbf::Member::OfString(name, v); }
nrbf::Member ToMember(const char* name, std::int32_t v) { return nrbf::Member::OfInt32(name, v); }
nrbf::Member ToMember(const char* name, float v) { return nrbf::Member::OfFloat(name, v); }
nrbf::Member ToMember(const char* name, bool v) { return nrbf::Member::OfBool(name, v); }
nrbf::Member ToMember(const char* name, const std::vector<bool>& v) { return nrbf::Member::OfBoolArray(name, v); }
nrbf::Member ToMember(const char* name, const std::vector<std::int32_t>& v) { return nrbf::Member::OfInt32Array(name, v); }
nrbf::Member ToMember(const char* name, const std::vector<OptionalString>& v) { return nrbf::Member::OfStringArray(name, v); }

// Reads one member of the field's kind out of the root.
template <class T>
nrbf::Result<T> Read(const nrbf::ClassInstance& root, const char* name) {
    if constexpr (std::is_same_v<T, OptionalString>) return root.GetString(name);
    else if constexpr (std::is_same_v<T, std::int32_t>) return root.GetInt32(name);
    else if constexpr (std::is_same_v<T, float>) return root.GetFloat(name);
    else if constexpr (std::is_same_v<T, bool>) return root.GetBool(name);
    else if constexpr (std::is_same_v<T, std::vector<bool>>) return root.GetBoolArray(name);
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) return root.GetInt32Array(name);
    else return root.GetStringArray(name);
}

template <class T>
std::size_t Entries(const T& value) {
    if constexpr (requires { value.size(); } && !std::is_same_v<T, OptionalString>) return value.size();
    else return 0;
}

// Copies one member into the record; an error when it is missing, of another kind, or
// an array shorter than what loading copies.
template <class T>
std::string ReadMember(const nrbf::ClassInstance& root, const SaveMember& member, T SaveData::*field, SaveData& record) {
    if (member.optional && !root.Find(member.name)) return {};
    nrbf::Result<T> value = Read<T>(root, member.name);
    if (!value) return value.error().message;
    if (Entries(*value) < member.minEntries)
        return std::string("member \"") + member.name + "\" has " + std::to_string(Entries(*value)) +
               " entries, fewer than the " + std::to_string(member.minEntries) + " a save holds";
    record.*field = std::move(*value);
    return {};
}

}  // namespace

std::string EncodeSaveRecord(const SaveData& record) {
    nrbf::ClassInstance root{kSaveClassName, "", {}};
    for (const SaveMember& member : SaveRecordLayout()) {
        std::visit([&](auto field) {
            if constexpr (std::is_same_v<decltype(field), OptionalString SaveData::*>)
                if (member.optional && !(record.*field)) return;
            root.members.push_back(ToMember(member.name, record.*field));
        }, member.field);
    }
    // Every member is built with its own declared kind, so encoding cannot fail.
    return std::move(*nrbf::Encode(root, kSaveLibraryName));
}

SaveReadResult DecodeSaveRecord(std::string_view bytes) {
    nrbf::Result<nrbf::Value> decoded = nrbf::Decode(bytes);
    if (!decoded) return {std::nullopt, decoded.error().message};
    const nrbf::ClassInstance* root = decoded->As<nrbf::ClassInstance>();
    if (!root) return {std::nullopt, "the file holds " + decoded->Describe() + ", not a SaveData record"};
    if (root->name != kSaveClassName) return {std::nullopt, "the file holds a \"" + root->name + "\", not a SaveData record"};
    SaveData record;
    for (const SaveMember& member : SaveRecordLayout()) {
        std::string error = std::visit([&](auto field) { return ReadMember(*root, member, field, record); }, member.field);
        if (!error.empty()) return {std::nullopt, error};
    }
    return {std::move(record), {}};
}

}  // namespace furrow
