#pragma once

#include <string>

namespace engine {
class Assets;
struct Sprite;
}  // namespace engine

namespace furrow {

class ContentEntry;

// Finds the sprites a record is drawn with, by the art's naming. Without art loaded
// (headless tools, tests) sprites stay null and their names go unchecked.
class SpriteBook {
public:
    explicit SpriteBook(const engine::Assets* assets);

    // The sprite `name` for the entry's `field`; a missing one fails the entry.
    const engine::Sprite* Get(const ContentEntry& entry, const std::string& field, const std::string& name) const;

private:
    const engine::Assets* assets_;
};

}  // namespace furrow
