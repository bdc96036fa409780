#pragma once
// The persistent protocol session: every property has an in-memory cache and
// one preference key (the access token a protected entry). A set changes the
// cache at once and hands the key's write to the main-thread runner, so a read
// on any thread sees the new value before the store does; a read with an
// empty cache loads the key.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/local_preferences.h"
#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"

namespace game::networking {

class ProtocolSession final : public ::Common::Protocol::CustomOperations::ICustomSessionPersistence {
 public:
  // Sets AcceptLanguage (which persists it), then reloads every property from storage.
  ProtocolSession(std::string acceptLanguage, std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner,
                  std::shared_ptr<LocalPreferences> preferences);

  // "Accept-Language", "Authorization" ("Bearer " and the token) and "X";
  // another name is a warning on the global log and adds nothing.
  void GetRequestRequiredHeaderValues(const std::vector<std::string>& names,
                                      Orvendal::Protocol::Http::Operations::HeaderMap& headerValues) override;

  int32_t UserAppX() const override;
  void SetUserAppX(int32_t value) override;
  std::optional<std::string> UserAppAccessToken() const override;
  void SetUserAppAccessToken(std::optional<std::string> value) override;
  std::optional<std::string> UserAppTokenType() const override;
  void SetUserAppTokenType(std::optional<std::string> value) override;
  int32_t UserAppTokenExpires() const override;
  void SetUserAppTokenExpires(int32_t value) override;
  std::optional<std::string> AcceptLanguage() const override;
  void SetAcceptLanguage(std::optional<std::string> value) override;
  // Kept as its low 32 bits, read back sign-extended.
  int64_t UserId() const override;
  void SetUserId(int64_t value) override;
  std::optional<std::string> UserName() const override;
  void SetUserName(std::optional<std::string> value) override;
  uint8_t CurrentLoginProvider() const override;
  void SetCurrentLoginProvider(uint8_t value) override;
  std::optional<std::string> CurrentProviderKey() const override;
  void SetCurrentProviderKey(std::optional<std::string> value) override;
  uint8_t LoginProviders() const override;
  void SetLoginProviders(uint8_t value) override;

  std::optional<std::string> GameJoinCode;

 private:
  enum class Text { AccessToken, AcceptLanguage, TokenType, UserName, ProviderKey, Count };
  enum class Number { UserAppX, TokenExpires, UserId, CurrentLoginProvider, LoginProviders, Count };

  std::string GetText(Text which) const;
  void SetText(Text which, std::optional<std::string> value);
  int64_t GetNumber(Number which) const;
  void SetNumber(Number which, int64_t value);
  std::string LoadText(Text which) const;
  int64_t LoadNumber(Number which) const;

  const std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner_;
  const std::shared_ptr<LocalPreferences> preferences_;
  // The caches are read by the request runner's threads too.
  mutable std::mutex mutex_;
  mutable std::optional<std::string> texts_[static_cast<size_t>(Text::Count)];
  mutable std::optional<int64_t> numbers_[static_cast<size_t>(Number::Count)];
};

}  // namespace game::networking
