/*
 * Stores the offset as a field and in the text: "offset 40: ...".
 */
#include "nrbf/failure.hpp"

namespace nrbf {

void FailAt(std::size_t offset, const std::string& message) {
    throw Failure{Error{offset, "offset " + std::to_string(offset) + ": " + message}};
}

}  // namespace nrbf
