#pragma once
// Who the signed-in player is, in memory, plus the device token: a random
// identifier made once per installation that a guest uses as its login id
// and access token. The token is a credential: it lives in the protected
// store and never reaches a log.
#include <cstdint>
#include <memory>
#include <string>

#include "game/networking/local_preferences.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/login_provider.h"

namespace game::networking {

using LoginProvider = ::Common::Base::Types::Enums::LoginProvider;

class IUserData {
 public:
  virtual ~IUserData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int64_t>& UserId() const = 0;
};

class LocalUserData final : public IUserData {
 public:
  static constexpr const char* NameEverChangedKey = "NameEverChanged";
  static constexpr const char* TokenKey = "Token";

  explicit LocalUserData(std::shared_ptr<LocalPreferences> preferences);

  platform::Event<const std::string&> OnNameChanged;
  // Nothing raises it yet; subscribers may wait on it.
  platform::Event<const std::string&> OnStorageBranchSelected;

  const platform::reactive::IReadOnlyReactiveProperty<int64_t>& UserId() const override { return userId_; }
  void SetUserId(int64_t value) { userId_.SetValue(value); }

  std::string Email;
  std::string LoginId;
  std::string AccessToken;
  ::Common::Base::Types::Enums::LoginProvider LoginProvider{};

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  bool NameEverChanged() const { return nameEverChanged_; }
  void SetNameEverChanged(bool value);

  // Made and stored on the first read that finds none.
  const std::string& DeviceToken();
  void SetDeviceToken(const std::string& value);

  LocalPreferences& Preferences() const { return *preferences_; }

 private:
  const std::shared_ptr<LocalPreferences> preferences_;
  platform::reactive::ReactiveProperty<int64_t> userId_{0};
  std::string name_;
  std::string token_;
  bool nameEverChanged_ = false;
};

class IAccessTokenProvider {
 public:
  virtual ~IAccessTokenProvider() = default;
  virtual platform::async::Task<std::string> GetAccessTokenAsync() = 0;
};

class LocalUserDataAccessTokenProvider final : public IAccessTokenProvider {
 public:
  explicit LocalUserDataAccessTokenProvider(std::shared_ptr<const LocalUserData> localUserData)
      : _localUserData(std::move(localUserData)) {}
  platform::async::Task<std::string> GetAccessTokenAsync() override;

 private:
  const std::shared_ptr<const LocalUserData> _localUserData;
};

class PersistenceAccessTokenProvider final : public IAccessTokenProvider {
 public:
  platform::async::Task<std::string> GetAccessTokenAsync() override;
};

// A new random identifier in its 36-character lower-case text form.
std::string NewGuidText();

}  // namespace game::networking
