/*
 * Holds plain public fields and answers three interfaces from them. The constructor or FromJson
 * fills the fields, the getters return their current values unchanged, and RodConfig and
 * RodUpgradeConfig hand out this same object under two interface types. Nothing is copied on that
 * path, so a later change to a field shows in every view of the object. Because those two methods
 * share ownership, the object has to live in a shared_ptr.
 */
#pragma once
// An editor-made stand-in for every rod's balance data: at once a fight's
// upgrade tuning, a rod row and four tables of part steps, selected by the
// rod balancing decorator while OverrideRodConfig is set (no installer puts
// that decorator in front of the rod family). Its values are designer JSON.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/player_state/rod_config.h"
#include "game/player_state/rod_part_upgrades.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/services/balancing/rod_balancing_scriptable_obj_provider_decorator.h"

namespace game::fishing::pulling {

// The enable_shared_from_this base must stay public: std::make_shared and the shared_ptr
// constructors only connect it when they can reach it, and without that link shared_from_this
// throws. The class is one object behind all its interfaces, so a reader of the rod row and a
// reader of the upgrade tuning see the same state.
class RodUpgradeLocalSettings final : public player_state::IRodUpgradeConfig,
                                      public player_state::IRodConfig,
                                      public services::balancing::IRodUpgradeLocalSettings,
                                      public std::enable_shared_from_this<RodUpgradeLocalSettings> {
 public:
  // Ten default steps in each part table.
  RodUpgradeLocalSettings();
  // Designer values over the defaults; a value of the wrong kind refuses the
  // asset with a FormatException naming it.
  static std::shared_ptr<RodUpgradeLocalSettings> FromJson(const nlohmann::json& values);

  // Separate from _overrideRodConfig further down, which is the flag that OverrideRodConfig()
  // returns; setting one does not set the other.
  bool OverrideRodUpgrade = false;
  // The fields are public, so code that holds the concrete type can write them at any time. The
  // getters keep no cached copy and check no ranges: what is written here is what the next read
  // returns.
  int32_t _damage = 0;
  float _powerEnergyGain = 0;
  int32_t _powerMoveDamage = 0;
  // Zero is the value of any of these that the JSON leaves out, so a missing name reads as 0 and
  // is not reported as an error.
  float _rodPowerDecreasing = 0, _movePowerDuration = 0, _rodTapEnergyGain = 0, _rodRotateEnergyGain = 0,
        _rodPowerLevelToGainEnergy = 0, _timeToBreakTheLine = 0, _rodStartPowerMin = 0, _rodStartPowerMax = 0,
        _powerValueToBrokeLineImmediately = 0, _delayToGainPowerMoveEnergyByHold = 0, _rodPowerLevelToGainEnergyTAP = 0,
        _redZone = 0, _redZoneEnd = 0, _lowerLimitDamageZone = 0, _upperLimitDamageZone = 0, _lowerLimitDamage = 0,
        _upperLimitDamage = 0;
  int32_t _powerMoveCombo = 0;
  ::Common::Base::Types::Enums::FishState StartState = ::Common::Base::Types::Enums::FishState::Starting;
  // In the default tables the position in the vector equals the row's Step, running from 0 to 9.
  // Code that inserts, removes or sorts rows breaks that match unless it also rewrites Step.
  std::vector<player_state::RodPoleUpgrade> _poleUpgrades;
  std::vector<player_state::RodReelUpgrade> _reelUpgrades;
  std::vector<player_state::RodHandleUpgrade> _handleUpgrades;
  std::vector<player_state::RodLineUpgrade> _lineUpgrades;
  bool _overrideRodConfig = false;
  // Empty until FromJson finds a list or other code fills it, so readers must cope with having no
  // entries at all.
  std::vector<int16_t> _locationsId;
  std::string _spriteId;
  float _rodSpeedTap = 0, _rodTapSpeedingDuration = 0;
  int32_t _rodMaxTapAccumulation = 0;
  float _rodSpeedHold = 0, _holdActivateTime = 0, _timeCycle = 0;
  // Also empty by default; the order of the JSON array is kept.
  std::vector<float> _tapCoefficients;
  int32_t _zoneIdDecreasing = 0;
  float _zoneIdDecreasingDeltaMin = 0, _zoneIdDecreasingDeltaMax = 0;
  ::Common::Base::Types::Enums::ItemRarity _rarity{};
  int32_t _comboId = 0, _comboConfigId = 0, _longHoldMechanicsConfigId = 0, _wellDoneTextId = 0;

  // Each read is a new empty list.
  player_state::OptionalItemValues UpgradePrice() const override { return std::vector<player_state::ItemValue>{}; }
  player_state::OptionalItemValues Rewards() const override { return std::vector<player_state::ItemValue>{}; }
  int32_t Damage() const override { return _damage; }
  float PowerEnergyGain() const override { return _powerEnergyGain; }
  int32_t PowerMoveDamage() const override { return _powerMoveDamage; }
  float RodPowerDecreasing() const override { return _rodPowerDecreasing; }
  float MovePowerDuration() const override { return _movePowerDuration; }
  float RodTapEnergyGain() const override { return _rodTapEnergyGain; }
  float RodRotateEnergyGain() const override { return _rodRotateEnergyGain; }
  float RodPowerLevelToGainEnergy() const override { return _rodPowerLevelToGainEnergy; }
  float TimeToBreakTheLine() const override { return _timeToBreakTheLine; }
  float RodStartPowerMin() const override { return _rodStartPowerMin; }
  float RodStartPowerMax() const override { return _rodStartPowerMax; }
  float PowerValueToBrokeLineImmediately() const override { return _powerValueToBrokeLineImmediately; }
  float DelayToGainPowerMoveEnergyByHold() const override { return _delayToGainPowerMoveEnergyByHold; }
  float RodPowerLevelToGainEnergyTAP() const override { return _rodPowerLevelToGainEnergyTAP; }
  float RedZone() const override { return _redZone; }
  float RedZoneEnd() const override { return _redZoneEnd; }
  float LowerLimitDamageZone() const override { return _lowerLimitDamageZone; }
  float UpperLimitDamageZone() const override { return _upperLimitDamageZone; }
  float LowerLimitDamage() const override { return _lowerLimitDamage; }
  float UpperLimitDamage() const override { return _upperLimitDamage; }
  int32_t PowerMoveCombo() const override { return _powerMoveCombo; }

  // This and the other getters that return references expose the field itself. The reference lives
  // only as long as the settings object, and changing the vector can invalidate iterators and
  // element references taken from it, so a caller that needs a stable list must copy it.
  const std::vector<int16_t>& LocationsId() const override { return _locationsId; }
  const std::string& SpriteId() const override { return _spriteId; }
  float RodSpeedTap() const override { return _rodSpeedTap; }
  float RodTapSpeedingDuration() const override { return _rodTapSpeedingDuration; }
  int32_t RodMaxTapAccumulation() const override { return _rodMaxTapAccumulation; }
  float RodSpeedHold() const override { return _rodSpeedHold; }
  float HoldActivateTime() const override { return _holdActivateTime; }
  float TimeCycle() const override { return _timeCycle; }
  const std::vector<float>& TapCoefficients() const override { return _tapCoefficients; }
  int32_t ZoneIdDecreasing() const override { return _zoneIdDecreasing; }
  float ZoneIdDecreasingDeltaMin() const override { return _zoneIdDecreasingDeltaMin; }
  float ZoneIdDecreasingDeltaMax() const override { return _zoneIdDecreasingDeltaMax; }
  ::Common::Base::Types::Enums::ItemRarity Rarity() const override { return _rarity; }
  int32_t ComboId() const override { return _comboId; }
  int32_t ComboConfigId() const override { return _comboConfigId; }
  int32_t LongHoldMechanicsConfigId() const override { return _longHoldMechanicsConfigId; }
  int32_t WellDoneTextId() const override { return _wellDoneTextId; }

  // What the rod balancing decorator reads.
  services::balancing::RodConfigPtr RodConfig() const override { return shared_from_this(); }
  // Like RodConfig above, this returns a new owner of the same object, so a caller may keep it
  // after the other owners let go. It throws std::bad_weak_ptr when no shared_ptr owns the object,
  // as with one created on the stack, and it cannot be used from the constructor either.
  services::balancing::RodUpgradeConfigPtr RodUpgradeConfig() const override { return shared_from_this(); }
  // Only reports the flag. The two pointers above and the tables below are returned whether it is
  // set or not, so the caller has to ask before using them.
  bool OverrideRodConfig() const override { return _overrideRodConfig; }
  const std::vector<player_state::RodPoleUpgrade>& PoleUpgrades() const override { return _poleUpgrades; }
  const std::vector<player_state::RodReelUpgrade>& ReelUpgrades() const override { return _reelUpgrades; }
  const std::vector<player_state::RodHandleUpgrade>& HandleUpgrades() const override { return _handleUpgrades; }
  const std::vector<player_state::RodLineUpgrade>& LineUpgrades() const override { return _lineUpgrades; }
};

// A wait of the third tutorial duel's boosters step, in seconds.
struct TutorialDuel3Settings {
  // Stays 0 when the JSON does not name it.
  float DelayBeforeStart = 0;
  static std::shared_ptr<TutorialDuel3Settings> FromJson(const nlohmann::json& values);
};

}  // namespace game::fishing::pulling
