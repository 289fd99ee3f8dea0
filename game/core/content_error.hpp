#pragma once

#include <stdexcept>

namespace furrow {

// A content file that cannot be played. The message names the file, the entry and the
// field, e.g. `content.json: tools[12] "Turnip Seeds": field "tools": ...`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace furrow
