#pragma once

#include <stdexcept>
#include <string>

#include "game/scene/content.hpp"

namespace engine {
class Assets;
}

namespace furrow {

// A content file that cannot be played. The message names the file, the entry and the
// field, e.g. `content.json: tools[12] "Turnip Seeds": field "tools": ...`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses and checks the content file; throws ContentError on the first fault. Sprites
// are resolved through `assets`; when it is null or holds no sprites the sprite fields
// stay null and sprite names go unchecked (headless tools run without art).
Content LoadContent(const std::string& jsonText, const std::string& fileName, const engine::Assets* assets);

}  // namespace furrow
