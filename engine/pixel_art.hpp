#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {

class Assets;
class FileSystem;
class Renderer;

// Sprites drawn as text: named palettes map one character to a colour, and a sprite is a
// grid of those characters. Text keeps the art diffable and editable without tools.
//
//   palette NAME          a palette other sprites may `use`
//   a 6b4226              <char> <RRGGBB | RRGGBBAA | transparent>
//   end
//   sprite NAME [ppu N]   NAME may hold '/', e.g. item/turnip; 16 pixels per unit by default
//   use NAME              start from a named palette (any number of lines, later ones win)
//   b ffcc00              extra or overriding colours
//   ---                   the rows follow, top first, all the same length
//   ..aabb..
//   end
//
// A line whose first visible character is '#' is a comment, as is anything after " #"
// on a keyword or colour line; blank lines are skipped; '.' is transparent unless redefined.
using PixelPalette = std::map<char, std::uint32_t>;  // 0xRRGGBBAA
using PixelPalettes = std::map<std::string, PixelPalette, std::less<>>;

// Parses one file and adds its sprites to `assets`, with a texture when `renderer` is set
// (texture 0 otherwise, the size still right). Palettes are read from and added to
// `palettes`, so later files may use those of earlier ones. A fault throws
// std::runtime_error naming the file, the line and the fault, and adds nothing.
void LoadPixelArt(const std::string& text, const std::string& fileName, Renderer* renderer, Assets& assets,
                  PixelPalettes& palettes);
// The same for a file that uses only its own palettes.
void LoadPixelArt(const std::string& text, const std::string& fileName, Renderer* renderer, Assets& assets);

// Loads every file an index lists (one path a line, relative to the index's folder; '#'
// comments and blank lines skipped), in order, sharing palettes between them.
void LoadPixelArtFolder(FileSystem& files, const std::string& indexFile, Renderer* renderer, Assets& assets);

}  // namespace engine
