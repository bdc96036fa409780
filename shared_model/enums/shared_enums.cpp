/*
 * Gives the shared enumerations their codecs and enum definitions from one macro list, which the
 * two calls at the end expand. The SharedEnums family defined here is the one declared in
 * shared_enums.h. The three protocol code enumerations are written with their full namespace
 * because they live outside this one.
 */
#include "shared_model/enums/shared_enums.h"

#include "libs/serializer/codec_family.h"
#include "libs/serializer/enum_family.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_event_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "shared_model/storage/storage_key_type.h"

namespace Common::Base::Types::Enums {

// The codecs' family and the enums' own: the same list, so that no enum has one without the other.
#define ORV_SHARED_ENUMS                                                                                        \
  AchievementType, BoosterTypeEnum, BotDifficultyEnum, ButtonType, CardType, ChestStatusEnum, ChestTypeEnum, \
  ControlsModeEnum, CounterItemType, CurrencyItemType, DailyChallengeBotType, DailyChallengeTutorialSteps, \
  DevicePlatformType, DuelConfigs, DuelStateEnum, DuelType, FishingConfigs, FishState, FishTagEnum, \
  FreeChestOpenType, GenderEnum, ItemRarity, ItemType, LocalizationEnum, LoginProvider, LureProbabilityConfigs, \
  LureStatus, MeasurementSystem, ModifierType, NotificationMessageType, OfferAppearConditionEnum, \
  OfferCategoryEnum, OfferPopupShowTypeEnum, OfferTypeEnum, PersonalItemType, PurchaseTypeEnum, \
  QuestConditionType, QuestTypeEnum, RodParameterType, ShopItemType, TutorialConfigs, TutorialDoneConditionType, \
  TutorialPassingType, TutorialStepsEnum, UserTelegramTaskTypeEnum, Common::Protocol::CustomErrorCode, \
  Common::Protocol::CustomOperationCode, Common::Protocol::CustomEventCode

// StorageKeyType is passed to the second macro only, so it gets an enum definition but no codec in
// the SharedEnums family. A new enumeration that needs both belongs in the list above.
ORV_DEFINE_CODECS(SharedEnums, ORV_SHARED_ENUMS)
ORV_DEFINE_ENUMS(ORV_SHARED_ENUMS, Common::Storage::StorageKeyType)

}  // namespace Common::Base::Types::Enums
