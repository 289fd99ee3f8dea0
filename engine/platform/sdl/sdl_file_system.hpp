#pragma once

#include <optional>
#include <string>

#include "engine/platform/disk_file_system.hpp"

namespace engine {

// The disk file layer with assets read through SDL_RWops, which also reach into an
// application package on platforms that ship assets inside one. Saves go to the
// SDL preference folder of the game unless a data folder is named.
class SdlFileSystem : public DiskFileSystem {
public:
    // An empty `dataDirOverride` means the platform's preference folder.
    SdlFileSystem(std::string assetFolder, const std::string& dataDirOverride);

    std::optional<std::string> ReadAsset(const std::string& relativePath) override;
    // The full path of an asset, for SDL libraries that open files themselves.
    std::string AssetPath(const std::string& relativePath) const;
    bool AssetExists(const std::string& relativePath) const;
    // The folder the running executable was started from, with a trailing separator, or
    // empty where the platform cannot tell. Needs no SDL_Init.
    static std::string ExecutableFolder();

private:
    static std::string PreferencePath();
};

}  // namespace engine
