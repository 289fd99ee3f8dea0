#pragma once

#include <string>
#include <string_view>

#include "nrbf/binary_type.hpp"
#include "nrbf/primitive_type.hpp"

namespace nrbf {

// Small pieces of the reader's and writer's messages.
std::string WithArticle(std::string_view noun);  // "an Int32", "a String"
std::string Quoted(std::string_view text);       // "\"date\""
// A member type as messages name it: "Int32", "Int32 array", "StringArray", ...
std::string DeclaredTypeName(BinaryType type, PrimitiveType primitive);

}  // namespace nrbf
