/*
 * Keeps the session's text and number values behind one mutex and mirrors them to local
 * preferences. The public accessors are thin conversions over shared helpers, which use one enum
 * value to pick both the cache slot and the preference key. Setters change the slot under the lock
 * and post the store write after releasing it, while getters fill an empty slot from the store.
 * The access token alone goes through the protected part of the preferences.
 */
#include "game/networking/protocol_session.h"

#include "libs/foundation/log.h"

namespace game::networking {

namespace {

// Indexed by Text, so the entries must stay in the enum's order; a key out of place would make one
// property read and write another's stored value.
constexpr const char* TextKeys[] = {"ProtocolSession_UserAppAccessToken", "ProtocolSession_AcceptLanguage",
                                    "ProtocolSession_UserAppTokenType", "ProtocolSession_UserName",
                                    "ProtocolSession_CurrentProviderKey"};
// Indexed by Number under the same rule: a new enumerator before Count needs its key at the same
// position here.
constexpr const char* NumberKeys[] = {"ProtocolSession_UserAppX", "ProtocolSession_UserAppTokenExpires", "ProtocolSession_UserId",
                                      "ProtocolSession_CurrentLoginProvider", "ProtocolSession_LoginProviders"};

}  // namespace

ProtocolSession::ProtocolSession(std::string acceptLanguage, std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner,
                                 std::shared_ptr<LocalPreferences> preferences)
    : mainThreadRunner_(std::move(mainThreadRunner)), preferences_(std::move(preferences)) {
  // Runs before the lock is taken, because SetText locks the same mutex and std::mutex is not
  // recursive.
  SetAcceptLanguage(std::move(acceptLanguage));
  std::lock_guard lock(mutex_);
  // The Load helpers take no lock themselves, which is what lets them be called while it is held
  // here.
  for (size_t i = 0; i < static_cast<size_t>(Number::Count); ++i) numbers_[i] = LoadNumber(static_cast<Number>(i));
  for (size_t i = 0; i < static_cast<size_t>(Text::Count); ++i) texts_[i] = LoadText(static_cast<Text>(i));
}

// Callers hold mutex_. A protected entry that does not exist becomes empty text, so a missing
// token and an empty one look alike from here on.
std::string ProtocolSession::LoadText(Text which) const {
  const char* key = TextKeys[static_cast<size_t>(which)];
  if (which == Text::AccessToken) return preferences_->Protected().Get(key).value_or(std::string());
  return preferences_->Plain().GetString(key);
}

int64_t ProtocolSession::LoadNumber(Number which) const {
  return preferences_->Plain().GetInt(NumberKeys[static_cast<size_t>(which)]);
}

// Returns a plain string, so the optional getters built on it always carry a value, possibly an
// empty one.
std::string ProtocolSession::GetText(Text which) const {
  std::lock_guard lock(mutex_);
  auto& cache = texts_[static_cast<size_t>(which)];
  // Only an unset slot triggers a load; empty text counts as loaded and is not fetched again.
  if (!cache) cache = LoadText(which);
  return *cache;
}

int64_t ProtocolSession::GetNumber(Number which) const {
  std::lock_guard lock(mutex_);
  auto& cache = numbers_[static_cast<size_t>(which)];
  if (!cache) cache = LoadNumber(which);
  return *cache;
}

void ProtocolSession::SetText(Text which, std::optional<std::string> value) {
  {
    std::lock_guard lock(mutex_);
    // Copied, not moved, since value is read again below for the stored text.
    texts_[static_cast<size_t>(which)] = value;
  }
  // Absent is stored as empty text, so the reload it causes reads nothing old.
  mainThreadRunner_->RunInMainThread([preferences = preferences_, which, text = value.value_or(std::string())] {
    const char* key = TextKeys[static_cast<size_t>(which)];
    if (which != Text::AccessToken) preferences->Plain().SetString(key, text);
    else if (text.empty()) preferences->Protected().Delete(key);
    else preferences->Protected().Set(key, text);
  });
}

// The cache keeps all 64 bits while the store receives 32. For example, 3000000000 is returned
// unchanged from the cache, but is stored as -1294967296, and that is what a later load gives.
void ProtocolSession::SetNumber(Number which, int64_t value) {
  {
    std::lock_guard lock(mutex_);
    numbers_[static_cast<size_t>(which)] = value;
  }
  mainThreadRunner_->RunInMainThread([preferences = preferences_, which, stored = static_cast<int32_t>(value)] {
    preferences->Plain().SetInt(NumberKeys[static_cast<size_t>(which)], stored);
  });
}

int32_t ProtocolSession::UserAppX() const { return static_cast<int32_t>(GetNumber(Number::UserAppX)); }
void ProtocolSession::SetUserAppX(int32_t value) { SetNumber(Number::UserAppX, value); }
std::optional<std::string> ProtocolSession::UserAppAccessToken() const { return GetText(Text::AccessToken); }
void ProtocolSession::SetUserAppAccessToken(std::optional<std::string> value) { SetText(Text::AccessToken, std::move(value)); }
std::optional<std::string> ProtocolSession::UserAppTokenType() const { return GetText(Text::TokenType); }
void ProtocolSession::SetUserAppTokenType(std::optional<std::string> value) { SetText(Text::TokenType, std::move(value)); }
int32_t ProtocolSession::UserAppTokenExpires() const { return static_cast<int32_t>(GetNumber(Number::TokenExpires)); }
void ProtocolSession::SetUserAppTokenExpires(int32_t value) { SetNumber(Number::TokenExpires, value); }
std::optional<std::string> ProtocolSession::AcceptLanguage() const { return GetText(Text::AcceptLanguage); }
void ProtocolSession::SetAcceptLanguage(std::optional<std::string> value) { SetText(Text::AcceptLanguage, std::move(value)); }
int64_t ProtocolSession::UserId() const { return GetNumber(Number::UserId); }
void ProtocolSession::SetUserId(int64_t value) { SetNumber(Number::UserId, value); }
std::optional<std::string> ProtocolSession::UserName() const { return GetText(Text::UserName); }
void ProtocolSession::SetUserName(std::optional<std::string> value) { SetText(Text::UserName, std::move(value)); }
// The narrowing matters only for a number loaded from the store, as the setter accepts nothing
// above 255; a stored 257 would read as 1.
uint8_t ProtocolSession::CurrentLoginProvider() const { return static_cast<uint8_t>(GetNumber(Number::CurrentLoginProvider)); }
void ProtocolSession::SetCurrentLoginProvider(uint8_t value) { SetNumber(Number::CurrentLoginProvider, value); }
std::optional<std::string> ProtocolSession::CurrentProviderKey() const { return GetText(Text::ProviderKey); }
void ProtocolSession::SetCurrentProviderKey(std::optional<std::string> value) { SetText(Text::ProviderKey, std::move(value)); }
uint8_t ProtocolSession::LoginProviders() const { return static_cast<uint8_t>(GetNumber(Number::LoginProviders)); }
void ProtocolSession::SetLoginProviders(uint8_t value) { SetNumber(Number::LoginProviders, value); }

void ProtocolSession::GetRequestRequiredHeaderValues(const std::vector<std::string>& names,
                                                     Orvendal::Protocol::Http::Operations::HeaderMap& headerValues) {
  for (const std::string& name : names) {
    // Names are compared exactly, including case. The dereferences here and in the next branch
    // rely on GetText filling the optional; with an empty token the header is still added, as
    // "Bearer " with nothing after it.
    if (name == "Accept-Language") headerValues.Add(name, *AcceptLanguage());
    else if (name == "Authorization") headerValues.Add(name, "Bearer " + *UserAppAccessToken());
    else if (name == "X") headerValues.Add(name, std::to_string(UserAppX()));
    else Orvendal::Logger::Log::Warn("Please add case for header: {0}", name);
  }
}

}  // namespace game::networking
