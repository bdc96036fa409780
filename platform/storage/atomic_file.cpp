#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/exceptions.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowIo(const fs::path& path, std::string_view what, int error) {
  throw IOException("Could not " + std::string(what) + " '" + path.string() + "': " + std::strerror(error));
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowIo(path, "write", errno);
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::string_view bytes, mode_t mode) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) ThrowIo(temp, "create", errno);
  try {
    // A temp file left by an earlier crash keeps its old mode; set ours.
    if (::fchmod(fd, mode) != 0) ThrowIo(temp, "set the mode of", errno);
    WriteAll(fd, bytes, temp);
    if (::fsync(fd) != 0) ThrowIo(temp, "flush", errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowIo(temp, "close", error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    ThrowIo(path, "replace", error);
  }
  // The rename itself is durable only once the folder is flushed.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    const bool synced = ::fsync(dir) == 0;
    const int error = errno;
    ::close(dir);
    if (!synced) ThrowIo(folder, "flush the folder", error);
  }
}

std::optional<std::string> ReadFileIfExists(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowIo(path, "open", errno);
  }
  // Read straight into the result, sized from the file's length (one more
  // byte to see the end in the same pass); grow if the file grows meanwhile.
  struct stat info {};
  const size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  std::string out(expected + 1, '\0');
  size_t size = 0;
  for (;;) {
    if (size == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      ThrowIo(path, "read", error);
    }
    if (n == 0) break;
    size += static_cast<size_t>(n);
  }
  out.resize(size);
  ::close(fd);
  return out;
}

fs::path FreeSideName(const fs::path& path, std::string_view suffix) {
  fs::path aside = path;
  aside += std::string(suffix);
  for (int i = 1; fs::exists(aside); ++i) {
    aside = path;
    aside += std::string(suffix) + "." + std::to_string(i);
  }
  return aside;
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string_view suffix, std::string* error) {
  const fs::path aside = FreeSideName(path, suffix);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    if (error) *error = ec.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace platform::storage
