#include "shared_model/byte_parser/custom_library.h"

#include <atomic>

#include "libs/storage/localized_dictionary_data_type.h"
#include "shared_model/byte_parser/enum_data_types.h"
#include "shared_model/byte_parser/model_types.h"
#include "shared_model/byte_parser/nullable_data_types.h"
#include "shared_model/byte_parser/struct_data_types.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/structs/key_structs.h"
#include "shared_model/structs/min_max_tuple.h"

namespace Common::Logic::ByteParser {

namespace {

using namespace Common::Base::Types::Enums;
using namespace Common::Base::Types::Structs;

// The model's base types, so that each resolves by its run-time type id
// before any record or table names it.
void RegisterBaseTypes() {
  RegisterTypes<AchievementType, BoosterTypeEnum, BotDifficultyEnum, ButtonType, CardType, ChestStatusEnum,
                ChestTypeEnum, ControlsModeEnum, CounterItemType, CurrencyItemType, DailyChallengeBotType,
                DailyChallengeTutorialSteps, DevicePlatformType, DuelConfigs, DuelStateEnum, DuelType, FishingConfigs,
                FishState, FishTagEnum, FreeChestOpenType, GenderEnum, ItemRarity, ItemType, LocalizationEnum,
                LoginProvider, LureProbabilityConfigs, LureStatus, MeasurementSystem, ModifierType,
                NotificationMessageType, OfferAppearConditionEnum, OfferCategoryEnum, OfferPopupShowTypeEnum,
                OfferTypeEnum, PersonalItemType, PurchaseTypeEnum, QuestConditionType, QuestTypeEnum,
                RodParameterType, ShopItemType, TutorialConfigs, TutorialDoneConditionType, TutorialPassingType,
                TutorialStepsEnum, UserTelegramTaskTypeEnum, Common::Protocol::CustomErrorCode>();
  RegisterTypes<BotPointsHour, ChampionshipBotStorageId, ChampionshipEventId, ChampionshipIdPlace,
                ChampionshipLeaderboardId, ChampionshipLeaderboardIdBotId, ChapterIndexQuestIndex, ChestRewardIndex,
                ComboIdIndex, DuelFishIndex, DuelLureFishIndex, DuelTypeDuelId, EventIdChapterIndex,
                FishTensionBehaviourIdBehaviourStep, FreeChestScheduler, ItemIdCount, ItemLevel, ItemTypeItemId,
                ItemValue, LureStatusLocationId, OfferCondition, RodIdZoneTensionId, ShopItemKey,
                WellDoneTextIdIndex>();
  RegisterTypes<MinMaxTuple<uint8_t>, MinMaxTuple<int16_t>>();
}

}  // namespace

const std::vector<CodecClass>& CustomLibrary::Types() {
  static const std::vector<CodecClass> types{
      CodecClass::Of<Enums::CurrencyItemTypeDataType>(),
      CodecClass::Of<Enums::DevicePlatformTypeDataType>(),
      CodecClass::Of<Enums::ItemTypeDataType>(),
      CodecClass::Of<Enums::ShopItemTypeDataType>(),
      CodecClass::Of<Enums::LoginProviderDataType>(),
      CodecClass::Of<Enums::ItemRarityDataType>(),
      CodecClass::Of<Enums::PersonalItemTypeDataType>(),
      CodecClass::Of<Enums::OfferTypeEnumDataType>(),
      CodecClass::Of<Enums::OfferCategoryEnumDataType>(),
      CodecClass::Of<Enums::OfferPopupShowTypeEnumDataType>(),
      CodecClass::Of<Enums::OfferAppearConditionEnumDataType>(),
      CodecClass::Of<Enums::FishStateDataType>(),
      CodecClass::Of<Enums::TutorialConfigsDataType>(),
      CodecClass::Of<Nullable::CurrencyItemTypeNullableDataType>(),
      CodecClass::Of<Nullable::DevicePlatformTypeNullableDataType>(),
      CodecClass::Of<Nullable::ItemTypeNullableDataType>(),
      CodecClass::Of<Nullable::LoginProviderNullableDataType>(),
      CodecClass::Of<Structs::ColorDataType>(),
      CodecClass::Of<Structs::QuaternionDataType>(),
      CodecClass::Of<Structs::Vector2DataType>(),
      CodecClass::Of<Structs::Vector3DataType>(),
      CodecClass::Of<Structs::Vector4DataType>(),
  };
  return types;
}

std::vector<CodecClass> CustomLibrary::GetByNamespace(std::string_view namespaceEndWith) {
  std::vector<CodecClass> classes;
  for (const CodecClass& c : Types())
    if (!c.Namespace.empty() && c.Namespace.ends_with(namespaceEndWith)) classes.push_back(c);
  return classes;
}

void CustomLibrary::Add(std::span<const CodecClass> classes) {
  for (const CodecClass& c : classes) Add(c.Create());
}

void CustomLibrary::Init() {
  // Start-up runs it once on one thread; the flag only makes a repeat a no-op.
  static std::atomic<bool> initialized{false};
  if (initialized.exchange(true)) return;
  for (const std::string_view group : {"ByteParser.Enums", "ByteParser.Nullable", "ByteParser.Structs", "ByteParser.Arrays"})
    Add(GetByNamespace(group));
  Add(std::make_shared<const Orvendal::BalanceStorage::LocalizedDictionaryDataType>());
  RegisterBaseTypes();
}

}  // namespace Common::Logic::ByteParser
