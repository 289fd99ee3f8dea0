/*
 * Builds the noun phrases that error messages are put together from, each returned as a new string
 * that does not depend on the views passed in.
 */
#include "nrbf/wording.hpp"

namespace nrbf {

std::string WithArticle(std::string_view noun) {
    // Only capitals count: "Int32" gets "an ", "int32" would get "a ". Testing for empty first
    // keeps noun[0] from being read on an empty view.
    const bool vowel = !noun.empty() && std::string_view("AEIOU").find(noun[0]) != std::string_view::npos;
    std::string out(vowel ? "an " : "a ");
    out.append(noun);
    return out;
}

// Built by appending: GCC 12 at -O3 sees a false overlap in "\"" + std::string(text).
std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.append(1, '"').append(text).append(1, '"');
    return out;
}

std::string DeclaredTypeName(BinaryType type, PrimitiveType primitive) {
    if (type == BinaryType::Primitive) return std::string(PrimitiveTypeName(primitive));
    if (type == BinaryType::PrimitiveArray) return std::string(PrimitiveTypeName(primitive)) + " array";
    return std::string(BinaryTypeName(type));
}

}  // namespace nrbf
