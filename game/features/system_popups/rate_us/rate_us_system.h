#pragma once
// Feeds the rate-us countdown from the player's total of fishing rounds: due
// after the 4th round for a new player, after the next one for a player with
// 4 rounds, and after 4 more for anyone past that. Rating runs the store's
// in-app review; only a review flow run to its end is remembered across runs
// (the preference "RateUsShown"), a skip ends the prompt for this run only.
// The countdown starts once the start-up data has reached the inventory: the
// system is made before the sign-in, and the total the server keeps would
// otherwise arrive as one change of a counter read as empty.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class LocalPreferences;
}
namespace game::startup {
class AppEventsData;
}
namespace game::player_state {
class UserInventory;
}
namespace game::ui {
class RateUsViewEntrySystem;
}

namespace game::features::system_popups {

class RateUsData;

class IRateUsSystem {
 public:
  virtual ~IRateUsSystem() = default;
  // True once the review flow ran to its end; false when the store granted no flow.
  virtual platform::async::Task<bool> CloseRateUs(int32_t rate) = 0;
  virtual void SkipRateUs() = 0;
};

class RateUsSystem final : public IRateUsSystem, public platform::IDisposable {
 public:
  static constexpr const char* PREFS_RATE_US_SHOWN = "RateUsShown";
  // Rounds a player plays before the prompt, counted from the first round or from this run's start.
  static constexpr int32_t FishingBeforeShowRateUs = 4;

  using Dependencies = platform::di::Deps<RateUsData, ui::RateUsViewEntrySystem, player_state::UserInventory, networking::LocalPreferences,
                                          startup::AppEventsData>;
  using Interfaces = platform::di::Contracts<IRateUsSystem, platform::IDisposable>;

  RateUsSystem(std::shared_ptr<RateUsData> rateUsData, std::shared_ptr<ui::RateUsViewEntrySystem> rateUsViewEntrySystem,
               const std::shared_ptr<player_state::UserInventory>& userInventory,
               std::shared_ptr<networking::LocalPreferences> preferences,
               const std::shared_ptr<startup::AppEventsData>& appEventsData);
  ~RateUsSystem() override;
  RateUsSystem(const RateUsSystem&) = delete;
  RateUsSystem& operator=(const RateUsSystem&) = delete;

  // The rate is not used: the store's dialog asks the player again.
  platform::async::Task<bool> CloseRateUs(int32_t rate) override;
  void SkipRateUs() override;
  void Dispose() override;

 private:
  // Holds what it uses: a flow outlives a system torn down on a reload.
  static platform::async::Task<bool> ReviewFlowAsync(std::shared_ptr<RateUsData> rateUsData,
                                                     std::shared_ptr<ui::RateUsViewEntrySystem> rateUsViewEntrySystem,
                                                     std::shared_ptr<networking::LocalPreferences> preferences);
  // Reads the stored flag and the player's total and starts the countdown.
  void StartCountdown(const std::shared_ptr<player_state::UserInventory>& userInventory);
  void OnFishingCounted();

  std::shared_ptr<RateUsData> _rateUsData;
  std::shared_ptr<ui::RateUsViewEntrySystem> _rateUsViewEntrySystem;
  std::shared_ptr<networking::LocalPreferences> _preferences;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::system_popups
