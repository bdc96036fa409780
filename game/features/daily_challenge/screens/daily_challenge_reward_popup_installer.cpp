/*
 * Builds the daily challenge reward popup in code and binds it for use. One layout routine creates
 * the child objects and fills the view's fields, and it serves both the directly built popup and
 * the template registered with Addressables. The installer then binds a single presenter, exposes
 * it as a popup state under the reward strategy's id, and provides the view it was given through a
 * sub-container.
 */
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_installer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/fishing/states/daily_challenge_reward_model_face.h"
#include "game/fishing/strategy_ids.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

// The RectTransform is added here so that each object of the layout, containers included, has one.
std::shared_ptr<GameObject> UiObject(const std::string& name, Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

// Returns the component rather than its object, which suits parts whose object is not needed
// again; where several components or children share an object, LayOut calls UiObject directly.
template <class T>
std::shared_ptr<T> PartOn(const std::string& name, Transform* parent) {
  return UiObject(name, parent)->template AddComponent<T>();
}

// Fills the fields the view expects from its layout. A field added to the view needs its part
// here, and then both ways of building the popup get it.
void LayOut(DailyChallengeRewardPopupView& popup, Transform* root) {
  popup._congratulationsTitleText = PartOn<widgets::Text>("Title", root);
  popup._dailyChallengeDescriptionText = PartOn<widgets::Text>("Description", root);
  popup._dailyChallengeViewPlaceTween = PartOn<DailyChallengeViewPlaceTween>("Place", root);

  auto button = UiObject("ClaimButton", root);
  button->AddComponent<widgets::Image>();
  popup._claimButton = button->AddComponent<widgets::Button>();
  // Content and loader are siblings under the button, so either can be switched without affecting
  // the other. The text sits inside the content and disappears with it.
  auto content = UiObject("Content", &button->transform());
  popup._claimButtonText = PartOn<widgets::Text>("Text", &content->transform());
  auto loader = UiObject("Loader", &button->transform());
  // The button starts in its normal state: content showing, loader off.
  loader->SetActive(false);
  // Sits on the button's own object, not on the loader, because the loader is inactive at first
  // and would keep a component on it inactive too.
  popup._claimButtonLoader = button->AddComponent<ui::WaitableLoaderButton>();
  popup._claimButtonLoader->_button = popup._claimButton;
  popup._claimButtonLoader->_buttonContent = content;
  popup._claimButtonLoader->_loaderContent = loader;

  // Chest and plain reward have separate containers, so the view can show one without the other;
  // the count text belongs to the plain reward only.
  popup._chestContainer = UiObject("Chest", root);
  popup._chestImage = PartOn<widgets::Image>("ChestImage", &popup._chestContainer->transform());
  popup._nonChestRewardsContainer = UiObject("Reward", root);
  popup._nonChestRewardImage = PartOn<widgets::Image>("RewardImage", &popup._nonChestRewardsContainer->transform());
  popup._rewardCountText = PartOn<widgets::Text>("RewardCount", &popup._nonChestRewardsContainer->transform());
}

}  // namespace

std::shared_ptr<DailyChallengeRewardPopupView> BuildDailyChallengeRewardPopupLayout(Transform* parent) {
  auto root = UiObject("DailyChallengeRewardPopup", parent);
  // Switched off before the view is added, so the popup is never active while its fields are still
  // unset. It is returned inactive, and the caller has to show it.
  root->SetActive(false);
  auto popup = root->AddComponent<DailyChallengeRewardPopupView>();
  LayOut(*popup, &root->transform());
  return popup;
}

void RegisterDailyChallengeRewardPopupTemplate() {
  // The JSON argument is ignored: the template is the same whatever data comes with the address.
  platform::assets::Addressables::RegisterTemplate(DailyChallengeRewardPopupLayoutAddress, [](const nlohmann::json&) {
    auto root = GameObject::CreateTemplate("DailyChallengeRewardPopup");
    root->AddComponent<engine::RectTransform>();
    auto popup = root->AddComponent<DailyChallengeRewardPopupView>();
    LayOut(*popup, &root->transform());
    // The finished template is handed over inactive, like the popup built directly above.
    root->SetActive(false);
    return root;
  });
}

void DailyChallengeRewardPopupInstaller::InstallBindings() {
  auto& container = Container();
  const auto view = Quellbay::Utils::Filled(_dailyChallengeRewardPopupView, "DailyChallengeRewardPopupInstaller",
                                            "_dailyChallengeRewardPopupView");
  container.Bind<DailyChallengeRewardPopupPresenter>().AsSingle().NonLazy();
  // FromResolve leads back to the single presenter bound above, so a lookup by id and a direct one
  // reach the same object. A separate binding to the type could create a second presenter with its
  // own state.
  container.Bind<ui::IPopupState>()
      .To<DailyChallengeRewardPopupPresenter>()
      .WithId(fishing::strategy_ids::DailyChallengeReward.value)
      .FromResolve();
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<DailyChallengeRewardPopupView>(
      container, container.CreateSubContainer(),
      [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); },
      ui::QuellbayPopups::DailyChallengeReward);
}

}  // namespace game::features::daily_challenge
