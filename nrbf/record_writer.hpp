#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/class_layout.hpp"
#include "nrbf/error.hpp"
#include "nrbf/inline_vector.hpp"
#include "nrbf/member_type.hpp"
#include "nrbf/result.hpp"
#include "nrbf/stream_writer.hpp"

namespace nrbf {

// Streams one class instance whose members are primitives, strings and arrays of
// Int32, Boolean or String straight into its bytes, without building a graph: the same
// bytes Encode writes for the equal ClassInstance. The member values are given in the
// order of `members`, each by the call of its declared type; the arrays go out after
// the root, as the runtime writes them, so the caller keeps them alive until Finish.
//
//   nrbf::MemberType types[] = {{"date", nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32},
//                               {"season", nrbf::BinaryType::String}};
//   nrbf::RecordWriter out("SaveData", "Furrow", types, 256);
//   out.Int32(1);
//   out.String("Spring");
//   nrbf::Result<std::string> bytes = out.Finish();
//
// A value of another type than its member declares, a member left out or one too many,
// and text that is not UTF-8 make Finish fail; nothing throws out of it.
class RecordWriter {
public:
    RecordWriter(std::string_view className, std::string_view libraryName, std::span<const MemberType> members,
                 std::size_t reserveBytes);
    // The same for a class whose layout is rendered already: its metadata go out as one
    // block, under the library `libraryName` (not empty). The layout must outlive the writer.
    RecordWriter(const ClassLayout& layout, std::string_view libraryName, std::size_t reserveBytes);

    void Int32(std::int32_t value);
    void Single(float value);
    void Boolean(bool value);
    void String(std::optional<std::string_view> text);  // nullopt writes null
    void Int32Array(std::span<const std::int32_t> values);
    void BooleanArray(const std::vector<bool>& values);
    void StringArray(std::span<const std::optional<std::string>> values);

    Result<std::string> Finish();

private:
    // An array written after the root, kept as plain fields written one by one: a
    // variant built in a temporary and copied stalls on store forwarding, once per array.
    enum class ArrayKind : std::uint8_t { Int32, Boolean, String };
    struct Deferred {
        ArrayKind kind;
        const void* values;  // the first Int32 or optional string, or the std::vector<bool>
        std::size_t size;
        std::int32_t id;
    };

    // Runs `write` for the next member when it is declared `type` (and `primitive`),
    // else keeps the first fault for Finish.
    template <class F>
    void Next(BinaryType type, PrimitiveType primitive, F&& write);
    void Defer(ArrayKind kind, const void* values, std::size_t size);
    void WriteDeferred(const Deferred& array);

    std::span<const MemberType> members_;
    std::size_t next_ = 0;
    StreamWriter out_;
    InlineVector<Deferred, 64> deferred_;
    std::optional<Error> error_;
};

}  // namespace nrbf
