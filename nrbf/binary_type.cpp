/*
 * Maps a binary type to its enumerator's name for use in text; the views refer to string literals,
 * so they stay valid for the whole run.
 */
#include "nrbf/binary_type.hpp"

namespace nrbf {

std::string_view BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    // Reached by a value outside the enumeration, such as one cast from 8.
    return "unknown binary type";
}

}  // namespace nrbf
