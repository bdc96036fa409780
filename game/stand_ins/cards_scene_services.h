#pragma once
// Stand-ins for the location scene's part of the cards, rods and boosters
// subsystem, which replaces them with its scene mechanics and booster slots.
#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::stand_ins {

class BoostersSceneMechanics {
 public:
  virtual ~BoostersSceneMechanics() = default;
  // A booster ended the round's fishing.
  platform::Event<> OnFishingCanceled;
};

// The booster slots of the radar screen; the plus button asks for the shop.
class BoostersSlotsViewController {
 public:
  virtual ~BoostersSlotsViewController() = default;
  platform::Event<::Common::Base::Types::Enums::ShopItemType> PlusButtonClicked;
};

}  // namespace game::stand_ins
