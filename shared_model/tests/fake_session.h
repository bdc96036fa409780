/*
 * Keeps a login session's values in public fields behind the ICustomSessionPersistence interface.
 * Getters read a field, while setters log their property name in Sets and then store the value. A
 * test can preset the fields directly, hand the object to the code under test, and afterwards
 * check both the stored values and the order in which they were written.
 */
#pragma once
// A session store in memory that records the order of its setters.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared_model/protocol/operations/custom_session_persistence.h"

namespace ProtocolTesting {

class FakeSession final : public Common::Protocol::CustomOperations::ICustomSessionPersistence {
 public:
  int32_t X = 0;
  std::optional<std::string> Token, TokenType, Language, Name, ProviderKey;
  int32_t Expires = 0;
  int64_t Id = 0;
  uint8_t Provider = 0, Providers = 0;
  // Holds one entry per setter call, oldest first, with repeats kept. SetUserId then SetUserName
  // gives "UserId", "UserName". Writing a field directly adds nothing, and no method here clears
  // the list.
  std::vector<std::string> Sets;

  // Leaves the header map untouched, so headers a test sees there come from elsewhere.
  void GetRequestRequiredHeaderValues(const std::vector<std::string>&, Orvendal::Protocol::Http::Operations::HeaderMap&) override {}
  int32_t UserAppX() const override { return X; }
  // The comma operator runs Set before the assignment, as in the other setters; writing an
  // unchanged value is logged too.
  void SetUserAppX(int32_t v) override { Set("UserAppX"), X = v; }
  std::optional<std::string> UserAppAccessToken() const override { return Token; }
  void SetUserAppAccessToken(std::optional<std::string> v) override { Set("UserAppAccessToken"), Token = v; }
  std::optional<std::string> UserAppTokenType() const override { return TokenType; }
  void SetUserAppTokenType(std::optional<std::string> v) override { Set("UserAppTokenType"), TokenType = v; }
  int32_t UserAppTokenExpires() const override { return Expires; }
  void SetUserAppTokenExpires(int32_t v) override { Set("UserAppTokenExpires"), Expires = v; }
  std::optional<std::string> AcceptLanguage() const override { return Language; }
  void SetAcceptLanguage(std::optional<std::string> v) override { Set("AcceptLanguage"), Language = v; }
  int64_t UserId() const override { return Id; }
  void SetUserId(int64_t v) override { Set("UserId"), Id = v; }
  std::optional<std::string> UserName() const override { return Name; }
  void SetUserName(std::optional<std::string> v) override { Set("UserName"), Name = v; }
  uint8_t CurrentLoginProvider() const override { return Provider; }
  void SetCurrentLoginProvider(uint8_t v) override { Set("CurrentLoginProvider"), Provider = v; }
  std::optional<std::string> CurrentProviderKey() const override { return ProviderKey; }
  void SetCurrentProviderKey(std::optional<std::string> v) override { Set("CurrentProviderKey"), ProviderKey = v; }
  uint8_t LoginProviders() const override { return Providers; }
  void SetLoginProviders(uint8_t v) override { Set("LoginProviders"), Providers = v; }

 private:
  void Set(const char* name) { Sets.emplace_back(name); }
};

}  // namespace ProtocolTesting
