/*
 * Writes a text as a row of sprites under one board object: a left end, one cell per character and
 * a right end. Widths are summed in whole pixels and turned into world units only when a piece is
 * placed.
 */
#include "game/scene/sign_lettering.hpp"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/assets.hpp"
#include "engine/game_object.hpp"
#include "engine/sprite.hpp"
#include "game/core/content_entry.hpp"
#include "game/scene/scene_kit.hpp"

namespace furrow {
namespace {

constexpr float kPixelsPerUnit = 16;  // the lettering's art, as every world sprite's
constexpr int kCellWidth = 5;         // pixels of one character: four of letter, one of gap
constexpr int kLeftEndWidth = 3;
constexpr int kRightEndWidth = 2;
constexpr int kBoardHeight = 9;

// "BARN" takes 3 + 5 * 4 + 2 = 25 pixels; an empty text still takes 5 for the two ends.
int PixelWidth(const std::string& text) {
    return kLeftEndWidth + kCellWidth * static_cast<int>(text.size()) + kRightEndWidth;
}

// Both cases of a letter share one lower-case sprite name. The casts to unsigned char matter
// because the cctype functions are undefined for negative char values.
std::string LetterSprite(char c, const std::string& text) {
    if (c == ' ') return "letter/space";
    if (!std::isalnum(static_cast<unsigned char>(c)))
        throw std::runtime_error("sign " + Quote(text) + ": the plank font has no letter " + Quote(std::string(1, c)));
    return "letter/" + std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
}

}  // namespace

SignLettering::SignLettering(SceneKit& kit) : kit_(kit) {}

float SignLettering::Height() { return kBoardHeight / kPixelsPerUnit; }

float SignLettering::Width(const std::string& text) { return static_cast<float>(PixelWidth(text)) / kPixelsPerUnit; }

engine::GameObject& SignLettering::Board(const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                                         const std::string& text, int sortingOrder) {
    engine::GameObject& board = kit_.Object(name, &parent, centre);
    // The left edge on a whole pixel, so the art stays crisp whatever the length.
    float x = -std::floor(static_cast<float>(PixelWidth(text)) / 2.0f);
    // Here x is the next piece's left edge in pixels from the board's centre, while sprites are
    // placed by their middle. For 25 pixels x starts at -12, so the left end sits at (-12 + 1.5) /
    // 16 = -0.65625 and x moves on to -9.
    auto piece = [&](const std::string& pieceName, const std::string& sprite, int pieceWidth) {
        const float middle = (x + pieceWidth / 2.0f) / kPixelsPerUnit;
        kit_.Sprite(pieceName, &board, {middle, 0}, sprite, sortingOrder);
        x += static_cast<float>(pieceWidth);
    };
    // Each call advances x, so the pieces must be made from left to right.
    piece(name + " Left", "letter/left_end", kLeftEndWidth);
    for (std::size_t i = 0; i < text.size(); ++i)
        piece(name + " " + std::to_string(i + 1), LetterSprite(text[i], text), kCellWidth);
    piece(name + " Right", "letter/right_end", kRightEndWidth);
    return board;
}

}  // namespace furrow
