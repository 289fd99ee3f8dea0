#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/inline_vector.hpp"
#include "nrbf/member_type.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/probe_table.hpp"
#include "nrbf/raw_bytes.hpp"
#include "nrbf/record_type.hpp"

namespace nrbf {

// Appends records to one growing buffer, keeping the bookkeeping that makes our bytes
// the runtime's: ids handed out in the order objects and libraries are first met,
// strings written once and referred to after, and the id that BinaryFormatter spends on
// looking up an object it has already written (see String). Both the graph encoder and
// RecordWriter write through this. Faults (text that is not UTF-8, more objects than
// ids) throw a Failure whose message names the place.
class StreamWriter {
public:
    // Names a value for messages, `member "name"` or `array id 7`, without building the
    // text unless a fault needs it.
    struct Place {
        std::string_view member;
        std::int32_t arrayId = 0;
        std::string Text() const;
    };

    explicit StreamWriter(std::size_t reserveBytes);

    std::int32_t NextId() {
        if (lastId_ == std::numeric_limits<std::int32_t>::max()) TooManyIds();
        return ++lastId_;
    }
    // The SerializationHeader of a stream whose root has `rootId`.
    void Header(std::int32_t rootId);
    // The library's id, writing its BinaryLibrary record on first use.
    std::int32_t Library(std::string_view name);
    // A class record with its member types; a system class when `library` is empty.
    // Libraries it names come first.
    void Class(std::int32_t id, std::string_view name, std::string_view library, std::span<const MemberType> members);
    // What a class record holds between its object id and its library id: the name and
    // the member names and types. Members of a Class type need their libraries written.
    void ClassMetadata(std::string_view name, std::span<const MemberType> members);
    void ClassWithId(std::int32_t id, std::int32_t metadataId);
    // A string value: its record the first time, a reference to that record after.
    // A save repeats a few strings over and over ("Kosong" down a box, "Wet", "Dry" and
    // "Flat" across the plots), which a small cache by length and first letter knows
    // without hashing the text.
    void String(std::string_view text, const Place& where) {
        const Recent& recent = recent_[RecentSlot(text)];
        if (recent.id != 0 && SameBytes(text, recent.text)) {
            Reference(recent.id);
        } else {
            NewOrKnownString(text, where);
        }
    }
    // A string array's entries: strings as String writes them, nulls in runs.
    void StringEntries(std::span<const std::optional<std::string>> entries, const Place& where);
    // A reference to an object written later under the returned (new) id.
    std::int32_t NewReference();
    void Null() { Byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
    // `count` > 0 null entries in the fewest bytes.
    void Nulls(std::size_t count);
    // The start of an array record; its entries follow.
    void ArrayHeader(RecordType type, std::int32_t id, std::size_t length, const Place& where);
    void PrimitiveArrayHeader(std::int32_t id, std::size_t length, PrimitiveType type, const Place& where);

    void Byte(std::uint8_t b) { *Room(1) = static_cast<char>(b); }
    void Int32(std::int32_t value) { StoreLittle(Room(4), static_cast<std::uint32_t>(value)); }
    // A run of values, in one go.
    void Int32s(std::span<const std::int32_t> values) {
        char* at = Room(4 * values.size());
        for (const std::int32_t v : values) {
            StoreLittle(at, static_cast<std::uint32_t>(v));
            at += 4;
        }
    }
    void Booleans(const std::vector<bool>& values) {
        char* at = Room(values.size());
        for (const bool v : values) *at++ = v ? 1 : 0;
    }
    // A record type byte and the id after it, in one go.
    void RecordWithId(RecordType type, std::int32_t id) {
        char* at = Room(5);
        at[0] = static_cast<char>(type);
        StoreLittle(at + 1, static_cast<std::uint32_t>(id));
    }
    void Little(std::uint64_t bits, std::size_t size) {
        char* at = Room(size);
        for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    void Raw(std::string_view bytes) { std::memcpy(Room(bytes.size()), bytes.data(), bytes.size()); }
    // Text behind its 7-bit length prefix, checked for UTF-8; `where` names it in the
    // message of a fault, as in "<where> is not valid UTF-8".
    void Text(std::string_view text, std::string_view where);

    // The bytes so far, and the stream after MessageEnd.
    std::string_view Written() const { return {buffer_.data(), buffer_.size()}; }
    std::string Finish();

private:
    char* Room(std::size_t count) { return buffer_.Extend(count); }
    void NewOrKnownString(std::string_view text, const Place& where);
    // A reference to a string written before. The runtime spends an id on looking up an
    // object it has already written, unless it is the very object it looked up last; we
    // spend it too so that our ids match its ids.
    void Reference(std::int32_t id) {
        if (id != lastLookedUp_) NextId();
        lastLookedUp_ = id;
        RecordWithId(RecordType::MemberReference, id);
    }
    [[noreturn]] static void TooManyIds();
    // Text for which `where` is built only on a fault.
    template <class Where>
    void CheckedText(std::string_view text, const Where& where);
    // Fails unless `length` entries can be counted in the format's 32 bits.
    static void CheckCount(std::size_t length, const Place& where);

    // Room a save fits in, kept in place and never zero-filled: Finish copies the bytes
    // written into the one string it returns.
    InlineVector<char, 4096> buffer_;
    std::int32_t lastId_ = 0;
    std::int32_t lastLookedUp_ = 0;  // id of the object most recently written or referred to
    ProbeTable<std::string_view, 128> stringIds_;
    // Strings written or referred to lately, by RecentSlot; an id of 0 marks a free slot.
    struct Recent {
        std::string_view text;
        std::int32_t id = 0;
    };
    static constexpr std::size_t kRecentSlots = 16;
    static std::size_t RecentSlot(std::string_view text) {
        const std::size_t first = text.empty() ? 0 : static_cast<std::uint8_t>(text[0]);
        return (text.size() * 5 + first) % kRecentSlots;
    }
    std::array<Recent, kRecentSlots> recent_{};
    ProbeTable<std::string_view, 4> libraryIds_;
};

}  // namespace nrbf
