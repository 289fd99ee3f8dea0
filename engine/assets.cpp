/*
 * Looks up sprites and clips by name, where a clip may be a placeholder until its future is ready.
 * FindClip makes that switch at lookup, so a holder of the placeholder must ask again to get the
 * finished clip.
 */
#include "engine/assets.hpp"

#include <chrono>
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

// A known name is overwritten inside its existing object, so pointers handed out earlier stay
// valid and show the new sprite.
void Assets::AddSprite(Sprite sprite) {
    auto& slot = sprites_[sprite.name];
    if (slot) *slot = std::move(sprite);
    else slot = std::make_unique<Sprite>(std::move(sprite));
}

namespace {

// Polls without blocking; a deferred future never counts as done here.
bool Done(const std::shared_future<std::shared_ptr<const AudioClip>>& made) {
    return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

std::shared_ptr<const AudioClip> Assets::FindClip(const std::string& name) const {
    if (auto later = madeLater_.find(name); later != madeLater_.end() && Done(later->second))
        return later->second.get();
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void Assets::AddClip(std::shared_ptr<const AudioClip> clip) {
    // A finished future would otherwise win over the new clip in FindClip.
    madeLater_.erase(clip->name);
    clips_[clip->name] = std::move(clip);
}

void Assets::AddClipMadeLater(std::shared_ptr<const AudioClip> placeholder,
                              std::shared_future<std::shared_ptr<const AudioClip>> made) {
    madeLater_[placeholder->name] = std::move(made);
    clips_[placeholder->name] = std::move(placeholder);
}

bool Assets::ClipInTheMaking(const std::string& name) const {
    auto later = madeLater_.find(name);
    return later != madeLater_.end() && !Done(later->second);
}

}  // namespace engine
