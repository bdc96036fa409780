/*
 * Declares rows of settings and the byte-keyed tables that hold them, from global switches to rod
 * control, the AI puller, long holds and analytics. A row class gives its fields a slot number and
 * a text name, and the table class beside it gives the grid key that tells it from the other
 * tables. Where a table has Value(), the call runs from there to Instance(), on to
 * Storage::GetGrid, and ends with Get on row 1. LongHoldMechanicsConfigGSI has no such shortcut,
 * so its callers go through Instance() and choose the row themselves.
 */
#pragma once
// Global and fishing-control settings. (1 of 2)
// Each table is reached through its Instance, asked of the storage on every
// call: a table kept across a store change would read a retired engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared_model/storage/storage_base.h"
#include "shared_model/storage/table_families.h"

namespace Common::Storage::GridStorageItems {

// The game-wide settings fill slots 0 to 29 with no gap. Fields that look alike can differ in
// type: DuelPopupVariant is a number but TensionBarVariant is text, and ForceFirstDuel is an
// int32_t while PowerMoveEnabled and QuestsEnabled beside it are bool.
class GlobalConfigGRSI : public GridRowStorageItem {
  // Mind the units: ShowingNewLocationPopUpTimeInHours holds whole hours in an int16_t, while the
  // two UpdateDelayInSeconds fields are float, so a value of 1.5 fits the latter but not the
  // former. ChestAccelerationPricePerSecond has the float type that ChestsHelper takes as
  // pricePerSecond; at 0.5 with 5 seconds left, GetAccelerationPrice has a product of 2.5 and
  // gives the even 2.
  ORV_STORAGE_CLASS(GlobalConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (ShopCardsPacksPerDay, 0, "ShopCardsPacksPerDay", float),
      (GameCoreHoldOn, 1, "GameCoreHoldOn", float),
      (PlayerGroup, 2, "PlayerGroup", std::string),
      (ScreenRecording, 3, "ScreenRecording", bool),
      (Survey, 4, "Survey", bool),
      (DuelPopupVariant, 5, "DuelPopupVariant", int32_t),
      (DefaultQuality, 6, "DefaultQuality", int32_t),
      (FpsToDecreaseQuality, 7, "FpsToDecreaseQuality", float),
      (FpsToIncreaseQuality, 8, "FpsToIncreaseQuality", float),
      (FpsInterval, 9, "FpsInterval", float),
      (FpsContinuousInterval, 10, "FpsContinuousInterval", float),
      (ForceFirstDuel, 11, "ForceFirstDuel", int32_t),
      (PowerMoveEnabled, 12, "PowerMoveEnabled", bool),
      (QuestsEnabled, 13, "QuestsEnabled", bool),
      (FishHPCoefficient, 14, "FishHPCoefficient", float),
      (LureCardAutoUpgrade, 15, "LureCardAutoUpgrade", bool),
      (DuelsCountForQuestsTutorial, 16, "DuelsCountForQuestsTutorial", int32_t),
      (FishingCountsForQuestsTutorial, 17, "FishingCountsForQuestsTutorial", int32_t),
      (TensionBarVariant, 18, "TensionBarVariant", std::string),
      (BadConnectionResponseTime, 19, "BadConnectionResponseTime", float),
      (ServerResponseLoaderTime, 20, "ServerResponseLoaderTime", float),
      (ChestsSlotsCount, 21, "ChestsSlotsCount", int32_t),
      (ChestAccelerationPricePerSecond, 22, "ChestAccelerationPricePerSecond", float),
      (LoadingTextHintDelay, 23, "LoadingTextHintDelay", float),
      (ShowLevelUpHint, 24, "ShowLevelUpHint", bool),
      (ShowingNewLocationPopUpTimeInHours, 25, "ShowingNewLocationPopUpTimeInHours", int16_t),
      (ShowStarsStepMainScreen, 26, "ShowStarsStepMainScreen", bool),
      (ReachabilityUpdateDelayInSeconds, 27, "ReachabilityUpdateDelayInSeconds", float),
      (PingUpdateDelayInSeconds, 28, "PingUpdateDelayInSeconds", float),
      (FishingToForceQuestEvent, 29, "FishingToForceQuestEvent", uint8_t))
};

using GlobalConfigGSIBase = ByteStaticGSI<GlobalConfigGRSI>;
// Grid key 1 and ConfigRowIndex 1 are separate numbers that happen to agree: the first names the
// table, the second the row inside it.
class GlobalConfigGSI : public GlobalConfigGSIBase {
  ORV_STORAGE_CLASS(GlobalConfigGSI, "Common.Storage.GridStorageItems", GlobalConfigGSIBase)
  uint8_t GridKey() const override { return 1; }
  static const std::shared_ptr<GlobalConfigGSI>& Instance() { return Storage::GetGrid<GlobalConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  // Returns a reference to a shared pointer, so the caller takes no ownership unless it copies the
  // pointer.
  static const std::shared_ptr<GlobalConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

// TargetZoneSize is a whole number, while the multiplier, times, speed, rates and weight are
// float. ComboIncreaseRate and ComboDecreaseRate are separate fields, so the gain can be tuned
// without touching the loss.
class StickWithRodMovingConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(StickWithRodMovingConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (ControlsMode, 0, "ControlsMode", ::Common::Base::Types::Enums::ControlsModeEnum),
      (TargetZoneSize, 1, "TargetZoneSize", int32_t),
      (DamageMultiplier, 2, "DamageMultiplier", float),
      (HintAppearTime, 3, "HintAppearTime", float),
      (TimeToBreakLine, 4, "TimeToBreakLine", float),
      (FishSpeed, 5, "FishSpeed", float),
      (ComboIncreaseRate, 6, "ComboIncreaseRate", float),
      (ComboDecreaseRate, 7, "ComboDecreaseRate", float),
      (DirectionWeight, 8, "DirectionWeight", float))
};

using StickWithRodMovingConfigGSIBase = ByteStaticGSI<StickWithRodMovingConfigGRSI>;
// Follows the same pattern as GlobalConfigGSI with its own row type and grid key; the settings
// again sit in row 1.
class StickWithRodMovingConfigGSI : public StickWithRodMovingConfigGSIBase {
  ORV_STORAGE_CLASS(StickWithRodMovingConfigGSI, "Common.Storage.GridStorageItems", StickWithRodMovingConfigGSIBase)
  uint8_t GridKey() const override { return 80; }
  static const std::shared_ptr<StickWithRodMovingConfigGSI>& Instance() { return Storage::GetGrid<StickWithRodMovingConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  static const std::shared_ptr<StickWithRodMovingConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

// Slot order is not zone order here: BelowComboZoneStart sits in slot 18, far from the other
// below-combo field in slot 2, and HelpZoneWorkTensionEnd in slot 17 is apart from the help zone
// fields in slots 3 to 5.
class AIFishPullerConfigGRSI : public GridRowStorageItem {
  // In slot 2 the C of "Сombo" is the Cyrillic letter, both in the field name and in the quoted
  // text. Typed with a Latin C it is a different identifier, so copy the name rather than retype
  // it.
  ORV_STORAGE_CLASS(AIFishPullerConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (AiHelperEnable, 0, "AiHelperEnable", bool),
      (BelowHelpZoneIdleTime, 1, "BelowHelpZoneIdleTime", float),
      (BelowСomboZoneTensionMultiplier, 2, "BelowСomboZoneTensionMultiplier", float),
      (HelpZoneTension, 3, "HelpZoneTension", float),
      (HelpZoneIdleTime, 4, "HelpZoneIdleTime", float),
      (HelpZoneTensionAdd, 5, "HelpZoneTensionAdd", float),
      (ComboZoneIdleTime, 6, "ComboZoneIdleTime", float),
      (ComboZoneTensionMultiplier, 7, "ComboZoneTensionMultiplier", float),
      (AfterComboZoneTension, 8, "AfterComboZoneTension", float),
      (AfterComboZoneTensionMultiplier, 9, "AfterComboZoneTensionMultiplier", float),
      (UpperZoneTension, 10, "UpperZoneTension", float),
      (UpperZoneIdleTime, 11, "UpperZoneIdleTime", float),
      (UpperZoneTensionMultiplier, 12, "UpperZoneTensionMultiplier", float),
      (AmortizeLowerZoneTensionStart, 13, "AmortizeLowerZoneTensionStart", float),
      (AmortizeLowerZoneTensionEnd, 14, "AmortizeLowerZoneTensionEnd", float),
      (AmortizeLowerZoneIdleTime, 15, "AmortizeLowerZoneIdleTime", float),
      (AmortizeLowerZoneTensionMultiplier, 16, "AmortizeLowerZoneTensionMultiplier", float),
      (HelpZoneWorkTensionEnd, 17, "HelpZoneWorkTensionEnd", float),
      (BelowComboZoneStart, 18, "BelowComboZoneStart", float))
};

using AIFishPullerConfigGSIBase = ByteStaticGSI<AIFishPullerConfigGRSI>;
// AiHelperEnable is an ordinary field of the row. Value() hands out the row whether the flag is on
// or off, so it is up to the caller to read the flag.
class AIFishPullerConfigGSI : public AIFishPullerConfigGSIBase {
  ORV_STORAGE_CLASS(AIFishPullerConfigGSI, "Common.Storage.GridStorageItems", AIFishPullerConfigGSIBase)
  uint8_t GridKey() const override { return 82; }
  static const std::shared_ptr<AIFishPullerConfigGSI>& Instance() { return Storage::GetGrid<AIFishPullerConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  static const std::shared_ptr<AIFishPullerConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

// AiPullerSkipZones holds plain int32_t numbers, not an enum, so the compiler cannot tell a zone
// from any other integer.
class LongHoldMechanicsConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(LongHoldMechanicsConfigGRSI, "Common.Storage.GridStorageItems", GridRowStorageItem,
      (HoldTime, 0, "HoldTime", float),
      (InterpolationTime, 1, "InterpolationTime", float),
      (TensionCheck, 2, "TensionCheck", float),
      (Speed, 3, "Speed", float),
      (AiPullerSkipZones, 4, "AiPullerSkipZones", std::vector<int32_t>))
};

using LongHoldMechanicsConfigGSIBase = ByteStaticGSI<LongHoldMechanicsConfigGRSI>;
class LongHoldMechanicsConfigGSI : public LongHoldMechanicsConfigGSIBase {
  ORV_STORAGE_CLASS(LongHoldMechanicsConfigGSI, "Common.Storage.GridStorageItems", LongHoldMechanicsConfigGSIBase)
  uint8_t GridKey() const override { return 86; }
  static const std::shared_ptr<LongHoldMechanicsConfigGSI>& Instance() { return Storage::GetGrid<LongHoldMechanicsConfigGSI>(); }
};

}  // namespace Common::Storage::GridStorageItems

namespace Common::Storage::GridStorageItems::Configs {

// The list is typed with the protocol's CustomOperationCode, which ties this table to that enum;
// an empty list names no operation.
class AnalyticsConfigGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(AnalyticsConfigGRSI, "Common.Storage.GridStorageItems.Configs", GridRowStorageItem,
      (DurationTrackingOperationCodes, 0, "DurationTrackingOperationCodes", std::vector<::Common::Protocol::CustomOperationCode>))
};

using AnalyticsConfigGSIBase = ByteStaticGSI<AnalyticsConfigGRSI>;
// The class lives in the nested Configs namespace and the macro receives that namespace as text as
// well, so a move has to change both.
class AnalyticsConfigGSI : public AnalyticsConfigGSIBase {
  ORV_STORAGE_CLASS(AnalyticsConfigGSI, "Common.Storage.GridStorageItems.Configs", AnalyticsConfigGSIBase)
  uint8_t GridKey() const override { return 93; }
  static const std::shared_ptr<AnalyticsConfigGSI>& Instance() { return Storage::GetGrid<AnalyticsConfigGSI>(); }
  static constexpr uint8_t ConfigRowIndex = 1;
  static const std::shared_ptr<AnalyticsConfigGRSI>& Value() { return Instance()->Get(ConfigRowIndex); }
};

}  // namespace Common::Storage::GridStorageItems::Configs
