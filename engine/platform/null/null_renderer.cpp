#include "engine/platform/null/null_renderer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {
namespace {

// DejaVu Sans: how wide each printable ASCII character draws alone, from ' ' to '~',
// in thousandths of the pixel size, rounded up (measured through the font at 1000 px).
constexpr std::array<std::int64_t, 95> kAsciiWidth{
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361,  318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 347, 677, 557, 863, 748, 787, 603, 787, 695, 635,  617, 732, 684, 989, 685,
    615, 685, 390, 337, 390, 838, 520, 500, 613, 635, 550, 635, 615, 372,  635, 634, 278, 297, 579,
    278, 974, 634, 612, 635, 635, 412, 521, 392, 634, 592, 818, 592, 592,  525, 636, 337, 636, 838};
constexpr std::int64_t kOtherWidth = 1000;   // a full em: as wide as the widest letters
constexpr std::int64_t kHintingSlack = 500;  // each glyph's advance is rounded to whole pixels
constexpr int kLineEnds = 2;                 // the first and last glyph may reach past their advance
constexpr std::int64_t kLineHeight = 1165;
constexpr int kLineRounding = 1;  // the font's line height is rounded to whole pixels

std::int64_t CharacterWidth(unsigned char c) {
    if (c >= ' ' && c <= '~') return kAsciiWidth[c - ' '];
    return kOtherWidth;
}

int LineWidth(const std::string& line, int pixelSize) {
    std::int64_t thousandths = 0;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte: its character is counted
        thousandths += CharacterWidth(byte) * pixelSize + kHintingSlack;
    }
    return static_cast<int>((thousandths + 999) / 1000) + kLineEnds;
}

int LineHeight(int pixelSize) { return static_cast<int>((kLineHeight * pixelSize + 999) / 1000) + kLineRounding; }

}  // namespace

TextSize NullRenderer::EstimateText(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || pixelSize < 1) return {};
    TextSize size;
    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = utf8.find('\n', start);
        size.width = std::max(size.width, LineWidth(utf8.substr(start, end - start), pixelSize));
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    size.height = lines * LineHeight(pixelSize);
    return size;
}

bool NullRenderer::SaveScreenshot(const std::string&, std::string& error) {
    error = "the null renderer draws nothing";
    return false;
}

}  // namespace engine
