#pragma once
// A session store kept in memory, with the game store's constructor and
// header rules; it persists nothing. The stand-alone facade uses it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"

namespace game::networking {

class ProtocolSession final : public ::Common::Protocol::CustomOperations::ICustomSessionPersistence {
 public:
  ProtocolSession(std::string acceptLanguage, std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner);

  // "Accept-Language", "Authorization" ("Bearer " and the token) and "X";
  // another name is a warning on the global log and adds nothing.
  void GetRequestRequiredHeaderValues(const std::vector<std::string>& names,
                                      Orvendal::Protocol::Http::Operations::HeaderMap& headerValues) override;

  int32_t UserAppX() const override { return userAppX_; }
  void SetUserAppX(int32_t value) override { userAppX_ = value; }
  std::optional<std::string> UserAppAccessToken() const override { return accessToken_; }
  void SetUserAppAccessToken(std::optional<std::string> value) override { accessToken_ = std::move(value); }
  std::optional<std::string> UserAppTokenType() const override { return tokenType_; }
  void SetUserAppTokenType(std::optional<std::string> value) override { tokenType_ = std::move(value); }
  int32_t UserAppTokenExpires() const override { return tokenExpires_; }
  void SetUserAppTokenExpires(int32_t value) override { tokenExpires_ = value; }
  std::optional<std::string> AcceptLanguage() const override { return acceptLanguage_; }
  void SetAcceptLanguage(std::optional<std::string> value) override { acceptLanguage_ = std::move(value); }
  int64_t UserId() const override { return userId_; }
  void SetUserId(int64_t value) override { userId_ = value; }
  std::optional<std::string> UserName() const override { return userName_; }
  void SetUserName(std::optional<std::string> value) override { userName_ = std::move(value); }
  uint8_t CurrentLoginProvider() const override { return currentLoginProvider_; }
  void SetCurrentLoginProvider(uint8_t value) override { currentLoginProvider_ = value; }
  std::optional<std::string> CurrentProviderKey() const override { return currentProviderKey_; }
  void SetCurrentProviderKey(std::optional<std::string> value) override { currentProviderKey_ = std::move(value); }
  uint8_t LoginProviders() const override { return loginProviders_; }
  void SetLoginProviders(uint8_t value) override { loginProviders_ = value; }

 private:
  const std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner_;
  int32_t userAppX_ = 0;
  std::optional<std::string> accessToken_;
  std::optional<std::string> tokenType_;
  int32_t tokenExpires_ = 0;
  std::optional<std::string> acceptLanguage_;
  int64_t userId_ = 0;
  std::optional<std::string> userName_;
  uint8_t currentLoginProvider_ = 0;
  std::optional<std::string> currentProviderKey_;
  uint8_t loginProviders_ = 0;
};

}  // namespace game::networking
