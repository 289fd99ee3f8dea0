#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "nrbf/binary_type.hpp"
#include "nrbf/byte_reader.hpp"
#include "nrbf/limits.hpp"
#include "nrbf/primitive_array.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/record_type.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// Reads a stream in three passes, none of which recurses on the input:
//  1. records into a flat table of objects, with an explicit stack of the objects whose
//     member values or array entries are still being read;
//  2. every reference checked: the object exists and is of the kind its slot declares;
//  3. the tree built from the root with an explicit stack, copying objects wherever they
//     are referenced, refusing cycles and bounding the copies by the limits.
// Strings stay views into the input until the tree is built. Faults throw a Failure.
class Decoder {
public:
    Decoder(std::string_view bytes, const Limits& limits);

    Value Run();

private:
    // What a member or array entry may hold, from the member type information.
    struct Expect {
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::Null;
    };
    struct MemberInfo {
        std::string_view name;
        Expect expect;
        std::string_view className;            // SystemClass and Class members
        std::uint32_t classLibrary = kNoLibrary;  // Class members
    };
    struct ClassMeta {
        std::string_view name;
        std::uint32_t library = kNoLibrary;  // kNoLibrary for system classes
        std::vector<MemberInfo> members;
    };
    enum class Kind : std::uint8_t { String, Class, PrimitiveArray, StringArray, ObjectArray };
    // One member value or array entry as read: null, a run of nulls, a raw primitive,
    // or a reference (inline object records become references to their table entry).
    struct Slot {
        enum class Kind : std::uint8_t { Null, NullRun, Primitive, Reference } kind = Kind::Null;
        std::uint32_t count = 1;  // entries a null run stands for
        std::int32_t id = 0;      // referenced object id
        std::uint32_t target = 0;  // its table index, once checked
        std::size_t offset = 0;
        Value value;  // a raw primitive
    };
    struct Node {
        Kind kind = Kind::String;
        std::int32_t id = 0;
        std::size_t offset = 0;
        std::size_t length = 0;      // members or entries that the record declares
        std::size_t filled = 0;      // of those, read so far (null runs count each)
        std::string_view text;       // String
        std::uint32_t meta = 0;      // Class
        Expect entries;              // what array entries may hold
        PrimitiveArray primitives;   // PrimitiveArray
        std::vector<Slot> slots;
        bool building = false;       // on the tree-building stack: a reference back is a cycle
    };

    static constexpr std::uint32_t kNoLibrary = 0xFFFFFFFF;

    // Pass 1.
    void ReadHeader();
    void ReadRecords();
    // Reads the next value of `node`; returns an object record read inline whose own
    // values come next.
    std::optional<std::uint32_t> ReadSlot(std::uint32_t node);
    RecordType ReadRecordType();
    void ReadLibrary();
    // An object record of type `type` whose type byte was at `offset`; returns its index.
    std::uint32_t ReadObject(RecordType type, std::size_t offset);
    std::uint32_t ReadClass(RecordType type, std::size_t offset);
    std::uint32_t ReadArray(RecordType type, std::size_t offset);
    std::uint32_t ReadBinaryArray(std::size_t offset);
    void ReadMemberTypes(ClassMeta& meta);
    Expect ReadAdditionalInfo(BinaryType type, MemberInfo* member);
    std::uint32_t LibraryIndex(std::int32_t id, std::size_t offset);
    std::size_t ArrayLength(std::string_view what);
    std::uint32_t AddNode(Kind kind, std::int32_t id, std::size_t offset);
    std::uint32_t AddArray(Kind kind, std::int32_t id, std::size_t offset, std::size_t length, Expect entries);
    void AddSlot(std::uint32_t node, Slot slot);

    // Pass 2.
    void CheckReferences();

    // Pass 3.
    Value BuildTree();
    Value Leaf(Slot& slot);
    void Count(std::size_t values, std::size_t stringBytes, std::size_t offset);

    Expect ExpectAt(const Node& node, std::size_t entry) const;
    std::string Where(const Node& node, std::size_t entry) const;

    ByteReader in_;
    Limits limits_;
    std::int32_t rootId_ = 0;
    std::vector<std::string_view> libraries_;
    std::unordered_map<std::int32_t, std::uint32_t> libraryIndex_;
    std::vector<ClassMeta> metas_;
    std::vector<Node> nodes_;
    std::unordered_map<std::int32_t, std::uint32_t> nodeIndex_;
    std::size_t treeValues_ = 0;
    std::size_t treeStringBytes_ = 0;
};

}  // namespace nrbf
