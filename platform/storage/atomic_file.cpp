#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "platform/crypto/aes_gcm.h"
#include "platform/crypto/encoding.h"
#include "platform/system/exceptions.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

std::atomic<WriteStepObserver> observer{nullptr};

void Reached(const fs::path& target, WriteStep step) {
  if (const WriteStepObserver notify = observer.load(std::memory_order_relaxed)) notify(target, step);
}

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

// A name no other writer uses: the process id keeps processes apart, the
// random part keeps a planted or stale file from being guessed into the way.
fs::path TemporaryBeside(const fs::path& path) {
  fs::path temp = path;
  temp += ".tmp." + std::to_string(::getpid()) + "." + crypto::ToHexLower(crypto::RandomBytes(6));
  return temp;
}

// O_EXCL with O_CREAT never follows a link at the name, and O_NOFOLLOW says
// so again; the file is ours from its creation, with its mode from then on.
int CreateExclusively(const fs::path& path, fs::path& temp, mode_t mode) {
  for (int attempt = 0;; ++attempt) {
    temp = TemporaryBeside(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 8) ThrowIo(temp, "create", errno);
  }
}

// Temporaries that a killed writer left in `folder` ("<name>.tmp.<pid>.<hex>"
// of a process that is gone), of the file `name` or, empty, of any file; a
// live writer's are left alone.
void RemoveStaleTemporaries(const fs::path& folder, const std::string& name) {
  constexpr std::string_view marker = ".tmp.";
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    size_t at = 0;
    if (!name.empty()) {
      if (entry.compare(0, name.size(), name) != 0 || entry.compare(name.size(), marker.size(), marker) != 0) continue;
      at = name.size() + marker.size();
    } else {
      const size_t found = entry.find(marker);
      if (found == std::string::npos || found == 0) continue;
      at = found + marker.size();
    }
    pid_t pid = 0;
    const char* first = entry.data() + at;
    const auto [dot, error] = std::from_chars(first, entry.data() + entry.size(), pid);
    if (error != std::errc() || dot == first || *dot != '.' || pid <= 0) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// "<base>" is side file 0, "<base>.N" side file N.
std::optional<unsigned> SideIndex(std::string_view name, std::string_view base) {
  if (name.substr(0, base.size()) != base) return std::nullopt;
  name.remove_prefix(base.size());
  if (name.empty()) return 0u;
  if (name.size() < 2 || name[0] != '.') return std::nullopt;
  unsigned index = 0;
  const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return index;
}

}  // namespace

void SetWriteStepObserver(WriteStepObserver notify) { observer.store(notify, std::memory_order_relaxed); }

int CreateTemporaryFor(const fs::path& path, mode_t mode, fs::path& temp) {
  const int fd = CreateExclusively(path, temp, mode);
  // The umask may have taken bits away at creation; the file is ours alone.
  if (::fchmod(fd, mode) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    ThrowIo(temp, "set the mode of", error);
  }
  return fd;
}

void RemoveStaleTemporariesIn(const fs::path& folder) { RemoveStaleTemporaries(folder, {}); }

void WriteFileAtomically(const fs::path& path, std::string_view bytes, mode_t mode) {
  const fs::path folder = FolderOf(path);
  fs::path temp;
  const int fd = CreateExclusively(path, temp, mode);
  try {
    Reached(path, WriteStep::Created);
    // The umask may have taken bits away at creation; the file is ours alone.
    if (::fchmod(fd, mode) != 0) ThrowIo(temp, "set the mode of", errno);
    WriteAll(fd, bytes, temp);
    Reached(path, WriteStep::Written);
    if (::fsync(fd) != 0) ThrowIo(temp, "flush", errno);
    Reached(path, WriteStep::Flushed);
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
  Reached(path, WriteStep::Renamed);
  // The rename itself is durable only once the folder is flushed.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    const bool synced = ::fsync(dir) == 0;
    const int error = errno;
    ::close(dir);
    if (!synced) ThrowIo(folder, "flush the folder", error);
  }
  Reached(path, WriteStep::FolderFlushed);
  RemoveStaleTemporaries(folder, path.filename().string());
}

std::optional<std::string> ReadFileIfExists(const fs::path& path, size_t maxBytes) {
  // Non-blocking, so a FIFO in the file's place is refused below instead of
  // waiting for a writer forever; regular files ignore the flag.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowIo(path, "open", errno);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    ThrowIo(path, "inspect", error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw IOException("Could not read '" + path.string() + "': it is not a regular file");
  }
  const auto tooLarge = [&] {
    ::close(fd);
    return IOException("Could not read '" + path.string() + "': it is larger than " + std::to_string(maxBytes) +
                       " bytes");
  };
  const size_t expected = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  if (expected > maxBytes) throw tooLarge();
  // Read straight into the result, sized from the file's length (one more
  // byte to see the end in the same pass); grow if the file grows meanwhile,
  // up to one byte past the cap to see it is exceeded.
  std::string out(expected + 1, '\0');
  size_t size = 0;
  for (;;) {
    if (size == out.size()) {
      if (size > maxBytes) throw tooLarge();
      out.resize(std::min(out.size() * 2, maxBytes + 1));
    }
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
  if (size > maxBytes) throw tooLarge();
  out.resize(size);
  ::close(fd);
  return out;
}

std::optional<fs::path> MoveAside(const fs::path& path, std::string_view suffix, std::string* error) {
  const std::string base = path.filename().string() + std::string(suffix);
  const fs::path folder = path.parent_path();
  std::error_code ec;
  std::vector<std::pair<unsigned, fs::path>> sides;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (const auto index = SideIndex(it->path().filename().string(), base)) sides.emplace_back(*index, it->path());
  }
  unsigned next = 0;
  for (const auto& side : sides) next = std::max(next, side.first + 1);
  fs::path aside = path;
  aside += std::string(suffix);
  if (next > 0) aside += "." + std::to_string(next);
  fs::rename(path, aside, ec);
  if (ec) {
    if (error) *error = ec.message();
    return std::nullopt;
  }
  for (const auto& [index, side] : sides) {
    if (index + kKeptSideFiles <= next) fs::remove_all(side, ec);
  }
  return aside;
}

}  // namespace platform::storage
