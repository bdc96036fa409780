/*
 * Holds a fight's balancing data as plain values and answers the fight's reader interfaces from
 * them. A caller edits the fields of FightRows or plugs in ready-made rows, and the InUse methods
 * choose between the two, with the plugged-in row first. RowsPullingBalancing passes the chosen
 * rows on, while the rig's StartFight copies others into the round state. The rows are shared by
 * pointer and read at the time of the call, so one FightRows object steers all the adapters built
 * on it.
 */
#pragma once
// One fight's balance rows, held in memory: the fish, the rod with its
// upgrade tuning (one settings object answers both), the fishing process,
// the rod's zones, the long hold, the tension behaviour sets, the equipped
// reel and line, and the few global values the fight reads.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/pulling/pulling_readers.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/player_state/fish_config.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/player_state/cards/cards_faces.h"

namespace game::fishing::pulling::rig {

// The members of a fish row the fight reads; the rest are empty.
class FightFishConfig final : public player_state::IFishConfig {
 public:
  // Fields are public so that a caller sets only what matters to it. Each min and max pair starts
  // out equal, so a value drawn between them is fixed until the pair is widened: a passive resting
  // time from 1 to 1 can only be 1.
  float restingSpeedDecreasingMin = 0, restingSpeedDecreasingMax = 0, tensionPowerToForceResting = 2,
        passiveFishRestingTimeMin = 1, passiveFishRestingTimeMax = 1, passiveFishResistingTimeMin = 1,
        passiveFishResistingTimeMax = 1, aggressiveFishRestingTimeMin = 1, aggressiveFishRestingTimeMax = 1,
        aggressiveFishResistingTimeMin = 1, aggressiveFishResistingTimeMax = 1, resistingSpeedDecreasingMin = 0,
        resistingSpeedDecreasingMax = 0, startState = 0, startSpeedDecreasingMin = 0, startSpeedDecreasingMax = 0,
        fishStartTimeMin = 1, fishStartTimeMax = 1, twickStart = 0, twickEnd = 0, twickDuration = 0, twickCycle = 0,
        timeStartMin = 1000, tapTimeDuration = 0, twickStartDuration = 1, twickEndDuration = 1;
  // The largest value a uint8_t can hold, so no number of that type exceeds it.
  uint8_t tapStartMin = 255;
  // The rig overwrites the fish's health with FightRows::Health after applying the fish row, so
  // this range does not set the health it fills in.
  int32_t minHP = 0, maxHP = 0;
  std::vector<player_state::FishState> statesDisabled;

  std::string Name() const override { return {}; }
  std::string Description() const override { return {}; }
  player_state::TranslatedTexts NameTranslate() const override { return {}; }
  player_state::TranslatedTexts DescriptionTranslate() const override { return {}; }
  int32_t MinWeight() const override { return 0; }
  int32_t MaxWeight() const override { return 0; }
  int32_t MinHP() const override { return minHP; }
  int32_t MaxHP() const override { return maxHP; }
  player_state::ItemRarity Rarity() const override { return {}; }
  int16_t LocationId() const override { return 0; }
  uint8_t Probability() const override { return 0; }
  float AggressivenessChance() const override { return 0; }
  std::vector<player_state::ItemValue> Rewards() const override { return {}; }
  std::vector<int16_t> Tags() const override { return {}; }
  // The accessors read the fields at each call, so an edit reaches everyone who holds this object,
  // even in the middle of a fight.
  float RestingSpeedDecreasingMin() const override { return restingSpeedDecreasingMin; }
  float RestingSpeedDecreasingMax() const override { return restingSpeedDecreasingMax; }
  float TensionPowerToForceResting() const override { return tensionPowerToForceResting; }
  float PassiveFishRestingTimeMin() const override { return passiveFishRestingTimeMin; }
  float PassiveFishRestingTimeMax() const override { return passiveFishRestingTimeMax; }
  float PassiveFishResistingTimeMin() const override { return passiveFishResistingTimeMin; }
  float PassiveFishResistingTimeMax() const override { return passiveFishResistingTimeMax; }
  float AggressiveFishRestingTimeMin() const override { return aggressiveFishRestingTimeMin; }
  float AggressiveFishRestingTimeMax() const override { return aggressiveFishRestingTimeMax; }
  float AggressiveFishResistingTimeMin() const override { return aggressiveFishResistingTimeMin; }
  float AggressiveFishResistingTimeMax() const override { return aggressiveFishResistingTimeMax; }
  float ResistingSpeedDecreasingMin() const override { return resistingSpeedDecreasingMin; }
  float ResistingSpeedDecreasingMax() const override { return resistingSpeedDecreasingMax; }
  float StartState() const override { return startState; }
  float StartSpeedDecreasingMin() const override { return startSpeedDecreasingMin; }
  float StartSpeedDecreasingMax() const override { return startSpeedDecreasingMax; }
  float FishStartTimeMin() const override { return fishStartTimeMin; }
  float FishStartTimeMax() const override { return fishStartTimeMax; }
  const std::string& SpriteId() const override { return _empty; }
  float TwickStart() const override { return twickStart; }
  float TwickEnd() const override { return twickEnd; }
  float TwickDuration() const override { return twickDuration; }
  float TwickCycle() const override { return twickCycle; }
  float TimeStartMin() const override { return timeStartMin; }
  uint8_t TapStartMin() const override { return tapStartMin; }
  float TapTimeDuration() const override { return tapTimeDuration; }
  // Hands out the member itself, not a copy: the reference is valid only while this object lives,
  // and changing the vector while someone iterates over it breaks the iteration.
  const std::vector<player_state::FishState>& StatesDisabled() const override { return statesDisabled; }
  float TwickStartDuration() const override { return twickStartDuration; }
  float TwickEndDuration() const override { return twickEndDuration; }
  const std::vector<std::string>& TagNames() const override { return _noTags; }

 private:
  // SpriteId and TagNames return references, so their empty answers need objects that outlive the
  // call; a temporary would leave the caller with a dangling reference.
  std::string _empty;
  std::vector<std::string> _noTags;
};

// The defaults are complete enough to build a rig from an untouched object. Copying the struct
// copies the pointers, so a copy shares Fish, Rod, Process and Zones with its source, and an edit
// through one shows in both.
struct FightRows {
  std::shared_ptr<FightFishConfig> Fish = std::make_shared<FightFishConfig>();
  // The rod row and its upgrade tuning at once.
  std::shared_ptr<RodUpgradeLocalSettings> Rod = std::make_shared<RodUpgradeLocalSettings>();
  std::shared_ptr<services::balancing::FishingProcessConfigScriptableObjProvider> Process =
      std::make_shared<services::balancing::FishingProcessConfigScriptableObjProvider>();
  std::shared_ptr<services::balancing::IAiPullerRodConfigSriptableObjProvider> Zones =
      std::make_shared<services::balancing::IAiPullerRodConfigSriptableObjProvider>();
  // None: the long hold has no configuration and does nothing.
  std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> LongHold;
  // Left empty, the draw returns null unless DrawBehaviours is set. Listing the same set twice
  // doubles its chance: with A, A, B it is A two times in three.
  std::vector<std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig>> Behaviours;
  // The equipped rod's reel and line steps; the rig's rod has one of each.
  struct ReelValues {
    // The reel and line values are copied into the equipped rod's card by StartFight, so a change
    // made during a fight waits for the next start.
    int32_t Damage = 0;
    float CastSpeedCoefficient = 0;
    float PullSpeedCoefficient = 0;
  } Reel;
  struct LineValues {
    float LowerLimitDamagePercent = 0;
    float UpperLimitDamagePercent = 0;
  } Line;
  // Goes onto the equipped rod's card only. The reader below ignores the id it is asked for, so
  // another number here does not select other rows.
  int16_t RodId = 1;
  int32_t Location = 1;
  bool ZeroTensionBreaksLine = false;
  // Read through the rig's game rules at each query, so unlike the copied values it can be
  // switched during a fight.
  bool PowerMoveEnabled = true;
  float AreaExploreBonusCoef = 0;
  // Copied into the area progress model at StartFight, just before the resets; later edits do not
  // reach the model until the next start.
  float AreaProgress = 0;
  // The total Speed booster effect; none when no booster is active.
  std::optional<float> SpeedBooster;
  player_state::FishType FishType = player_state::FishType::PassiveFish;
  // False makes the catch a currency item; FishType is still applied to it.
  bool IsFish = true;
  // Becomes both the current and the total health, also when FishRow is set.
  float Health = 100;

  // Rows of a balance store, answered in place of the editable ones when set.
  std::shared_ptr<const player_state::IFishConfig> FishRow;
  // The rod and its upgrade tuning are replaced separately: with only RodRow set, the tuning still
  // comes from Rod.
  std::shared_ptr<const player_state::IRodConfig> RodRow;
  std::shared_ptr<const player_state::IRodUpgradeConfig> UpgradeRow;
  std::shared_ptr<const player_state::IFishingProcessConfig> ProcessRow;
  std::shared_ptr<const services::balancing::IAiPullerRodConfig> ZonesRow;
  // Replaces the whole draw from Behaviours, including its null result, and is called anew for
  // each request, so it can return a different set every time.
  std::function<std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig>()> DrawBehaviours;

  // While FishRow is set, edits to Fish have no effect; resetting FishRow to null brings them
  // back. The result shares ownership with the row and is read-only to the receiver.
  std::shared_ptr<const player_state::IFishConfig> FishInUse() const { return FishRow ? FishRow : Fish; }
  std::shared_ptr<const player_state::IRodConfig> RodInUse() const { return RodRow ? RodRow : Rod; }
  // With neither store row set, this and RodInUse return the same Rod object, so one edit there
  // can show through both interfaces.
  std::shared_ptr<const player_state::IRodUpgradeConfig> UpgradeInUse() const { return UpgradeRow ? UpgradeRow : Rod; }
  std::shared_ptr<const player_state::IFishingProcessConfig> ProcessInUse() const { return ProcessRow ? ProcessRow : Process; }
  std::shared_ptr<const services::balancing::IAiPullerRodConfig> ZonesInUse() const { return ZonesRow ? ZonesRow : Zones; }
};

// The readers answered from the rows; a tension behaviour set is drawn with
// equal chance (none when there is none).
class RowsPullingBalancing final : public IPullingBalancing, public IPullingPlayerState {
 public:
  // Keeps the rows alive for as long as the reader exists, and through a pointer to const, so the
  // reader cannot replace any of them.
  explicit RowsPullingBalancing(std::shared_ptr<const FightRows> rows) : _rows(std::move(rows)) {}
  bool ZeroTensionBreaksLine() const override { return _rows->ZeroTensionBreaksLine; }
  // The argument is ignored here and in the lookups below: there is one rod and one location, so
  // each id gets the same answer.
  float GetAreaExploringRodDamageKog(int32_t) const override { return _rows->AreaExploreBonusCoef; }
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override;
  std::shared_ptr<const services::balancing::IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t) const override {
    return _rows->ZonesInUse();
  }
  std::shared_ptr<const player_state::IRodConfig> GetRodBalancing(int32_t) const override { return _rows->RodInUse(); }
  // May return null, which callers must accept as having no long hold.
  std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t) const override {
    return _rows->LongHold;
  }
  int32_t CurrentLocation() const override { return _rows->Location; }

 private:
  std::shared_ptr<const FightRows> _rows;
};

// A zone row with every influence 1 unless given.
std::shared_ptr<services::balancing::RodTensionEntryConfig> MakeZone(int32_t id, float min, float max, float tension = 1,
                                                                     float fish = 1, float tap = 1, float hold = 1,
                                                                     float random = 0);
// A behaviour set of the given steps (time min, time max, speed min, speed max).
std::shared_ptr<services::balancing::IFishTensionBehavioursConfig> MakeBehaviours(
    const std::vector<std::vector<float>>& steps);

}  // namespace game::fishing::pulling::rig
