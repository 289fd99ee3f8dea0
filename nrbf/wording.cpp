#include "nrbf/wording.hpp"

namespace nrbf {

std::string WithArticle(std::string_view noun) {
    const bool vowel = !noun.empty() && std::string_view("AEIOU").find(noun[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string DeclaredTypeName(BinaryType type, PrimitiveType primitive) {
    if (type == BinaryType::Primitive) return std::string(PrimitiveTypeName(primitive));
    if (type == BinaryType::PrimitiveArray) return std::string(PrimitiveTypeName(primitive)) + " array";
    return std::string(BinaryTypeName(type));
}

}  // namespace nrbf
