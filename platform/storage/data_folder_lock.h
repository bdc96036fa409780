#pragma once
// One client per data folder: an advisory lock on "<folder>/.lock", held
// for as long as the object lives (the whole run of a client). The operating
// system drops it when the process ends, however it ends, so a crash never
// leaves a folder locked.
#include <filesystem>

namespace platform::storage {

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
