#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "nrbf/class_instance.hpp"
#include "nrbf/member.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// Writes a graph in the layout BinaryFormatter uses: the root's member values inline
// (primitives raw, strings as records), arrays and nested objects as references to
// records written after the root, in the order they were first referenced. Ids are
// handed out in the order objects and libraries are first met, starting at 1 for the
// root, with the runtime's habit of spending one on each lookup of an object already
// written (see WriteString). A string equal to one already written becomes a reference. Works through
// a queue, so nesting does not recurse. Faults throw a Failure.
class Encoder {
public:
    std::string Run(const ClassInstance& root, std::string_view libraryName);

private:
    struct Pending {
        const Value* value;
        std::int32_t id;
    };

    void WriteClass(const ClassInstance& instance, std::string_view library, std::int32_t id);
    void WriteMemberTypes(const ClassInstance& instance);
    void WriteMemberValue(const Member& member);
    void WriteObjectValue(const Value& value, std::string_view where);
    void WriteString(std::string_view text, std::string_view where);
    void WriteReference(const Value& value);
    void WriteDeferred(const Pending& pending);
    void WriteEntries(const Value& array, std::string_view where);
    void WriteNulls(std::size_t count);
    std::int32_t LibraryId(std::string_view name);
    std::int32_t NextId();

    std::string out_;
    std::int32_t lastId_ = 0;
    std::int32_t lastLookedUp_ = 0;  // id of the object most recently written or referred to
    std::unordered_map<std::string_view, std::int32_t> stringIds_;
    std::unordered_map<std::string_view, std::int32_t> libraryIds_;
    // Class metadata already written, by a key of its name, library and member types;
    // a later instance of the same shape is written as ClassWithId.
    std::unordered_map<std::string, std::int32_t> classIds_;
    std::deque<Pending> pending_;
};

}  // namespace nrbf
