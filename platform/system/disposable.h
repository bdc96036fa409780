#pragma once
// Disposal: objects that release subscriptions or resources on Dispose().
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

// Disposes what `held` holds, if anything, and lets it go.
inline void DisposeOf(DisposablePtr& held) {
  if (held) held->Dispose();
  held.reset();
}

class Disposable {
 public:
  // Runs `action` on the first Dispose only.
  static DisposablePtr Create(std::function<void()> action);
  // A disposable that does nothing.
  static DisposablePtr Empty();
};

// Holds disposables and disposes them together. After Dispose, anything added
// is disposed at once. Safe to use from several threads.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() override = default;

  void Add(DisposablePtr item);
  // Removes and disposes `item`; false when it was not held.
  bool Remove(const DisposablePtr& item);
  // Disposes and drops what is held, but stays usable.
  void Clear();
  void Dispose() override;
  bool IsDisposed() const;
  size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<DisposablePtr> items_;
  bool disposed_ = false;
};

}  // namespace platform
