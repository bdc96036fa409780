#pragma once
// Which rods deserve a red badge: the current area's rods newly unlocked and
// not yet looked at (kept across runs in one local preference), and the
// current area's unlocked rods with a part upgrade the player can pay for now
// (rebuilt from live data). Draws nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace platform::storage {
class IPreferences;
}
namespace game::networking {
class LocalPreferences;
}

namespace game::features::cards {

using RodIdSet = player_state::IRodCardsRedDotSystem::RodIdSet;

class RodCardsRedDotSystem final : public player_state::IRodCardsRedDotSystem, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<LocationRodCardsData, UpgradeableRodsData, networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<player_state::IRodCardsRedDotSystem, platform::IDisposable>;

  // The stored copy of the new rods: ids joined by ",", the key deleted for
  // none. An entry that is no 16-bit integer is skipped with a warning.
  class LocalStorage {
   public:
    static constexpr const char* Key = "RodCardsRedDotSystem.LocalStorage";
    static std::vector<int16_t> Read(const platform::storage::IPreferences& preferences);
    static void Write(platform::storage::IPreferences& preferences, const std::vector<int16_t>& ids);
  };

  RodCardsRedDotSystem(std::shared_ptr<LocationRodCardsData> locationRodCardsData,
                       std::shared_ptr<UpgradeableRodsData> upgradeableRodsData,
                       std::shared_ptr<networking::LocalPreferences> preferences);
  ~RodCardsRedDotSystem() override { Dispose(); }

  const platform::reactive::IReadOnlyReactiveProperty<RodIdSet>& NewUnlockedRods() const override { return _newUnlockedRods; }
  const platform::reactive::IReadOnlyReactiveProperty<RodIdSet>& UpgradeableRods() const override { return _upgradeableRods; }
  void SetRodShown(int16_t rodId);
  void Dispose() override;

 private:
  platform::storage::IPreferences& Preferences() const;
  void SetNewRods(RodIdSet ids);

  const std::shared_ptr<LocationRodCardsData> _locationRodCardsData;
  const std::shared_ptr<UpgradeableRodsData> _upgradeableRodsData;
  const std::shared_ptr<networking::LocalPreferences> _preferences;
  platform::reactive::ReactiveProperty<RodIdSet> _newUnlockedRods{RodIdSet{}};
  platform::reactive::ReactiveProperty<RodIdSet> _upgradeableRods{RodIdSet{}};
  std::unique_ptr<RodObserver> _locationRodsObserver;
  std::unique_ptr<RodObserver> _upgradeableRodsObserver;
};

}  // namespace game::features::cards
