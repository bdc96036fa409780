#pragma once
// File helpers for state that must survive a crash: a file is replaced by
// writing a temp file beside it, flushing it, renaming it over the old one
// and flushing the folder, so a reader sees the old or the new content,
// never a torn one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::storage {

// Throws IOException on failure; the previous file then stays as it was.
// `mode` applies to the new file from its creation on.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

// The whole file, or nullopt when it is missing; IOException when it exists
// but cannot be read.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);

// The first free name beside `path` ("<path><suffix>", then
// "<path><suffix>.1", ...), so an earlier copy kept aside is never replaced.
std::filesystem::path FreeSideName(const std::filesystem::path& path, std::string_view suffix);

// Moves `path` to a free side name; the new name, or nullopt (with `error`
// set) when the move failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string* error = nullptr);

}  // namespace platform::storage
