#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/system/exceptions.h"

namespace platform::storage {

namespace fs = std::filesystem;

fs::path UserDataFolder(std::string_view appFolder) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / appFolder;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || !*home) throw IOException("There is no home folder for the user data folder; pass a data folder.");
  return fs::path(home) / ".local" / "share" / appFolder;
}

DataFolderLock::DataFolderLock(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) throw IOException("Could not create the data folder '" + folder_.string() + "': " + ec.message());
  const fs::path path = folder_ / LockFileName;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw IOException("Could not open the lock file of the data folder '" + folder_.string() + "': " +
                      std::strerror(errno));
  }
  int result;
  do result = ::flock(fd_, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK)
      throw IOException("The data folder '" + folder_.string() + "' is in use by another client.");
    throw IOException("Could not lock the data folder '" + folder_.string() + "': " + std::strerror(error));
  }
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace platform::storage
