#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "nrbf/byte_reader.hpp"
#include "nrbf/primitive_array.hpp"
#include "nrbf/primitive_type.hpp"
#include "nrbf/value.hpp"

namespace nrbf {

class StreamWriter;

// Raw primitive values as the stream holds them: in typed members, in
// MemberPrimitiveTyped records and in primitive arrays.
class PrimitiveCodec {
public:
    // Reads a type byte that names a value type (Null, String and unknown bytes fail).
    static PrimitiveType ReadType(ByteReader& in, std::string_view what);
    static Value Read(ByteReader& in, PrimitiveType type, std::size_t maxStringBytes);
    // `count` entries; fails before allocating when the bytes left cannot hold them.
    static PrimitiveArray ReadArray(ByteReader& in, PrimitiveType type, std::size_t count, std::size_t maxStringBytes);
    // Checks what Read and ReadArray would read and returns its bytes, decoding nothing.
    static std::string_view Skip(ByteReader& in, PrimitiveType type, std::size_t maxStringBytes);
    static std::string_view SkipArray(ByteReader& in, PrimitiveType type, std::size_t count,
                                      std::size_t maxStringBytes);

    // The primitive type a value holds, or Null when it holds none.
    static PrimitiveType TypeOf(const Value& value);
    // Writes a value of TypeOf(value) != Null.
    static void Write(StreamWriter& out, const Value& value);
    static void WriteArray(StreamWriter& out, const PrimitiveArray& array);

    // The fewest bytes one value of the type takes.
    static std::size_t MinSize(PrimitiveType type);
};

}  // namespace nrbf
