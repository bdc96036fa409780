#pragma once
// The client's persistent data folder: where it is by default, and one
// client per data folder: an advisory lock on "<folder>/.lock", held
// for as long as the object lives (the whole run of a client). The operating
// system drops it when the process ends, however it ends, so a crash never
// leaves a folder locked.
#include <filesystem>
#include <string_view>

namespace platform::storage {

// "<user data folder>/<appFolder>": the user data folder is $XDG_DATA_HOME
// when it is set to an absolute path, else "~/.local/share". Not created here.
// IOException when there is no home folder to start from.
std::filesystem::path UserDataFolder(std::string_view appFolder);

class DataFolderLock {
 public:
  static constexpr const char* LockFileName = ".lock";

  // Creates the folder when missing. Throws IOException naming the folder
  // when another process holds it, or when it cannot be created or locked.
  explicit DataFolderLock(std::filesystem::path folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
};

}  // namespace platform::storage
