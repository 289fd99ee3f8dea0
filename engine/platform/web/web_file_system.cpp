// clang-format off: the JavaScript in this file's EM_JS and EM_ASM blocks keeps its own form.
#include "engine/platform/web/web_file_system.hpp"

#include <emscripten.h>

namespace engine {

WebFileSystem::WebFileSystem(std::string assetFolder, std::string dataFolder)
    : DiskFileSystem(std::move(assetFolder), std::move(dataFolder)) {}

bool WebFileSystem::WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
    const bool written = DiskFileSystem::WriteFileAtomic(path, bytes, error);
    if (written) Persist();
    return written;
}

bool WebFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    const bool moved = DiskFileSystem::Rename(from, to, error);
    if (moved) Persist();
    return moved;
}

// Asked every frame: the text is fetched only when the page counts a change.
std::string WebFileSystem::StoreFault() {
    const int changes = EM_ASM_INT({ return Module.furrowStoreChanges; });
    if (changes == storeChanges_) return storeFault_;
    storeChanges_ = changes;
    char text[1024] = {};
    EM_ASM({ stringToUTF8(Module.furrowStoreFault, $0, $1); }, text, sizeof text);
    storeFault_ = text;
    return storeFault_;
}

// Hands the folder to IndexedDB; the page queues a write that comes while one runs.
void WebFileSystem::Persist() {
    EM_ASM({ Module.furrowPersist(); });
}

}  // namespace engine
