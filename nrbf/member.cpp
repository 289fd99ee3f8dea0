/*
 * Builds members whose declared type and value agree, as Encode requires. The scalar and primitive
 * array factories go through two helpers that leave the class name and library empty; strings and
 * string arrays are put together directly.
 */
#include "nrbf/member.hpp"

#include <utility>

namespace nrbf {

namespace {

// `type` must name the type that `value` holds, because the encoder compares the two and fails on
// a difference.
Member Primitive(std::string name, PrimitiveType type, Value value) {
    return Member{std::move(name), BinaryType::Primitive, type, {}, {}, std::move(value)};
}

// T selects the PrimitiveArray alternative, so `type` has to be the enumerator for T.
template <class T>
Member Array(std::string name, PrimitiveType type, std::vector<T> values) {
    return Member{std::move(name), BinaryType::PrimitiveArray, type, {}, {}, PrimitiveArray(std::move(values))};
}

}  // namespace

Member Member::OfInt32(std::string name, std::int32_t value) {
    return Primitive(std::move(name), PrimitiveType::Int32, value);
}

Member Member::OfFloat(std::string name, float value) {
    return Primitive(std::move(name), PrimitiveType::Single, value);
}

Member Member::OfBool(std::string name, bool value) {
    return Primitive(std::move(name), PrimitiveType::Boolean, value);
}

Member Member::OfString(std::string name, std::optional<std::string> value) {
    // No string gives a null value that is still declared String, which is distinct from an empty
    // string.
    Value v = value ? Value(std::move(*value)) : Value();
    return Member{std::move(name), BinaryType::String, PrimitiveType::Null, {}, {}, std::move(v)};
}

Member Member::OfInt32Array(std::string name, std::vector<std::int32_t> values) {
    return Array(std::move(name), PrimitiveType::Int32, std::move(values));
}

Member Member::OfBoolArray(std::string name, std::vector<bool> values) {
    return Array(std::move(name), PrimitiveType::Boolean, std::move(values));
}

Member Member::OfStringArray(std::string name, StringArray values) {
    return Member{std::move(name), BinaryType::StringArray, PrimitiveType::Null, {}, {}, std::move(values)};
}

}  // namespace nrbf
