/*
 * Reads the members of one class record straight from a decoded Document. A caller turns a name
 * into a position with Find and passes that position to a getter, which looks at the member's
 * slot. Primitives are decoded from the input bytes at the slot's offset, while strings and arrays
 * are reached through the slot's record index. A slot of the wrong kind or type becomes an error
 * that says what is there.
 */
#include "nrbf/class_view.hpp"

#include <string>

#include "nrbf/wording.hpp"

namespace nrbf {

using Slot = Document::Slot;

// Both are kept as references, so the document must outlive the view.
ClassView::ClassView(const Document& document, std::uint32_t record)
    : doc_(document), record_(document.record(record)) {}

// With hint 3, a match at member 3 is returned even if member 1 has the same name; otherwise the
// scan starts over from 0. A hint past the end is ignored.
Result<std::size_t> ClassView::Find(std::string_view name, std::size_t hint) const {
    if (hint < MemberCount() && MemberName(hint) == name) return hint;
    for (std::size_t i = 0; i < MemberCount(); ++i) {
        if (MemberName(i) == name) return i;
    }
    return Error{0, "member " + Quoted(name) + " is missing"};
}

Result<std::int32_t> ClassView::GetInt32(std::size_t member) const {
    return Scalar<std::int32_t>(member, PrimitiveType::Int32, "an Int32");
}

Result<float> ClassView::GetFloat(std::size_t member) const {
    return Scalar<float>(member, PrimitiveType::Single, "a Single");
}

Result<bool> ClassView::GetBool(std::size_t member) const {
    return Scalar<bool>(member, PrimitiveType::Boolean, "a Boolean");
}

Result<std::optional<std::string_view>> ClassView::GetString(std::size_t member) const {
    if (SlotOf(member).kind == Slot::Kind::Null) return std::optional<std::string_view>();
    if (const Document::Record* text = Target(member, Document::Kind::String)) {
        return std::optional<std::string_view>(doc_.View(text->text));
    }
    return Mismatch(member, "a String");
}

Result<PrimitiveSpan<std::int32_t>> ClassView::GetInt32Array(std::size_t member) const {
    return Array<std::int32_t>(member, PrimitiveType::Int32, "an Int32 array");
}

Result<PrimitiveSpan<bool>> ClassView::GetBoolArray(std::size_t member) const {
    return Array<bool>(member, PrimitiveType::Boolean, "a Boolean array");
}

Result<StringArrayView> ClassView::GetStringArray(std::size_t member) const {
    if (const Document::Record* array = Target(member, Document::Kind::StringArray)) {
        return StringArrayView(doc_, *array);
    }
    return Mismatch(member, "a String array");
}

// The slot's value can be used as a record index because the document has replaced object ids by
// indexes while checking references.
const Document::Record* ClassView::Target(std::size_t member, Document::Kind kind) const {
    const Slot& slot = SlotOf(member);
    if (slot.kind != Slot::Kind::Reference) return nullptr;
    const Document::Record& target = doc_.record(slot.value);
    return target.kind == kind ? &target : nullptr;
}

// The type is compared before decoding, since the four bytes of a Single would otherwise read as
// some Int32.
template <class T>
Result<T> ClassView::Scalar(std::size_t member, PrimitiveType type, std::string_view wanted) const {
    const Slot& slot = SlotOf(member);
    if (slot.kind != Slot::Kind::Primitive || slot.primitive != type) return Mismatch(member, wanted);
    return PrimitiveSpan<T>(doc_.bytes().substr(slot.value, sizeof(T)))[0];
}

// The element type is checked on the record; the span then covers the array's raw bytes without
// copying them.
template <class T>
Result<PrimitiveSpan<T>> ClassView::Array(std::size_t member, PrimitiveType type, std::string_view wanted) const {
    const Document::Record* array = Target(member, Document::Kind::PrimitiveArray);
    if (!array || array->entries.primitive != type) return Mismatch(member, wanted);
    return PrimitiveSpan<T>(doc_.View(array->text));
}

// Null runs are refused among class members, so the default case is a reference and its value is a
// record index.
Error ClassView::Mismatch(std::size_t member, std::string_view wanted) const {
    const Slot& slot = SlotOf(member);
    std::string what;
    switch (slot.kind) {
        case Slot::Kind::Null:
            what = "null";
            break;
        case Slot::Kind::Primitive:
            what = WithArticle(PrimitiveTypeName(slot.primitive));
            break;
        default:
            what = WithArticle(doc_.Describe(doc_.record(slot.value)));
            break;
    }
    return Error{0, "member " + Quoted(MemberName(member)) + " is " + what + ", not " + std::string(wanted)};
}

}  // namespace nrbf
