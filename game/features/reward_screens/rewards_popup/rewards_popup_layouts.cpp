/*
 * Builds the rewards popup template in code and registers the builder under its address. The tree
 * is a root with the installer, a level badge below it and a text below the badge, joined by
 * direct pointers that cloning later remaps.
 */
#include "game/features/reward_screens/rewards_popup/rewards_popup_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/rewards_popup/new_area_progress_bar.h"
#include "game/services/balancing/designer_values_reader.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
using engine::GameObject;

std::shared_ptr<GameObject> MakeRewardsPopupLayout(const nlohmann::json& designerValues) {
  const services::balancing::AssetReader reader("RewardsPopup");
  // Null counts as no values given and passes, as does any object; an array or a string is
  // refused. No field of the object is read here.
  if (!designerValues.is_null() && !designerValues.is_object()) reader.Refuse("the layout", "an object");
  auto root = GameObject::CreateTemplate("RewardsPopup");
  root->AddComponent<engine::RectTransform>();
  auto badge = GameObject::Create("LevelIcon", &root->transform());
  badge->AddComponent<engine::RectTransform>();
  auto level = badge->AddComponent<LevelIconMovementController>();
  auto value = GameObject::Create("Value", &badge->transform());
  value->AddComponent<engine::RectTransform>();
  level->_valueText = value->AddComponent<platform::ui::Text>();
  // Only the text and the badge are wired. The badge's target and mover stay empty, so
  // MoveLevelIcon does nothing until they are set.
  root->AddComponent<RewardPopupsInstaller>()->_levelIconMovementController = level;
  return root;
}

void RegisterRewardsPopupLayouts() { platform::assets::Addressables::RegisterTemplate(RewardsPopupLayoutAddress, MakeRewardsPopupLayout); }

}  // namespace game::features::reward_screens
