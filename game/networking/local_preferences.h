#pragma once
// The player's local preferences: the plain store, and the protected store
// that keeps the credentials (the device token, the session's access token
// and the sign-in providers' account ids) out of the plain file. A value an
// earlier installation left in the plain store under one of those names is
// moved into the protected store once, when this object is made.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"

namespace game::networking {

class LocalPreferences {
 public:
  static constexpr std::array<std::string_view, 4> ProtectedNames = {"Token", "ProtocolSession_UserAppAccessToken", "AppleUserId",
                                                                     "SimulationAuthUserId"};

  LocalPreferences(std::shared_ptr<platform::storage::IPreferences> plain,
                   std::shared_ptr<platform::storage::IProtectedStore> protectedStore);

  platform::storage::IPreferences& Plain() const { return *plain_; }
  platform::storage::IProtectedStore& Protected() const { return *protected_; }

  // Deletes every plain key and every protected entry, then saves the plain store.
  void DeleteAll();

 private:
  const std::shared_ptr<platform::storage::IPreferences> plain_;
  const std::shared_ptr<platform::storage::IProtectedStore> protected_;
};

}  // namespace game::networking
