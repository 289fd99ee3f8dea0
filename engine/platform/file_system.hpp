#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace engine {

// All file access of the game goes through here, so that assets can later come out of
// an application package and saves out of the platform's private folder.
class FileSystem {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

    virtual ~FileSystem() = default;

    // A file under the assets folder, by a relative path such as "content.json".
    virtual std::optional<std::string> ReadAsset(const std::string& relativePath) = 0;
    // The folder for the player's saves, created if missing; ends without a slash.
    virtual std::string DataFolder() = 0;
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    // Reads a file that must be a regular one, for files the player's folder holds: it is
    // opened without waiting (a FIFO there would stall the read for good), and anything
    // else (a FIFO, a device, a folder) or a file of more than `maxBytes` gives nothing,
    // with `error` saying why.
    virtual std::optional<std::string> ReadRegularFile(const std::string& path, std::string& error,
                                                       std::size_t maxBytes = kNoLimit) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Replaces the file whole: written to a temporary file in the same folder, flushed
    // to disk and renamed over the old one, so a crash leaves the old or the new file.
    // Whatever already lies at the temporary name is never written through.
    virtual bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) = 0;
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Where the player's files are kept in a store behind the folder (the browser's), a
    // write reaches it a moment later and can still fail there: why the store is failing
    // now, or empty while it works. A disk has no such store.
    virtual std::string StoreFault() { return {}; }
};

}  // namespace engine
