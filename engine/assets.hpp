#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/sprite.hpp"

namespace engine {

// Sprites and clips by name, loaded once at start and shared by every holder.
class Assets {
public:
    const Sprite* FindSprite(const std::string& name) const;
    // The sprite, or a loud error: scene wiring must name sprites that exist.
    const Sprite& GetSprite(const std::string& name) const;
    void AddSprite(Sprite sprite);
    std::size_t spriteCount() const { return sprites_.size(); }

    std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;
    void AddClip(std::shared_ptr<const AudioClip> clip);

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // stable addresses
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
