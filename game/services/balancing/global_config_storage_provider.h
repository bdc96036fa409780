/*
 * Holds the global configuration as a plain in-memory copy and hands it to the rest of the game.
 * The setup factory creates the storage provider and arranges for Init, the container injects it
 * as IGlobalConfig into GlobalConfigBalancingProvider, and consumers reach it through
 * GlobalConfig(). They share one object, so values filled in late become visible to those who
 * already hold the pointer. Until then they read the defaults given beside the fields.
 */
#pragma once
// The global configuration read from its balance row once the store has
// synced, and the family that hands it out.
#include <memory>
#include <set>
#include <string>

#include "game/networking/global_config.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace game::services::balancing {

using networking::IGlobalConfig;
using networking::PopupVariant;

// A new setting needs a getter, a field with a default and a line in Init; without that last line
// it stays at its default for good. The getters cannot tell whether Init has run, so a zero or
// false may simply mean not filled yet.
class GlobalConfigStorageProvider final : public IGlobalConfig {
 public:
  // Copies the global config row and the analytics row's tracked codes;
  // before it every value is its default.
  void Init();

  // Returned by reference to the field, so text read before Init changes when Init assigns it.
  // Copy the string to keep the earlier value.
  const std::string& PlayerGroup() const override { return _playerGroup; }
  bool ScreenRecording() const override { return _screenRecording; }
  bool Survey() const override { return _survey; }
  PopupVariant DuelPopupVariant() const override { return _duelPopupVariant; }
  int32_t DefaultQuality() const override { return _defaultQuality; }
  float FpsToDecreaseQuality() const override { return _fpsToDecreaseQuality; }
  float FpsToIncreaseQuality() const override { return _fpsToIncreaseQuality; }
  float FpsInterval() const override { return _fpsInterval; }
  float FpsContinuousInterval() const override { return _fpsContinuousInterval; }
  // An integer, not a flag; the facade's TutorialForceFirstDuel counts values above zero as on.
  int32_t ForceFirstDuel() const override { return _forceFirstDuel; }
  bool PowerMoveEnabled() const override { return _powerMoveEnabled; }
  bool QuestsEnabled() const override { return _questsEnabled; }
  float FishHPCoefficient() const override { return _fishHPCoefficient; }
  bool LureCardAutoUpgrade() const override { return _lureCardAutoUpgrade; }
  int32_t DuelsCountForQuestsTutorial() const override { return _duelsCountForQuestsTutorial; }
  int32_t FishingCountsForQuestsTutorial() const override { return _fishingCountsForQuestsTutorial; }
  const std::string& TensionBarVariant() const override { return _tensionBarVariant; }
  float BadConnectionResponseTime() const override { return _badConnectionResponseTime; }
  float ServerResponseLoaderTime() const override { return _serverResponseLoaderTime; }
  int32_t ChestsSlotsCount() const override { return _chestsSlotsCount; }
  float ChestAccelerationPricePerSecond() const override { return _chestAccelerationPricePerSecond; }
  float LoadingTextHintDelay() const override { return _loadingTextHintDelay; }
  // Returns the set itself, not a copy. Do not hold iterators into it across Init, which replaces
  // the contents.
  const std::set<::Common::Protocol::CustomOperationCode>& RequestsDurationTrackingOperationCodes() const override {
    return _requestsDurationTrackingOperationCodes;
  }
  bool ShowStarsOnMainScreen() const override { return _showStarsOnMainScreen; }
  // Init sets this to 0, the same as its default, so this value does not show whether the
  // configuration has been filled.
  float ReachabilityUpdateDelaySeconds() const override { return _reachabilityUpdateDelaySeconds; }
  float PingUpdateDelaySeconds() const override { return _pingUpdateDelaySeconds; }
  // Reads 0 until Init sets its fixed value, so code that treats it as a length must cope with
  // zero.
  int32_t SessionDuration() const override { return _sessionDuration; }
  int32_t FishingToForceQuestEvent() const override { return _fishingToForceQuestEvent; }

 private:
  std::string _playerGroup;
  bool _screenRecording = false;
  bool _survey = false;
  // The popup variant in force until the row has been read.
  PopupVariant _duelPopupVariant = PopupVariant::Small;
  int32_t _defaultQuality = 0;
  float _fpsToDecreaseQuality = 0;
  float _fpsToIncreaseQuality = 0;
  float _fpsInterval = 0;
  float _fpsContinuousInterval = 0;
  int32_t _forceFirstDuel = 0;
  bool _powerMoveEnabled = false;
  bool _questsEnabled = false;
  // Zero before Init, so a product with this coefficient is zero until then.
  float _fishHPCoefficient = 0;
  bool _lureCardAutoUpgrade = false;
  int32_t _duelsCountForQuestsTutorial = 0;
  int32_t _fishingCountsForQuestsTutorial = 0;
  std::string _tensionBarVariant;
  float _badConnectionResponseTime = 0;
  float _serverResponseLoaderTime = 0;
  // Zero slots is what readers see before the row is copied, which is not necessarily the
  // configured count.
  int32_t _chestsSlotsCount = 0;
  float _chestAccelerationPricePerSecond = 0;
  float _loadingTextHintDelay = 0;
  // Empty until Init, so a lookup for an operation code finds nothing before the sync.
  std::set<::Common::Protocol::CustomOperationCode> _requestsDurationTrackingOperationCodes;
  bool _showStarsOnMainScreen = false;
  float _reachabilityUpdateDelaySeconds = 0;
  float _pingUpdateDelaySeconds = 0;
  int32_t _sessionDuration = 0;
  int32_t _fishingToForceQuestEvent = 0;
};

// Makes the configuration and fills it when the store has synced (at once
// when it already has); later syncs of the session change nothing.
class GlobalConfigStorageProviderSetup final : public platform::di::IFactory<GlobalConfigStorageProvider> {
 public:
  using Dependencies = platform::di::Deps<startup::AppEventsData>;
  // Only stores the event data. Nothing is created or hooked up until Create is called.
  explicit GlobalConfigStorageProviderSetup(std::shared_ptr<startup::AppEventsData> appEventsData)
      : _appEventsData(std::move(appEventsData)) {}
  // Makes a new configuration on each call, with its own Init arranged. Sharing a single one is
  // left to the container's binding.
  std::shared_ptr<GlobalConfigStorageProvider> Create() override;

 private:
  // Shared ownership keeps the event data alive for as long as the factory exists, so Create can
  // use it at a later time.
  std::shared_ptr<startup::AppEventsData> _appEventsData;
};

// A thin holder that gives the family one interface to expose while IGlobalConfig itself stays in
// the child container. It depends on the interface, not on the storage-backed class, so another
// implementation can be bound without changing it.
class GlobalConfigBalancingProvider final : public networking::IGlobalConfigBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<networking::IGlobalConfigBalancingProvider>;
  using Dependencies = platform::di::Deps<IGlobalConfig>;
  // The parameter type has to agree with the Dependencies list above, which names what the
  // container is to supply.
  explicit GlobalConfigBalancingProvider(std::shared_ptr<IGlobalConfig> globalConfig) : _globalConfig(std::move(globalConfig)) {}
  // Hands out the same object each time rather than a snapshot. Callers may keep the pointer and
  // will see the values once Init has filled them.
  std::shared_ptr<IGlobalConfig> GlobalConfig() const override { return _globalConfig; }

 private:
  std::shared_ptr<IGlobalConfig> _globalConfig;
};

// Used through the Nested helper of the main installer, which builds the child container that
// these bindings go into.
class GlobalConfigBalancingProviderInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
