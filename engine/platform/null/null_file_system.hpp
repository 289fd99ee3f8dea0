#pragma once

#include <string>

#include "engine/platform/disk_file_system.hpp"

namespace engine {

// Files on disk, as the desktop keeps them, for tests and the headless driver; a test
// may play a store behind the folder that fails, as the browser's can.
class NullFileSystem : public DiskFileSystem {
public:
    using DiskFileSystem::DiskFileSystem;

    std::string storeFault;  // what StoreFault() says; empty while the store works

    std::string StoreFault() override { return storeFault; }
};

}  // namespace engine
