/*
 * Gets file replacements onto the disk, with the last step shared between threads. Prepare hands
 * out a Pending that owns the temporary and its descriptor; Commit renames each Pending in the
 * calling thread, queues a Ticket and either waits or leads a Round for every ticket queued. The
 * lock guards the queue, the leading flag and the tickets' results, and is released while the
 * round does its disk work.
 */
#include "tools/local_server/group_commit.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace LocalServer {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowCommitIo(const fs::path& path, std::string_view what, int error) {
  throw platform::IOException("Could not " + std::string(what) + " '" + path.string() + "': " + std::strerror(error));
}

fs::path FolderOfFile(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

}  // namespace

void Durability::Write(int fd, std::string_view bytes, const fs::path& file) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowCommitIo(file, "write", errno);
    }
    // A write may take fewer bytes than asked: of 10, if 4 go out, the next pass starts at offset
    // 4 with 6 left.
    done += static_cast<size_t>(n);
  }
}

void Durability::Flush(int fd, const fs::path& file) {
  if (::fsync(fd) != 0) ThrowCommitIo(file, "flush", errno);
}

void Durability::FlushFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) ThrowCommitIo(folder, "open the folder", errno);
  const bool synced = ::fsync(dir) == 0;
  // Saved before close, which may overwrite errno.
  const int error = errno;
  ::close(dir);
  if (!synced) ThrowCommitIo(folder, "flush the folder", error);
}

// The source is left with no descriptor and marked placed, so its destructor neither closes nor
// unlinks what now belongs here.
GroupCommit::Pending::Pending(Pending&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      temp_(std::move(other.temp_)),
      placed_(std::exchange(other.placed_, true)) {}

GroupCommit::Pending& GroupCommit::Pending::operator=(Pending&& other) noexcept {
  if (this != &other) {
    Discard();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    temp_ = std::move(other.temp_);
    placed_ = std::exchange(other.placed_, true);
  }
  return *this;
}

GroupCommit::Pending::~Pending() { Discard(); }

void GroupCommit::Pending::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!placed_ && !temp_.empty()) ::unlink(temp_.c_str());
  placed_ = true;
}

GroupCommit::GroupCommit(std::shared_ptr<Durability> durability, std::function<Pending()> shared)
    : durability_(durability ? std::move(durability) : std::make_shared<Durability>()), shared_(std::move(shared)) {}

GroupCommit::Pending GroupCommit::Prepare(const fs::path& path, std::string_view bytes, mode_t mode) {
  Pending pending;
  pending.path_ = path;
  // From here the Pending owns both descriptor and temporary, so a throw from Write or Flush
  // cleans them up through its destructor.
  pending.fd_ = platform::storage::CreateTemporaryFor(path, mode, pending.temp_);
  durability_->Write(pending.fd_, bytes, pending.temp_);
  // Complete on the disk before it takes the file's name, so no name ever
  // points at content a crash can lose. Flushed here, beside the other
  // writers' flushes, which the disk takes together.
  durability_->Flush(pending.fd_, pending.temp_);
  return pending;
}

void GroupCommit::Place(Pending& file) {
  // Taken out before the close, so that Discard cannot close the same number again if a step below
  // throws; placed_ stays false until the rename succeeds, which lets Discard remove the
  // temporary.
  const int fd = std::exchange(file.fd_, -1);
  if (::close(fd) != 0) ThrowCommitIo(file.temp_, "close", errno);
  if (::rename(file.temp_.c_str(), file.path_.c_str()) != 0) ThrowCommitIo(file.path_, "replace", errno);
  file.placed_ = true;
}

std::optional<std::string> GroupCommit::Round(const std::vector<Ticket*>& batch) {
  try {
    std::vector<fs::path> folders;
    // Keeps each folder once: three files in one folder cost one flush.
    const auto folder = [&folders](const fs::path& path) {
      if (std::find(folders.begin(), folders.end(), path) == folders.end()) folders.push_back(path);
    };
    if (shared_ && std::any_of(batch.begin(), batch.end(), [](const Ticket* t) { return t->Asked->Shared; })) {
      Pending shared = shared_();
      Place(shared);
      folder(FolderOfFile(shared.path_));
    }
    for (const Ticket* ticket : batch) {
      for (const Pending& file : ticket->Asked->Files) folder(FolderOfFile(file.path_));
      for (const fs::path& path : ticket->Asked->Folders) folder(path);
    }
    // Every rename of the batch came before this: durable once the folders are.
    for (const fs::path& path : folders) durability_->FlushFolder(path);
    return std::nullopt;
  } catch (const platform::Exception& e) {
    // Returned rather than thrown, so the leader still marks the batch done and wakes it; a throw
    // would leave the others waiting.
    return e.Message();
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

void GroupCommit::Commit(Request request) {
  if (request.Files.empty() && request.Folders.empty() && !request.Shared) return;
  // The renames in the calling thread too, side by side with the others';
  // only the folder's flush, which makes them durable, waits for a round.
  for (Pending& file : request.Files) Place(file);
  Ticket ticket;
  ticket.Asked = &request;
  std::unique_lock lock(mutex_);
  waiting_.push_back(&ticket);
  while (!ticket.Done) {
    if (leading_) {
      done_.wait(lock);
      continue;
    }
    // Everything that arrived while the last round ran goes in this one.
    leading_ = true;
    std::vector<Ticket*> batch;
    // With A leading alone, B and C queue up behind it; when A's round ends, whichever wakes first
    // takes both, and the other finds its ticket done.
    batch.swap(waiting_);
    lock.unlock();
    const std::optional<std::string> error = Round(batch);
    lock.lock();
    ++rounds_;
    for (Ticket* member : batch) {
      // Set under the lock: a ticket lives on its thread's stack and is gone once that thread sees
      // Done and returns.
      member->Error = error;
      member->Done = true;
    }
    leading_ = false;
    done_.notify_all();
  }
  // Each member throws its own copy, so no thread shares another's exception.
  if (ticket.Error) throw platform::IOException(*ticket.Error);
}

uint64_t GroupCommit::Rounds() const {
  std::lock_guard lock(mutex_);
  return rounds_;
}

size_t GroupCommit::Waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

}  // namespace LocalServer
