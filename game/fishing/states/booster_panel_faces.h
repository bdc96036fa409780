#pragma once
// What the fishing states read of the booster panel and its scene
// mechanics; the boosters feature implements both.
#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::fishing {

// The fishing screen's booster panel: its plus sign asks for the shop, and
// its input is locked while something else owns the screen.
class IBoostersSlotsViewController {
 public:
  virtual ~IBoostersSlotsViewController() = default;
  virtual void LockInput() = 0;
  virtual void UnLockInput() = 0;
  platform::Event<::Common::Base::Types::Enums::ShopItemType> PlusButtonClicked;
};

class IBoostersSceneMechanics {
 public:
  virtual ~IBoostersSceneMechanics() = default;
  // A booster ended the round's fishing.
  platform::Event<> OnFishingCanceled;
};

}  // namespace game::fishing
