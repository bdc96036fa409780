/*
 * Serves the radar's models with configuration, boosters, cards and timers whose answers come from
 * public fields, so a test steers a model by assigning a field. Assigning one notifies nobody:
 * where a model learns of a change through an event, the test raises that event as well.
 * FakeRadarBalancing ties the configurations together and hands out the same shared objects on
 * every call. Fixtures inherit Frames to move time forward by hand, while the free functions build
 * the inventory, the duel and the lure cards those models take.
 */
#pragma once
// What the radar's tests share: a location layout and the common, unlock and
// splash values served as the balancing would, and a frame loop with the
// routine host on it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_balancing_provider.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"

namespace game::fishing::radar::testing {

namespace sb = game::services::balancing;

class FakeCommonRadarConfig final : public sb::ICommonRadarConfig {
 public:
  float MaxZoneProbability() const override { return max; }
  float MinZoneProbability() const override { return zoneMin; }
  float MinZeroZoneProbability() const override { return lowest; }
  float MarkerSpeedCoefficient() const override { return speedCoefficient; }
  float FishZoneRegenerationTime() const override { return regeneration; }
  // Ids below 1 have no text; id 3 gives "grade 3".
  std::string GetResultText(int16_t id) const override { return id < 1 ? "" : "grade " + std::to_string(id); }
  // Kept in the order lowest < zoneMin < max. These fractions are exact in binary, so tests may
  // compare results with them for equality: a locked radar, for one, answers with exactly zoneMin,
  // 0.5.
  float max = 0.75f, zoneMin = 0.5f, lowest = 0.25f, speedCoefficient = 1, regeneration = 5;
};

class FakeUnlockConfig final : public sb::IRadarUnlockConfig {
 public:
  int32_t RadarSystemUnlockValue() const override { return radar; }
  int32_t RadarBoostersUnlockValue() const override { return boosters; }
  // Numbers of successful fishings. With zero the radar is open from the start, so a test that
  // needs it locked raises the threshold before making the unlock model.
  int32_t radar = 0, boosters = 0;
};

// The balancing's radar families and the current location's layout in one.
class FakeRadarBalancing final : public sb::IRadarBalancingProvider, public sb::ICurrentLocationRadarConfigProvider {
 public:
  using Interfaces = platform::di::Contracts<sb::IRadarBalancingProvider, sb::ICurrentLocationRadarConfigProvider>;
  // The body may fill layout and splash although they are declared further down, since member
  // initializers run before it.
  FakeRadarBalancing() {
    layout->_fieldSize = {-40, 60, 10, 2};
    layout->_markerSpeed = 30;
    layout->_defaultMarkerDirection = 1;
    // The marker's sweep starts at -40, the field's lower edge, with this position, not at angle
    // 0. Tests that time a shot depend on it and on the speed and direction above.
    layout->_defaultMarkerPosition = 0;
    // Both ends are equal, so the time does not depend on what is drawn.
    splash->_timeRange = {2, 2};
  }
  // The location id is ignored: both overloads return the one layout.
  std::shared_ptr<const sb::IRadarConfig> GetRadarConfig(int16_t) const override { return layout; }
  std::shared_ptr<const sb::IRadarConfig> GetRadarConfig() const override { return layout; }
  std::shared_ptr<const sb::ICommonRadarConfig> GetCommonRadarConfig() const override { return common; }
  std::shared_ptr<const sb::IRadarUnlockConfig> GetRadarUnlockConfig() const override { return unlock; }
  std::shared_ptr<const sb::ITargetSplashConfig> GetTargetSplashConfig() const override { return splash; }

  // Tests write through these pointers while the models get const views of the same objects, so a
  // write shows in the next read through the provider. Replacing a pointer instead would leave
  // earlier holders with the old object.
  std::shared_ptr<sb::RadarConfig> layout = std::make_shared<sb::RadarConfig>();
  std::shared_ptr<FakeCommonRadarConfig> common = std::make_shared<FakeCommonRadarConfig>();
  std::shared_ptr<FakeUnlockConfig> unlock = std::make_shared<FakeUnlockConfig>();
  std::shared_ptr<sb::ScriptableObjectTargetSplashConfig> splash = std::make_shared<sb::ScriptableObjectTargetSplashConfig>();
};

// A lure card with the given zone widths in degrees.
inline LureCard Lure(int16_t id, float zone = 8, float zeroZone = 16, float deadZone = 2) {
  // Two calls with the same id and different widths describe one lure before and after an upgrade,
  // as with Lure(4) and Lure(4, 40, 50, 3).
  return player_state::testing::MakeLureCard(id)->With([&](player_state::LureCardData& card) {
    card.FishingZoneInfo.FishingDiameterZone = zone;
    card.FishingZoneInfo.FishingDiameterZoneZero = zeroZone;
    card.FishingZoneInfo.FishingDiameterDeadZone = deadZone;
  });
}

using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;

// Setting `chance` only changes what a query answers. A model that is already listening hears of a
// change when the test raises OnBoosterUpdated.
class FakeBoosters final : public player_state::IBoostersService {
 public:
  const std::map<BoosterTypeEnum, player_state::BoosterDataPtr>& Boosters() const override { return boosters; }
  bool CheckBoosterActivated(BoosterTypeEnum booster) const override { return booster == BoosterTypeEnum::Chance && chance; }
  int32_t GetBoosterIdByType(BoosterTypeEnum type) const override { return player_state::BoostersExtensions::ParseAsId(type); }
  std::map<BoosterTypeEnum, player_state::BoosterDataPtr> boosters;
  bool chance = false;
};

// Knows every lure, with the default zones.
class FakeLureCards final : public player_state::ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  // No id is refused, not even 0, so a caller that treats 0 as no choice has to filter it before
  // asking.
  player_state::LureCardPtr GetLureCardById(int16_t id) override { return Lure(id); }
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    return Lure(id.ItemId);
  }
};

// The Chance effect of the equipped rod's handle, times the booster's; none by default.
class FakeRodBoosters final : public player_state::IRodBoostersService {
 public:
  // `effect` is tested for presence, not for its value: an effect of 0 would still count as
  // active.
  bool IsBoosterActive(BoosterTypeEnum type) const override { return type == BoosterTypeEnum::Chance && effect; }
  bool TryGetBoosterValue(BoosterTypeEnum type, float& value) const override { return TryGetTotalBoosterEffect(type, value); }
  bool TryGetTotalBoosterEffect(BoosterTypeEnum type, float& value) const override {
    // On failure `value` is left as the caller set it.
    if (type != BoosterTypeEnum::Chance || !effect) return false;
    value = *effect;
    return true;
  }
  bool TryGetBoosterEffect(BoosterTypeEnum type, float& value) const override { return TryGetTotalBoosterEffect(type, value); }
  std::optional<float> effect;
};

// Records its starts; a test raises TimeIsUp itself.
class FakeTimer final : public ITimer {
 public:
  // Keeps the duration and nothing else, so stepping frames never ends this timer. The list gives
  // both the number of starts and their lengths.
  void Start(float duration) override { starts.push_back(duration); }
  // Counts calls, whether or not a start came before.
  void Stop() override { ++stops; }
  std::vector<float> starts;
  int stops = 0;
};

// The player's inventory as the server's deltas fill it; counters only.
inline std::shared_ptr<player_state::UserInventory> MakeInventory() {
  // Only the operation binding is real; the other collaborators are null, which limits this
  // inventory to uses such as counter updates that do not need them.
  return std::make_shared<player_state::UserInventory>(std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr,
                                                       nullptr, nullptr, nullptr, nullptr);
}
inline void CountFishings(player_state::UserInventory& inventory, int32_t successful) {
  // Counter 2 is the item the unlock models watch. The value replaces the count and is not added
  // to it, so a later call may lower it.
  inventory.UpdateItemCount({::Common::Base::Types::Enums::ItemType::Counter, 2}, successful);
}
inline std::shared_ptr<player_state::DuelStateModel> MakeDuel() {
  return std::make_shared<player_state::DuelStateModel>(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
                                                        std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
                                                        std::make_shared<player_state::testing::FakeGameRulesBalancing>());
}

// Steps of 1/60 s; `Seconds` runs whole frames up to at least that time.
struct Frames {
  // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole number in
  // floating point loses no frame: 9.9 s is 594 steps and 0.2 s is 12.
  void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5)); }
  // As a base of the fixtures, Frames is built before their members and destroyed after them, so
  // the models they hold go away while the engine and the host still exist.
  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
};

}  // namespace game::fishing::radar::testing
