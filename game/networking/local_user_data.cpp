/*
 * Holds the player's identity in memory, with the name flag backed by the plain store and the
 * device token by the protected one. The first token read that finds nothing makes one through
 * NewGuidText and stores it. Of the two access token providers, one returns the token held in
 * memory and the other fails each request.
 */
#include "game/networking/local_user_data.h"

#include <cstdio>

#include "platform/crypto/aes_gcm.h"
#include "platform/system/exceptions.h"

namespace game::networking {

std::string NewGuidText() {
  platform::crypto::Bytes bytes = platform::crypto::RandomBytes(16);
  // The low four bits stay random: 0xAB becomes 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  // 32 hex digits, 4 hyphens and the closing null.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1],
                bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10], bytes[11], bytes[12],
                bytes[13], bytes[14], bytes[15]);
  return text;
}

LocalUserData::LocalUserData(std::shared_ptr<LocalPreferences> preferences)
    : preferences_(std::move(preferences)), nameEverChanged_(preferences_->Plain().GetInt(NameEverChangedKey) == 1) {}

void LocalUserData::SetName(std::string name) {
  name_ = std::move(name);
  // Raised after the assignment, so a handler that calls Name() sees the new name; setting the
  // same name raises it again.
  if (OnNameChanged.HasSubscribers()) OnNameChanged(name_);
}

void LocalUserData::SetNameEverChanged(bool value) {
  nameEverChanged_ = value;
  preferences_->Plain().SetInt(NameEverChangedKey, value ? 1 : 0);
}

const std::string& LocalUserData::DeviceToken() {
  std::optional<std::string> stored = preferences_->Protected().Get(TokenKey);
  // An empty stored token counts as missing and is replaced.
  if (stored && !stored->empty()) token_ = std::move(*stored);
  else SetDeviceToken(NewGuidText());
  return token_;
}

void LocalUserData::SetDeviceToken(const std::string& value) {
  // The protected store writes through to disk at once.
  preferences_->Protected().Set(TokenKey, value);
  preferences_->Plain().Save();
  token_ = value;
}

platform::async::Task<std::string> LocalUserDataAccessTokenProvider::GetAccessTokenAsync() {
  return platform::async::Task<std::string>::FromResult(_localUserData->AccessToken);
}

platform::async::Task<std::string> PersistenceAccessTokenProvider::GetAccessTokenAsync() {
  // The error travels inside the task, so the caller meets it on awaiting.
  return platform::async::Task<std::string>::FromException(
      std::make_exception_ptr(platform::NotImplementedException("Accompanying services are missing")));
}

}  // namespace game::networking
