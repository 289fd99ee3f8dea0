/*
 * Picks the asset folder by looking for content.json beside the executable, and otherwise, or when
 * that folder is unknown, uses the compiled-in FURROW_ASSET_DIR.
 */
#include "app/furrow/asset_folder.hpp"

#include <filesystem>

#include "engine/platform/sdl/sdl_file_system.hpp"

namespace furrow {

std::string DesktopAssetFolder() {
    const std::string exeFolder = engine::SdlFileSystem::ExecutableFolder();
    const std::filesystem::path beside = std::filesystem::path(exeFolder) / "assets";
    std::error_code ignored;
    if (!exeFolder.empty() && std::filesystem::exists(beside / "content.json", ignored)) return beside.string();
    return FURROW_ASSET_DIR;
}

}  // namespace furrow
