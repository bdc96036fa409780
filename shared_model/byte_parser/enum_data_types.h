/*
 * Gives each listed enumeration a named codec class that adds only identity to the serializer's
 * enumeration codec. A shared template supplies the namespace and a macro stamps out the classes,
 * whose static names let CustomLibrary describe a codec without creating it.
 */
#pragma once
// The game's own codecs of its one-byte shared enumerations. Each is the
// serializer's enumeration codec under its own class name; registering them
// at start-up makes them win over the codecs the registry would build.
#include <string>
#include <string_view>

#include "libs/serializer/enum_data_type.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/enums/login_provider.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/enums/tutorial_configs.h"

namespace Common::Logic::ByteParser::Enums {

// Must keep the ending "ByteParser.Enums": CustomLibrary::Init selects the codecs by that suffix,
// and another ending would leave them unregistered.
inline constexpr std::string_view kNamespace = "Common.Logic.ByteParser.Enums";

template <class E>
class GameEnumDataType : public Orvendal::ByteParser::DataTypes::EnumDataType<E> {
 public:
  // Qualified because the member hides the namespace constant of the same name.
  static constexpr std::string_view kNamespace = Enums::kNamespace;
  std::string_view Namespace() const final { return kNamespace; }
};

// The class name is turned into text twice, as the static kName read by CodecClass::Of and as the
// virtual ClassName, so the two cannot drift apart.
#define ORV_GAME_ENUM_CODEC_(Name, E)                                 \
  class Name final : public GameEnumDataType<Common::Base::Types::Enums::E> { \
   public:                                                             \
    static constexpr std::string_view kName = #Name;                   \
    std::string ClassName() const override { return #Name; }           \
  };
// A codec added here is registered at start-up only if CustomLibrary::Types lists it too.
ORV_GAME_ENUM_CODEC_(CurrencyItemTypeDataType, CurrencyItemType)
ORV_GAME_ENUM_CODEC_(DevicePlatformTypeDataType, DevicePlatformType)
ORV_GAME_ENUM_CODEC_(ItemTypeDataType, ItemType)
ORV_GAME_ENUM_CODEC_(ShopItemTypeDataType, ShopItemType)
ORV_GAME_ENUM_CODEC_(LoginProviderDataType, LoginProvider)
ORV_GAME_ENUM_CODEC_(ItemRarityDataType, ItemRarity)
ORV_GAME_ENUM_CODEC_(PersonalItemTypeDataType, PersonalItemType)
ORV_GAME_ENUM_CODEC_(OfferTypeEnumDataType, OfferTypeEnum)
ORV_GAME_ENUM_CODEC_(OfferCategoryEnumDataType, OfferCategoryEnum)
ORV_GAME_ENUM_CODEC_(OfferPopupShowTypeEnumDataType, OfferPopupShowTypeEnum)
ORV_GAME_ENUM_CODEC_(OfferAppearConditionEnumDataType, OfferAppearConditionEnum)
ORV_GAME_ENUM_CODEC_(FishStateDataType, FishState)
ORV_GAME_ENUM_CODEC_(TutorialConfigsDataType, TutorialConfigs)
#undef ORV_GAME_ENUM_CODEC_

}  // namespace Common::Logic::ByteParser::Enums
