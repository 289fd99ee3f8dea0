#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "nrbf/class_instance.hpp"
#include "nrbf/member.hpp"
#include "nrbf/stream_writer.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// Writes a graph in the layout BinaryFormatter uses: the root's member values inline
// (primitives raw, strings as records), arrays and nested objects as references to
// records written after the root, in the order they were first referenced, with the
// runtime's ids (see StreamWriter). Works through a queue, so nesting does not recurse.
// Faults throw a Failure.
class Encoder {
public:
    Encoder();

    std::string Run(const ClassInstance& root, std::string_view libraryName);

private:
    struct Pending {
        const Value* value;
        std::int32_t id;
    };

    void WriteClass(const ClassInstance& instance, std::string_view library, std::int32_t id);
    void WriteMemberValue(const Member& member);
    void WriteObjectValue(const Value& value, const StreamWriter::Place& where);
    void WriteReference(const Value& value);
    void WriteDeferred(const Pending& pending);
    void WriteEntries(const Value& array, const StreamWriter::Place& where);

    StreamWriter out_;
    // Class metadata already written, by a key of its name, library and member types;
    // a later instance of the same shape is written as ClassWithId.
    std::unordered_map<std::string, std::int32_t> classIds_;
    std::deque<Pending> pending_;
};

}  // namespace nrbf
