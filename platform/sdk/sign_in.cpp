/*
 * Answers the device identifier from, in order, the fake, the first word of /etc/machine-id, and
 * "headless-device".
 */
#include "platform/sdk/sign_in.h"

#include <fstream>
#include <mutex>

namespace platform::sdk {

namespace {

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
std::optional<std::string>& Fake() {
  static std::optional<std::string> fake;
  return fake;
}

}  // namespace

std::string DeviceIdentity::UniqueDeviceIdentifier() {
  {
    std::lock_guard lock(Lock());
    if (Fake()) return *Fake();
  }
  std::string id;
  // Read anew on each call without a fake; if the file cannot be opened, id stays empty.
  std::ifstream("/etc/machine-id") >> id;
  return id.empty() ? std::string("headless-device") : id;
}

void DeviceIdentity::SetFake(std::optional<std::string> identifier) {
  std::lock_guard lock(Lock());
  Fake() = std::move(identifier);
}

}  // namespace platform::sdk
