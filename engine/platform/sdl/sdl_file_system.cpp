/*
 * Settles where saves go, finds the executable's folder and reads assets through SDL's file layer,
 * while DiskFileSystem below it is handed both folders. The save folder is chosen before the base
 * is built, and asset paths are then made by joining the asset folder and a relative path. Having
 * no save folder throws, but an asset that is missing or only partly read comes back as an empty
 * optional.
 */
#include "engine/platform/sdl/sdl_file_system.hpp"

#include <SDL.h>

#include <stdexcept>

namespace engine {

SdlFileSystem::SdlFileSystem(std::string assetFolder, const std::string& dataDirOverride)
    : DiskFileSystem(std::move(assetFolder), dataDirOverride.empty() ? PreferencePath() : dataDirOverride) {}

std::string SdlFileSystem::PreferencePath() {
    char* path = SDL_GetPrefPath("Furrow", "furrow");
    if (!path) throw std::runtime_error(std::string("no folder for saves: ") + SDL_GetError());
    // SDL allocated the path, so it is copied before SDL_free gives it back.
    std::string result(path);
    SDL_free(path);
    return result;
}

std::string SdlFileSystem::ExecutableFolder() {
    char* path = SDL_GetBasePath();
    if (!path) return "";
    std::string result(path);
    SDL_free(path);
    return result;
}

std::string SdlFileSystem::AssetPath(const std::string& relativePath) const {
    return assetFolder() + "/" + relativePath;
}

bool SdlFileSystem::AssetExists(const std::string& relativePath) const {
    SDL_RWops* file = SDL_RWFromFile(AssetPath(relativePath).c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

std::optional<std::string> SdlFileSystem::ReadAsset(const std::string& relativePath) {
    SDL_RWops* file = SDL_RWFromFile(AssetPath(relativePath).c_str(), "rb");
    if (!file) return std::nullopt;
    // SDL_RWread says 0 for both the end and a failure; a short count against the
    // known size tells a broken read from a whole file.
    const Sint64 size = SDL_RWsize(file);
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0) bytes.append(buffer, n);
    SDL_RWclose(file);
    // A negative size means SDL cannot tell the length; the check is then skipped.
    if (size >= 0 && static_cast<Sint64>(bytes.size()) != size) return std::nullopt;
    return bytes;
}

}  // namespace engine
