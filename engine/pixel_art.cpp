/*
 * Turns sprite text into sprites in two stages. Parser walks the lines as a small state machine
 * and gathers finished palettes and sprites in its own members, throwing at the first fault. Only
 * after the whole text has parsed does LoadPixelArt create textures, hand the sprites to the
 * assets and merge the palettes into the caller's. LoadPixelArtFolder repeats this for each index
 * entry with one shared palette map, so the order of entries decides which palettes a file can
 * use.
 */
#include "engine/pixel_art.hpp"

#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/assets.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/renderer.hpp"
#include "engine/platform/text_layout.hpp"
#include "engine/words.hpp"

namespace engine {
namespace {

constexpr float kDefaultPixelsPerUnit = 16;

// Carriage returns go too, so one left at the end of a line never counts as a pixel or as part of
// a name.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Keyword and colour lines may end in a comment; pixel rows may not (a row is all pixels).
std::string WithoutTrailingComment(const std::string& s) {
    // A '#' counts only after a blank, so "a 6b4226 # bark" becomes "a 6b4226" while "item#2"
    // stays whole.
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i] == '#' && (s[i - 1] == ' ' || s[i - 1] == '\t')) return Trim(s.substr(0, i));
    return s;
}

std::optional<std::uint32_t> ParseColour(const std::string& value) {
    if (value == "transparent") return 0u;
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // std::stoul would accept a prefix or a sign: "0x12ab" has six characters too, and is refused
    // here because 'x' is no hex digit.
    for (char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const auto rgb = static_cast<std::uint32_t>(std::stoul(value, nullptr, 16));
    // Six digits get an opaque alpha appended: "ffcc00" becomes 0xffcc00ff. Eight digits already
    // end in their alpha.
    return value.size() == 6 ? (rgb << 8) | 0xffu : rgb;
}

// Pixels lie row by row, top row first. ReadRow lets in only rows of one width, so the height
// follows from the pixel count: 32 pixels at width 8 make 4 rows.
struct ParsedSprite {
    std::string name;
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    int width = 0;
    std::vector<std::uint32_t> pixels;
    int height() const { return width > 0 ? static_cast<int>(pixels.size()) / width : 0; }
};

// Reads one file into palettes and sprites without touching anything outside it, so a
// fault anywhere leaves the assets as they were.
class Parser {
public:
    // Only references are kept, so the file name, the palettes and the assets must outlive the
    // parser.
    Parser(const std::string& fileName, const PixelPalettes& known, const Assets& assets)
        : fileName_(fileName), known_(known), assets_(assets) {}

    // Lines are split by hand: a string stream would bring the C++ locale library into
    // the browser's download, a tenth of the program.
    void Parse(const std::string& text) {
        for (const std::string& raw : SplitLines(text)) {
            ++line_;
            const std::string trimmed = Trim(raw);
            // This runs before the state is looked at, so inside the pixel rows, too, a line
            // starting with '#' is a comment.
            if (trimmed.empty() || trimmed[0] == '#') continue;
            if (state_ == State::Rows) ReadRow(trimmed);
            else ReadStatement(WithoutTrailingComment(trimmed));
        }
        // A block still open at the end of the text is reported at the line where it began, since
        // the last line would say little.
        if (state_ != State::Top)
            Fail("missing end of " + std::string(state_ == State::Palette ? "palette" : "sprite") + " \"" + blockName_ +
                     "\"",
                 blockLine_);
    }

    PixelPalettes palettes;
    std::vector<ParsedSprite> sprites;

private:
    // A palette goes Top, Palette, Top; a sprite goes Top, SpriteHeader, Rows, Top. Blocks never
    // nest.
    enum class State { Top, Palette, SpriteHeader, Rows };

    [[noreturn]] void Fail(const std::string& fault, int line) const {
        throw std::runtime_error(fileName_ + ": " + fault + " at line " + std::to_string(line));
    }
    [[noreturn]] void Fail(const std::string& fault) const { Fail(fault, line_); }
    std::string InSprite() const { return " in sprite \"" + blockName_ + "\""; }

    void ReadStatement(const std::string& statement) {
        const std::vector<std::string> words = Words(statement);
        // The order of these tests matters: what is no keyword in the current state falls through
        // to ReadColour, which rejects it unless it is one character and a colour. So "use" or
        // "---" inside a palette is a fault.
        if (state_ == State::Top) return BeginBlock(words);
        if (words.size() == 1 && words[0] == "end") return EndBlock();
        if (state_ == State::SpriteHeader && words.size() == 1 && words[0] == "---") return BeginRows();
        if (state_ == State::SpriteHeader && words[0] == "use") return Use(words);
        ReadColour(words);
    }

    void BeginBlock(const std::vector<std::string>& words) {
        blockLine_ = line_;
        // Each block starts afresh, so colours never leak from one sprite into the next.
        palette_ = {{'.', 0u}};
        if (words[0] == "palette" && words.size() == 2) return BeginPalette(words[1]);
        if (words[0] == "sprite" && (words.size() == 2 || (words.size() == 4 && words[2] == "ppu")))
            return BeginSprite(words);
        Fail("expected \"palette NAME\" or \"sprite NAME [ppu N]\"");
    }

    void BeginPalette(const std::string& name) {
        // Both maps are checked because this file's palettes join the known ones only after the
        // whole parse.
        if (palettes.count(name) || known_.count(name)) Fail("duplicate palette name \"" + name + "\"");
        blockName_ = name;
        state_ = State::Palette;
        palette_.clear();  // a palette holds only what it names; '.' is the sprite's default
    }

    void BeginSprite(const std::vector<std::string>& words) {
        const std::string& name = words[1];
        // The assets don't hold this file's sprites yet, so names met earlier in the same file are
        // tracked in spriteNames_.
        if (spriteNames_.count(name) || assets_.FindSprite(name)) Fail("duplicate sprite name \"" + name + "\"");
        spriteNames_.insert(name);
        blockName_ = name;
        sprite_ = {name, kDefaultPixelsPerUnit, 0, {}};
        if (words.size() == 4) sprite_.pixelsPerUnit = ParsePixelsPerUnit(words[3]);
        state_ = State::SpriteHeader;
    }

    float ParsePixelsPerUnit(const std::string& value) const {
        std::size_t used = 0;
        float ppu = 0;
        try {
            ppu = std::stof(value, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stof stops at the first character it can't use: "16x" gives used = 2 against a size
        // of 3 and fails. A throw leaves used at 0, which fails the same way. The negated
        // comparison also refuses NaN.
        if (used != value.size() || !(ppu > 0)) Fail("bad ppu \"" + value + "\"" + InSprite());
        return ppu;
    }

    void Use(const std::vector<std::string>& words) {
        if (words.size() != 2) Fail("expected \"use NAME\"" + InSprite());
        const PixelPalette* used = FindPalette(words[1]);
        if (!used) Fail("unknown palette \"" + words[1] + "\"" + InSprite());
        // Entries are copied over whatever is there, so a `use` placed after a colour line
        // overrides that colour as well.
        for (const auto& [key, colour] : *used) palette_[key] = colour;
    }

    const PixelPalette* FindPalette(const std::string& name) const {
        if (auto it = palettes.find(name); it != palettes.end()) return &it->second;
        if (auto it = known_.find(name); it != known_.end()) return &it->second;
        return nullptr;
    }

    void ReadColour(const std::vector<std::string>& words) {
        const std::string where = state_ == State::Palette ? " in palette \"" + blockName_ + "\"" : InSprite();
        if (words.size() != 2 || words[0].size() != 1) Fail("expected \"<char> <RRGGBB>\"" + where);
        const auto colour = ParseColour(words[1]);
        if (!colour) Fail("bad colour \"" + words[1] + "\" for '" + words[0] + "'" + where);
        palette_[words[0][0]] = *colour;
    }

    void BeginRows() { state_ = State::Rows; }

    void ReadRow(const std::string& row) {
        // Rows bypass ReadStatement, so the end is recognised here; a row of pixels can therefore
        // not spell "end".
        if (row == "end") return EndBlock();
        const int width = static_cast<int>(row.size());
        // Width 0 means that no row has been read yet. Blank lines are skipped earlier, so a real
        // row is never 0 wide.
        if (sprite_.width == 0) sprite_.width = width;
        else if (width != sprite_.width)
            Fail("ragged row" + InSprite() + ": " + std::to_string(width) + " pixels where the first row has " +
                 std::to_string(sprite_.width));
        for (char c : row) {
            auto it = palette_.find(c);
            if (it == palette_.end()) Fail("unknown colour char '" + std::string(1, c) + "'" + InSprite());
            sprite_.pixels.push_back(it->second);
        }
    }

    void EndBlock() {
        // A palette may be empty, but a sprite needs at least one row: ending it before "---" or
        // right after is a fault.
        if (state_ == State::Palette) palettes[blockName_] = palette_;
        else if (state_ == State::SpriteHeader || sprite_.pixels.empty()) Fail("no pixel rows" + InSprite());
        else sprites.push_back(std::move(sprite_));
        state_ = State::Top;
    }

    const std::string& fileName_;
    const PixelPalettes& known_;
    const Assets& assets_;
    State state_ = State::Top;
    int line_ = 0;
    int blockLine_ = 0;
    std::string blockName_;
    PixelPalette palette_;
    ParsedSprite sprite_;
    std::set<std::string> spriteNames_;
};

// The slash is kept so that an entry can be appended directly: "art/index.txt" gives "art/", and a
// bare "index.txt" gives an empty string.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

}  // namespace

void LoadPixelArt(const std::string& text, const std::string& fileName, Renderer* renderer, Assets& assets,
                  PixelPalettes& palettes) {
    Parser parser(fileName, palettes, assets);
    // Any fault in the text throws here, before the assets or the shared palettes are touched.
    parser.Parse(text);
    for (ParsedSprite& parsed : parser.sprites) {
        // Braced initialisers run left to right, so height() reads the pixel count before the
        // pixels are moved out. Were the pixels to come first, the height would be taken from a
        // moved-from vector.
        Sprite sprite{parsed.name, 0, parsed.width, parsed.height(), parsed.pixelsPerUnit, std::move(parsed.pixels)};
        if (renderer) sprite.texture = renderer->CreateTexture(sprite.width, sprite.height, sprite.pixels.data());
        assets.AddSprite(std::move(sprite));
    }
    // merge keeps the existing entry on a clash, but BeginPalette has already refused names that
    // are known.
    palettes.merge(parser.palettes);
}

void LoadPixelArt(const std::string& text, const std::string& fileName, Renderer* renderer, Assets& assets) {
    PixelPalettes own;
    LoadPixelArt(text, fileName, renderer, assets, own);
}

// Files are added one at a time, so a fault in a later one throws with the sprites of the earlier
// ones already in the assets.
void LoadPixelArtFolder(FileSystem& files, const std::string& indexFile, Renderer* renderer, Assets& assets) {
    const std::optional<std::string> index = files.ReadAsset(indexFile);
    if (!index) throw std::runtime_error("cannot read the sprite index \"" + indexFile + "\"");
    const std::string folder = FolderOf(indexFile);
    PixelPalettes palettes;
    int line = 0;
    for (const std::string& raw : SplitLines(*index)) {
        ++line;
        const std::string entry = WithoutTrailingComment(Trim(raw));
        if (entry.empty() || entry[0] == '#') continue;
        const std::string path = folder + entry;
        const std::optional<std::string> text = files.ReadAsset(path);
        if (!text)
            throw std::runtime_error(indexFile + ": cannot read \"" + path + "\" at line " + std::to_string(line));
        LoadPixelArt(*text, path, renderer, assets, palettes);
    }
}

}  // namespace engine
