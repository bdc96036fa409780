#pragma once
// The game-wide switchboard as the lower modules read it: declared here, below
// the balancing facade that fills it, so that the network observers and the
// session can take it without including the facade.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "shared_model/protocol/custom_operation_code.h"

namespace game::networking {

// The duel invitation popup's variant.
enum class PopupVariant : int32_t { Small = 0, Big = 1 };

// Filled once, when the balance store has synced; before that every value is
// its type's default. No value is checked here: the readers a bad value would
// break check it themselves.
class IGlobalConfig {
 public:
  virtual ~IGlobalConfig() = default;
  virtual const std::string& PlayerGroup() const = 0;
  virtual bool ScreenRecording() const = 0;
  virtual bool Survey() const = 0;
  virtual PopupVariant DuelPopupVariant() const = 0;
  virtual int32_t DefaultQuality() const = 0;
  virtual float FpsToDecreaseQuality() const = 0;
  virtual float FpsToIncreaseQuality() const = 0;
  virtual float FpsInterval() const = 0;
  virtual float FpsContinuousInterval() const = 0;
  virtual int32_t ForceFirstDuel() const = 0;
  virtual bool PowerMoveEnabled() const = 0;
  virtual bool QuestsEnabled() const = 0;
  virtual float FishHPCoefficient() const = 0;
  virtual bool LureCardAutoUpgrade() const = 0;
  virtual int32_t DuelsCountForQuestsTutorial() const = 0;
  virtual int32_t FishingCountsForQuestsTutorial() const = 0;
  virtual const std::string& TensionBarVariant() const = 0;
  // Seconds; a threshold of 0 or less grades nothing.
  virtual float BadConnectionResponseTime() const = 0;
  virtual float ServerResponseLoaderTime() const = 0;
  virtual int32_t ChestsSlotsCount() const = 0;
  virtual float ChestAccelerationPricePerSecond() const = 0;
  virtual float LoadingTextHintDelay() const = 0;
  // Empty until the sync; each listed code once.
  virtual const std::set<::Common::Protocol::CustomOperationCode>& RequestsDurationTrackingOperationCodes() const = 0;
  virtual bool ShowStarsOnMainScreen() const = 0;
  virtual float ReachabilityUpdateDelaySeconds() const = 0;
  virtual float PingUpdateDelaySeconds() const = 0;
  // Whole seconds a pause may last before the game session expires; 0: never.
  virtual int32_t SessionDuration() const = 0;
  virtual int32_t FishingToForceQuestEvent() const = 0;
};

class IGlobalConfigBalancingProvider {
 public:
  virtual ~IGlobalConfigBalancingProvider() = default;
  virtual std::shared_ptr<IGlobalConfig> GlobalConfig() const = 0;
};

}  // namespace game::networking
