#pragma once

#include <string>

#include "engine/platform/disk_file_system.hpp"

namespace engine {

// Files in the browser: the assets packaged with the page under one folder, and the
// player's files in a folder kept in IndexedDB (IDBFS), mounted and read back before
// the game starts (furrow_files.js). Every write and rename is stored at once, in one
// IndexedDB transaction, so a tab closed at any moment keeps the old or the new file.
// What the store does not take (a full disk, a store that could not be read at all) is
// its fault, which the game tells the player.
class WebFileSystem : public DiskFileSystem {
public:
    WebFileSystem(std::string assetFolder, std::string dataFolder);

    bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    std::string StoreFault() override;

private:
    static void Persist();

    int storeChanges_ = 0;  // the page's count of fault changes when last read
    std::string storeFault_;
};

}  // namespace engine
