#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nrbf/binary_type.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

// One member of a class instance: its name, its declared type as the member type
// information carries it, and its value. Members of classes written without type
// information decode as BinaryType::Object.
struct Member {
    std::string name;
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;  // of Primitive and PrimitiveArray members
    std::string className;                              // of SystemClass and Class members
    std::string classLibrary;                           // of Class members
    Value value;

    // The member kinds a save holds, declared the way the runtime declares them.
    static Member OfInt32(std::string name, std::int32_t value);
    static Member OfFloat(std::string name, float value);
    static Member OfBool(std::string name, bool value);
    static Member OfString(std::string name, std::optional<std::string> value);
    static Member OfInt32Array(std::string name, std::vector<std::int32_t> values);
    static Member OfBoolArray(std::string name, std::vector<bool> values);
    static Member OfStringArray(std::string name, StringArray values);

    friend bool operator==(const Member&, const Member&) = default;
};

}  // namespace nrbf
