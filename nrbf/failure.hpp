#pragma once

#include <cstddef>
#include <string>

#include "nrbf/error.hpp"

namespace nrbf {

// Thrown inside the reader and writer and turned into an Error at their entry points,
// so that deep helper code can stop at the first fault without threading results.
struct Failure {
    Error error;
};

// Throws a Failure whose message starts with "offset N: ".
[[noreturn]] void FailAt(std::size_t offset, const std::string& message);

}  // namespace nrbf
