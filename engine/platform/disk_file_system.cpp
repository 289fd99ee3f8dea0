#include "engine/platform/disk_file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string TooLargeText(const std::string& path, std::size_t maxBytes) {
    return path + " is larger than " + std::to_string(maxBytes) + " bytes";
}

// One write may take only part of the bytes, so the loop resumes at `done`: if 4 of 10 are taken,
// the next call offers the last 6.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or a write that makes no progress would loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rest of an open file, up to its end or until it passes `maxBytes`; the descriptor
// is closed either way.
std::optional<std::string> ReadAndClose(int fd, std::size_t maxBytes = FileSystem::kNoLimit) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) break;
    }
    ::close(fd);
    return bytes;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Trailing slashes come off the data folder, "saves//" becoming "saves", but a lone "/" stays.
DiskFileSystem::DiskFileSystem(std::string assetFolder, std::string dataFolder)
    : assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)) {
    while (dataFolder_.size() > 1 && dataFolder_.back() == '/') dataFolder_.pop_back();
}

std::optional<std::string> DiskFileSystem::ReadAsset(const std::string& relativePath) {
    return ReadFile(assetFolder_ + "/" + relativePath);
}

std::string DiskFileSystem::DataFolder() {
    std::error_code ignored;
    // A failure here is not reported: the path is returned whether or not the folder could be
    // made.
    std::filesystem::create_directories(dataFolder_, ignored);
    return dataFolder_;
}

std::optional<std::string> DiskFileSystem::ReadFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return ReadAndClose(fd);
}

std::optional<std::string> DiskFileSystem::ReadRegularFile(const std::string& path, std::string& error,
                                                           std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("cannot open", path);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error = path + " is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        ::close(fd);
        error = TooLargeText(path, maxBytes);
        return std::nullopt;
    }
    auto bytes = ReadAndClose(fd, maxBytes);
    if (!bytes) {
        error = ErrnoText("cannot read", path);
        return std::nullopt;
    }
    // The file may have grown since its size was looked at.
    if (bytes->size() > maxBytes) {
        error = TooLargeText(path, maxBytes);
        return std::nullopt;
    }
    return bytes;
}

bool DiskFileSystem::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool DiskFileSystem::WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temporary = path + ".tmp";
    // A temporary file left by a crash, or a link put there to redirect the write, is
    // removed rather than opened: the new file is created afresh, never through a link.
    // Only what is there is removed, so that a folder that cannot be written says so
    // when the file is created, not as a removal of a file that never was.
    struct stat there {};
    if (::lstat(temporary.c_str(), &there) == 0 && ::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText("cannot remove", temporary);
        return false;
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText("cannot create", temporary);
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) error = ErrnoText("cannot write", temporary);
    const bool closed = ::close(fd) == 0;
    if (!closed && written) error = ErrnoText("cannot close", temporary);
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(std::filesystem::path(path).parent_path().string());
    return true;
}

// As with POSIX rename, a file already at `to` is replaced.
bool DiskFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = ErrnoText("cannot move " + from + " to", to);
    return false;
}

}  // namespace engine
