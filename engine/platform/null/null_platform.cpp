#include "engine/platform/null/null_platform.hpp"

namespace engine {

NullPlatform::NullPlatform(std::string assetFolder, std::string dataFolder)
    : files_(std::move(assetFolder), std::move(dataFolder)) {}

void NullPlatform::SetPointer(bool held, Vec2 position) {
    held_ = held;
    pointer_ = position;
}

bool NullPlatform::PollInput(Input& input) {
    input.pointerPosition = pointer_;
    input.pointerDown = held_ && !wasHeld_;
    input.pointerUp = !held_ && wasHeld_;
    input.pointerHeld = held_;
    wasHeld_ = held_;
    input.keysDown.insert(input.keysDown.end(), keys_.begin(), keys_.end());
    keys_.clear();
    return !quit_;
}

}  // namespace engine
