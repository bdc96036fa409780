#pragma once
// Atomic file replacements made durable in groups. The thread that asks for a
// replacement writes the file's temporary, flushes it and renames it over the
// file itself, side by side with the other writers (the disk takes concurrent
// flushes together; one after another, each costs a cache flush of its own).
// What makes a rename durable, the flush of its folder, is the group's: the
// requests that arrive while a round of folder flushes is under way wait and
// go together in the next round, each folder flushed once for all of them.
// The first thread to arrive while no round runs leads the next round for
// everyone waiting; a thread returns only once its own files are durable, so
// a caller that answers after Commit never promises a state a crash loses.
//
// A kill at any point leaves each file its old content or its new one, never
// torn (the rename is atomic, and comes only after the temporary is flushed),
// and a caller that writes one file at a time (its next write only after
// Commit returned) never finds its file older than its last return.
#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

// The steps of a write that reach the disk, on their own so that a test can
// count them or make them fail. IOException on failure.
class Durability {
 public:
  virtual ~Durability() = default;
  // All of `bytes` into the open `file` (a full disk fails here).
  virtual void Write(int fd, std::string_view bytes, const std::filesystem::path& file);
  // The file's content and size on the disk.
  virtual void Flush(int fd, const std::filesystem::path& file);
  // The folder's names (a rename into it) on the disk.
  virtual void FlushFolder(const std::filesystem::path& folder);
};

class GroupCommit {
 public:
  // A replacement written to its temporary and not yet in place; dropped
  // before it is committed, it removes its temporary.
  class Pending {
   public:
    Pending() = default;
    Pending(Pending&& other) noexcept;
    Pending& operator=(Pending&& other) noexcept;
    ~Pending();

   private:
    friend class GroupCommit;
    void Discard();
    int fd_ = -1;
    std::filesystem::path path_;
    std::filesystem::path temp_;
    bool placed_ = false;
  };

  // `shared`, when given, makes the file that any request with
  // `Request::Shared` set needs written in the same round as its own files:
  // made once a round, however many requests ask, by the round's leader.
  explicit GroupCommit(std::shared_ptr<Durability> durability, std::function<Pending()> shared = {});

  // The temporary of `path` with `bytes`, written and flushed by the calling
  // thread. IOException when it cannot be made, written or flushed; nothing
  // changes then.
  Pending Prepare(const std::filesystem::path& path, std::string_view bytes, mode_t mode);

  struct Request {
    std::vector<Pending> Files;
    // Folders to flush in the round besides those of the files (a removal).
    std::vector<std::filesystem::path> Folders;
    bool Shared = false;
  };
  // Renames the request's files into place and returns once they are
  // durable. IOException when a rename fails (this request alone) or the
  // round's flush fails: every request of that round then gets the error, and
  // its files, though in place, may not survive a crash.
  void Commit(Request request);

  // Rounds run so far, and requests waiting for the next one.
  uint64_t Rounds() const;
  size_t Waiting() const;

 private:
  struct Ticket {
    Request* Asked = nullptr;
    bool Done = false;
    std::optional<std::string> Error;
  };
  // Closes the flushed temporary and renames it over its file.
  static void Place(Pending& file);
  // The leader's round over `batch`, outside the lock: the error of all its
  // members, if any.
  std::optional<std::string> Round(const std::vector<Ticket*>& batch);

  const std::shared_ptr<Durability> durability_;
  const std::function<Pending()> shared_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::vector<Ticket*> waiting_;
  bool leading_ = false;
  uint64_t rounds_ = 0;
};

}  // namespace LocalServer
