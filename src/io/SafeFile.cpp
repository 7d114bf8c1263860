#include "io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string SystemReason() { return std::strerror(errno); }

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Links followed in a row before the chain is taken for a loop (the kernel's own limit).
constexpr int kMaxLinkHops = 40;

// The file a save replaces: a symbolic link is followed, so the link stays a link, also when
// what it names does not exist yet (the save creates it there, as the shell's ">" would). A
// chain of links that never ends in a file is refused: nullopt.
std::optional<std::string> ResolveTarget(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path current = path;
    for (int hops = 0; fs::is_symlink(current, code); ++hops) {
        if (hops == kMaxLinkHops) return std::nullopt;
        const fs::path link = fs::read_symlink(current, code);
        if (code) return std::nullopt;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    if (current == fs::path(path)) return path;
    const fs::path resolved = fs::weakly_canonical(current, code);
    return code ? current.string() : resolved.string();
}

// Permissions of the new file: those of the file it replaces, else what a new file would get.
mode_t TargetMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file the user may not write, or one whose every write bit is cleared: the save's rename
// would go around the permission, so it is checked here.
bool IsWriteProtected(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) return true;
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code code;
    return std::filesystem::equivalent(a, b, code) && !code;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Only regular files: a folder has no bytes, and a device or a pipe may never end.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    if (path.empty()) {
        SetError(error, "не задано имя файла");
        return false;
    }
    const std::optional<std::string> resolved = ResolveTarget(path);
    if (!resolved) {
        SetError(error, "не удалось записать файл " + path + ": символьные ссылки замкнуты в кольцо");
        return false;
    }
    const std::string& target = *resolved;
    if (IsWriteProtected(target)) {
        SetError(error, "файл " + target + " защищен от записи");
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = std::filesystem::path(target).filename().string();

    std::string pattern = (folder / ("." + name + ".tmp-XXXXXX")).string();
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, "не удалось создать временный файл в папке " + folder.string() + ": " + SystemReason());
        return false;
    }
    const std::string tempPath(temp.data());
    auto fail = [&](const std::string& what) {
        const std::string reason = what + ": " + SystemReason();
        ::close(fd);
        ::unlink(tempPath.c_str());
        SetError(error, reason);
        return false;
    };
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("не удалось записать файл " + target);
    if (::fchmod(fd, TargetMode(target)) != 0) return fail("не удалось задать права файла " + target);
    if (::fsync(fd) != 0) return fail("не удалось сохранить файл " + target + " на диск");
    if (::close(fd) != 0) {
        const std::string reason = "не удалось записать файл " + target + ": " + SystemReason();
        ::unlink(tempPath.c_str());
        SetError(error, reason);
        return false;
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const std::string reason = "не удалось заменить файл " + target + ": " + SystemReason();
        ::unlink(tempPath.c_str());
        SetError(error, reason);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}
