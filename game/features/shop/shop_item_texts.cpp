/*
 * Builds the price and payload texts of one shop item, choosing the price form by price type and
 * leaving names and icons to the localisation. Both functions fall back to the item's plain text
 * when the localisation is null.
 */
#include "game/features/shop/shop_item_texts.h"

#include <algorithm>
#include <cctype>

#include "game/player_state/shop_items.h"
#include "game/services/localisation/localisation_data_provider.h"

namespace game::features::shop {

using player_state::PriceType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Base::Types::Structs::ItemValue;

std::optional<std::string> LocalizePrice(const player_state::ShopItemModel& item,
                                         const services::localisation::LocalisationDataProvider* localisation) {
  if (!localisation) return item.PlainPriceText();
  const auto& price = item.Price;
  switch (price.Type) {
    case PriceType::Ad: {
      // Keeps only which item the price is in; the amount is passed on separately, turned from
      // fixed-point units into a double.
      const auto identity = static_cast<ItemTypeItemId>(static_cast<ItemValue>(price));
      const std::string format = "{0} " + localisation->GetLocalisedKey("Free");
      return localisation->GetLocalisedItem(identity, static_cast<double>(price.Value.Units()) / player_state::FixedDecimal::Scale,
                                            std::string_view(format));
    }
    case PriceType::NoCurrency: {
      // An empty string also counts as blank, since all_of holds for an empty range. The unsigned
      // char matters because isspace is undefined for negative values.
      const bool blank = std::all_of(price.ValueString.begin(), price.ValueString.end(),
                                     [](unsigned char c) { return std::isspace(c) != 0; });
      return blank ? localisation->GetLocalisedKey("Free") : price.ValueString;
    }
    default: {
      std::string text = localisation->GetLocalisedItem(static_cast<ItemValue>(price));
      // Without a localised text the bare amount is shown, so the price is not left empty.
      return text.empty() ? price.Value.ToString() : text;
    }
  }
}

std::string LocalizePayload(const player_state::ShopItemModel& item,
                            const services::localisation::LocalisationDataProvider* localisation) {
  if (!localisation) return item.PlainPayloadText();
  std::string text;
  for (const ItemValue& entry : item.Payload) {
    // The separator goes before each entry once there is text, so none trails; an empty payload
    // gives an empty text.
    if (!text.empty()) text += ",\n";
    text += localisation->GetLocalisedAmountWithIcon(entry, "x{0}");
  }
  return text;
}

}  // namespace game::features::shop
