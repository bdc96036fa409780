// Arbitrary bytes as the protected store's files. The first byte picks the
// file: 0 the key file, else the value file of "Token" under a fixed key.
// Whatever is read, the store opens, and a value written afterwards reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/log_console.h"
#include "platform/storage/protected_store.h"

namespace fs = std::filesystem;

namespace {

void Plain(const fs::path& path, const uint8_t* data, size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::storage::ProtectedStore;
  if (size == 0) return 0;
  static const fs::path folder = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                                 ("protected_store_fuzz_" + std::to_string(::getpid()));
  static platform::engine::ScopedLogCapture quiet;
  static const uint8_t kKey[32] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  fs::remove_all(folder);
  const bool keyFile = data[0] == 0;
  Plain(folder / ProtectedStore::KeyFileName, keyFile ? data + 1 : kKey, keyFile ? size - 1 : sizeof kKey);
  if (!keyFile) {
    const fs::path value = ProtectedStore(folder).ValuePath("Token");
    Plain(value, data + 1, size - 1);
  }

  ProtectedStore store(folder);
  static_cast<void>(store.Get("Token"));
  store.Set("Token", "fresh");
  if (store.Get("Token") != "fresh") __builtin_trap();
  quiet->Clear();
  return 0;
}
