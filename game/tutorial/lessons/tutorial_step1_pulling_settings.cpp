/*
 * Builds two settings objects from JSON, field by field. Each FromJson makes an AssetReader that
 * carries the type's name, refuses a value that is not an object, and then has the reader fill the
 * members of a fresh object from named entries. Pairs of scale and duration sit one level deeper
 * and go through ReadScaling. UseStorageValuesInstead is only stored; nothing here acts on it.
 */
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"

namespace game::tutorial {

namespace {

// The path handed to the reader grows with the nesting: for Step3TimeScalingIntro both numbers are
// read under TutorialState2Settings.Step3TimeScalingIntro.
void ReadScaling(const services::balancing::AssetReader& reader, const nlohmann::json& values, const char* name,
                 const std::string& at, TimeScalingData& scaling) {
  const auto& object = reader.Object(values, name, at);
  const std::string scalingAt = at + "." + name;
  reader.Float(object, "TimeScale", scalingAt, scaling.TimeScale);
  reader.Float(object, "Duration", scalingAt, scaling.Duration);
}

}  // namespace

std::shared_ptr<TutorialState2Settings> TutorialState2Settings::FromJson(const nlohmann::json& values) {
  constexpr const char* at = "TutorialState2Settings";
  const services::balancing::AssetReader reader(at);
  // Comes before the first lookup, as named entries exist only in a JSON object.
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto s = std::make_shared<TutorialState2Settings>();
  // Each row pairs a JSON key with the address of the member it fills, so the loop below writes
  // straight into the new object. A new float setting needs a row here, or it keeps the value it
  // was constructed with.
  const std::pair<const char*, float*> floats[] = {
      {"HideAnimationWaitTime", &s->hideAnimationWaitTime}, {"ShowMinHintPowerBarValue", &s->showMinHintPowerBarValue},
      {"ShowMaxHintPowerBarValue", &s->showMaxHintPowerBarValue}, {"HintsMinShowTime", &s->hintsMinShowTime},
      {"MinHoldingTime", &s->minHoldingTime}, {"MinReleasingTime", &s->minReleasingTime},
      {"From3aTo3bStepsDelay", &s->from3aTo3bStepsDelay}, {"Before4bStepDelay", &s->before4bStepDelay},
      {"From4bTo4cStepsDelay", &s->from4bTo4cStepsDelay}, {"From4cTo4dStepsDelay", &s->from4cTo4dStepsDelay},
      {"ShowTime4dStep", &s->showTime4dStep}, {"Before4fStepDelay", &s->before4fStepDelay},
      {"ShowTime4fStep", &s->showTime4fStep}};
  for (const auto& [name, value] : floats) reader.Float(values, name, at, *value);
  const std::pair<const char*, TimeScalingData*> scalings[] = {{"Step3TimeScalingIntro", &s->step3TimeScalingIntro},
                                                               {"Step3TimeScalingOutro", &s->step3TimeScalingOutro},
                                                               {"Step4TimeScalingIntro", &s->step4TimeScalingIntro},
                                                               {"Step4TimeScalingOutro", &s->step4TimeScalingOutro}};
  // A pair of 0 and 0 is stored as read; no default is put in its place here.
  for (const auto& [name, value] : scalings) ReadScaling(reader, values, name, at, *value);
  const std::pair<const char*, bool*> flags[] = {{"UseOkButtonFor3a", &s->useOkButtonFor3a},
                                                 {"UseOkButtonFor4b", &s->useOkButtonFor4b},
                                                 {"UseOkButtonFor4d", &s->useOkButtonFor4d},
                                                 {"UseOkButtonFor4f", &s->useOkButtonFor4f},
                                                 {"UseStorageValuesInstead", &s->useStorageValuesInstead}};
  for (const auto& [name, value] : flags) reader.Bool(values, name, at, *value);
  return s;
}

std::shared_ptr<TutorialTensionLimitPullingStateSettings> TutorialTensionLimitPullingStateSettings::FromJson(
    const nlohmann::json& values) {
  constexpr const char* at = "TutorialTensionLimitPullingStateSettings";
  const services::balancing::AssetReader reader(at);
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto s = std::make_shared<TutorialTensionLimitPullingStateSettings>();
  // The strings are the keys of the JSON format, so a member can be renamed freely, while a
  // changed string needs the data changed with it.
  reader.Float(values, "MinTension", at, s->minTension);
  reader.Float(values, "MaxTension", at, s->maxTension);
  reader.Float(values, "ShowHintTime", at, s->showHintTime);
  reader.Bool(values, "UseStorageValuesInstead", at, s->useStorageValuesInstead);
  return s;
}

}  // namespace game::tutorial
