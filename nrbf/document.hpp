#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "nrbf/binary_type.hpp"
#include "nrbf/byte_reader.hpp"
#include "nrbf/error.hpp"
#include "nrbf/inline_vector.hpp"
#include "nrbf/limits.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/probe_table.hpp"
#include "nrbf/record_type.hpp"

namespace nrbf {

// One stream read into a flat table of its object records, with names, strings and
// primitive values left as views into the input (which must outlive the document).
// Reading takes two passes, neither of which recurses on the input:
//  1. records into the table, with an explicit stack of the objects whose member values
//     or array entries are still being read;
//  2. every reference checked: the object exists and is of the kind its slot declares,
//     and the root id names an object.
// Nothing is copied out of the input, and a stream of a save's size fits the table's
// in-place room, so reading one allocates nothing. Decode builds its tree from this
// table; ClassView reads typed members straight out of it. Nothing throws out of it.
class Document {
public:
    enum class Kind : std::uint8_t { String, Class, PrimitiveArray, StringArray, ObjectArray };

    // A run of the input: a name, a string's UTF-8 or a primitive array's raw values.
    struct Text {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    // What a member or array entry may hold, from the member type information.
    struct Expect {
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::Null;
    };
    struct MemberInfo {
        Text name;
        Expect expect;
        Text className;                           // SystemClass and Class members
        std::uint32_t classLibrary = kNoLibrary;  // Class members
    };
    // One member value or array entry as read: null, a run of nulls, a raw primitive,
    // or a reference (an object record read inline becomes a reference to its entry).
    struct Slot {
        enum class Kind : std::uint8_t { Null, NullRun, Primitive, Reference };
        Kind kind = Kind::Null;
        PrimitiveType primitive = PrimitiveType::Null;  // Primitive
        bool checked = false;                           // Reference: `value` is the record's index
        std::uint32_t offset = 0;                       // where the value or its record starts
        // NullRun: the entries it stands for. Primitive: where its raw bytes start.
        // Reference: the record's index in the table (its object id until checked).
        std::uint32_t value = 0;
        // While reading, the slots that an object read inline here took after this one.
        std::uint32_t nested = 0;

        std::uint32_t Entries() const { return kind == Kind::NullRun ? value : 1; }
    };
    struct Record {
        Kind kind = Kind::String;
        Expect entries;  // what array entries may hold; PrimitiveArray: its element type
        std::int32_t id = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;  // members or entries that the record declares
        std::uint32_t meta = 0;    // Class: its metadata
        std::uint32_t firstSlot = 0;
        std::uint32_t slotCount = 0;
        Text text;  // String: its UTF-8; PrimitiveArray: its raw values
    };

    static constexpr std::uint32_t kNoLibrary = 0xFFFFFFFF;

    explicit Document(std::string_view bytes, const Limits& limits = {});
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Null when the stream was read; else why not, with the offset of the fault.
    const Error* error() const { return error_ ? &*error_ : nullptr; }

    std::string_view bytes() const { return bytes_; }
    const Limits& limits() const { return limits_; }
    std::uint32_t RootIndex() const { return root_; }
    std::size_t RecordCount() const { return records_.size(); }
    const Record& record(std::uint32_t index) const { return records_[index]; }
    std::span<const Slot> SlotsOf(const Record& r) const { return {slots_.data() + r.firstSlot, r.slotCount}; }
    std::string_view View(Text text) const { return bytes_.substr(text.at, text.size); }

    // Class records: their name, library ("" for a system class) and member metadata.
    std::string_view ClassName(const Record& r) const { return View(metas_[r.meta].name); }
    std::string_view LibraryName(const Record& r) const { return LibraryNamed(metas_[r.meta].library); }
    std::string_view LibraryNamed(std::uint32_t library) const {
        return library == kNoLibrary ? std::string_view() : View(libraries_[library]);
    }
    const MemberInfo& MemberOf(const Record& r, std::size_t member) const {
        return members_[metas_[r.meta].firstMember + member];
    }

    // What an object is, for messages: "String", "Int32 array", "String array",
    // "Object array", "class SaveData".
    std::string Describe(const Record& r) const;
    // Where a slot sits, for messages: `member "date"` or `entry 3 of object id 7`.
    std::string Where(const Record& r, std::size_t entry) const;

private:
    struct ClassMeta {
        Text name;
        std::uint32_t library = kNoLibrary;  // kNoLibrary for system classes
        std::uint32_t firstMember = 0;
        std::uint32_t memberCount = 0;
    };
    // An object whose values are still being read, and the slot of its parent that
    // refers to it when it was read inline.
    struct Open {
        std::uint32_t record = 0;
        std::uint32_t filled = 0;  // entries read so far (null runs count each)
        std::uint32_t parentSlot = kNoSlot;
    };
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

    // Pass 1.
    void ReadHeader();
    void ReadRecords();
    void FillTop();
    RecordType ReadRecordType();
    void ReadLibrary();
    // An object record of type `type` whose type byte was at `offset`; returns its index.
    std::uint32_t ReadObject(RecordType type, std::size_t offset);
    std::uint32_t ReadClass(RecordType type, std::size_t offset);
    std::uint32_t ReadArray(RecordType type, std::size_t offset);
    std::uint32_t ReadBinaryArray(std::size_t offset);
    void ReadMemberTypes(const ClassMeta& meta);
    Expect ReadAdditionalInfo(BinaryType type, MemberInfo* member);
    std::uint32_t ReadPrimitiveArray(std::int32_t id, std::size_t offset, std::size_t length, PrimitiveType type);
    Text TextOf(std::string_view view) const;
    std::uint32_t LibraryIndex(std::int32_t id, std::size_t offset);
    std::size_t ArrayLength(std::string_view what);
    std::uint32_t AddRecord(Kind kind, std::int32_t id, std::size_t offset, std::size_t length, Expect entries);
    static bool NeedsValues(const Record& r);
    // Starts filling a record that declares values; `parentSlot` refers to it.
    void OpenRecord(std::uint32_t record, std::uint32_t parentSlot);
    void CloseRecord();
    std::uint32_t AddSlot(std::uint32_t owner, Slot::Kind kind, PrimitiveType primitive, std::uint32_t offset,
                          std::uint32_t value);
    std::uint32_t AddReference(std::uint32_t owner, std::uint32_t offset, std::int32_t id, Expect expect);
    // Makes each record's slots one run again where inline objects came between them.
    void Regroup();

    // Pass 2.
    void CheckReferences();
    void CheckReference(const Record& owner, std::size_t entry, Slot& slot);
    static bool Fits(const Record& target, Expect expect);
    void FindRoot();

    Expect ExpectAt(const Record& r, std::size_t entry) const;

    std::string_view bytes_;
    ByteReader in_;
    Limits limits_;
    std::optional<Error> error_;
    std::int32_t rootId_ = 0;
    std::uint32_t root_ = 0;
    bool regroup_ = false;  // an inline object's slots came between its parent's
    InlineVector<Text, 4> libraries_;
    ProbeTable<std::int32_t, 8> libraryIndex_;
    InlineVector<ClassMeta, 4> metas_;
    InlineVector<MemberInfo, 64> members_;
    InlineVector<Record, 96> records_;
    InlineVector<Slot, 256> slots_;
    ProbeTable<std::int32_t, 256> recordIndex_;
    InlineVector<Open, 16> open_;
};

}  // namespace nrbf
