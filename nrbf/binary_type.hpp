#pragma once

#include <cstdint>
#include <string_view>

namespace nrbf {

// The format's BinaryTypeEnumeration: the kind of a class member or array element.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

std::string_view BinaryTypeName(BinaryType type);

}  // namespace nrbf
