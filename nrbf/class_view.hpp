#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "nrbf/document.hpp"
#include "nrbf/primitive_span.hpp"
#include "nrbf/result.hpp"
#include "nrbf/string_array_view.hpp"

namespace nrbf {

// A class record of a Document, its members read in place: no tree, no copies, strings
// as views into the input. The typed getters accept what ClassInstance's accept and fail
// with the same messages, e.g. `member "date" is a String, not an Int32`.
//
//   nrbf::Document doc(bytes);
//   if (const nrbf::Error* e = doc.error()) log(e->message);
//   nrbf::ClassView save(doc, doc.RootIndex());      // only when that record is a class
//   nrbf::Result<std::size_t> at = save.Find("date");
//   nrbf::Result<std::int32_t> date = save.GetInt32(*at);
class ClassView {
public:
    // `record` must be a class record of `document`.
    ClassView(const Document& document, std::uint32_t record);

    std::string_view Name() const { return doc_.ClassName(record_); }
    std::string_view LibraryName() const { return doc_.LibraryName(record_); }
    std::size_t MemberCount() const { return record_.length; }
    std::string_view MemberName(std::size_t member) const { return doc_.View(doc_.MemberOf(record_, member).name); }

    // The position of the member of that name, or an error saying it is missing. The
    // member at `hint` is tried first, so that a reader taking the members in the order
    // it expects finds each at once; without one there, the first of that name.
    Result<std::size_t> Find(std::string_view name, std::size_t hint = 0) const;

    Result<std::int32_t> GetInt32(std::size_t member) const;
    Result<float> GetFloat(std::size_t member) const;
    Result<bool> GetBool(std::size_t member) const;
    Result<std::optional<std::string_view>> GetString(std::size_t member) const;  // nullopt for null
    Result<PrimitiveSpan<std::int32_t>> GetInt32Array(std::size_t member) const;
    Result<PrimitiveSpan<bool>> GetBoolArray(std::size_t member) const;
    Result<StringArrayView> GetStringArray(std::size_t member) const;

private:
    const Document::Slot& SlotOf(std::size_t member) const { return doc_.SlotsOf(record_)[member]; }
    // The record a member refers to when it is of `kind`, else null.
    const Document::Record* Target(std::size_t member, Document::Kind kind) const;
    template <class T>
    Result<T> Scalar(std::size_t member, PrimitiveType type, std::string_view wanted) const;
    template <class T>
    Result<PrimitiveSpan<T>> Array(std::size_t member, PrimitiveType type, std::string_view wanted) const;
    Error Mismatch(std::size_t member, std::string_view wanted) const;

    const Document& doc_;
    const Document::Record& record_;
};

}  // namespace nrbf
