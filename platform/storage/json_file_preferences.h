#pragma once
// Preferences kept as one JSON object in a file of the persistent data folder:
// ints as JSON integers, floats as JSON numbers with a fraction or exponent,
// texts as strings. Save replaces the file atomically (temp file in the same
// folder, fsync, rename, fsync of the folder), so a crash leaves either the
// old or the new file, never a torn one.
//
// Loading is tolerant: a missing file is an empty store; a file that is not a
// JSON object is reported on the engine log, moved aside (never deleted) and
// the store starts empty; entries of other JSON types are skipped with a
// warning. A non-finite float is written as null and so reads back as absent.
#include <filesystem>
#include <string>

#include "platform/storage/memory_preferences.h"

namespace platform::storage {

class JsonFilePreferences final : public MemoryPreferences {
 public:
  static constexpr const char* DefaultFileName = "preferences.json";

  explicit JsonFilePreferences(std::filesystem::path folder, std::string fileName = DefaultFileName);

  // Throws IOException when the file cannot be written; the previous file
  // then stays as it was.
  void Save() override;

  const std::filesystem::path& FilePath() const { return path_; }

 private:
  void Load();

  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace platform::storage
