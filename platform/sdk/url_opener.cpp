#include "platform/sdk/url_opener.h"

#include "platform/system/service_slot.h"

namespace platform::sdk {
namespace {
ServiceSlot<IUrlOpener>& Slot() {
  static ServiceSlot<IUrlOpener> slot;
  return slot;
}
}  // namespace

void RecordingUrlOpener::OpenURL(std::string_view url) {
  std::lock_guard lock(mutex_);
  opened_.emplace_back(url);
}

std::vector<std::string> RecordingUrlOpener::Opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

IUrlOpener& UrlOpener::Current() {
  static RecordingUrlOpener fallback;
  IUrlOpener* opener = Slot().Get();
  return opener ? *opener : fallback;
}

void UrlOpener::Install(std::shared_ptr<IUrlOpener> opener) { Slot().Install(std::move(opener)); }

}  // namespace platform::sdk
