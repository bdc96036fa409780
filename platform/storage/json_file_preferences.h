#pragma once
// Preferences kept as one JSON object in a file of the persistent data folder:
// ints as JSON integers, floats as JSON numbers with a fraction or exponent,
// texts as strings. Save replaces the file atomically (temp file in the same
// folder, fsync, rename, fsync of the folder), so a crash leaves either the
// old or the new file, never a torn one.
//
// Loading is tolerant: a missing file is an empty store; a file that is not a
// JSON object, or cannot be read at all, is reported on the engine log, moved
// aside (never deleted, never overwritten unread) and the store starts empty;
// entries of other JSON types, and integers outside the int range, are
// skipped with a warning. A non-finite float is written as null and so reads
// back as absent. Keys and texts must be UTF-8: anything else is refused
// where it is set (ArgumentException, nothing changed), so it can never make
// a later save fail.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/memory_preferences.h"

namespace platform::storage {

class JsonFilePreferences final : public MemoryPreferences {
 public:
  static constexpr const char* DefaultFileName = "preferences.json";

  // Far above what a preference file holds; a larger file is not read.
  static constexpr size_t MaxFileBytes = 16u << 20;

  explicit JsonFilePreferences(std::filesystem::path folder, std::string fileName = DefaultFileName);

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  // Throws IOException when the file cannot be written, or when a file that
  // could not be read still lies in its place; the previous file then stays
  // as it was. Inside SaveOnceAfter, the write waits for the hold's end.
  // Values the file already holds, as this store last read or wrote it,
  // are not written again.
  void Save() override;

  const std::filesystem::path& FilePath() const { return path_; }

 private:
  void Load();
  bool KeepAside(std::string_view suffix, const std::string& why);

  std::filesystem::path folder_;
  std::filesystem::path path_;
  // A file that could not be read nor moved aside: saving would destroy it.
  bool unreadFileInPlace_ = false;
  // The text this store last read from or wrote to its file, and that
  // file's identity then (inode, size, change time); empty while unknown.
  std::string fileText_;
  std::optional<std::array<int64_t, 4>> fileIdentity_;
};

}  // namespace platform::storage
