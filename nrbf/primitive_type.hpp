#pragma once

#include <cstdint>
#include <string_view>

namespace nrbf {

// The format's PrimitiveTypeEnumeration; the numbers are the bytes in the stream.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// "Int32", "Boolean", ...; "type 4" for a byte that names no type.
std::string_view PrimitiveTypeName(PrimitiveType type);

}  // namespace nrbf
