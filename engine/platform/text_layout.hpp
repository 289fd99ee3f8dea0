#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/renderer.hpp"

namespace engine {

// How every renderer lays out a label: lines one below the other, each aligned on its
// own, the block centred vertically in the box.

std::vector<std::string> SplitLines(const std::string& text);
// The left edge of a line `width` pixels wide.
float AlignedX(const Rect& box, float width, TextAlign align);
// The height of `lineCount` lines, from the top of the first to the foot of the last.
int TextBlockHeight(std::size_t lineCount, int lineSkip, int fontHeight);
// The top of the first of `lineCount` lines.
float FirstLineTop(const Rect& box, std::size_t lineCount, int lineSkip, int fontHeight);

}  // namespace engine
