/*
 * Turns a simple reward card into the item it stands for, with or without its amount, by switching
 * on the card type and leaving rod-part codes to CardDataUtils.
 */
#include "game/player_state/cards/simple_card_data.h"

#include "game/player_state/cards/card_data_utils.h"

namespace game::player_state {

using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;

SimpleCardDataUtils::ItemTypeItemId SimpleCardDataUtils::ToItemTypeItemId(const SimpleCardData& card) {
  switch (card.CardType) {
    case SimpleCardType::HardCurrency: return ItemTypeItemId(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard));
    case SimpleCardType::SoftCurrency: return ItemTypeItemId(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft));
    case SimpleCardType::Booster: return ItemTypeItemId(ItemType::Boosters, static_cast<int16_t>(card.CardId));
    case SimpleCardType::RodPart: return CardDataUtils::DecodeRodPart(card.CardId);
    default: return ItemTypeItemId(ItemType::None, 0);
  }
}

SimpleCardDataUtils::ItemValue SimpleCardDataUtils::ToItemValue(const SimpleCardData& card) {
  if (card.CardType == SimpleCardType::RodPart)
    return ItemValue{CardDataUtils::DecodeRodPartItemType(card.CardId), CardDataUtils::DecodeRodPartItemId(card.CardId),
                     card.CardAmount};
  const auto item = ToItemTypeItemId(card);
  // A card without an item loses its amount too: Unknown with CardAmount 5 gives None, 0, 0.
  if (item.ItemType == ItemType::None) return ItemValue{ItemType::None, 0, 0};
  // The amount passes through unchecked: a SoftCurrency card with CardId 9 and CardAmount 50 gives
  // 50 of the soft currency.
  return ItemValue{item.ItemType, item.ItemId, card.CardAmount};
}

}  // namespace game::player_state
