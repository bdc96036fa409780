/*
 * Builds the local rod settings in two layers: the constructor fills the four part tables with
 * computed steps, and FromJson constructs such an object and writes the designer's values over its
 * fields. The named reads go through one AssetReader, while the text and the two lists are checked
 * by hand with the same kind of refusal. The part tables are not read from the JSON, so a loaded
 * object still has the constructor's steps.
 */
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::fishing::pulling {

namespace Enums = ::Common::Base::Types::Enums;
using player_state::ItemValue;

namespace {

// The divisors below depend on this count: with steps 0 to 9 the smallest are 25 - 9 = 16 and 15 -
// 9 = 6. With 16 steps, step 15 would divide by zero in the line table.
constexpr int16_t kDefaultSteps = 10;

// Fills the fields that the four part types have in common, leaving the part's own values to the
// constructor. Step 0 costs 100 soft currency, displays 10 and has the normalized value 1/25 =
// 0.04; step 9 costs 1000, displays 55 and has 1/16 = 0.0625.
template <class Step>
Step DefaultStep(int16_t s) {
  Step step;
  step.RodId = 0;
  step.Step = s;
  ItemValue price;
  price.Type = Enums::ItemType::Currency;
  price.Id = static_cast<int16_t>(Enums::CurrencyItemType::Soft);
  price.Value = 100 * s + 100;
  step.Price = {price};
  step.DisplayValue = static_cast<float>(10 + 5 * s);
  step.NormalizedDisplayValue = 1.0f / static_cast<float>(25 - s);
  return step;
}

}  // namespace

RodUpgradeLocalSettings::RodUpgradeLocalSettings() {
  for (int16_t s = 0; s < kDefaultSteps; ++s) {
    auto pole = DefaultStep<player_state::RodPoleUpgrade>(s);
    pole.PowerValue = static_cast<float>(10 * s + 10);
    _poleUpgrades.push_back(std::move(pole));

    auto reel = DefaultStep<player_state::RodReelUpgrade>(s);
    reel.Damage = 10 * s + 10;
    // The coefficients fall while the damage rises: step 0 has damage 10 and coefficient 1, step 9
    // has damage 100 and coefficient 0.1.
    reel.CastSpeedCoefficient = reel.PullSpeedCoefficient = 1.0f / static_cast<float>(s + 1);
    _reelUpgrades.push_back(std::move(reel));

    auto handle = DefaultStep<player_state::RodHandleUpgrade>(s);
    // These five boosters get the same effect at every step; a type outside the list gets no entry
    // from this loop.
    for (const auto type : {Enums::BoosterTypeEnum::Chance, Enums::BoosterTypeEnum::Luck, Enums::BoosterTypeEnum::Sonar,
                            Enums::BoosterTypeEnum::Weight, Enums::BoosterTypeEnum::Speed})
      handle.BoosterEffects[type] = 2;
    _handleUpgrades.push_back(std::move(handle));

    auto line = DefaultStep<player_state::RodLineUpgrade>(s);
    // Both limits are equal within a step and grow from 1/15, about 0.067, to 1/6, about 0.167.
    line.LowerLimitDamagePercent = line.UpperLimitDamagePercent = 1.0f / static_cast<float>(15 - s);
    _lineUpgrades.push_back(std::move(line));
  }
}

std::shared_ptr<RodUpgradeLocalSettings> RodUpgradeLocalSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("RodUpgradeLocalSettings");
  auto settings = std::make_shared<RodUpgradeLocalSettings>();
  auto& s = *settings;
  const std::string at = "RodUpgradeLocalSettings";
  // This check comes first because find on a JSON value that is not an object just reports nothing
  // found, so the text and the lists would silently keep their defaults.
  if (!values.is_object()) reader.Refuse(at, "an object");
  reader.Bool(values, "OverrideRodUpgrade", at, s.OverrideRodUpgrade);
  reader.Integer(values, "Damage", at, s._damage);
  reader.Float(values, "PowerEnergyGain", at, s._powerEnergyGain);
  reader.Integer(values, "PowerMoveDamage", at, s._powerMoveDamage);
  // The table pairs each JSON name with the address of its field, so a new float setting needs one
  // row here. The pointers stay valid because settings owns the object throughout the loop.
  const std::pair<const char*, float*> floats[] = {
      {"RodPowerDecreasing", &s._rodPowerDecreasing},
      {"MovePowerDuration", &s._movePowerDuration},
      {"RodTapEnergyGain", &s._rodTapEnergyGain},
      {"RodRotateEnergyGain", &s._rodRotateEnergyGain},
      {"RodPowerLevelToGainEnergy", &s._rodPowerLevelToGainEnergy},
      {"TimeToBreakTheLine", &s._timeToBreakTheLine},
      {"RodStartPowerMin", &s._rodStartPowerMin},
      {"RodStartPowerMax", &s._rodStartPowerMax},
      {"PowerValueToBrokeLineImmediately", &s._powerValueToBrokeLineImmediately},
      {"DelayToGainPowerMoveEnergyByHold", &s._delayToGainPowerMoveEnergyByHold},
      {"RodPowerLevelToGainEnergyTAP", &s._rodPowerLevelToGainEnergyTAP},
      {"RedZone", &s._redZone},
      {"RedZoneEnd", &s._redZoneEnd},
      {"LowerLimitDamageZone", &s._lowerLimitDamageZone},
      {"UpperLimitDamageZone", &s._upperLimitDamageZone},
      {"LowerLimitDamage", &s._lowerLimitDamage},
      {"UpperLimitDamage", &s._upperLimitDamage},
      {"RodSpeedTap", &s._rodSpeedTap},
      {"RodTapSpeedingDuration", &s._rodTapSpeedingDuration},
      {"RodSpeedHold", &s._rodSpeedHold},
      {"HoldActivateTime", &s._holdActivateTime},
      {"TimeCycle", &s._timeCycle},
      {"ZoneIdDecreasingDeltaMin", &s._zoneIdDecreasingDeltaMin},
      {"ZoneIdDecreasingDeltaMax", &s._zoneIdDecreasingDeltaMax},
  };
  for (const auto& [name, value] : floats) reader.Float(values, name, at, *value);
  const std::pair<const char*, int32_t*> integers[] = {
      {"PowerMoveCombo", &s._powerMoveCombo},     {"RodMaxTapAccumulation", &s._rodMaxTapAccumulation},
      {"ZoneIdDecreasing", &s._zoneIdDecreasing}, {"ComboId", &s._comboId},
      {"ComboConfigId", &s._comboConfigId},       {"LongHoldMechanicsConfigId", &s._longHoldMechanicsConfigId},
      {"WellDoneTextId", &s._wellDoneTextId},
  };
  for (const auto& [name, value] : integers) reader.Integer(values, name, at, *value);
  reader.Bool(values, "OverrideRodConfig", at, s._overrideRodConfig);
  if (const auto found = values.find("SpriteId"); found != values.end()) {
    if (!found->is_string()) reader.Refuse(at + ".SpriteId", "a text");
    s._spriteId = found->get<std::string>();
  }
  if (const auto found = values.find("TapCoefficients"); found != values.end()) {
    if (!found->is_array()) reader.Refuse(at + ".TapCoefficients", "a list of numbers");
    // A list that is present replaces the old one as a whole, so an empty array gives an empty
    // list, while an absent name leaves the field alone. Whole numbers are accepted too and stored
    // as floats.
    s._tapCoefficients.clear();
    for (const auto& item : *found) {
      if (!item.is_number()) reader.Refuse(at + ".TapCoefficients", "a list of numbers");
      s._tapCoefficients.push_back(item.get<float>());
    }
  }
  if (const auto found = values.find("LocationsId"); found != values.end()) {
    if (!found->is_array()) reader.Refuse(at + ".LocationsId", "a list of whole numbers");
    s._locationsId.clear();
    for (const auto& item : *found) {
      // Stricter than the coefficients above: 3 passes, but 3.0 is parsed as a floating-point
      // number and refused.
      if (!item.is_number_integer()) reader.Refuse(at + ".LocationsId", "a list of whole numbers");
      s._locationsId.push_back(item.get<int16_t>());
    }
  }
  return settings;
}

std::shared_ptr<TutorialDuel3Settings> TutorialDuel3Settings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("TutorialDuel3Settings");
  auto settings = std::make_shared<TutorialDuel3Settings>();
  if (!values.is_object()) reader.Refuse("TutorialDuel3Settings", "an object");
  reader.Float(values, "DelayBeforeStart", "TutorialDuel3Settings", settings->DelayBeforeStart);
  return settings;
}

}  // namespace game::fishing::pulling
