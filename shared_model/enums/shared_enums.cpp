#include "shared_model/enums/shared_enums.h"

#include "libs/serializer/codec_family.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_event_code.h"
#include "shared_model/protocol/custom_operation_code.h"

namespace Common::Base::Types::Enums {

ORV_DEFINE_CODECS(SharedEnums, AchievementType, BoosterTypeEnum, BotDifficultyEnum, ButtonType, CardType,
                  ChestStatusEnum, ChestTypeEnum, ControlsModeEnum, CounterItemType, CurrencyItemType,
                  DailyChallengeBotType, DailyChallengeTutorialSteps, DevicePlatformType, DuelConfigs, DuelStateEnum,
                  DuelType, FishingConfigs, FishState, FishTagEnum, FreeChestOpenType, GenderEnum, ItemRarity,
                  ItemType, LocalizationEnum, LoginProvider, LureProbabilityConfigs, LureStatus, MeasurementSystem,
                  ModifierType, NotificationMessageType, OfferAppearConditionEnum, OfferCategoryEnum,
                  OfferPopupShowTypeEnum, OfferTypeEnum, PersonalItemType, PurchaseTypeEnum, QuestConditionType,
                  QuestTypeEnum, RodParameterType, ShopItemType, TutorialConfigs, TutorialDoneConditionType,
                  TutorialPassingType, TutorialStepsEnum, UserTelegramTaskTypeEnum, Common::Protocol::CustomErrorCode,
                  Common::Protocol::CustomOperationCode, Common::Protocol::CustomEventCode)

}  // namespace Common::Base::Types::Enums
