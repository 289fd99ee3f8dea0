/*
 * Looks up sprites by name in the loaded art and fails the asking entry when one is missing.
 */
#include "game/scene/sprite_book.hpp"

#include "engine/assets.hpp"
#include "game/core/content_entry.hpp"

namespace furrow {

// Art with zero sprites is stored as null, so Get has a single case to test.
SpriteBook::SpriteBook(const engine::Assets* assets)
    : assets_(assets && assets->spriteCount() > 0 ? assets : nullptr) {}

const engine::Sprite* SpriteBook::Get(const ContentEntry& entry, const std::string& field,
                                      const std::string& name) const {
    if (!assets_) return nullptr;
    const engine::Sprite* sprite = assets_->FindSprite(name);
    if (!sprite) entry.Fail(field, "no sprite " + Quote(name));
    return sprite;
}

}  // namespace furrow
