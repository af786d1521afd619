/*
 * Replaces a file's contents in one step: the bytes go to a temporary file in the target's folder,
 * are synced, and a rename then puts them under the target's name. Until that rename a failure
 * leaves the target as it was. Failed writes are logged and also queued in a mutex-guarded list,
 * which a caller drains separately. Temporaries that outlive their write are recognised by name
 * and removed once old enough. Reading is separate, bounded by a size limit, and does not add to
 * the failure list.
 */
#include "engine/storage/atomic_file.hpp"

#include "engine/core/log.hpp"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// An err of 0 means there is no system error to quote, so the text ends after what.
std::string describe(const std::filesystem::path& path, std::string_view what, int err) {
    std::string text = "Cannot write '" + path.string() + "': " + std::string(what);
    if (err != 0) text += std::string(" (") + std::strerror(err) + ")";
    return text;
}

// write() may accept fewer bytes than asked, so the loop advances by what was taken: 10 bytes with
// 4 accepted leaves 6 for the next call. On false, errno still holds the cause for the caller.
// Empty input succeeds without a write.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth losing the write over.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

std::mutex failuresMutex;
std::vector<WriteFailure>& failures() {
    static std::vector<WriteFailure> f;
    return f;
}

} // namespace

void noteWriteFailure(std::filesystem::path path, std::string reason) {
    std::lock_guard<std::mutex> lock(failuresMutex);
    failures().push_back({std::move(path), std::move(reason)});
}

// Swapping with an empty list hands each failure over once and keeps the lock short.
std::vector<WriteFailure> takeWriteFailures() {
    std::lock_guard<std::mutex> lock(failuresMutex);
    std::vector<WriteFailure> out;
    out.swap(failures());
    return out;
}

bool atomicWrite(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        log::error(describe(path, "not a file path", 0));
        noteWriteFailure(path, "not a file path");
        return false;
    }
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "a.txt" has no parent; "." gives both the temporary's pattern and
    // syncFolder a folder to work with.
    if (folder.empty()) folder = ".";

    // A hidden name beside the target, so the rename never crosses file systems and a leftover
    // after a crash never matches the target's name pattern.
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    // mkostemp writes the chosen name over the X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');

    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because logging may change errno.
        const int err = errno;
        log::error(describe(path, "cannot create a temporary file", err));
        noteWriteFailure(path, "cannot create a temporary file (" + std::string(std::strerror(err)) + ")");
        return false;
    }
    // Shared exit for failures once the temporary exists. Callers pass errno as an argument, so it
    // is read before close and unlink here can overwrite it.
    auto fail = [&](std::string_view what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.data());
        log::error(describe(path, what, err));
        std::string reason(what);
        if (err != 0) reason += std::string(" (") + std::strerror(err) + ")";
        noteWriteFailure(path, std::move(reason));
        return false;
    };

    if (!writeAll(fd, bytes)) return fail("write failed", errno);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (::fsync(fd) != 0) return fail("sync failed", errno);
    int closed = ::close(fd);
    // Keeps fail from closing the descriptor again; its number may already belong to another
    // thread's file.
    fd = -1;
    if (closed != 0) return fail("close failed", errno);
    if (AtomicWriteFaults::failBeforeRename) return fail("interrupted before the rename", 0);
    if (::rename(temp.data(), path.c_str()) != 0) return fail("rename failed", errno);
    syncFolder(folder);
    return true;
}

namespace {
constexpr std::string_view temporaryMark = ".tmp-";
constexpr std::size_t temporaryRandom = 6; // the XXXXXX of the mkostemp pattern
} // namespace

// The shortest match has 1 + 1 + 5 + 6 = 13 characters, for example ".a.tmp-Ab3xY9".
bool isAtomicWriteTemporary(std::string_view name) {
    // "." + at least one character of the target's name + ".tmp-" + six random characters.
    if (name.size() < 1 + 1 + temporaryMark.size() + temporaryRandom || name.front() != '.') return false;
    const std::string_view random = name.substr(name.size() - temporaryRandom);
    for (char c : random)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return name.substr(name.size() - temporaryRandom - temporaryMark.size(), temporaryMark.size()) == temporaryMark;
}

// minAge spares temporaries that a write in progress may still be using.
int removeStaleAtomicWriteTemporaries(const std::filesystem::path& folder, std::chrono::seconds minAge) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0; // no folder yet: nothing left over
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (!isAtomicWriteTemporary(name)) continue;
        std::error_code fileEc;
        // is_regular_file follows links, so a link to a regular file has to be excluded
        // separately.
        if (!entry.is_regular_file(fileEc) || entry.is_symlink(fileEc)) continue;
        const auto written = entry.last_write_time(fileEc);
        // With a minAge of 60 s, a file written 10 s ago stays, as does one dated in the future,
        // whose age is negative.
        if (fileEc || now - written < minAge) continue;
        if (fs::remove(entry.path(), fileEc)) {
            ++removed;
            log::info("Removed the leftover temporary file '" + entry.path().string() + "' of an unfinished write");
        } else if (fileEc) {
            log::warning("Cannot remove the leftover temporary file '" + entry.path().string() +
                         "': " + fileEc.message());
        }
    }
    return removed;
}

// A missing file gives nullopt silently, while the other failures are logged as well. An empty
// file gives an empty string, not nullopt.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) {
        log::error("Cannot read '" + path.string() + "': not a regular file");
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        log::error("Cannot read '" + path.string() + "': " + ec.message());
        return std::nullopt;
    }
    // Checked before the buffer is allocated; a file of exactly maxBytes is accepted.
    if (size > maxBytes) {
        log::error("Cannot read '" + path.string() + "': " + std::to_string(size) + " bytes exceeds the limit of " +
                   std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("Cannot read '" + path.string() + "': cannot open");
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since its size was taken; keep what was there.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // Reaching the end early sets eof and fail but not bad, so a shrunken file still counts as
    // read.
    if (in.bad()) {
        log::error("Cannot read '" + path.string() + "': read failed");
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
