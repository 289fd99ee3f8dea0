/*
 * Works out where a label's lines go: the number of lines sets the block's height and so its top,
 * while each line's left edge comes from its own width.
 */
#include "engine/platform/text_layout.hpp"

namespace engine {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // What follows the last newline is kept even when empty, so "" gives one empty line and "a\n"
    // gives two: there is at least one line.
    lines.push_back(text.substr(start));
    return lines;
}

float AlignedX(const Rect& box, float width, TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return box.x;
        case TextAlign::Center:
            return box.x + (box.w - width) * 0.5f;
        case TextAlign::Right:
            return box.x + box.w - width;
    }
    return box.x;
}

int TextBlockHeight(std::size_t lineCount, int lineSkip, int fontHeight) {
    // Needs a count of 1 or more, since an unsigned 0 would wrap; 3 lines with skip 20 and font
    // height 18 give 2 * 20 + 18 = 58.
    return static_cast<int>(lineCount - 1) * lineSkip + fontHeight;
}

float FirstLineTop(const Rect& box, std::size_t lineCount, int lineSkip, int fontHeight) {
    // A block taller than its box sticks out equally above and below: 58 in a box 40 high starts 9
    // above box.y.
    return box.y + (box.h - static_cast<float>(TextBlockHeight(lineCount, lineSkip, fontHeight))) * 0.5f;
}

}  // namespace engine
