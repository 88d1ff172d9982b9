#include "platform/system/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <utility>

#include "platform/screen/code_page.h"
#include "platform/system/environment.h"
#include "platform/system/signals.h"
#include "platform/text.h"

namespace ohmwork {
namespace {

namespace fs = std::filesystem;

// Far more than any of our files holds; it stops the reading of an endless device.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;
constexpr char kEndOfText = '\x1A';
constexpr mode_t kReadWrite = 0666;

ErrorCode LastError(ErrorCode otherwise) {
    switch (errno) {
        case ENOENT:
            return otherwise == ErrorCode::kDiskRead ? ErrorCode::kFileNotFound
                                                     : ErrorCode::kPathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG: return ErrorCode::kPathNotFound;
        case EACCES:
        case EPERM:
        case EISDIR: return ErrorCode::kAccessDenied;
        case EROFS: return ErrorCode::kWriteProtected;
        default: return otherwise;
    }
}

fs::file_status Status(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored);
}

std::vector<std::string> NamesIn(const fs::path& directory,
                                 const std::function<bool(const std::string&)>& wanted) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(directory.empty() ? "." : directory, error), end;
         !error && it != end; it.increment(error)) {
        std::string name = it->path().filename();
        if (wanted(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names, {}, [](const auto& name) { return std::pair(UpperCase(name), name); });
    return names;
}

std::string SpellingIn(const fs::path& directory, const std::string& component) {
    if (component.empty() || fs::exists(Status(directory / component))) return component;
    const auto spellings = NamesIn(directory, [&component](const std::string& name) {
        return name.size() == component.size() && UpperCase(name) == UpperCase(component);
    });
    return spellings.empty() ? component : spellings.front();
}

std::size_t LastComponentStart(std::string_view name) { return name.find_last_of("/\\") + 1; }

std::string WithCrLf(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos;) {
        bytes += text.substr(0, end);
        bytes += bytes.ends_with('\r') ? "\n" : "\r\n";
        text.remove_prefix(end + 1);
    }
    bytes += text;
    return bytes;
}

// Gives bytes, piece by piece, and nothing after the last.
using ByteSource = std::function<std::string_view()>;

ByteSource InOnePiece(std::string_view bytes) {
    return [bytes]() mutable { return std::exchange(bytes, {}); };
}

// A write to a pipe whose reader has gone raises SIGPIPE, which the hosts take for the user's
// leaving. Held back while a file is written and dropped after, it is no more than a failed write.
class PipeSignalHeld {
public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &earlier_);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;
    ~PipeSignalHeld() {
        sigset_t pending{};
        constexpr timespec kNoWait{};
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1)
            sigtimedwait(&pipe_, nullptr, &kNoWait);
        pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
    }

private:
    sigset_t pipe_{};
    sigset_t earlier_{};
};

// After a read or a write that did nothing: whether to try again. A pipe or a slow device is
// waited for, until the user breaks the wait off or leaves; a signal that ends nothing, such as a
// resized terminal's, is no failure.
bool Retries(int file, short events) {
    if (errno == EINTR) return !SignalPending();
    return (errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilReady(file, events);
}

// Writes everything and, given a flush, has the system put it on the disk before the file is
// closed.
FileError WriteAndClose(int file, const ByteSource& source, const std::function<int(int)>& flush) {
    if (file < 0) return LastError(ErrorCode::kDiskWrite);
    const PipeSignalHeld held;
    std::string_view bytes = source();
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && Retries(file, POLLOUT)) continue;
        if (count <= 0) break;
        bytes.remove_prefix(count);
        if (bytes.empty()) bytes = source();
    }
    const bool flushed = bytes.empty() && (!flush || flush(file) == 0);
    if (close(file) != 0 || !flushed) return ErrorCode::kDiskWrite;
    return std::nullopt;
}

// A pipe that nobody reads fails at once instead of waiting for a reader. Once open, a device or
// a pipe is never waited for but where the wait can be broken off.
int OpenInPlace(const fs::path& path, int flags) {
    return open(path.c_str(), flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC, kReadWrite);
}

// After a rename the directory holds the new name only once the system has written it too.
void FlushDirectory(const fs::path& directory, const DiskCalls& disk) {
    const int folder = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    disk.flush_directory(folder);
    close(folder);
}

// A link stays a link: it is the file behind it that is replaced.
fs::path SaveTarget(std::string_view name) {
    constexpr int kMostLinks = 40;
    fs::path path = NativePath(name);
    for (int links = 0; links < kMostLinks && !fs::is_other(Status(path)); ++links) {
        std::error_code no_link;
        const fs::path behind = fs::read_symlink(path, no_link);
        if (no_link) break;
        path = path.parent_path() / behind;
    }
    return path;
}

FileError CheckTarget(const fs::path& target) {
    const fs::file_status status = Status(target);
    if (!target.has_filename() || status.type() == fs::file_type::none)
        return ErrorCode::kPathNotFound;
    if (fs::is_directory(status)) return ErrorCode::kAccessDenied;
    const fs::path directory = target.has_parent_path() ? target.parent_path() : ".";
    const auto writable = [](const fs::path& path) {
        return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    };
    if (fs::exists(status) && !writable(target)) return LastError(ErrorCode::kDiskWrite);
    if (!fs::is_other(status) && !writable(directory / "")) return LastError(ErrorCode::kDiskWrite);
    return std::nullopt;
}

DiskCalls WithSystemCalls(DiskCalls disk) {
    if (!disk.open_in_place)
        disk.open_in_place = [](const char* path) { return OpenInPlace(path, 0); };
    if (!disk.flush) disk.flush = fsync;
    if (!disk.flush_directory) disk.flush_directory = fsync;
    if (!disk.rename) disk.rename = ::rename;
    return disk;
}

// The new file is written beside the target, flushed, and renamed over it.
FileError Replace(const fs::path& target, const ByteSource& bytes,
                  std::optional<mode_t> permissions, const DiskCalls& disk) {
    const fs::path directory = target.parent_path();
    const fs::path draft = directory / Concat(".ohmwork-", getpid(), ".tmp");
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadWrite);
    if (file >= 0 && permissions) fchmod(file, *permissions & ALLPERMS);
    FileError error = WriteAndClose(file, bytes, disk.flush);
    if (!error && disk.rename(draft.c_str(), target.c_str()) != 0)
        error = LastError(ErrorCode::kDiskWrite);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    FlushDirectory(directory.empty() ? "." : directory, disk);
    return std::nullopt;
}

std::optional<mode_t> PermissionsOf(const fs::file_status& status) {
    if (!fs::exists(status)) return std::nullopt;
    return static_cast<mode_t>(status.permissions());
}

bool IsSameInode(const struct stat& first, const struct stat& second) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

struct PipeEnds {
    bool reads = false;
    bool writes = false;
};

// Which ends of the pipe this program holds.
PipeEnds HeldEnds(const struct stat& pipe) {
    PipeEnds held_ends;
    std::error_code error;
    for (fs::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error)) {
        const std::string number = it->path().filename();
        int descriptor = -1;
        std::from_chars(number.data(), number.data() + number.size(), descriptor);
        struct stat held {};
        if (fstat(descriptor, &held) != 0 || !IsSameInode(held, pipe)) continue;
        const int access = fcntl(descriptor, F_GETFL) & O_ACCMODE;
        held_ends.reads |= access != O_WRONLY;
        held_ends.writes |= access != O_RDONLY;
    }
    return held_ends;
}

// What goes into a pipe that this program reads could come back to it, or fill the pipe and wait
// for a reader that never comes.
bool IsOwnPipe(const struct stat& opened) {
    return S_ISFIFO(opened.st_mode) && HeldEnds(opened).reads;
}

// What a save does with a file that took the place of a device or a pipe as it was opened: an
// append would lose what the file held, and fails instead.
enum class FileInPlace { kReplace, kRefuse };

// A device or a pipe is written in place. That is decided on what was opened, since a file may
// have taken the pipe's place meanwhile: that one is replaced like any other, through its links.
FileError Save(std::string_view name, const ByteSource& bytes, const DiskCalls& given,
               FileInPlace file_in_place = FileInPlace::kReplace) {
    const DiskCalls disk = WithSystemCalls(given);
    const fs::path target = SaveTarget(name);
    if (const auto error = CheckTarget(target)) return error;
    const fs::file_status earlier = Status(target);
    if (!fs::is_other(earlier)) return Replace(target, bytes, PermissionsOf(earlier), disk);
    const int file = disk.open_in_place(target.c_str());
    struct stat opened {};
    if (file < 0 || fstat(file, &opened) != 0) return WriteAndClose(file, bytes, nullptr);
    if (IsOwnPipe(opened)) {
        close(file);
        return ErrorCode::kAccessDenied;
    }
    if (!S_ISREG(opened.st_mode)) return WriteAndClose(file, bytes, nullptr);
    close(file);
    if (file_in_place == FileInPlace::kRefuse) return ErrorCode::kDiskWrite;
    return Replace(SaveTarget(name), bytes, opened.st_mode, disk);
}

bool MayBeRead(const struct stat& status) {
    if (!S_ISFIFO(status.st_mode)) return S_ISREG(status.st_mode);
    // A pipe that the program itself could still write to would never end.
    const PipeEnds held = HeldEnds(status);
    return held.reads && !held.writes;
}

// What the open found is a regular file, or the very pipe that was looked at.
bool MayBeRead(const struct stat& opened, const struct stat& named) {
    return S_ISREG(opened.st_mode) || (S_ISFIFO(opened.st_mode) && IsSameInode(opened, named));
}

// As on the PC, a name without a dot has an empty extension: "*.*" matches it.
bool MatchesMask(const std::string& name, std::string mask) {
    if (mask.ends_with(".*") && !HasExtension(name)) mask.resize(mask.size() - 2);
    // Only "*" and "?" are wild.
    for (std::size_t at = 0; (at = mask.find('[', at)) != std::string::npos; at += 3) {
        mask.replace(at, 1, "[[]");
    }
    return fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD | FNM_NOESCAPE) == 0;
}

}  // namespace

// A name that the code page cannot spell stays in UTF-8, and is known by that on its way back.
std::string FromNativeName(std::string_view native) {
    const auto codes = FromUtf8(native);
    return codes && ToNativeName(*codes) == native ? *codes : std::string(native);
}

std::string ToNativeName(std::string_view name) {
    for (std::string_view rest = name; !rest.empty();) {
        if (!TakeUtf8(rest)) return ToUtf8(name);
    }
    return std::string(name);
}

std::string NativePath(std::string_view name) {
    std::string given = ToNativeName(name);
    std::ranges::replace(given, '\\', '/');
    std::ranges::replace(given, '\0', ' ');
    fs::path path;
    for (const fs::path& component : fs::path(given)) path /= SpellingIn(path, component);
    return path;
}

bool HasExtension(std::string_view name) { return WithoutExtension(name) != name; }

std::string_view WithoutExtension(std::string_view name) {
    return name.substr(0, name.find('.', LastComponentStart(name)));
}

std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
    return Concat(name, HasExtension(name) ? "" : extension);
}

bool FileExists(std::string_view name) {
    const fs::file_status status = Status(NativePath(name));
    return fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(std::string_view name) { return fs::is_directory(Status(NativePath(name))); }

bool IsSameFile(std::string_view first, std::string_view second) {
    std::error_code ignored;
    return fs::equivalent(NativePath(first), NativePath(second), ignored);
}

std::string CurrentDirectory() {
    std::error_code ignored;
    return FromNativeName(fs::current_path(ignored).native());
}

// A regular file is read, and a pipe that this program holds open for reading, which has its
// writer already. Anything else is left as it is: not even opened, since that would let a program
// that waits to write to a pipe go on, into a pipe that nobody reads. The open does not wait
// either, for a pipe put in the file's place meanwhile.
Result<std::string, ErrorCode> ReadFile(std::string_view name) {
    const std::string path = NativePath(name);
    struct stat named {};
    if (stat(path.c_str(), &named) == 0 && !MayBeRead(named))
        return Failure{ErrorCode::kAccessDenied};
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return Failure{LastError(ErrorCode::kDiskRead)};
    struct stat opened {};
    if (fstat(file, &opened) != 0 || !MayBeRead(opened, named)) {
        close(file);
        return Failure{ErrorCode::kAccessDenied};
    }
    std::string bytes;
    bytes.reserve(std::min<std::size_t>(opened.st_size, kLargestFile));
    std::array<char, 16384> block{};
    ssize_t count = 0;
    while (bytes.size() <= kLargestFile) {
        count = read(file, block.data(), block.size());
        if (count < 0 && Retries(file, POLLIN)) continue;
        if (count <= 0) break;
        bytes.append(block.data(), count);
    }
    const ErrorCode error = count < 0 ? LastError(ErrorCode::kDiskRead) : ErrorCode::kDiskRead;
    close(file);
    if (count != 0) return Failure{error};
    return bytes;
}

Result<std::string, ErrorCode> ReadTextFile(std::string_view name) {
    const auto bytes = ReadFile(name);
    if (!bytes) return Failure{bytes.error()};
    std::string text;
    text.reserve(bytes->size());
    for (const char code : *bytes) {
        if (code == kEndOfText) break;
        if (code == '\n' && text.ends_with('\r')) text.pop_back();
        text += code;
    }
    return text;
}

FileError CheckCanSave(std::string_view name) { return CheckTarget(SaveTarget(name)); }

FileError SaveFile(std::string_view name, std::string_view bytes, const DiskCalls& disk) {
    return Save(name, InOnePiece(bytes), disk);
}

FileError SaveTextInPieces(std::string_view name, const std::function<std::string()>& next_piece) {
    std::string piece;
    return Save(name, [&]() -> std::string_view { return piece = WithCrLf(next_piece()); }, {});
}

FileError SaveTextFile(std::string_view name, std::string_view text) {
    return SaveFile(name, WithCrLf(text));
}

FileError AppendTextFile(std::string_view name, std::string_view text, const DiskCalls& disk) {
    if (!fs::is_regular_file(Status(NativePath(name))))
        return Save(name, InOnePiece(WithCrLf(text)), disk, FileInPlace::kRefuse);
    auto earlier = ReadFile(name);
    if (!earlier) return earlier.error();
    if (earlier->ends_with(kEndOfText)) earlier->pop_back();
    return SaveFile(name, *earlier + WithCrLf(text), disk);
}

FileError RenameFile(std::string_view from, std::string_view to) {
    if (rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0) return std::nullopt;
    return LastError(ErrorCode::kDiskWrite);
}

Result<std::vector<DirectoryEntry>, ErrorCode> FindFiles(std::string_view mask) {
    const std::size_t start = LastComponentStart(mask);
    const fs::path directory = start == 0 ? "." : NativePath(mask.substr(0, start));
    if (!fs::is_directory(Status(directory))) return Failure{ErrorCode::kPathNotFound};
    std::vector<DirectoryEntry> entries;
    const std::string pattern = ToNativeName(mask.substr(start));
    const auto matches = [&pattern](const std::string& name) { return MatchesMask(name, pattern); };
    for (const std::string& name : NamesIn(directory, matches)) {
        std::error_code no_size;
        const std::uintmax_t size = fs::file_size(directory / name, no_size);
        entries.push_back(
            {FromNativeName(name), fs::is_directory(Status(directory / name)), no_size ? 0 : size});
    }
    return entries;
}

void Print(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::string named = EnvironmentVariable("LPT1");
    const std::string path = NativePath(named.empty() ? "LPT1.PRN" : named);
    const int file = OpenInPlace(path, O_CREAT | O_APPEND);
    struct stat opened {};
    if (file >= 0 && (fstat(file, &opened) != 0 || IsOwnPipe(opened))) {
        close(file);
        throw RunError{ErrorCode::kPrinterFault};
    }
    if (WriteAndClose(file, InOnePiece(bytes), nullptr)) throw RunError{ErrorCode::kPrinterFault};
}

void PrintText(std::string_view text) { Print(WithCrLf(text)); }

}  // namespace ohmwork
