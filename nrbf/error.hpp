#pragma once

#include <cstddef>
#include <string>

namespace nrbf {

// Why a stream could not be read or a graph could not be written. A decode error's
// message starts with "offset N: " so that it reads well on its own in a log line.
struct Error {
    std::size_t offset = 0;
    std::string message;
};

}  // namespace nrbf
