#pragma once
// A fresh, empty folder for a test or a benchmark, removed with everything in
// it when the object goes. The name joins a prefix, the process id and a
// count, so parallel test processes and the tests of one process never share
// a folder.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::test_data {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix)
      : path_(std::filesystem::temp_directory_path() /
              (std::string(prefix) + "_" + std::to_string(::getpid()) + "_" + std::to_string(Next()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  static int Next() {
    static std::atomic<int> count{0};
    return ++count;
  }

  std::filesystem::path path_;
};

}  // namespace platform::test_data
