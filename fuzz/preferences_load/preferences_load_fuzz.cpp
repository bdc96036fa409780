// Arbitrary bytes as the preferences file, loaded as at start-up. Whatever
// loads can be saved, and the saved file loads to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/engine/log_console.h"
#include "platform/storage/json_file_preferences.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::storage::JsonFilePreferences;
  // In memory where there is a memory file system: the saves flush.
  static const fs::path folder = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                                 ("preferences_load_fuzz_" + std::to_string(::getpid()));
  static platform::engine::ScopedLogCapture quiet;
  static const bool made = fs::create_directories(folder);
  static_cast<void>(made);
  std::ofstream(folder / JsonFilePreferences::DefaultFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  JsonFilePreferences loaded(folder);
  loaded.Save();
  const JsonFilePreferences again(folder);
  if (again.Values() != loaded.Values()) __builtin_trap();
  quiet->Clear();
  return 0;
}
