/*
 * Answers configuration reads in tests from a block of values given at construction, from public
 * members a test can change later, and from constants written into the getters. The provider
 * builds one fake and returns that same object on each call, so a change made through Config()
 * also reaches code that already holds the interface pointer. The block of values is copied in and
 * has no setter, so its numbers have to be chosen up front.
 */
#pragma once
// A global configuration with values set by the test, for the readers below
// the balancing facade (network observers, the game session).
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "game/networking/global_config.h"

namespace game::networking::testing {

// The values the observers and the session read first, in the order tests
// name them; the rest keep their defaults.
struct GlobalConfigValues {
  // Positional initializers depend on the field order: {60, 5} sets SessionDuration to 60 and
  // PingUpdateDelaySeconds to 5 and leaves the rest alone. A field inserted in the middle would
  // shift the values of such tests. These first two are the only defaults that are not zero, false
  // or empty.
  int32_t SessionDuration = 120;
  float PingUpdateDelaySeconds = 20;
  float ReachabilityUpdateDelaySeconds = 0;
  float ServerResponseLoaderTime = 0;
  float BadConnectionResponseTime = 0;
  float LoadingTextHintDelay = 0;
  // The performance monitor's overrides.
  int32_t DefaultQuality = 0;
  float FpsToDecreaseQuality = 0;
  float FpsToIncreaseQuality = 0;
  float FpsInterval = 0;
  float FpsContinuousInterval = 0;
  bool LureCardAutoUpgrade = false;
  float ChestAccelerationPricePerSecond = 0;
  int32_t ChestsSlotsCount = 0;
  int32_t FishingToForceQuestEvent = 0;
  std::string PlayerGroup{};
  // The consent question for session recording, and the one-time survey.
  bool ScreenRecording = false;
  bool Survey = false;
};

class FakeGlobalConfig final : public IGlobalConfig {
 public:
  // Takes its own copy, so later edits to the caller's struct have no effect on the fake.
  explicit FakeGlobalConfig(GlobalConfigValues values = {}) : values_(std::move(values)) {}
  const std::string& PlayerGroup() const override { return values_.PlayerGroup; }
  bool ScreenRecording() const override { return values_.ScreenRecording; }
  bool Survey() const override { return values_.Survey; }
  // Reads the public member on each call, so a test can switch the variant halfway through.
  PopupVariant DuelPopupVariant() const override { return DuelPopup; }
  int32_t DefaultQuality() const override { return values_.DefaultQuality; }
  float FpsToDecreaseQuality() const override { return values_.FpsToDecreaseQuality; }
  float FpsToIncreaseQuality() const override { return values_.FpsToIncreaseQuality; }
  float FpsInterval() const override { return values_.FpsInterval; }
  float FpsContinuousInterval() const override { return values_.FpsContinuousInterval; }
  // Getters that return a literal cannot be varied by a test; doing so takes a new field and a
  // getter that reads it.
  int32_t ForceFirstDuel() const override { return 0; }
  bool PowerMoveEnabled() const override { return false; }
  bool QuestsEnabled() const override { return false; }
  float FishHPCoefficient() const override { return 0; }
  bool LureCardAutoUpgrade() const override { return values_.LureCardAutoUpgrade; }
  int32_t DuelsCountForQuestsTutorial() const override { return 0; }
  int32_t FishingCountsForQuestsTutorial() const override { return 0; }
  // Returns a reference to the public member, so a caller that keeps it sees later assignments and
  // must not outlive the fake.
  const std::string& TensionBarVariant() const override { return TensionBar; }
  float BadConnectionResponseTime() const override { return values_.BadConnectionResponseTime; }
  float ServerResponseLoaderTime() const override { return values_.ServerResponseLoaderTime; }
  int32_t ChestsSlotsCount() const override { return values_.ChestsSlotsCount; }
  float ChestAccelerationPricePerSecond() const override { return values_.ChestAccelerationPricePerSecond; }
  float LoadingTextHintDelay() const override { return values_.LoadingTextHintDelay; }
  // Nothing fills codes_, so the set is empty; it is a member because the getter returns a
  // reference and needs an object that outlives the call.
  const std::set<::Common::Protocol::CustomOperationCode>& RequestsDurationTrackingOperationCodes() const override {
    return codes_;
  }
  bool ShowStarsOnMainScreen() const override { return ShowStars; }
  float ReachabilityUpdateDelaySeconds() const override { return values_.ReachabilityUpdateDelaySeconds; }
  float PingUpdateDelaySeconds() const override { return values_.PingUpdateDelaySeconds; }
  int32_t SessionDuration() const override { return values_.SessionDuration; }
  int32_t FishingToForceQuestEvent() const override { return values_.FishingToForceQuestEvent; }

  // The interface tree's variants.
  std::string TensionBar;
  // The stars bar of the main screen.
  bool ShowStars = false;
  PopupVariant DuelPopup = PopupVariant::Small;

 private:
  GlobalConfigValues values_;
  std::set<::Common::Protocol::CustomOperationCode> codes_;
};

// Hands out one fake configuration.
class FakeGlobalConfigBalancingProvider final : public IGlobalConfigBalancingProvider {
 public:
  explicit FakeGlobalConfigBalancingProvider(GlobalConfigValues values = {})
      : config_(std::make_shared<FakeGlobalConfig>(values)) {}
  std::shared_ptr<IGlobalConfig> GlobalConfig() const override { return config_; }
  // Gives the concrete type, through which a test reaches TensionBar, ShowStars and DuelPopup. The
  // method can be const because a const shared_ptr still points to a mutable object.
  FakeGlobalConfig& Config() const { return *config_; }

 private:
  // Shared ownership lets a configuration obtained from GlobalConfig() outlive the provider.
  std::shared_ptr<FakeGlobalConfig> config_;
};

}  // namespace game::networking::testing
