#include "engine/assets.hpp"

#include <stdexcept>

namespace engine {

const Sprite* Assets::FindSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& Assets::GetSprite(const std::string& name) const {
    if (const Sprite* sprite = FindSprite(name)) return *sprite;
    throw std::runtime_error("no sprite named \"" + name + "\"");
}

void Assets::AddSprite(Sprite sprite) {
    auto& slot = sprites_[sprite.name];
    if (slot) *slot = std::move(sprite);
    else slot = std::make_unique<Sprite>(std::move(sprite));
}

std::shared_ptr<const AudioClip> Assets::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void Assets::AddClip(std::shared_ptr<const AudioClip> clip) { clips_[clip->name] = std::move(clip); }

}  // namespace engine
