/*
 * Decodes a .NET binary serialization stream into one Value tree, or into an Error that says where
 * reading stopped. Decode builds a Decoder and calls Run, whose passes share the tables nodes_,
 * metas_ and libraries_: the Read methods fill them, CheckReferences writes table indexes into the
 * reference slots, and BuildTree and Leaf copy values out of them. Objects are handled by their
 * index in nodes_, and nodeIndex_ maps stream ids to those indexes. The later passes rely on what
 * the earlier ones checked, so their order is fixed.
 */
#include "nrbf/decoder.hpp"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "nrbf/class_instance.hpp"
#include "nrbf/failure.hpp"
#include "nrbf/nrbf.hpp"
#include "nrbf/primitive_codec.hpp"
#include "nrbf/wording.hpp"

namespace nrbf {

namespace {

// Tested on the raw byte before it is cast to RecordType: 18 to 20 and everything above 22 are
// refused.
bool IsKnownRecord(std::uint8_t b) { return b <= 17 || b == 21 || b == 22; }

// Tells the records that define an object with its own id, and so get a Node, from the rest.
// ReadObject sends whatever it does not list to ReadClass, so a record type added here without a
// case there would be parsed as a class.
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
        case RecordType::ArraySingleString: return true;
        default: return false;
    }
}

}  // namespace

// The names and texts in the tables are views into `bytes`, so that buffer must stay alive until
// Run returns. The limits are copied.
Decoder::Decoder(std::string_view bytes, const Limits& limits) : in_(bytes), limits_(limits) {}

// Good for one call per Decoder: the reader position, the tables and the tree counters are not
// reset. References are checked after all records are read because an object may be referenced
// before it is defined.
Value Decoder::Run() {
    ReadHeader();
    ReadRecords();
    CheckReferences();
    return BuildTree();
}

// ---- Pass 1: records into the object table ----

void Decoder::ReadHeader() {
    if (in_.Remaining() == 0) FailAt(0, "the stream is empty");
    const std::uint8_t type = in_.U8("the record type");
    // The raw byte is compared here instead of calling ReadRecordType, so an unknown byte also
    // gets the message about the missing header.
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
        FailAt(0, "the stream starts with record type " + std::to_string(type) + ", not a SerializationHeader");
    }
    // Looked up in BuildTree, since the object it names has not been read yet.
    rootId_ = in_.I32("the root id");
    // Read to move past the field; the value is not used.
    in_.I32("the header id");
    const std::size_t at = in_.Offset();
    const std::int32_t major = in_.I32("the major version");
    const std::int32_t minor = in_.I32("the minor version");
    if (major != 1 || minor != 0) {
        FailAt(at, "format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
    }
}

// While an object is open, the next bytes belong to it, not to the top level. Take an array of 2
// whose first entry is an inline class with 1 member: `open` goes [array], [array, class], then
// back to [array] once the member is read, and the array's second entry follows.
void Decoder::ReadRecords() {
    std::vector<std::uint32_t> open;  // objects whose values are still being read, innermost last
    for (;;) {
        if (!open.empty()) {
            // Used before ReadSlot and not after it: ReadSlot can append to nodes_, which may move
            // the nodes.
            const Node& node = nodes_[open.back()];
            // An object can be full while its last child is still open, because the slot is
            // counted before the child's own values are read. It is popped when it comes back to
            // the top.
            if (node.filled == node.length) {
                open.pop_back();
                continue;
            }
            // An object record read as a value opens in turn.
            if (const std::optional<std::uint32_t> child = ReadSlot(open.back())) open.push_back(*child);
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
        // Nulls, references and typed primitives have meaning as a member or entry, so at the top
        // level they are refused.
        if (!IsObjectRecord(type)) {
            FailAt(at, "a " + std::string(RecordTypeName(type)) + " record cannot stand outside an object");
        }
        const std::uint32_t index = ReadObject(type, at);
        // Strings, primitive arrays, empty arrays and classes without members come back complete
        // and are not opened.
        if (nodes_[index].filled < nodes_[index].length) open.push_back(index);
    }
    if (in_.Remaining() != 0) {
        FailAt(in_.Offset(), std::to_string(in_.Remaining()) + " trailing bytes after MessageEnd");
    }
}

// Picks the format from the declared type: a slot declared Primitive holds the bare value with no
// record byte before it, and other slots start with a record. Requires filled < length, since
// `filled` is the entry being read.
std::optional<std::uint32_t> Decoder::ReadSlot(std::uint32_t index) {
    // Held by value, because ReadObject below may move the nodes.
    const Expect expect = ExpectAt(nodes_[index], nodes_[index].filled);
    const std::size_t at = in_.Offset();
    Slot slot;
    slot.offset = at;
    if (expect.type == BinaryType::Primitive) {
        slot.kind = Slot::Kind::Primitive;
        slot.value = PrimitiveCodec::Read(in_, expect.primitive, limits_.maxStringBytes);
        AddSlot(index, std::move(slot));
        return std::nullopt;
    }
    std::optional<std::uint32_t> opened;
    const RecordType type = ReadRecordType();
    switch (type) {
        // A library may be defined just before the object that needs it. No slot is added, so
        // `filled` stays put and the next call reads the same member or entry.
        case RecordType::BinaryLibrary: ReadLibrary(); return std::nullopt;
        case RecordType::ObjectNull: break;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
            const Node& node = nodes_[index];
            // BuildTree matches slot n of a class with member n. A run would put several members
            // into one slot and shift the ones after it.
            if (node.kind == Kind::Class) {
                FailAt(at, "a run of nulls cannot stand among the members of object id " + std::to_string(node.id));
            }
            const std::size_t count = type == RecordType::ObjectNullMultiple256
                                          ? in_.U8("the null count")
                                          : static_cast<std::size_t>(in_.Count("the null count"));
            const std::size_t left = node.length - node.filled;
            // With length 5 and 2 entries filled, 3 are left: a run of 3 completes the array and a
            // run of 4 fails. A run of 0 would add a slot that stands for no entry.
            if (count == 0 || count > left) {
                FailAt(at, "a run of " + std::to_string(count) + " nulls does not fit the " + std::to_string(left) +
                               " entries left in object id " + std::to_string(node.id));
            }
            slot.kind = Slot::Kind::NullRun;
            slot.count = static_cast<std::uint32_t>(count);
            break;
        }
        case RecordType::MemberPrimitiveTyped: {
            const PrimitiveType primitive = PrimitiveCodec::ReadType(in_, "the primitive type");
            // A primitive that brings its own type fits a slot declared Object and no other kind.
            if (expect.type != BinaryType::Object) {
                FailAt(at, Where(nodes_[index], nodes_[index].filled) + " is declared " +
                               DeclaredTypeName(expect.type, expect.primitive) + " but the record holds " +
                               WithArticle(PrimitiveTypeName(primitive)));
            }
            slot.kind = Slot::Kind::Primitive;
            slot.value = PrimitiveCodec::Read(in_, primitive, limits_.maxStringBytes);
            break;
        }
        // The id is stored unresolved, as its object may come later in the stream.
        case RecordType::MemberReference:
            slot.kind = Slot::Kind::Reference;
            slot.id = in_.I32("the referenced id");
            break;
        default: {
            if (!IsObjectRecord(type)) {
                FailAt(at, "a " + std::string(RecordTypeName(type)) + " record cannot stand in " +
                               Where(nodes_[index], nodes_[index].filled));
            }
            // An inline object gets its own table entry, and this slot refers to it by id just as
            // a MemberReference would. From here on nodes are reached by index, since this call
            // grows nodes_.
            const std::uint32_t child = ReadObject(type, at);
            slot.kind = Slot::Kind::Reference;
            slot.id = nodes_[child].id;
            // The caller opens the child at once, so its values are read before the parent's next
            // one.
            if (nodes_[child].filled < nodes_[child].length) opened = child;
            break;
        }
    }
    AddSlot(index, std::move(slot));
    return opened;
}

RecordType Decoder::ReadRecordType() {
    const std::size_t at = in_.Offset();
    const std::uint8_t b = in_.U8("the record type");
    if (!IsKnownRecord(b)) FailAt(at, "unknown record type " + std::to_string(b));
    const auto type = static_cast<RecordType>(b);
    // These two pass IsKnownRecord, so they are refused here by name, not reported as unknown.
    if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
        FailAt(at, "a " + std::string(RecordTypeName(type)) + " record is a remoting call, not saved data");
    }
    return type;
}

void Decoder::ReadLibrary() {
    const std::size_t at = in_.Offset();
    const std::int32_t id = in_.I32("the library id");
    const std::string_view name = in_.LengthPrefixedString("a library name", limits_.maxStringBytes);
    if (id <= 0) FailAt(at, "library id " + std::to_string(id) + " is not positive");
    // The index is taken before the push_back below, so it is the position the name will get
    // there.
    if (!libraryIndex_.emplace(id, static_cast<std::uint32_t>(libraries_.size())).second) {
        FailAt(at, "library id " + std::to_string(id) + " is defined twice");
    }
    libraries_.push_back(name);
}

std::uint32_t Decoder::ReadObject(RecordType type, std::size_t offset) {
    switch (type) {
        case RecordType::BinaryObjectString: {
            const std::int32_t id = in_.I32("the object id");
            const std::string_view text = in_.LengthPrefixedString("a string", limits_.maxStringBytes);
            const std::uint32_t index = AddNode(Kind::String, id, offset);
            // Length and filled both stay 0 for a string, which marks the node as complete.
            nodes_[index].text = text;
            return index;
        }
        case RecordType::BinaryArray: return ReadBinaryArray(offset);
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return ReadArray(type, offset);
        // Reached by the five class records, given that callers pass types accepted by
        // IsObjectRecord.
        default: return ReadClass(type, offset);
    }
}

// Reads the class record up to its member values, which ReadSlot reads later. The returned node is
// incomplete unless the class has no members.
std::uint32_t Decoder::ReadClass(RecordType type, std::size_t offset) {
    std::uint32_t metaIndex = 0;
    std::int32_t id = 0;
    if (type == RecordType::ClassWithId) {
        id = in_.I32("the object id");
        const std::int32_t metadataId = in_.I32("the metadata id");
        // The metadata id is the id of an earlier object, not of a class. If object 5 uses
        // metas_[0], a ClassWithId record with id 9 and metadata id 5 also uses metas_[0], and a
        // later record may name 9 in turn.
        const auto it = nodeIndex_.find(metadataId);
        if (it == nodeIndex_.end() || nodes_[it->second].kind != Kind::Class) {
            FailAt(offset, "ClassWithId refers to the metadata of object id " + std::to_string(metadataId) +
                               ", which no earlier class record defines");
        }
        metaIndex = nodes_[it->second].meta;
    } else {
        ClassMeta meta;
        id = in_.I32("the object id");
        meta.name = in_.LengthPrefixedString("a class name", limits_.maxStringBytes);
        const std::size_t countAt = in_.Offset();
        const std::size_t count = static_cast<std::size_t>(in_.Count("the member count"));
        // Each member takes at least the byte of its name's length.
        if (count > in_.Remaining()) {
            FailAt(countAt, "member count " + std::to_string(count) + " exceeds the " +
                                std::to_string(in_.Remaining()) + " bytes left");
        }
        // The check above caps this allocation at one MemberInfo per byte left in the input.
        meta.members.resize(count);
        for (MemberInfo& m : meta.members) m.name = in_.LengthPrefixedString("a member name", limits_.maxStringBytes);
        // The other two records carry no type information. Their members keep the default Expect,
        // Object, so each value is read as a record with its own type byte.
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
            ReadMemberTypes(meta);
        }
        // For the two system class records `library` stays kNoLibrary, and BuildTree then leaves
        // the library name unset.
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            const std::size_t libraryAt = in_.Offset();
            meta.library = LibraryIndex(in_.I32("the library id"), libraryAt);
        }
        metaIndex = static_cast<std::uint32_t>(metas_.size());
        metas_.push_back(std::move(meta));
    }
    const std::uint32_t index = AddNode(Kind::Class, id, offset);
    Node& node = nodes_[index];
    node.meta = metaIndex;
    node.length = metas_[metaIndex].members.size();
    node.slots.reserve(node.length);
    return index;
}

// The stream lists the binary types of all members first and their details after that, hence two
// loops. For members of type Primitive, String and Class it holds three type bytes, then a
// primitive type, nothing for the String, then a class name and library id. Merging the loops
// would misread the stream.
void Decoder::ReadMemberTypes(ClassMeta& meta) {
    for (MemberInfo& m : meta.members) {
        const std::size_t at = in_.Offset();
        const std::uint8_t b = in_.U8("a member's binary type");
        // PrimitiveArray is the highest value accepted, so the cast below yields a defined type.
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            FailAt(at, "member " + Quoted(m.name) + " has binary type " + std::to_string(b) + ", which is not defined");
        }
        m.expect.type = static_cast<BinaryType>(b);
    }
    for (MemberInfo& m : meta.members) m.expect = ReadAdditionalInfo(m.expect.type, &m);
}

// Reads the detail that follows a binary type; Object, String, ObjectArray and StringArray have
// none. `member` is null for array elements: the class name and library id are still read, and the
// id still checked, but they are not kept.
Decoder::Expect Decoder::ReadAdditionalInfo(BinaryType type, MemberInfo* member) {
    Expect expect{type, PrimitiveType::Null};
    switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: expect.primitive = PrimitiveCodec::ReadType(in_, "the primitive type"); break;
        case BinaryType::SystemClass:
        case BinaryType::Class: {
            const std::string_view name = in_.LengthPrefixedString("a class name", limits_.maxStringBytes);
            std::uint32_t library = kNoLibrary;
            if (type == BinaryType::Class) {
                const std::size_t at = in_.Offset();
                library = LibraryIndex(in_.I32("the library id"), at);
            }
            if (member) {
                member->className = name;
                member->classLibrary = library;
            }
            break;
        }
        default: break;
    }
    return expect;
}

// Turns a stream library id into an index into libraries_. `offset` is where the id was read, so
// the error points at the id.
std::uint32_t Decoder::LibraryIndex(std::int32_t id, std::size_t offset) {
    const auto it = libraryIndex_.find(id);
    if (it == libraryIndex_.end()) FailAt(offset, "library id " + std::to_string(id) + " is not defined before its use");
    return it->second;
}

// Checks the limit before anything is allocated for the entries. `what` names the field in the
// error text.
std::size_t Decoder::ArrayLength(std::string_view what) {
    const std::size_t at = in_.Offset();
    const auto length = static_cast<std::size_t>(in_.Count(what));
    if (length > limits_.maxArrayLength) {
        FailAt(at, std::string(what) + " " + std::to_string(length) + " exceeds the limit of " +
                       std::to_string(limits_.maxArrayLength) + " entries");
    }
    return length;
}

std::uint32_t Decoder::ReadArray(RecordType type, std::size_t offset) {
    const std::int32_t id = in_.I32("the object id");
    const std::size_t length = ArrayLength("the array length");
    // The empty Expect means Object, so entries of this array may hold a value of any kind.
    if (type == RecordType::ArraySingleObject) return AddArray(Kind::ObjectArray, id, offset, length, {});
    if (type == RecordType::ArraySingleString) {
        return AddArray(Kind::StringArray, id, offset, length, {BinaryType::String, PrimitiveType::Null});
    }
    const PrimitiveType primitive = PrimitiveCodec::ReadType(in_, "the primitive type");
    const std::uint32_t index = AddArray(Kind::PrimitiveArray, id, offset, length, {});
    nodes_[index].primitives = PrimitiveCodec::ReadArray(in_, primitive, length, limits_.maxStringBytes);
    // The elements were read in one go and live in `primitives`, not in slots. Marking the node as
    // filled keeps ReadRecords from opening it.
    nodes_[index].filled = length;
    return index;
}

// With the rank fixed at 1 below, one length and at most one lower bound follow, whatever the
// array kind.
std::uint32_t Decoder::ReadBinaryArray(std::size_t offset) {
    const std::int32_t id = in_.I32("the object id");
    const std::size_t kindAt = in_.Offset();
    const std::uint8_t kind = in_.U8("the array kind");
    if (kind > 5) FailAt(kindAt, "binary array kind " + std::to_string(kind) + " is not defined");
    const std::size_t rankAt = in_.Offset();
    const std::int32_t rank = in_.Count("the rank");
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
    if (element.type == BinaryType::String) return AddArray(Kind::StringArray, id, offset, length, element);
    // Arrays of classes and arrays of arrays land here too. The declared element type is kept in
    // the node, so CheckReferences can test the entries against it.
    if (element.type != BinaryType::Primitive) return AddArray(Kind::ObjectArray, id, offset, length, element);
    const std::uint32_t index = AddArray(Kind::PrimitiveArray, id, offset, length, {});
    nodes_[index].primitives = PrimitiveCodec::ReadArray(in_, element.primitive, length, limits_.maxStringBytes);
    nodes_[index].filled = length;
    return index;
}

// Registers a new object under its id and returns its index. It may move the nodes already in the
// table, so a Node reference taken before a call must not be used after it.
std::uint32_t Decoder::AddNode(Kind kind, std::int32_t id, std::size_t offset) {
    if (nodes_.size() >= limits_.maxObjects) {
        FailAt(offset, "the stream holds more than " + std::to_string(limits_.maxObjects) + " objects");
    }
    // Only the runtime's value types (written inline, never referenced) get negative ids.
    if (id == 0 || (id < 0 && kind != Kind::Class)) {
        FailAt(offset, "object id " + std::to_string(id) + " is not allowed for this record");
    }
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    // Negative ids are indexed as well, because the slot of an inline value type is resolved
    // through this map like other references.
    const auto [it, added] = nodeIndex_.emplace(id, index);
    if (!added) {
        FailAt(offset, "object id " + std::to_string(id) + " is defined twice (first at offset " +
                           std::to_string(nodes_[it->second].offset) + ")");
    }
    Node& node = nodes_.emplace_back();
    node.kind = kind;
    node.id = id;
    node.offset = offset;
    return index;
}

// Adds an array with nothing filled yet. With a length of 1,000,000 and 20 bytes left, room for 20
// slots is reserved; the vector grows if more are needed.
std::uint32_t Decoder::AddArray(Kind kind, std::int32_t id, std::size_t offset, std::size_t length, Expect entries) {
    const std::uint32_t index = AddNode(kind, id, offset);
    Node& node = nodes_[index];
    node.length = length;
    node.entries = entries;
    // Null runs let a few bytes stand for many entries, so reserve only what the bytes
    // left could hold one record each.
    if (kind != Kind::PrimitiveArray) node.slots.reserve(std::min(length, in_.Remaining()));
    return index;
}

// `filled` counts entries and `slots` counts what was read: a value, a run of 3 nulls and a value
// make filled 5 with 3 slots. Callers keep filled from passing length.
void Decoder::AddSlot(std::uint32_t index, Slot slot) {
    Node& node = nodes_[index];
    node.filled += slot.count;
    node.slots.push_back(std::move(slot));
}

// ---- Pass 2: every reference names an object of the declared kind ----

void Decoder::CheckReferences() {
    for (Node& node : nodes_) {
        // The entry position, which differs from the slot position after a null run: slots holding
        // a reference, a run of 3 and a reference start at entries 0, 1 and 4.
        std::size_t entry = 0;
        for (Slot& slot : node.slots) {
            if (slot.kind == Slot::Kind::Reference) {
                const auto it = nodeIndex_.find(slot.id);
                if (it == nodeIndex_.end()) {
                    FailAt(slot.offset, "reference to object id " + std::to_string(slot.id) +
                                            " that the stream never defines");
                }
                const Node& target = nodes_[it->second];
                const Expect expect = ExpectAt(node, entry);
                bool fits = false;
                switch (expect.type) {
                    case BinaryType::Object: fits = true; break;
                    case BinaryType::String: fits = target.kind == Kind::String; break;
                    case BinaryType::SystemClass:
                    // The class name is not compared, so an object of a different class or an
                    // array is accepted; a string is not.
                    case BinaryType::Class: fits = target.kind != Kind::String; break;
                    case BinaryType::ObjectArray: fits = target.kind == Kind::ObjectArray; break;
                    case BinaryType::StringArray: fits = target.kind == Kind::StringArray; break;
                    case BinaryType::PrimitiveArray:
                        // The element type must match too: an Int32 array does not fit a slot
                        // declared as a Double array.
                        fits = target.kind == Kind::PrimitiveArray && target.primitives.Type() == expect.primitive;
                        break;
                    case BinaryType::Primitive: break;
                }
                if (!fits) {
                    std::string what;
                    switch (target.kind) {
                        case Kind::String: what = "a String"; break;
                        case Kind::Class: what = "of class " + std::string(metas_[target.meta].name); break;
                        case Kind::PrimitiveArray:
                            what = WithArticle(std::string(PrimitiveTypeName(target.primitives.Type())) + " array");
                            break;
                        case Kind::StringArray: what = "a String array"; break;
                        case Kind::ObjectArray: what = "an Object array"; break;
                    }
                    FailAt(slot.offset, Where(node, entry) + " is declared " +
                                            DeclaredTypeName(expect.type, expect.primitive) + " but object id " +
                                            std::to_string(slot.id) + " is " + what);
                }
                // From here the tree is built by index without id lookups. The default target of 0
                // is itself a valid index, so a reference skipped here would silently point at the
                // first object.
                slot.target = it->second;
            }
            entry += slot.count;
        }
    }
}

// ---- Pass 3: the tree ----

Value Decoder::BuildTree() {
    const auto root = nodeIndex_.find(rootId_);
    // Offset 1 is where the root id stands, right after the header's type byte.
    if (root == nodeIndex_.end()) FailAt(1, "the root id " + std::to_string(rootId_) + " names no object in the stream");
    Slot rootSlot;
    rootSlot.kind = Slot::Kind::Reference;
    rootSlot.target = root->second;
    rootSlot.offset = nodes_[root->second].offset;
    const Kind rootKind = nodes_[root->second].kind;
    // A root that is a string, a primitive array or a string array has no nested objects, so Leaf
    // can build it alone.
    if (rootKind != Kind::Class && rootKind != Kind::ObjectArray) return Leaf(rootSlot);

    // Class instances and object arrays under construction, innermost last.
    struct Frame {
        std::uint32_t node = 0;
        // Counts slots, not entries, so a null run advances it by one.
        std::size_t next = 0;
        ClassInstance instance;
        ObjectArray entries;
    };
    std::vector<Frame> stack;
    const auto open = [&](std::uint32_t index, std::size_t offset) {
        Node& node = nodes_[index];
        // The flag is set while the object is on the stack. A holding B twice is fine and copies B
        // twice; A holding B holding A fails when A is opened again.
        if (node.building) FailAt(offset, "object id " + std::to_string(node.id) + " contains itself through references");
        if (stack.size() >= limits_.maxDepth) {
            FailAt(offset, "objects nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
        // Charges the object itself. Its members or entries are charged as they are built.
        Count(1, 0, offset);
        node.building = true;
        Frame& frame = stack.emplace_back();
        frame.node = index;
        if (node.kind == Kind::Class) {
            const ClassMeta& meta = metas_[node.meta];
            frame.instance.name = meta.name;
            if (meta.library != kNoLibrary) frame.instance.libraryName = libraries_[meta.library];
            frame.instance.members.reserve(node.slots.size());
        } else {
            frame.entries.reserve(node.length);
        }
    };
    const auto deliver = [&](Frame& frame, Value value) {
        const Node& node = nodes_[frame.node];
        if (node.kind == Kind::ObjectArray) {
            frame.entries.push_back(std::move(value));
        } else {
            // Works because a class has exactly one slot per member, in the same order.
            const MemberInfo& info = metas_[node.meta].members[frame.next];
            Member& member = frame.instance.members.emplace_back();
            member.name = info.name;
            member.binaryType = info.expect.type;
            member.primitiveType = info.expect.primitive;
            member.className = info.className;
            if (info.classLibrary != kNoLibrary) member.classLibrary = libraries_[info.classLibrary];
            member.value = std::move(value);
        }
        ++frame.next;
    };

    open(root->second, rootSlot.offset);
    // Each turn does one thing to the top frame: closes it, opens a referenced object, expands a
    // null run or adds a leaf. Opening leaves the parent's `next` on the child's slot; it advances
    // when the finished child is delivered.
    for (;;) {
        Frame& frame = stack.back();
        Node& node = nodes_[frame.node];
        if (frame.next == node.slots.size()) {
            // Cleared so that a later reference to the same object can build another copy.
            node.building = false;
            Value done = node.kind == Kind::Class ? Value(std::move(frame.instance)) : Value(std::move(frame.entries));
            stack.pop_back();
            if (stack.empty()) return done;
            deliver(stack.back(), std::move(done));
            continue;
        }
        Slot& slot = node.slots[frame.next];
        if (slot.kind == Slot::Kind::Reference) {
            const Kind kind = nodes_[slot.target].kind;
            if (kind == Kind::Class || kind == Kind::ObjectArray) {
                open(slot.target, slot.offset);  // invalidates `frame`
                continue;
            }
        }
        if (slot.kind == Slot::Kind::NullRun) {
            // Charged before the resize, so a long run hits the limit before memory is taken for
            // it. The run belongs to an object array: ReadSlot refuses runs in classes, and Leaf
            // handles string arrays.
            Count(slot.count, 0, slot.offset);
            frame.entries.resize(frame.entries.size() + slot.count);
            ++frame.next;
            continue;
        }
        deliver(frame, Leaf(slot));
    }
}

// A value that holds no class instance or object array: built without the stack.
Value Decoder::Leaf(Slot& slot) {
    switch (slot.kind) {
        case Slot::Kind::Null: Count(1, 0, slot.offset); return Value();
        case Slot::Kind::Primitive: Count(1, 0, slot.offset); return slot.value;
        // What remains is a reference, as BuildTree expands null runs itself.
        default: break;
    }
    const Node& node = nodes_[slot.target];
    if (node.kind == Kind::String) {
        // Charged for every copy: a 1,000-byte string referenced 50 times costs 50 values and
        // 50,000 bytes.
        Count(1, node.text.size(), slot.offset);
        return std::string(node.text);
    }
    if (node.kind == Kind::PrimitiveArray) {
        Count(1 + node.primitives.Size(), 0, slot.offset);
        return node.primitives;
    }
    // Charges the array and all its entries at once, nulls included, so the loop adds string bytes
    // alone. Three entries, two of them 4-byte strings and one null, cost 4 values and 8 bytes.
    Count(1 + node.length, 0, slot.offset);
    StringArray entries;
    entries.reserve(node.length);
    for (const Slot& entry : node.slots) {
        if (entry.kind == Slot::Kind::Reference) {
            // CheckReferences has made sure that the target is a string.
            const std::string_view text = nodes_[entry.target].text;
            Count(0, text.size(), entry.offset);
            entries.emplace_back(std::string(text));
        } else {
            // Covers a single null as well, whose count is 1.
            entries.resize(entries.size() + entry.count);
        }
    }
    return entries;
}

// Adds to totals kept for the whole tree and throws once one passes its limit; reaching the limit
// exactly is allowed. Callers charge before they copy, so an oversized copy is refused before it
// is made.
void Decoder::Count(std::size_t values, std::size_t stringBytes, std::size_t offset) {
    treeValues_ += values;
    treeStringBytes_ += stringBytes;
    if (treeValues_ > limits_.maxTreeValues) {
        FailAt(offset, "the tree exceeds " + std::to_string(limits_.maxTreeValues) +
                           " values (an object is copied wherever it is referenced)");
    }
    if (treeStringBytes_ > limits_.maxTreeStringBytes) {
        FailAt(offset, "the tree exceeds " + std::to_string(limits_.maxTreeStringBytes) +
                           " string bytes (a string is copied wherever it is referenced)");
    }
}

// For a class `entry` is the member index; the entries of an array share one declaration, so there
// it is not used.
Decoder::Expect Decoder::ExpectAt(const Node& node, std::size_t entry) const {
    if (node.kind == Kind::Class) return metas_[node.meta].members[entry].expect;
    return node.entries;
}

// Names a slot in error messages, for example "entry 4 of object id 7". For arrays `entry` counts
// from 0 and includes the nulls of earlier runs.
std::string Decoder::Where(const Node& node, std::size_t entry) const {
    if (node.kind == Kind::Class) return "member " + Quoted(metas_[node.meta].members[entry].name);
    return "entry " + std::to_string(entry) + " of object id " + std::to_string(node.id);
}

// Turns the exceptions thrown while decoding into a returned Error. A Failure brings its own
// error, while other standard exceptions have no position in the stream and get offset 0.
Result<Value> Decode(std::string_view bytes, const Limits& limits) {
    try {
        return Decoder(bytes, limits).Run();
    } catch (const Failure& failure) {
        return failure.error;
    } catch (const std::exception& e) {
        // Allocation failure, in practice: the limits keep it rare but it is not a crash.
        return Error{0, std::string("cannot decode: ") + e.what()};
    }
}

}  // namespace nrbf
