/*
 * Implements the file interface with POSIX calls: a read that fails returns nullopt, and a method
 * that takes `error` fills it whenever it fails.
 */
#pragma once

#include <string>

#include "engine/platform/file_system.hpp"

namespace engine {

// Files on a desktop disk: assets under one folder, saves under another, replaced with
// write-to-temporary, fsync and rename.
class DiskFileSystem : public FileSystem {
public:
    // Trailing slashes are dropped from dataFolder, except for a lone "/".
    DiskFileSystem(std::string assetFolder, std::string dataFolder);

    std::optional<std::string> ReadAsset(const std::string& relativePath) override;
    // A failure to create the folder is not reported here; it shows when a file in it is opened or
    // written.
    std::string DataFolder() override;
    std::optional<std::string> ReadFile(const std::string& path) override;
    std::optional<std::string> ReadRegularFile(const std::string& path, std::string& error,
                                               std::size_t maxBytes = kNoLimit) override;
    bool Exists(const std::string& path) override;
    bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;

protected:
    const std::string& assetFolder() const { return assetFolder_; }

private:
    std::string assetFolder_;
    std::string dataFolder_;
};

}  // namespace engine
