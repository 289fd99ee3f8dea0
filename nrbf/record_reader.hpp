#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "nrbf/class_layout.hpp"
#include "nrbf/inline_vector.hpp"
#include "nrbf/limits.hpp"
#include "nrbf/primitive_span.hpp"
#include "nrbf/primitive_type.hpp"

namespace nrbf {

// Reads, in one pass, a stream laid out as RecordWriter and the runtime write one flat
// record: the header, one library, the root class record with exactly the metadata of
// one of the layouts it is given, its member values (strings inline or referring back, arrays by reference),
// then the arrays, MessageEnd. Object ids go through a flat table instead of a hash.
// Any other stream, a faulty one or merely one laid out otherwise, is left unread
// (read() is false) for Document to read or explain: what this reads, Document reads
// to the same values, under the same checks and default Limits.
//
//   const nrbf::ClassLayout* layouts[] = {&current, &older};
//   nrbf::RecordReader in(bytes, layouts);
//   if (in.read()) { std::int32_t date = in.Int32(1); ... }   // members by position
class RecordReader {
public:
    // The layouts must outlive the reader, and `bytes` too (values are views into them).
    RecordReader(std::string_view bytes, std::span<const ClassLayout* const> layouts);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool read() const { return read_; }
    // Which of the layouts the stream has; only when read().
    std::size_t LayoutIndex() const { return layoutIndex_; }
    std::string_view LibraryName() const { return library_; }

    // The value of member `member`, which the layout declares of that type; only when read().
    std::int32_t Int32(std::size_t member) const { return Scalar<std::int32_t>(member); }
    float Single(std::size_t member) const { return Scalar<float>(member); }
    bool Boolean(std::size_t member) const { return Scalar<bool>(member); }
    std::optional<std::string_view> String(std::size_t member) const;  // nullopt for null
    PrimitiveSpan<std::int32_t> Int32Array(std::size_t member) const { return Array<std::int32_t>(member); }
    PrimitiveSpan<bool> BooleanArray(std::size_t member) const { return Array<bool>(member); }

    // The entries of a string array member.
    class Strings {
    public:
        std::size_t size() const { return length_; }
        // Calls f(std::optional<std::string_view>) for each entry in order.
        template <class F>
        void ForEach(F&& f) const {
            for (std::uint32_t i = 0; i < words_; ++i) {
                const std::uint32_t word = reader_->entries_[first_ + i];
                if (word & kNullRun) {
                    for (std::uint32_t n = word & ~kNullRun; n > 0; --n) f(std::optional<std::string_view>());
                } else {
                    f(reader_->Text(word));
                }
            }
        }

    private:
        friend class RecordReader;
        const RecordReader* reader_ = nullptr;
        std::uint32_t first_ = 0;
        std::uint32_t words_ = 0;
        std::uint32_t length_ = 0;
    };
    Strings StringArray(std::size_t member) const;

private:
    // Ids at or above this are left to Document; a save's ids stay far below.
    static constexpr std::uint32_t kIdLimit = 1024;
    // An entry word of a string array: a string's id, 0 for null, or a run of nulls.
    static constexpr std::uint32_t kNullRun = 0x80000000u;

    enum class Kind : std::uint8_t { None, Class, String, PrimitiveArray, StringArray };
    // No initialisers: the table is written where kinds_ marks an object, never cleared.
    struct Object {
        std::uint32_t at;         // String: its UTF-8; PrimitiveArray: its raw values
        std::uint32_t size;       // bytes of those; StringArray: its entries
        std::uint32_t first;      // StringArray: its first entry word
        std::uint32_t words;      // StringArray: its entry words
        PrimitiveType primitive;  // PrimitiveArray: its element type
    };

    class Pass;  // the one pass over the stream that fills the tables

    template <class T>
    T Scalar(std::size_t member) const {
        return PrimitiveSpan<T>(bytes_.substr(values_[member], sizeof(T)))[0];
    }
    template <class T>
    PrimitiveSpan<T> Array(std::size_t member) const {
        const Object& array = objects_[values_[member]];
        return PrimitiveSpan<T>(bytes_.substr(array.at, array.size));
    }
    std::optional<std::string_view> Text(std::uint32_t id) const {
        if (id == 0) return std::nullopt;
        return std::string_view(bytes_.data() + objects_[id].at, objects_[id].size);  // checked when read
    }

    std::span<const ClassLayout* const> layouts_;
    std::size_t layoutIndex_ = 0;
    std::string_view bytes_;
    std::string_view library_;
    Limits limits_;
    bool read_ = false;
    // Per member: where a primitive's bytes start, or the id of its string or array (0: null).
    InlineVector<std::uint32_t, 64> values_;
    std::array<Kind, kIdLimit> kinds_{};    // None until an object of that id is read
    std::array<Object, kIdLimit> objects_;  // filled where kinds_ says so
    InlineVector<std::uint32_t, 256> entries_;
};

}  // namespace nrbf
