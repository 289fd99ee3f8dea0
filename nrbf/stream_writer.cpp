/*
 * Encodes records into one buffer and decides which id each library and string gets. Checks on
 * text, counts and types throw a Failure through Fail, possibly with part of a record already in
 * the buffer, so the caller must drop the stream after a fault. A string passes through three
 * stages: the recent_ cache, then stringIds_, then a new record. Library appends a whole record on
 * first use, so it may only be called between records, which is why Class registers every library
 * before starting its own.
 */
#include "nrbf/stream_writer.hpp"

#include <limits>

#include "nrbf/failure.hpp"
#include "nrbf/primitive_codec.hpp"
#include "nrbf/utf8.hpp"
#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw Failure{Error{0, message}}; }

// Counts and lengths are stored as signed 32-bit numbers, so 2147483647 is the largest that can be
// written.
constexpr auto kMaxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Null and String have no fixed raw value to store, so neither can be the type of a primitive
// member or of a primitive array's elements.
bool IsValueType(PrimitiveType type) { return type != PrimitiveType::Null && type != PrimitiveType::String; }

}  // namespace

std::string StreamWriter::Place::Text() const {
    if (!member.empty()) return "member " + Quoted(member);
    return "array id " + std::to_string(arrayId);
}

StreamWriter::StreamWriter(std::size_t reserveBytes) { buffer_.Reserve(reserveBytes); }

void StreamWriter::Header(std::int32_t rootId) {
    Byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
}

std::int32_t StreamWriter::Library(std::string_view name) {
    // A known name writes nothing and spends no id.
    if (const std::uint32_t* known = libraryIds_.Find(name)) return static_cast<std::int32_t>(*known);
    const std::int32_t id = NextId();
    Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    Int32(id);
    Text(name, "a library name");
    libraryIds_.Insert(name, static_cast<std::uint32_t>(id));
    return id;
}

void StreamWriter::Class(std::int32_t id, std::string_view name, std::string_view library,
                         std::span<const MemberType> members) {
    const std::int32_t libraryId = library.empty() ? 0 : Library(library);
    // These calls are made for their side effect: the records are written now, so that
    // ClassMetadata later finds the ids already known.
    for (const MemberType& m : members) {
        if (m.binaryType == BinaryType::Class) Library(m.classLibrary);
    }
    Byte(static_cast<std::uint8_t>(library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                   : RecordType::ClassWithMembersAndTypes));
    Int32(id);
    ClassMetadata(name, members);
    if (!library.empty()) Int32(libraryId);
}

void StreamWriter::ClassMetadata(std::string_view name, std::span<const MemberType> members) {
    const auto where = [&] { return "class " + Quoted(name); };
    CheckedText(name, [&] { return where() + "'s name"; });
    if (members.size() > kMaxCount) Fail(where() + " has more entries than the format can count");
    Int32(static_cast<std::int32_t>(members.size()));
    // The format groups the metadata by kind: all names, then all type bytes, then the extra type
    // details. Hence three passes over the members instead of one.
    for (const MemberType& m : members) CheckedText(m.name, [&] { return "a member name of " + where(); });
    for (const MemberType& m : members) {
        // An enum can hold a number that none of its names has; this check relies on
        // PrimitiveArray being the highest defined value.
        if (m.binaryType > BinaryType::PrimitiveArray) {
            Fail("member " + Quoted(m.name) + " has binary type " + std::to_string(static_cast<int>(m.binaryType)) +
                 ", which is not defined");
        }
        Byte(static_cast<std::uint8_t>(m.binaryType));
    }
    for (const MemberType& m : members) {
        const auto classNamePlace = [&] { return "the class name of member " + Quoted(m.name); };
        switch (m.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!IsValueType(m.primitiveType)) {
                    Fail("member " + Quoted(m.name) + " is declared " +
                         DeclaredTypeName(m.binaryType, m.primitiveType));
                }
                Byte(static_cast<std::uint8_t>(m.primitiveType));
                break;
            case BinaryType::SystemClass:
                CheckedText(m.className, classNamePlace);
                break;
            case BinaryType::Class:
                CheckedText(m.className, classNamePlace);
                // This must be a plain lookup. A library met here for the first time would put its
                // record in the middle of the class record.
                Int32(Library(m.classLibrary));
                break;
            // The remaining types are fully described by their type byte and add nothing.
            default:
                break;
        }
    }
}

void StreamWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
    Byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
    Int32(id);
    Int32(metadataId);
}

void StreamWriter::NewOrKnownString(std::string_view text, const Place& where) {
    // One probe finds the string or claims its slot under the id it is about to get.
    const auto [known, added] = stringIds_.Insert(text, static_cast<std::uint32_t>(lastId_) + 1);
    const auto id = static_cast<std::int32_t>(known);
    // The slot is overwritten whatever it held, so colliding strings only cost a probe of
    // stringIds_. It keeps a view, not a copy: the text must stay alive for as long as strings are
    // still being written.
    Recent& recent = recent_[RecentSlot(text)];
    recent.text = text;
    recent.id = id;
    if (!added) {
        Reference(id);
        return;
    }
    // Takes the id already claimed in the table; both are lastId_ + 1. Setting lastLookedUp_ makes
    // an immediate repeat free: if "Wet" gets 5, a second "Wet" refers to 5 and spends nothing.
    // After a new string with id 6, another "Wet" spends id 7, and the next new object gets 8.
    NextId();
    lastLookedUp_ = id;
    RecordWithId(RecordType::BinaryObjectString, id);
    CheckedText(text, [&] { return where.Text(); });
}

void StreamWriter::TooManyIds() { Fail("the graph has more objects than ids"); }

void StreamWriter::StringEntries(std::span<const std::optional<std::string>> entries, const Place& where) {
    std::size_t nulls = 0;
    for (const std::optional<std::string>& entry : entries) {
        if (!entry) {
            ++nulls;
            continue;
        }
        // A run is flushed before the string that ends it, and once more after the loop: null,
        // null, "a", null becomes Nulls(2), the string, Nulls(1). The test matters because
        // Nulls(0) would still write a record.
        if (nulls > 0) Nulls(nulls);
        nulls = 0;
        String(*entry, where);
    }
    if (nulls > 0) Nulls(nulls);
}

std::int32_t StreamWriter::NewReference() {
    const std::int32_t id = NextId();
    // The new object counts as the last one looked up, so a following reference to an older string
    // spends an id.
    lastLookedUp_ = id;
    RecordWithId(RecordType::MemberReference, id);
    return id;
}

void StreamWriter::Nulls(std::size_t count) {
    // One null takes 1 byte, 2 to 255 take 2 bytes, and longer runs take 5. The cast to 32 bits
    // relies on the array's length having passed CheckCount.
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        Int32(static_cast<std::int32_t>(count));
    }
}

void StreamWriter::ArrayHeader(RecordType type, std::int32_t id, std::size_t length, const Place& where) {
    // Checked before any room is taken, because the length is cut to 32 bits below.
    CheckCount(length, where);
    // The record type, the id and the length in one step.
    char* at = Room(9);
    at[0] = static_cast<char>(type);
    StoreLittle(at + 1, static_cast<std::uint32_t>(id));
    StoreLittle(at + 5, static_cast<std::uint32_t>(length));
}

void StreamWriter::PrimitiveArrayHeader(std::int32_t id, std::size_t length, PrimitiveType type, const Place& where) {
    ArrayHeader(RecordType::ArraySinglePrimitive, id, length, where);
    Byte(static_cast<std::uint8_t>(type));
}

void StreamWriter::Text(std::string_view text, std::string_view where) {
    CheckedText(text, [&] { return std::string(where); });
}

std::string StreamWriter::Finish() {
    Byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
    // Copies the buffer, which keeps its contents and now ends in MessageEnd; nothing more may be
    // appended.
    return std::string(Written());
}

template <class Where>
void StreamWriter::CheckedText(std::string_view text, const Where& where) {
    // A save's names are short ASCII: their one-byte length and the text go out in one step.
    if (text.size() < 0x80 && IsAscii(text)) {
        char* at = Room(1 + text.size());
        at[0] = static_cast<char>(text.size());
        CopyBytes(at + 1, text.data(), text.size());
        return;
    }
    // ASCII is valid UTF-8 already, so the full check runs only for text with other bytes.
    if (!IsAscii(text) && !IsValidUtf8(text)) Fail(where() + " is not valid UTF-8");
    if (text.size() > kMaxCount) Fail(where() + " is longer than the format can count");
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
    // becomes AC 02.
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    Raw(text);
}

void StreamWriter::CheckCount(std::size_t length, const Place& where) {
    if (length > kMaxCount) Fail(where.Text() + " has more entries than the format can count");
}

}  // namespace nrbf
