#pragma once
// A fresh, empty folder for a test or a benchmark, removed with everything in
// it when the object goes. It is made exclusively under the system's
// temporary folder with a name no other folder has (mkdtemp), so parallel test
// processes, the tests of one process and whatever else was left there never
// share one. Like every mkdtemp folder it is its owner's alone (0700): a test
// that has a process of another user look inside opens it up itself.
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::test_data {

class TempFolder {
 public:
  // `prefix` starts the folder's name; a test's full name may serve, as any
  // '/' of a parameterised case becomes '_'.
  explicit TempFolder(std::string_view prefix) : path_(Make(prefix)) {}
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  static std::filesystem::path Make(std::string_view prefix) {
    std::string name(prefix);
    std::replace(name.begin(), name.end(), '/', '_');
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                              std::error_code(errno, std::generic_category()));
    return pattern;
  }

  std::filesystem::path path_;
};

}  // namespace platform::test_data
