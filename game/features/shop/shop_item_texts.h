#pragma once
// The texts a shop item shows for its price and its payload; without a
// localisation, the plain forms the logs use.
#include <optional>
#include <string>

namespace game::player_state {
class ShopItemModel;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::shop {

// Ad: the Ad icon, a blank and "Free"; a free item "Free"; Soft or Hard the
// currency icon and the amount. Nothing only for a blank free price without
// a localisation.
std::optional<std::string> LocalizePrice(const player_state::ShopItemModel& item,
                                         const services::localisation::LocalisationDataProvider* localisation);
// One entry per line, each "<icon> x<amount>", joined by ",\n".
std::string LocalizePayload(const player_state::ShopItemModel& item,
                            const services::localisation::LocalisationDataProvider* localisation);

}  // namespace game::features::shop
