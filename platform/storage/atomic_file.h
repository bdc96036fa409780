#pragma once
// File helpers for state that must survive a crash: a file is replaced by
// writing a temporary file of its own beside it, flushing it, renaming it
// over the old one and flushing the folder, so a reader sees the old or the
// new content, never a torn one, and two writers never share a temporary.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::storage {

// Throws IOException on failure; the previous file then stays as it was.
// The temporary is created exclusively, never through a link, with `mode`
// from its creation on.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

// The first step of WriteFileAtomically alone, for a writer that flushes and
// renames many files in one round: a temporary of its own beside `path`,
// created as that function creates it and with `mode` set. Its descriptor;
// its name in `temp`. IOException on failure, leaving nothing behind.
int CreateTemporaryFor(const std::filesystem::path& path, mode_t mode, std::filesystem::path& temp);

// Removes from `folder` the temporaries of any file that writers which are
// gone left behind; a live writer's are left alone. WriteFileAtomically does
// so for its own file after every write; a writer of many files in one
// folder calls this once instead.
void RemoveStaleTemporariesIn(const std::filesystem::path& folder);

// The whole file, or nullopt when it is missing. IOException when it exists
// but cannot be read, is not a regular file (a FIFO, a device, a folder) or
// holds more than `maxBytes`.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path, size_t maxBytes);

// How many side files of one kind ("<file>.corrupt", ...) are kept: the
// newest few, so a file that keeps breaking cannot fill the disk.
inline constexpr size_t kKeptSideFiles = 5;

// Moves `path` to a new side name ("<path><suffix>", then "<path><suffix>.1",
// ... counting up, so an earlier copy is never replaced) and removes the
// oldest side files of that suffix beyond `kKeptSideFiles`. The new name, or
// nullopt (with `error` set) when the move failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string* error = nullptr);

// The steps of one atomic write, in order.
enum class WriteStep { Created, Written, Flushed, Renamed, FolderFlushed };
using WriteStepObserver = void (*)(const std::filesystem::path& target, WriteStep step);
// Called after every step of every atomic write of this process (null: none).
// Kill tests stop a child process there.
void SetWriteStepObserver(WriteStepObserver observer);

}  // namespace platform::storage
