#pragma once

#include <string>

#include "game/core/content_error.hpp"
#include "game/scene/content.hpp"

namespace engine {
class Assets;
}

namespace furrow {

// Parses and checks the content file; throws ContentError on the first fault. Sprites
// are resolved through `assets`; when it is null or holds no sprites the sprite fields
// stay null and sprite names go unchecked (headless tools run without art).
Content LoadContent(const std::string& jsonText, const std::string& fileName, const engine::Assets* assets);

}  // namespace furrow
