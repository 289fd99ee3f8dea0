/*
 * Hands each frame the scripted input and reports quitting once the driver has asked for it.
 */
#include "engine/platform/null/null_platform.hpp"

namespace engine {

NullPlatform::NullPlatform(std::string assetFolder, std::string dataFolder)
    : files_(std::move(assetFolder), std::move(dataFolder)) {}

bool NullPlatform::PollInput(Input& input) {
    script_.Apply(input);
    return !quit_;
}

}  // namespace engine
