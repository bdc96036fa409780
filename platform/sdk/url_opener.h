#pragma once
// Stand-in for the platform's URL opener (an app's page in the store, a web
// page). Headless, nothing opens: the recording opener keeps each address so
// tests can see it and the client can print it.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void OpenURL(std::string_view url) = 0;
};

class RecordingUrlOpener final : public IUrlOpener {
 public:
  void OpenURL(std::string_view url) override;
  std::vector<std::string> Opened() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
};

class UrlOpener {
 public:
  // The installed opener; a recording one until another is installed.
  static IUrlOpener& Current();
  // Null restores the default recording opener.
  static void Install(std::shared_ptr<IUrlOpener> opener);
  static void OpenURL(std::string_view url) { Current().OpenURL(url); }
};

// Installs a fresh recording opener for the lifetime of a scope (tests).
class ScopedUrlOpener {
 public:
  ScopedUrlOpener() : opener_(std::make_shared<RecordingUrlOpener>()) { UrlOpener::Install(opener_); }
  ~ScopedUrlOpener() { UrlOpener::Install(nullptr); }
  ScopedUrlOpener(const ScopedUrlOpener&) = delete;
  ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;
  RecordingUrlOpener* operator->() const { return opener_.get(); }

 private:
  std::shared_ptr<RecordingUrlOpener> opener_;
};

}  // namespace platform::sdk
