#pragma once

#include <string_view>

#include "nrbf/binary_type.hpp"
#include "nrbf/primitive_type.hpp"

namespace nrbf {

// A class member as its class record declares it: name, binary type and the additional
// type information (primitive type, or class name and library) that the type carries.
struct MemberType {
    std::string_view name;
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string_view className;                         // SystemClass and Class
    std::string_view classLibrary;                      // Class
};

}  // namespace nrbf
