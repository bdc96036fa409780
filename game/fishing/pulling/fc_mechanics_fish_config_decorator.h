/*
 * Wraps an existing fish row and forwards its getters, except for the six speed-decrease bounds,
 * which are answered from two public fields. Nothing is cached: each getter asks the wrapped row
 * or reads a field when called, so a changed field shows at the next read.
 */
#pragma once
// A fish row whose three pairs of speed-decrease bounds are replaced by one
// pair, for tuning sessions; no installer creates it.
#include <memory>

#include "game/player_state/fish_config.h"

namespace game::fishing::pulling {

// There is no constructor to enforce the setup: whoever creates one must set Original before
// calling a forwarded getter, since those dereference it without a check. The six overridden
// bounds do not touch Original and work without it.
class FcMechanicsFishConfigDecorator final : public player_state::IFishConfig {
 public:
  // Held as const, so tuning goes through the two fields below while the wrapped row keeps its own
  // bounds. Shared ownership keeps that row alive as long as the decorator points at it.
  std::shared_ptr<const player_state::IFishConfig> Original;
  // Both bounds start at 0, so until they are set the fish reports a speed decrease of 0 to 0 in
  // all three phases, whatever the wrapped row says.
  float OverrideSpeedDecreaseMin = 0;
  float OverrideSpeedDecreaseMax = 0;

  std::string Name() const override { return Original->Name(); }
  std::string Description() const override { return Original->Description(); }
  player_state::TranslatedTexts NameTranslate() const override { return Original->NameTranslate(); }
  player_state::TranslatedTexts DescriptionTranslate() const override { return Original->DescriptionTranslate(); }
  int32_t MinWeight() const override { return Original->MinWeight(); }
  int32_t MaxWeight() const override { return Original->MaxWeight(); }
  int32_t MinHP() const override { return Original->MinHP(); }
  int32_t MaxHP() const override { return Original->MaxHP(); }
  player_state::ItemRarity Rarity() const override { return Original->Rarity(); }
  int16_t LocationId() const override { return Original->LocationId(); }
  uint8_t Probability() const override { return Original->Probability(); }
  float AggressivenessChance() const override { return Original->AggressivenessChance(); }
  std::vector<player_state::ItemValue> Rewards() const override { return Original->Rewards(); }
  std::vector<int16_t> Tags() const override { return Original->Tags(); }
  // With the fields at 2 and 5, the resting, resisting and start pairs all read 2 to 5, so the
  // phases no longer differ in these bounds. How long each phase lasts still comes from the
  // wrapped row.
  float RestingSpeedDecreasingMin() const override { return OverrideSpeedDecreaseMin; }
  float RestingSpeedDecreasingMax() const override { return OverrideSpeedDecreaseMax; }
  float TensionPowerToForceResting() const override { return Original->TensionPowerToForceResting(); }
  float PassiveFishRestingTimeMin() const override { return Original->PassiveFishRestingTimeMin(); }
  float PassiveFishRestingTimeMax() const override { return Original->PassiveFishRestingTimeMax(); }
  float PassiveFishResistingTimeMin() const override { return Original->PassiveFishResistingTimeMin(); }
  float PassiveFishResistingTimeMax() const override { return Original->PassiveFishResistingTimeMax(); }
  float AggressiveFishRestingTimeMin() const override { return Original->AggressiveFishRestingTimeMin(); }
  float AggressiveFishRestingTimeMax() const override { return Original->AggressiveFishRestingTimeMax(); }
  float AggressiveFishResistingTimeMin() const override { return Original->AggressiveFishResistingTimeMin(); }
  float AggressiveFishResistingTimeMax() const override { return Original->AggressiveFishResistingTimeMax(); }
  float ResistingSpeedDecreasingMin() const override { return OverrideSpeedDecreaseMin; }
  float ResistingSpeedDecreasingMax() const override { return OverrideSpeedDecreaseMax; }
  float StartState() const override { return Original->StartState(); }
  float StartSpeedDecreasingMin() const override { return OverrideSpeedDecreaseMin; }
  float StartSpeedDecreasingMax() const override { return OverrideSpeedDecreaseMax; }
  float FishStartTimeMin() const override { return Original->FishStartTimeMin(); }
  float FishStartTimeMax() const override { return Original->FishStartTimeMax(); }
  // Passes on the reference the wrapped row gives out, so it can be relied on no longer than that
  // row lives. Replacing Original may leave an earlier reference dangling; the same goes for
  // StatesDisabled and TagNames.
  const std::string& SpriteId() const override { return Original->SpriteId(); }
  float TwickStart() const override { return Original->TwickStart(); }
  float TwickEnd() const override { return Original->TwickEnd(); }
  float TwickDuration() const override { return Original->TwickDuration(); }
  float TwickCycle() const override { return Original->TwickCycle(); }
  float TimeStartMin() const override { return Original->TimeStartMin(); }
  uint8_t TapStartMin() const override { return Original->TapStartMin(); }
  float TapTimeDuration() const override { return Original->TapTimeDuration(); }
  const std::vector<player_state::FishState>& StatesDisabled() const override { return Original->StatesDisabled(); }
  float TwickStartDuration() const override { return Original->TwickStartDuration(); }
  float TwickEndDuration() const override { return Original->TwickEndDuration(); }
  const std::vector<std::string>& TagNames() const override { return Original->TagNames(); }
};

}  // namespace game::fishing::pulling
