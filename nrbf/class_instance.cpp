/*
 * Looks up members of a class record by name and copies their values out as the type the caller
 * asks for. The getters go through Find and then ask the value for exactly that type, with no
 * conversion between types. A missing member and a member holding something else give two
 * different errors, so a caller can tell them apart by the message.
 */
#include "nrbf/class_instance.hpp"

#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

Error NotFound(std::string_view memberName) { return Error{0, "member " + Quoted(memberName) + " is missing"}; }

// Null is worded apart because it takes no article: `member "date" is null, not an Int32`.
Error Mismatch(const Member& member, std::string_view wanted) {
    const std::string what = member.value.IsNull() ? "null" : WithArticle(member.value.Describe());
    return Error{0, "member " + Quoted(member.name) + " is " + what + ", not " + std::string(wanted)};
}

// The member's value as a T, copied out, or an error naming what it is instead.
template <class T>
Result<T> Scalar(const ClassInstance& c, std::string_view memberName, std::string_view wanted) {
    const Member* m = c.Find(memberName);
    if (!m) return NotFound(memberName);
    if (const T* v = m->value.As<T>()) return *v;
    return Mismatch(*m, wanted);
}

// Two matches are needed: the value is a primitive array, and its elements are of type T. If
// either fails, the same error describes what the member really holds.
template <class T>
Result<std::vector<T>> Array(const ClassInstance& c, std::string_view memberName, std::string_view wanted) {
    const Member* m = c.Find(memberName);
    if (!m) return NotFound(memberName);
    if (const PrimitiveArray* a = m->value.As<PrimitiveArray>()) {
        if (const std::vector<T>* v = a->As<T>()) return *v;
    }
    return Mismatch(*m, wanted);
}

}  // namespace

// The pointer leads into the members vector, so adding or removing members can invalidate it.
const Member* ClassInstance::Find(std::string_view memberName) const {
    for (const Member& m : members) {
        if (m.name == memberName) return &m;
    }
    return nullptr;
}

Result<std::int32_t> ClassInstance::GetInt32(std::string_view memberName) const {
    return Scalar<std::int32_t>(*this, memberName, "an Int32");
}

Result<float> ClassInstance::GetFloat(std::string_view memberName) const {
    return Scalar<float>(*this, memberName, "a Single");
}

Result<bool> ClassInstance::GetBool(std::string_view memberName) const {
    return Scalar<bool>(*this, memberName, "a Boolean");
}

// Null counts as success here and has to be tested before the type, or it would end up as a
// mismatch.
Result<std::optional<std::string>> ClassInstance::GetString(std::string_view memberName) const {
    const Member* m = Find(memberName);
    if (!m) return NotFound(memberName);
    if (m->value.IsNull()) return std::optional<std::string>();
    if (const std::string* s = m->value.As<std::string>()) return std::optional<std::string>(*s);
    return Mismatch(*m, "a String");
}

Result<std::vector<std::int32_t>> ClassInstance::GetInt32Array(std::string_view memberName) const {
    return Array<std::int32_t>(*this, memberName, "an Int32 array");
}

Result<std::vector<bool>> ClassInstance::GetBoolArray(std::string_view memberName) const {
    return Array<bool>(*this, memberName, "a Boolean array");
}

// A string array is a value type of its own, not a PrimitiveArray, so it is fetched whole like a
// scalar.
Result<StringArray> ClassInstance::GetStringArray(std::string_view memberName) const {
    return Scalar<StringArray>(*this, memberName, "a String array");
}

}  // namespace nrbf
