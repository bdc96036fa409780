#pragma once
// The session store the operations read header values from and the
// authentication reply writes; the game's store persists every setter.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "libs/foundation/custom_date.h"
#include "libs/protocol_client/persistence.h"

namespace Common::Protocol::CustomOperations {

class ICustomSessionPersistence : public Orvendal::Protocol::Http::Interfaces::ISessionPersistence {
 public:
  // Sent in decimal as the header "X" when an operation asks for it.
  virtual int32_t UserAppX() const = 0;
  virtual void SetUserAppX(int32_t value) = 0;
  virtual std::optional<std::string> UserAppAccessToken() const = 0;
  virtual void SetUserAppAccessToken(std::optional<std::string> value) = 0;
  virtual std::optional<std::string> UserAppTokenType() const = 0;
  virtual void SetUserAppTokenType(std::optional<std::string> value) = 0;
  // Seconds of the game clock.
  virtual int32_t UserAppTokenExpires() const = 0;
  virtual void SetUserAppTokenExpires(int32_t value) = 0;
  virtual std::optional<std::string> AcceptLanguage() const = 0;
  virtual void SetAcceptLanguage(std::optional<std::string> value) = 0;
  virtual int64_t UserId() const = 0;
  virtual void SetUserId(int64_t value) = 0;
  virtual std::optional<std::string> UserName() const = 0;
  virtual void SetUserName(std::optional<std::string> value) = 0;
  // A LoginProvider value.
  virtual uint8_t CurrentLoginProvider() const = 0;
  virtual void SetCurrentLoginProvider(uint8_t value) = 0;
  virtual std::optional<std::string> CurrentProviderKey() const = 0;
  virtual void SetCurrentProviderKey(std::optional<std::string> value) = 0;
  virtual uint8_t LoginProviders() const = 0;
  virtual void SetLoginProviders(uint8_t value) = 0;
};

struct SessionPersistenceExt {
  static std::optional<std::string> UserName(const ICustomSessionPersistence& session) { return session.UserName(); }
  // A token that expires at this very second is not expired yet.
  static bool IsTokenExpired(const ICustomSessionPersistence& session) {
    return session.UserAppTokenExpires() < Orvendal::Common::CustomDate::Now();
  }
  // Leaves UserAppX, AcceptLanguage and CurrentProviderKey as they are.
  static void Init(ICustomSessionPersistence& session, std::optional<std::string> accessToken,
                   std::optional<std::string> tokenType, int32_t expiresSeconds, int64_t userId,
                   std::optional<std::string> userName, uint8_t currentLoginProvider, uint8_t loginProviders) {
    session.SetUserAppAccessToken(std::move(accessToken));
    session.SetUserAppTokenType(std::move(tokenType));
    session.SetUserAppTokenExpires(expiresSeconds);
    session.SetUserId(userId);
    session.SetUserName(std::move(userName));
    session.SetCurrentLoginProvider(currentLoginProvider);
    session.SetLoginProviders(loginProviders);
  }
  static void Clear(ICustomSessionPersistence& session) {
    session.SetUserAppX(0);
    session.SetUserAppAccessToken(std::nullopt);
    session.SetUserAppTokenType(std::nullopt);
    session.SetUserAppTokenExpires(0);
    session.SetAcceptLanguage(std::string());
    session.SetUserId(0);
    session.SetUserName(std::nullopt);
    session.SetCurrentLoginProvider(0);
    session.SetCurrentProviderKey(std::nullopt);
    session.SetLoginProviders(0);
  }
};

}  // namespace Common::Protocol::CustomOperations
