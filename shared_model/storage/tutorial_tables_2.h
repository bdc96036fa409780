/*
 * Declares three tables of tutorial settings, each read as a single record. A row class lists the
 * columns, its grid class carries the table id, and the static Value joins the two: it asks for
 * the loaded grid through Instance, takes the row at SettingsRowIndex and returns that row's
 * pointer. Value keeps nothing between calls and relies on the storage having the table. Settings
 * placed in a row other than 1 do not reach callers of Value.
 */
#pragma once
// The tutorial's order, texts, scripted bots and timings. (2 of 2)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems::Tutorial {

class TutorialTensionLimitPullingStateSettingsGRSI : public GridRowStorageItem {
  // The limits and the time are floats, so fractions such as 0.5 can be stored. The two bounds are
  // separate columns, and changing one leaves the other as it was.
  ORV_STORAGE_CLASS(TutorialTensionLimitPullingStateSettingsGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (MinTension, 0, "MinTension", float),
      (MaxTension, 1, "MaxTension", float),
      (ShowHintTime, 2, "ShowHintTime", float))
};

using TutorialTensionLimitPullingStateSettingsGSIBase = ByteStaticGSI<TutorialTensionLimitPullingStateSettingsGRSI>;
class TutorialTensionLimitPullingStateSettingsGSI : public TutorialTensionLimitPullingStateSettingsGSIBase {
  ORV_STORAGE_CLASS(TutorialTensionLimitPullingStateSettingsGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialTensionLimitPullingStateSettingsGSIBase)
  uint8_t GridKey() const override { return 89; }
  static const std::shared_ptr<TutorialTensionLimitPullingStateSettingsGSI>& Instance() { return Storage::GetGrid<TutorialTensionLimitPullingStateSettingsGSI>(); }
  // The settings are read from row 1, not row 0, so the balance data must hold them there.
  // Changing this constant without the data would make Value ask for another row.
  static constexpr uint8_t SettingsRowIndex = 1;
  // Returns a reference to the row's pointer. Read the columns at once and call Value again for
  // the next use, since a row belongs to the store it was loaded with.
  static const std::shared_ptr<TutorialTensionLimitPullingStateSettingsGRSI>& Value() { return Instance()->Get(SettingsRowIndex); }
};

class TutorialState2SettingsGRSI : public GridRowStorageItem {
  // Columns 0 to 12 are float delays, bounds and show times, 13 to 20 hold the time scaling, and
  // 21 to 24 are switches. The scaling columns run in blocks of four for a step: intro scale,
  // intro duration, outro scale, outro duration. Step 3 starts at 13 and step 4 at 17, so the
  // outro duration of step 4 is column 17 + 3 = 20. Scales and durations are both floats, so a
  // mix-up between them still compiles.
  ORV_STORAGE_CLASS(TutorialState2SettingsGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (HideAnimationWaitTime, 0, "HideAnimationWaitTime", float),
      (ShowMinHintPowerBarValue, 1, "ShowMinHintPowerBarValue", float),
      (ShowMaxHintPowerBarValue, 2, "ShowMaxHintPowerBarValue", float),
      (HintsMinShowTime, 3, "HintsMinShowTime", float),
      (MinHoldingTime, 4, "MinHoldingTime", float),
      (MinReleasingTime, 5, "MinReleasingTime", float),
      (From3aTo3bStepsDelay, 6, "From3aTo3bStepsDelay", float),
      (Before4bStepDelay, 7, "Before4bStepDelay", float),
      (From4bTo4cStepsDelay, 8, "From4bTo4cStepsDelay", float),
      (From4cTo4dStepsDelay, 9, "From4cTo4dStepsDelay", float),
      (ShowTime4dStep, 10, "ShowTime4dStep", float),
      (Before4fStepDelay, 11, "Before4fStepDelay", float),
      (ShowTime4fStep, 12, "ShowTime4fStep", float),
      (Step3TimeScalingIntroTimeScale, 13, "Step3TimeScalingIntroTimeScale", float),
      (Step3TimeScalingIntroDuration, 14, "Step3TimeScalingIntroDuration", float),
      (Step3TimeScalingOutroTimeScale, 15, "Step3TimeScalingOutroTimeScale", float),
      (Step3TimeScalingOutroDuration, 16, "Step3TimeScalingOutroDuration", float),
      (Step4TimeScalingIntroTimeScale, 17, "Step4TimeScalingIntroTimeScale", float),
      (Step4TimeScalingIntroDuration, 18, "Step4TimeScalingIntroDuration", float),
      (Step4TimeScalingOutroTimeScale, 19, "Step4TimeScalingOutroTimeScale", float),
      (Step4TimeScalingOutroDuration, 20, "Step4TimeScalingOutroDuration", float),
      (UseOkButtonFor3a, 21, "UseOkButtonFor3a", bool),
      (UseOkButtonFor4b, 22, "UseOkButtonFor4b", bool),
      (UseOkButtonFor4d, 23, "UseOkButtonFor4d", bool),
      (UseOkButtonFor4f, 24, "UseOkButtonFor4f", bool))
};

using TutorialState2SettingsGSIBase = ByteStaticGSI<TutorialState2SettingsGRSI>;
class TutorialState2SettingsGSI : public TutorialState2SettingsGSIBase {
  ORV_STORAGE_CLASS(TutorialState2SettingsGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialState2SettingsGSIBase)
  uint8_t GridKey() const override { return 90; }
  static const std::shared_ptr<TutorialState2SettingsGSI>& Instance() { return Storage::GetGrid<TutorialState2SettingsGSI>(); }
  static constexpr uint8_t SettingsRowIndex = 1;
  // Two steps in one: a fresh Instance, then its row 1. Several columns read for one decision are
  // best taken from the same returned row, so that they come from the same store.
  static const std::shared_ptr<TutorialState2SettingsGRSI>& Value() { return Instance()->Get(SettingsRowIndex); }
};

class TutorialStep3SettingsGRSI : public GridRowStorageItem {
  // Step 2a has the full four scaling columns, 9 to 12. Step 2c and its plus form have separate
  // intros, at 13 and 14 and at 15 and 16, but the row has one outro pair for them, 17 and 18,
  // named for 2c. NumTapsToEnd2a is a float although it counts taps: a stored 3 reads as 3.0f, and
  // an integer count compared with it is converted to float first.
  ORV_STORAGE_CLASS(TutorialStep3SettingsGRSI, "Common.Storage.GridStorageItems.Tutorial", GridRowStorageItem,
      (DelayBefore2aStep, 0, "DelayBefore2aStep", float),
      (TensionLevelToEnterStep2a, 1, "TensionLevelToEnterStep2a", float),
      (NumTapsToEnd2a, 2, "NumTapsToEnd2a", float),
      (MinTimeAmountToEnd2a, 3, "MinTimeAmountToEnd2a", float),
      (EnergyLevelToStart2c, 4, "EnergyLevelToStart2c", float),
      (TimeToSwitchTo2cPlus, 5, "TimeToSwitchTo2cPlus", float),
      (TimeToApplyFullHealthDepletion, 6, "TimeToApplyFullHealthDepletion", float),
      (LowTensionValue, 7, "LowTensionValue", float),
      (LowTensionHintMinimalDuration, 8, "LowTensionHintMinimalDuration", float),
      (Step2aTimeScalingIntroTimeScale, 9, "Step2aTimeScalingIntroTimeScale", float),
      (Step2aTimeScalingIntroDuration, 10, "Step2aTimeScalingIntroDuration", float),
      (Step2aTimeScalingOutroTimeScale, 11, "Step2aTimeScalingOutroTimeScale", float),
      (Step2aTimeScalingOutroDuration, 12, "Step2aTimeScalingOutroDuration", float),
      (Step2cTimeScalingIntroTimeScale, 13, "Step2cTimeScalingIntroTimeScale", float),
      (Step2cTimeScalingIntroDuration, 14, "Step2cTimeScalingIntroDuration", float),
      (Step2cPlusTimeScalingIntroTimeScale, 15, "Step2cPlusTimeScalingIntroTimeScale", float),
      (Step2cPlusTimeScalingIntroDuration, 16, "Step2cPlusTimeScalingIntroDuration", float),
      (Step2cTimeScalingOutroTimeScale, 17, "Step2cTimeScalingOutroTimeScale", float),
      (Step2cTimeScalingOutroDuration, 18, "Step2cTimeScalingOutroDuration", float))
};

using TutorialStep3SettingsGSIBase = ByteStaticGSI<TutorialStep3SettingsGRSI>;
class TutorialStep3SettingsGSI : public TutorialStep3SettingsGSIBase {
  ORV_STORAGE_CLASS(TutorialStep3SettingsGSI, "Common.Storage.GridStorageItems.Tutorial", TutorialStep3SettingsGSIBase)
  uint8_t GridKey() const override { return 91; }
  static const std::shared_ptr<TutorialStep3SettingsGSI>& Instance() { return Storage::GetGrid<TutorialStep3SettingsGSI>(); }
  // Each settings table has its own constant, so moving the row of one table leaves the other two
  // alone.
  static constexpr uint8_t SettingsRowIndex = 1;
  static const std::shared_ptr<TutorialStep3SettingsGRSI>& Value() { return Instance()->Get(SettingsRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Tutorial
