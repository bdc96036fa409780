#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/claim_flows/chest_flow_view.h"
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"
#include "game/services/balancing/designer_values_reader.h"
#include "platform/assets/addressables.h"
#include "platform/engine/transform.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
using engine::GameObject;
using nlohmann::json;
using services::balancing::AssetReader;

namespace {

std::shared_ptr<engine::RectTransform> Stretched(GameObject& object) {
  auto rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = object.AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

std::shared_ptr<GameObject> UiChild(GameObject& parent, const char* name) {
  auto child = GameObject::Create(name, &parent.transform());
  child->AddComponent<engine::RectTransform>();
  return child;
}

// A popup's root: off until its popup shows it.
std::shared_ptr<GameObject> PopupRoot(const char* name) {
  auto root = GameObject::CreateTemplate(name);
  Stretched(*root);
  return root;
}

// The claimed icon with its "Highlight" clip, which ends back at rest.
std::shared_ptr<RewardClaimedIcon> ClaimedIcon(GameObject& parent, const AssetReader& reader, const json& values) {
  const std::string at = "the layout";
  auto object = UiChild(parent, "ClaimedIcon");
  auto icon = object->AddComponent<RewardClaimedIcon>();
  auto animator = object->AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  animator->AddState(BaseRewardClaimedIcon::HighlightTrigger);
  animator->AddTransition("Idle", BaseRewardClaimedIcon::HighlightTrigger, BaseRewardClaimedIcon::HighlightTrigger);
  float length = 0.6f;
  reader.Float(values, "HighlightClipLength", at, length);
  animator->SetClip(BaseRewardClaimedIcon::HighlightTrigger, {length, {}, {}, "Idle"});
  icon->_highlight = animator;
  auto picture = UiChild(*object, "Icon");
  picture->GetComponent<engine::RectTransform>()->SetSizeDelta(reader.Vector2(values, "IconSize", at, {160, 160}));
  icon->_icon = picture->AddComponent<platform::ui::Image>();
  return icon;
}

}  // namespace

std::shared_ptr<GameObject> MakeRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("RewardsClaimPopup");
  if (!designerValues.is_object()) reader.Refuse("the layout", "an object");
  auto root = PopupRoot("RewardsClaimPopup");
  auto view = root->AddComponent<RewardsClaimView>();
  auto background = UiChild(*root, "Background");
  Stretched(*background);
  view->_background = background->AddComponent<platform::ui::Image>();
  root->AddComponent<RewardsClaimViewInstaller>()->_rewardsClaimView = view;
  root->SetActive(false);
  return root;
}

std::shared_ptr<GameObject> MakeChestRewardsClaimPopupLayout(const json& designerValues) {
  const AssetReader reader("ChestRewardsClaimPopup");
  if (!designerValues.is_object()) reader.Refuse("the layout", "an object");
  auto root = PopupRoot("ChestRewardsClaimPopup");
  auto view = root->AddComponent<ChestFlowView>();
  view->_rewardClaimedIcon = ClaimedIcon(*root, reader, designerValues);
  root->AddComponent<ChestFlowViewInstaller>()->_view = view;
  root->SetActive(false);
  return root;
}

const std::vector<const char*>& ClaimPopupLayoutAddresses() {
  static const std::vector<const char*> addresses = {RewardsClaimPopupLayoutAddress, ChestRewardsClaimPopupLayoutAddress};
  return addresses;
}

void RegisterClaimFlowLayouts() {
  using platform::assets::Addressables;
  Addressables::RegisterTemplate(RewardsClaimPopupLayoutAddress, MakeRewardsClaimPopupLayout);
  Addressables::RegisterTemplate(ChestRewardsClaimPopupLayoutAddress, MakeChestRewardsClaimPopupLayout);
}

}  // namespace game::features::reward_screens
