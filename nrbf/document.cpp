/*
 * Decodes a stream into flat tables of records, slots, members and libraries, keeping text as
 * offsets into the input. The constructor drives it: the header and records are read first, with a
 * stack of open objects in place of recursion, then slots are regrouped if objects were nested,
 * references are checked and the root is found. Objects are known by id while reading and by table
 * index afterwards. A fault anywhere throws, and the constructor turns it into the stored error,
 * so later steps may rely on what earlier ones checked.
 */
#include "nrbf/document.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "nrbf/failure.hpp"
#include "nrbf/primitive_codec.hpp"
#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

// 18 to 20 and anything above 22 are refused before the byte is cast to a RecordType.
bool IsKnownRecord(std::uint8_t b) { return b <= 17 || b == 21 || b == 22; }

// These are the records that ReadObject can turn into a table entry. Nulls, references, libraries
// and the end marker are left to the callers.
bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The input is viewed, not copied, so it must outlive the document. After an error the tables hold
// whatever was read up to that point.
Document::Document(std::string_view bytes, const Limits& limits) : bytes_(bytes), in_(bytes), limits_(limits) {
    try {
        // Offsets and lengths are kept in 32 bits, which no save comes near.
        if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
            FailAt(0, "the stream is " + std::to_string(bytes.size()) + " bytes, more than this reader takes");
        }
        ReadHeader();
        ReadRecords();
        // This has to come before the reference check, which expects a record's slots to lie side
        // by side.
        if (regroup_) Regroup();
        CheckReferences();
        FindRoot();
    } catch (const Failure& failure) {
        error_ = failure.error;
    } catch (const std::exception& e) {
        // Allocation failure, in practice: the limits keep it rare but it is not a crash.
        error_ = Error{0, std::string("cannot decode: ") + e.what()};
    }
}

// The wording carries no article; callers add one where the sentence needs it.
std::string Document::Describe(const Record& r) const {
    switch (r.kind) {
        case Kind::String:
            return "String";
        case Kind::Class:
            return "class " + std::string(ClassName(r));
        case Kind::PrimitiveArray:
            return std::string(PrimitiveTypeName(r.entries.primitive)) + " array";
        case Kind::StringArray:
            return "String array";
        case Kind::ObjectArray:
            break;
    }
    return "Object array";
}

// The entry is a position in the object, not a slot number: after a run of 4 nulls at entry 1, the
// next slot is entry 5.
std::string Document::Where(const Record& r, std::size_t entry) const {
    if (r.kind == Kind::Class) return "member " + Quoted(View(MemberOf(r, entry).name));
    return "entry " + std::to_string(entry) + " of object id " + std::to_string(r.id);
}

// ---- Pass 1: records into the table ----

void Document::ReadHeader() {
    if (in_.Remaining() == 0) FailAt(0, "the stream is empty");
    const std::uint8_t type = in_.U8("the record type");
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        FailAt(0, "the stream starts with record type " + std::to_string(type) + ", not a SerializationHeader");
    }
    // The id is only kept here, since the record it names comes later; FindRoot resolves it once
    // the table is complete.
    rootId_ = in_.I32("the root id");
    // Read to step over its four bytes; the value is not used.
    in_.I32("the header id");
    const std::size_t at = in_.Offset();
    const std::int32_t major = in_.I32("the major version");
    const std::int32_t minor = in_.I32("the minor version");
    if (major != 1 || minor != 0) {
        FailAt(at, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
}

// Open objects come first: while one lacks values, the next bytes belong to it and not to the top
// level. So MessageEnd is accepted here only when no object is waiting for values.
void Document::ReadRecords() {
    for (;;) {
        if (!open_.empty()) {
            FillTop();
            continue;
        }
        if (in_.Remaining() == 0) FailAt(in_.Offset(), "the stream ends without a MessageEnd record");
        const std::size_t at = in_.Offset();
        const RecordType type = ReadRecordType();
        if (type == RecordType::MessageEnd) break;
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary();
            continue;
        }
        if (!IsObjectRecord(type)) {
            FailAt(at, "a " + std::string(RecordTypeName(type)) + " record cannot stand outside an object");
        }
        // An object at the top level fills no slot of another, which kNoSlot tells CloseRecord.
        OpenRecord(ReadObject(type, at), kNoSlot);
    }
    if (in_.Remaining() != 0) {
        FailAt(in_.Offset(), std::to_string(in_.Remaining()) + " trailing bytes after MessageEnd");
    }
}

// Reads the values of the innermost open object until it is full, or until an object
// record read inline as one of them opens above it. The object's state stays in locals
// for the loop: the entries of a save's string arrays are most of what the reader reads.
void Document::FillTop() {
    const std::uint32_t index = open_.back().record;
    const Record owner = records_[index];  // a copy: strings read here add records
    const auto membersOf = [&] {
        return owner.kind == Kind::Class ? members_.data() + metas_[owner.meta].firstMember : nullptr;
    };
    const MemberInfo* members = membersOf();
    std::uint32_t filled = open_.back().filled;
    while (filled < owner.length) {
        // Class members each have their own declared type, while the entries of an array share
        // one.
        const Expect expect = members ? members[filled].expect : owner.entries;
        const auto at = static_cast<std::uint32_t>(in_.Offset());
        // A value declared primitive stands in the stream without a record type byte, so this case
        // must be handled before one is read.
        if (expect.type == BinaryType::Primitive) {
            PrimitiveCodec::Skip(in_, expect.primitive, limits_.maxStringBytes);
            // With no header in front, the slot and its value start at the same offset.
            AddSlot(index, Slot::Kind::Primitive, expect.primitive, at, at);
            ++filled;
            continue;
        }
        const RecordType type = ReadRecordType();
        switch (type) {
            // A library may stand in front of a value. It fills nothing, so the loop comes back
            // for the same entry.
            case RecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case RecordType::ObjectNull:
                AddSlot(index, Slot::Kind::Null, PrimitiveType::Null, at, 0);
                ++filled;
                continue;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // Members are looked up by slot position, as in ClassView, which needs exactly one
                // slot for each member. A run would shift the members after it.
                if (owner.kind == Kind::Class) {
                    FailAt(at,
                           "a run of nulls cannot stand among the members of object id " + std::to_string(owner.id));
                }
                const std::size_t count = type == RecordType::ObjectNullMultiple256
                                              ? in_.U8("the null count")
                                              : static_cast<std::size_t>(in_.Count("the null count"));
                const std::size_t left = owner.length - filled;
                // With length 10 and 7 entries filled, a run of 3 fits and a run of 4 fails. A run
                // of 0 is refused too, as it would add a slot that stands for no entry.
                if (count == 0 || count > left) {
                    FailAt(at, "a run of " + std::to_string(count) + " nulls does not fit the " + std::to_string(left) +
                                   " entries left in object id " + std::to_string(owner.id));
                }
                // The whole run takes one slot with the count as its value, so a large empty array
                // costs little memory.
                AddSlot(index, Slot::Kind::NullRun, PrimitiveType::Null, at, static_cast<std::uint32_t>(count));
                filled += static_cast<std::uint32_t>(count);
                continue;
            }
            case RecordType::MemberPrimitiveTyped: {
                const PrimitiveType primitive = PrimitiveCodec::ReadType(in_, "the primitive type");
                // A primitive that carries its own type is accepted only where the slot is
                // declared Object; a String or array slot fails here.
                if (expect.type != BinaryType::Object) {
                    FailAt(at, Where(owner, filled) + " is declared " +
                                   DeclaredTypeName(expect.type, expect.primitive) + " but the record holds " +
                                   WithArticle(PrimitiveTypeName(primitive)));
                }
                // The value begins after the record type and the primitive type, so this offset
                // differs from the one kept for messages.
                const auto valueAt = static_cast<std::uint32_t>(in_.Offset());
                PrimitiveCodec::Skip(in_, primitive, limits_.maxStringBytes);
                AddSlot(index, Slot::Kind::Primitive, primitive, at, valueAt);
                ++filled;
                continue;
            }
            case RecordType::MemberReference:
                AddReference(index, at, in_.I32("the referenced id"), expect);
                ++filled;
                continue;
            default: {
                if (!IsObjectRecord(type)) {
                    FailAt(at, "a " + std::string(RecordTypeName(type)) + " record cannot stand in " +
                                   Where(owner, filled));
                }
                // The child enters the table before the reference to it is made, so that
                // AddReference finds its id and can check the type at once.
                const std::uint32_t child = ReadObject(type, at);
                const std::uint32_t slot = AddReference(index, at, records_[child].id, expect);
                ++filled;
                if (NeedsValues(records_[child])) {
                    // The count must be stored before the child is pushed, because back() is then
                    // the child's entry. The parent later resumes from this number; without it, it
                    // would read entries again that are already filled.
                    open_.back().filled = filled;
                    OpenRecord(child, slot);
                    return;
                }
                // Nothing is pushed for this child, but its first slot still has to be set, since
                // later passes start from it.
                OpenRecord(child, kNoSlot);
                members = membersOf();  // a class read inline may have moved the member table
                continue;
            }
        }
    }
    CloseRecord();
}

// This and the other helpers that run once per value (AddSlot, AddReference, AddRecord,
// ReadObject) are forced inline into the reading loop: a call costs as much as they do.
[[gnu::always_inline]] inline RecordType Document::ReadRecordType() {
    const std::size_t at = in_.Offset();
    const std::uint8_t b = in_.U8("the record type");
    if (!IsKnownRecord(b)) FailAt(at, "unknown record type " + std::to_string(b));
    const auto type = static_cast<RecordType>(b);
    // These two have known numbers, so they pass the test above and need their own message.
    if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
        FailAt(at, "a " + std::string(RecordTypeName(type)) + " record is a remoting call, not saved data");
    }
    return type;
}

void Document::ReadLibrary() {
    const std::size_t at = in_.Offset();
    const std::int32_t id = in_.I32("the library id");
    const std::string_view name = in_.LengthPrefixedString("a library name", limits_.maxStringBytes);
    if (id <= 0) FailAt(at, "library id " + std::to_string(id) + " is not positive");
    const auto index = static_cast<std::uint32_t>(libraries_.size());
    // The index equals the name's position in libraries_ because each successful insert is
    // followed by one push. Anything that adds to one must add to the other.
    if (!libraryIndex_.Insert(id, index).added) FailAt(at, "library id " + std::to_string(id) + " is defined twice");
    libraries_.push_back(TextOf(name));
}

[[gnu::always_inline]] inline std::uint32_t Document::ReadObject(RecordType type, std::size_t offset) {
    switch (type) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = in_.I32("the object id");
            const std::string_view text = in_.LengthPrefixedString("a string", limits_.maxStringBytes);
            // The length is 0, as a string has no slots; its size is kept in the text. NeedsValues
            // relies on this to leave strings off the stack.
            const std::uint32_t index = AddRecord(Kind::String, id, offset, 0, Expect{});
            records_[index].text = TextOf(text);
            return index;
        }
        case RecordType::BinaryArray:
            return ReadBinaryArray(offset);
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return ReadArray(type, offset);
        default:
            return ReadClass(type, offset);
    }
}

// Reads the class description and adds the record, but not the member values; these follow in the
// stream and are read by FillTop once the record is opened.
std::uint32_t Document::ReadClass(RecordType type, std::size_t offset) {
    std::uint32_t metaIndex = 0;
    std::int32_t id = 0;
    // The short form names an earlier object of the same class and shares its description. For
    // example, if object 5 uses metas_[2], a ClassWithId pointing at 5 uses metas_[2] as well.
    if (type == RecordType::ClassWithId) {
        id = in_.I32("the object id");
        const std::int32_t metadataId = in_.I32("the metadata id");
        const std::uint32_t* known = recordIndex_.Find(metadataId);
        if (!known || records_[*known].kind != Kind::Class) {
            FailAt(offset, "ClassWithId refers to the metadata of object id " + std::to_string(metadataId) +
                               ", which no earlier class record defines");
        }
        metaIndex = records_[*known].meta;
    } else {
        ClassMeta meta;
        id = in_.I32("the object id");
        meta.name = TextOf(in_.LengthPrefixedString("a class name", limits_.maxStringBytes));
        const std::size_t countAt = in_.Offset();
        const std::size_t count = static_cast<std::size_t>(in_.Count("the member count"));
        // Each member takes at least the byte of its name's length.
        if (count > in_.Remaining()) {
            FailAt(countAt, "member count " + std::to_string(count) + " exceeds the " +
                                std::to_string(in_.Remaining()) + " bytes left");
        }
        // All classes share one member table, each owning a consecutive stretch. With 12 members
        // stored and a count of 3, this class gets members 12 to 14. Class names in the type
        // information add no members, so the stretch stays unbroken.
        meta.firstMember = static_cast<std::uint32_t>(members_.size());
        meta.memberCount = static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            MemberInfo m;
            m.name = TextOf(in_.LengthPrefixedString("a member name", limits_.maxStringBytes));
            members_.push_back(m);
        }
        // The two forms without type information leave the members with the Expect they were
        // created with.
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
            ReadMemberTypes(meta);
        }
        // The library id comes last, after any member types, and system classes have none.
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            const std::size_t libraryAt = in_.Offset();
            meta.library = LibraryIndex(in_.I32("the library id"), libraryAt);
        }
        metaIndex = static_cast<std::uint32_t>(metas_.size());
        metas_.push_back(meta);
    }
    // The length of a class record is its member count, which is how many values FillTop will read
    // for it.
    const std::uint32_t index = AddRecord(Kind::Class, id, offset, metas_[metaIndex].memberCount, Expect{});
    records_[index].meta = metaIndex;
    return index;
}

// The stream lists the binary types of all members first and the extra details of all members
// after them, so two loops are needed. The pointer stays good throughout, as nothing is added to
// members_ here.
void Document::ReadMemberTypes(const ClassMeta& meta) {
    MemberInfo* members = members_.data() + meta.firstMember;
    for (std::uint32_t i = 0; i < meta.memberCount; ++i) {
        const std::size_t at = in_.Offset();
        const std::uint8_t b = in_.U8("a member's binary type");
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            FailAt(at, "member " + Quoted(View(members[i].name)) + " has binary type " + std::to_string(b) +
                           ", which is not defined");
        }
        members[i].expect.type = static_cast<BinaryType>(b);
    }
    // For an Int32 member followed by a String member, the first step reads a primitive type and
    // the second reads nothing.
    for (std::uint32_t i = 0; i < meta.memberCount; ++i) {
        members[i].expect = ReadAdditionalInfo(members[i].expect.type, &members[i]);
    }
}

// How much is read depends on the type: a primitive type, a class name, a class name with a
// library id, or nothing. Skipping any of it would leave the reader in the wrong place for what
// follows.
Document::Expect Document::ReadAdditionalInfo(BinaryType type, MemberInfo* member) {
    Expect expect{type, PrimitiveType::Null};
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            expect.primitive = PrimitiveCodec::ReadType(in_, "the primitive type");
            break;
        case BinaryType::SystemClass:
        case BinaryType::Class: {
            const std::string_view name = in_.LengthPrefixedString("a class name", limits_.maxStringBytes);
            std::uint32_t library = kNoLibrary;
            if (type == BinaryType::Class) {
                const std::size_t at = in_.Offset();
                library = LibraryIndex(in_.I32("the library id"), at);
            }
            // Array elements pass null: their class name is read and the library id checked, but
            // neither is kept.
            if (member) {
                member->className = TextOf(name);
                member->classLibrary = library;
            }
            break;
        }
        default:
            break;
    }
    return expect;
}

// The view must be a slice of the input, since the offset is the distance between the two
// pointers. Five bytes starting at offset 40 become {40, 5}. The size check in the constructor
// makes both numbers fit 32 bits.
Document::Text Document::TextOf(std::string_view view) const {
    return Text{static_cast<std::uint32_t>(view.data() - bytes_.data()), static_cast<std::uint32_t>(view.size())};
}

// The caller passes the offset of the id itself, so the message points there and not past it.
std::uint32_t Document::LibraryIndex(std::int32_t id, std::size_t offset) {
    const std::uint32_t* index = libraryIndex_.Find(id);
    if (!index) FailAt(offset, "library id " + std::to_string(id) + " is not defined before its use");
    return *index;
}

// The limit is applied before any entry is read. A length equal to the limit passes.
std::size_t Document::ArrayLength(std::string_view what) {
    const std::size_t at = in_.Offset();
    const auto length = static_cast<std::size_t>(in_.Count(what));
    if (length > limits_.maxArrayLength) {
        FailAt(at, std::string(what) + " " + std::to_string(length) + " exceeds the limit of " +
                       std::to_string(limits_.maxArrayLength) + " entries");
    }
    return length;
}

std::uint32_t Document::ReadArray(RecordType type, std::size_t offset) {
    const std::int32_t id = in_.I32("the object id");
    const std::size_t length = ArrayLength("the array length");
    if (type == RecordType::ArraySingleObject) return AddRecord(Kind::ObjectArray, id, offset, length, Expect{});
    if (type == RecordType::ArraySingleString) {
        return AddRecord(Kind::StringArray, id, offset, length, {BinaryType::String, PrimitiveType::Null});
    }
    // The element type follows the length only in primitive arrays, so it is read here and not for
    // the other two kinds.
    return ReadPrimitiveArray(id, offset, length, PrimitiveCodec::ReadType(in_, "the primitive type"));
}

std::uint32_t Document::ReadBinaryArray(std::size_t offset) {
    const std::int32_t id = in_.I32("the object id");
    const std::size_t kindAt = in_.Offset();
    const std::uint8_t kind = in_.U8("the array kind");
    if (kind > 5) FailAt(kindAt, "binary array kind " + std::to_string(kind) + " is not defined");
    const std::size_t rankAt = in_.Offset();
    const std::int32_t rank = in_.Count("the rank");
    // Exactly one dimension means one length and, for kinds 3 to 5, one lower bound. The reads
    // below count on that; rank 0 fails here too.
    if (rank != 1) FailAt(rankAt, "an array of rank " + std::to_string(rank) + " is not supported");
    const std::size_t length = ArrayLength("the array length");
    // Kinds 3 to 5 carry lower bounds; the tree has no place for one that is not 0.
    if (kind >= 3) {
        const std::size_t boundAt = in_.Offset();
        const std::int32_t bound = in_.I32("the lower bound");
        if (bound != 0) FailAt(boundAt, "an array with lower bound " + std::to_string(bound) + " is not supported");
    }
    const std::size_t typeAt = in_.Offset();
    const std::uint8_t b = in_.U8("the element type");
    if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        FailAt(typeAt, "element binary type " + std::to_string(b) + " is not defined");
    }
    const Expect element = ReadAdditionalInfo(static_cast<BinaryType>(b), nullptr);
    // Arrays of strings and primitives get the same record kinds as their single-array forms, so
    // later code need not know which record they came from. Other elements become an object array
    // that keeps the declared type for checking its entries.
    if (element.type == BinaryType::String) return AddRecord(Kind::StringArray, id, offset, length, element);
    if (element.type != BinaryType::Primitive) return AddRecord(Kind::ObjectArray, id, offset, length, element);
    return ReadPrimitiveArray(id, offset, length, element.primitive);
}

// A primitive array's values are checked here and decoded only when asked for.
std::uint32_t Document::ReadPrimitiveArray(std::int32_t id, std::size_t offset, std::size_t length,
                                           PrimitiveType type) {
    // The returned bytes cover all the values, so the reader now stands behind the array and no
    // slots are made for it.
    const std::string_view raw = PrimitiveCodec::SkipArray(in_, type, length, limits_.maxStringBytes);
    const std::uint32_t index = AddRecord(Kind::PrimitiveArray, id, offset, length, {BinaryType::Primitive, type});
    records_[index].text = TextOf(raw);
    return index;
}

[[gnu::always_inline]] inline std::uint32_t Document::AddRecord(Kind kind, std::int32_t id, std::size_t offset,
                                                                std::size_t length, Expect entries) {
    // Tested before adding, so a limit of 100 lets 100 records in and fails on the next.
    if (records_.size() >= limits_.maxObjects) {
        FailAt(offset, "the stream holds more than " + std::to_string(limits_.maxObjects) + " objects");
    }
    // Only the runtime's value types (written inline, never referenced) get negative ids.
    if (id == 0 || (id < 0 && kind != Kind::Class)) {
        FailAt(offset, "object id " + std::to_string(id) + " is not allowed for this record");
    }
    const auto index = static_cast<std::uint32_t>(records_.size());
    // When the id is taken, Insert gives the index of the earlier record, which supplies the
    // offset for the message.
    const auto [known, added] = recordIndex_.Insert(id, index);
    if (!added) {
        FailAt(offset, "object id " + std::to_string(id) + " is defined twice (first at offset " +
                           std::to_string(records_[known].offset) + ")");
    }
    Record r;
    r.kind = kind;
    r.entries = entries;
    r.id = id;
    r.offset = static_cast<std::uint32_t>(offset);
    r.length = static_cast<std::uint32_t>(length);
    records_.push_back(r);
    return index;
}

// True for strings as well only if they had a length, and ReadObject gives them 0. Empty arrays
// and classes without members are complete as soon as they are read.
bool Document::NeedsValues(const Record& r) { return r.kind != Kind::PrimitiveArray && r.length > 0; }

void Document::OpenRecord(std::uint32_t record, std::uint32_t parentSlot) {
    // The record's values will be appended from here on, so this must be set before the first of
    // them is added.
    records_[record].firstSlot = static_cast<std::uint32_t>(slots_.size());
    // A primitive array's values are already read; a string has none.
    if (NeedsValues(records_[record])) open_.push_back(Open{record, 0, parentSlot});
}

// Counts the slots appended since the one that refers to this object. If that is slot 4 and the
// table now holds 9, slots 5 to 8 came from the object and from objects nested in it, so nested is
// 4.
void Document::CloseRecord() {
    const Open done = open_.back();
    open_.pop_back();
    if (done.parentSlot == kNoSlot) return;
    const auto nested = static_cast<std::uint32_t>(slots_.size() - done.parentSlot - 1);
    slots_[done.parentSlot].nested = nested;
    // Some slots of the parent may now be separated by those of its child, which Regroup has to
    // undo.
    if (nested > 0) regroup_ = true;
}

// What the value means depends on the kind: the offset of a primitive, the count of a null run, or
// the id or record index of a reference.
[[gnu::always_inline]] inline std::uint32_t Document::AddSlot(std::uint32_t owner, Slot::Kind kind,
                                                              PrimitiveType primitive, std::uint32_t offset,
                                                              std::uint32_t value) {
    // Counts slots, not entries: a run of 200 nulls adds 1 here but 200 to the filled count.
    ++records_[owner].slotCount;
    const auto index = static_cast<std::uint32_t>(slots_.size());
    Slot& slot = slots_.emplace_back();
    slot.kind = kind;
    slot.primitive = primitive;
    slot.offset = offset;
    slot.value = value;
    return index;
}

// A reference to an object already read is checked at once; one to an object further
// on keeps its id for pass 2, as does one that does not fit, so that faults are still
// reported in the order of the table.
[[gnu::always_inline]] inline std::uint32_t Document::AddReference(std::uint32_t owner, std::uint32_t offset,
                                                                   std::int32_t id, Expect expect) {
    const std::uint32_t* known = recordIndex_.Find(id);
    const bool fits = known && Fits(records_[*known], expect);
    // The id is stored as unsigned bits and cast back in CheckReference, so negative ids survive.
    const std::uint32_t slot = AddSlot(owner, Slot::Kind::Reference, PrimitiveType::Null, offset,
                                       fits ? *known : static_cast<std::uint32_t>(id));
    // This flag also tells which of the two the value holds: a record index when set, an object id
    // when not.
    slots_[slot].checked = fits;
    return slot;
}

// A record's own slots, stepping over the runs that objects read inline took, copied
// out record by record. Only streams with inline objects (the runtime's value types)
// come here.
void Document::Regroup() {
    // Take an object with slots A0, A1 and A2 where A1 is an inline object with slots B0 and B1.
    // They were read as A0 A1 B0 B1 A2, with 2 nested at A1. The walk for A goes 0, 1, then 1 + 1
    // + 2 = 4, and the walk for B starts at 2, giving A0 A1 A2 B0 B1.
    std::vector<Slot> grouped;
    grouped.reserve(slots_.size());
    for (Record& r : records_) {
        const auto first = static_cast<std::uint32_t>(grouped.size());
        std::uint32_t at = r.firstSlot;
        for (std::uint32_t i = 0; i < r.slotCount; ++i) {
            // A copy, as the original table must stay unchanged: its nested counts are needed by
            // this walk.
            Slot slot = slots_[at];
            at += 1 + slot.nested;
            slot.nested = 0;
            grouped.push_back(slot);
        }
        // Set only after the loop, which starts from the old position.
        r.firstSlot = first;
    }
    slots_.truncate(0);
    for (const Slot& slot : grouped) slots_.push_back(slot);
}

// ---- Pass 2: every reference names an object of the declared kind ----

void Document::CheckReferences() {
    // Walks in table order, so the first fault reported is the one in the earliest record.
    for (const Record& r : records_) {
        std::size_t entry = 0;
        for (std::uint32_t i = 0; i < r.slotCount; ++i) {
            Slot& slot = slots_[r.firstSlot + i];
            if (slot.kind == Slot::Kind::Reference && !slot.checked) CheckReference(r, entry, slot);
            // Slots and entries drift apart after a null run: a reference, a run of 4 and another
            // reference are entries 0, 1 and 5. The entry number is what messages and member types
            // go by.
            entry += slot.Entries();
        }
    }
}

// Handles references that AddReference left open, whether the target came later in the stream or
// did not fit. The id is looked up again because by now every record is in the table.
void Document::CheckReference(const Record& owner, std::size_t entry, Slot& slot) {
    const auto id = static_cast<std::int32_t>(slot.value);
    const std::uint32_t* found = recordIndex_.Find(id);
    if (!found) FailAt(slot.offset, "reference to object id " + std::to_string(id) + " that the stream never defines");
    const Record& target = records_[*found];
    const Expect expect = ExpectAt(owner, entry);
    if (!Fits(target, expect)) {
        const std::string what =
            target.kind == Kind::Class ? "of class " + std::string(ClassName(target)) : WithArticle(Describe(target));
        FailAt(slot.offset, Where(owner, entry) + " is declared " + DeclaredTypeName(expect.type, expect.primitive) +
                                " but object id " + std::to_string(id) + " is " + what);
    }
    // From here on the value is a record index, as ClassView expects of a reference.
    slot.value = *found;
    slot.checked = true;
}

bool Document::Fits(const Record& target, Expect expect) {
    switch (expect.type) {
        case BinaryType::Object:
            return true;
        case BinaryType::String:
            return target.kind == Kind::String;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // Class names are not compared, and arrays are let through as well; a string is the
            // one kind refused.
            return target.kind != Kind::String;
        case BinaryType::ObjectArray:
            return target.kind == Kind::ObjectArray;
        case BinaryType::StringArray:
            return target.kind == Kind::StringArray;
        case BinaryType::PrimitiveArray:
            // The element type must agree too: an Int32 array does not fit a member declared as a
            // Boolean array.
            return target.kind == Kind::PrimitiveArray && target.entries.primitive == expect.primitive;
        // FillTop reads such values in place, so no reference belongs in a slot declared
        // primitive.
        case BinaryType::Primitive:
            break;
    }
    return false;
}

void Document::FindRoot() {
    const std::uint32_t* root = recordIndex_.Find(rootId_);
    // Offset 1 is where the root id stands, right after the header's record type byte.
    if (!root) FailAt(1, "the root id " + std::to_string(rootId_) + " names no object in the stream");
    root_ = *root;
}

// For a class the entry is a member position; for arrays it makes no difference, as one declared
// type covers them all.
Document::Expect Document::ExpectAt(const Record& r, std::size_t entry) const {
    if (r.kind == Kind::Class) return MemberOf(r, entry).expect;
    return r.entries;
}

}  // namespace nrbf
