#include "game/startup/fly_target_stand_ins.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "platform/system/exceptions.h"

namespace game::startup {

platform::engine::RectTransform* StandInDuelScoresFlyTargets::GetElementTransform(const ui::UncommonItemTypeItemId& item) const {
  const auto id = static_cast<ui::PointsItemType>(item.ItemId);
  if (item.ItemType != ui::UncommonItemType::Points || (id != ui::PointsItemType::Player && id != ui::PointsItemType::Opponent))
    throw platform::NotImplementedException();
  return nullptr;
}

platform::engine::RectTransform* HubLuresButtonFlyTarget::LuresButtonRect() const { return _hub->LuresButtonRect(); }

}  // namespace game::startup
