// The disk. An existing file is found whatever its case, an exact match first; a new one is named
// as given. "\" and "/" both separate directories.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/run_error.h"
#include "platform/result.h"

namespace ohmwork {

// Empty when all went well: `if (const auto error = SaveFile(name, bytes)) Report(*error);`
using FileError = std::optional<ErrorCode>;

// A name from the system, such as an argument, as the programs hold it.
std::string FromNativeName(std::string_view native);
std::string ToNativeName(std::string_view name);

// The path at which the system has the named file, or would create it.
std::string NativePath(std::string_view name);

// These two look at the last component only, so that "../lab.2/filt" has no extension.
bool HasExtension(std::string_view name);
std::string_view WithoutExtension(std::string_view name);  // up to the first dot

// Adds the extension, such as ".net", to a name that has none.
std::string WithDefaultExtension(std::string_view name, std::string_view extension);

bool FileExists(std::string_view name);
bool DirectoryExists(std::string_view name);
bool IsSameFile(std::string_view first, std::string_view second);
std::string CurrentDirectory();

// A regular file is read, and so is a pipe that this program was handed open, such as its standard
// input or a shell's <(...), to its end. Anything else, such as a directory, a device or a pipe
// found in a directory, is kAccessDenied.
Result<std::string, ErrorCode> ReadFile(std::string_view name);

// The text up to the end or a Ctrl-Z, with every line end as '\n'.
Result<std::string, ErrorCode> ReadTextFile(std::string_view name);

// The calls by which a save reaches the disk, so that a test can watch them or make them fail.
// One left empty is the system's own: an open that does not wait, fsync, fsync and rename.
struct DiskCalls {
    std::function<int(const char*)> open_in_place;  // a device or a pipe, to be written as it is
    std::function<int(int)> flush;                  // the new file's bytes, before the rename
    std::function<int(int)> flush_directory;        // the directory's new entry, after it
    std::function<int(const char*, const char*)> rename;
};

// Writes beside the target, flushes and renames, so that a failure, a crash or a power cut leaves
// either the earlier file or the new one, whole. A device or a pipe is written in place, and a
// pipe that nobody reads is a failure.
[[nodiscard]] FileError SaveFile(std::string_view name, std::string_view bytes,
                                 const DiskCalls& disk = {});

// The same for text, with every '\n' written as CR LF.
[[nodiscard]] FileError SaveTextFile(std::string_view name, std::string_view text);

// The same for a text too long to be worth holding: `next_piece` is called until it gives nothing.
[[nodiscard]] FileError SaveTextInPieces(std::string_view name,
                                         const std::function<std::string()>& next_piece);

// Adds to a text file, or creates it: all of the text or none.
[[nodiscard]] FileError AppendTextFile(std::string_view name, std::string_view text,
                                       const DiskCalls& disk = {});

// Whether a save under this name could begin, without touching the file.
[[nodiscard]] FileError CheckCanSave(std::string_view name);

[[nodiscard]] FileError RenameFile(std::string_view from, std::string_view to);

struct DirectoryEntry {
    std::string name;
    bool is_directory = false;
    std::uintmax_t size = 0;
};

// The entries that match a mask such as "*.*" or "lab\f?lt.net", sorted by name.
Result<std::vector<DirectoryEntry>, ErrorCode> FindFiles(std::string_view mask);

// The printer: bytes are appended unchanged to the file or device that LPT1 names, by default
// LPT1.PRN. A fault raises a run-time error.
void Print(std::string_view bytes);
void PrintText(std::string_view text);  // with every '\n' as CR LF

}  // namespace ohmwork
