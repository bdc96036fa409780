// The location scene's reward popups: the claim popups' layouts in their
// shared container, the rewards popup part's level badge, and the chest
// views and opening screen served by their installers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_view_installers.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/features/reward_screens/claim_flows/boosters_flow_view.h"
#include "game/features/reward_screens/claim_flows/chest_flow_view.h"
#include "game/features/reward_screens/claim_flows/currencies_flow_view.h"
#include "game/features/reward_screens/claim_flows/multiple_cards_flow_view.h"
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"
#include "game/features/reward_screens/claim_flows/single_card_flow_view.h"
#include "game/features/reward_screens/rewards_popup/new_area_progress_bar.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/popup_manager.h"
#include "game/ui/resources_bar.h"
#include "game/ui/rewards_claim/boosters_panel.h"
#include "game/ui/rewards_claim/card_panels.h"
#include "game/ui/rewards_claim/currencies_panel.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

// The claim popups are the catalogue's layouts, installed into one container
// of their own beside the scene's: the scene's popup service shows them, and
// the chest popup's presenter follows the project's chest opening.
TEST_F(SceneInstallers, TheClaimPopupsLayoutsServeTheirPopupsFromTheirSharedContainer) {
  namespace rs = game::features::reward_screens;
  Load();
  auto scene = Scene();
  ASSERT_EQ(location.claimPopupLayouts.size(), 6u);
  engine.Step();
  const auto& layouts = location.claimPopupLayouts;
  const auto shadow = layouts[0]->GetComponent<rs::RewardsClaimView>();
  const auto boosters = layouts[1]->GetComponent<rs::BoostersFlowView>();
  const auto currencies = layouts[2]->GetComponent<rs::CurrenciesFlowView>();
  const auto single = layouts[3]->GetComponent<rs::SingleCardFlowView>();
  const auto pack = layouts[4]->GetComponent<rs::MultipleCardsFlowView>();
  const auto chest = layouts[5]->GetComponent<rs::ChestFlowView>();
  ASSERT_TRUE(shadow && boosters && currencies && single && pack && chest);
  using P = game::ui::QuellbayPopups;
  auto& providers = scene->Resolve<game::ui::IPopupProvidersCollection<P>>()->Providers();
  for (const auto& [id, popup] : std::vector<std::pair<P, std::shared_ptr<game::ui::IPopup>>>{
           {P::RewardsClaim, shadow->AsPopup()},
           {P::BoostersRewardsClaim, boosters->AsPopup()},
           {P::CurrenciesRewardsClaim, currencies->AsPopup()},
           {P::SingleCardRewardsClaim, single->AsPopup()},
           {P::MultipleCardsRewardsClaim, pack->AsPopup()},
           {P::ChestRewardsClaim, chest->AsPopup()}}) {
    ASSERT_TRUE(providers.contains(id)) << static_cast<int>(id);
    EXPECT_EQ(providers.at(id)->Provide(), popup) << static_cast<int>(id);
  }
  // The currencies fly to the scene's resources bar.
  const auto targets = layouts[2]->GetComponentInChildren<game::ui::CurrenciesPanelTargetHolder>(true);
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(targets->_resourcesModelViewController, scene->Resolve<game::ui::ResourcesModelViewController>());
  EXPECT_NE(targets->GetTarget(game::player_state::CurrencyItemType::Soft), nullptr);
  // The single-card popup's own current-lure card is off until a lure flies.
  EXPECT_FALSE(single->_luresPanel->GetComponent<game::ui::LureCardPanelShower>()->_currentLureCardView->gameObject().activeSelf());
  // Injected from the project's settings: the shadow took its colour.
  const auto settings = scene->Resolve<game::player_state::IRewardsClaimViewSettingsProvider>()->GetCommonFlowSettings();
  EXPECT_EQ(shadow->_background->color(), settings->BackgroundColor());
  // The presenters live in the shared container, not in the scene's.
  const auto& shared = location.claimPopups->SharedContainer();
  ASSERT_NE(shared, nullptr);
  EXPECT_NE(shared->TryResolve<rs::ChestRewardsClaimPresenter>(), nullptr);
  EXPECT_NE(shared->TryResolve<rs::SingleCardRewardsClaimPresenter>(), nullptr);
  EXPECT_NE(shared->TryResolve<game::ui::LureCardIconPool>(), nullptr);
  EXPECT_EQ(scene->TryResolve<rs::ChestRewardsClaimPresenter>(), nullptr);
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The rewards popup part's installer gives its level badge a container of
// its own under the scene's.
TEST_F(SceneInstallers, TheRewardsPopupPartGivesItsLevelBadgeAContainerUnderTheScenes) {
  namespace rs = game::features::reward_screens;
  Load();
  auto scene = Scene();
  ASSERT_EQ(location.rewardsPopupLayouts.size(), 1u);
  const auto installer = location.rewardsPopupLayouts[0]->GetComponentInChildren<rs::RewardPopupsInstaller>(true);
  ASSERT_NE(installer, nullptr);
  ASSERT_NE(installer->SubContainer(), nullptr);
  EXPECT_EQ(installer->SubContainer()->Parent(), scene.get());
  EXPECT_EQ(installer->SubContainer()->Resolve<rs::LevelIconMovementController>(), installer->_levelIconMovementController);
  EXPECT_TRUE(unhandled.empty());
}

// The chest views come from the scene's layout through their installers: the
// strip, the details popup and the opening screen are the laid-out objects,
// and the opening, once provided, runs on the scene's services.
TEST_F(SceneInstallers, TheChestViewsAreTheLaidOutOnesServedByTheirInstallers) {
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  auto scene = Scene();
  EXPECT_EQ(scene->Resolve<features::chests::ChestsSlotsViewController>(), location.chestsSlots->_chestsSlotsViewController);
  auto& providers = scene->Resolve<game::ui::IPopupProvidersCollection<game::ui::QuellbayPopups>>()->Providers();
  ASSERT_TRUE(providers.contains(game::ui::QuellbayPopups::ChestPopup));
  ASSERT_TRUE(providers.contains(game::ui::QuellbayPopups::ChestReward));
  EXPECT_EQ(providers.at(game::ui::QuellbayPopups::ChestPopup)->Provide(), location.chestPopup->_chestPopupController->AsPopup());
  const auto view = location.chestReward->_chestRewardView;
  EXPECT_EQ(providers.at(game::ui::QuellbayPopups::ChestReward)->Provide(), view->AsPopup());
  EXPECT_TRUE(view->transform().IsChildOf(location.ui->_mainCanvas->transform()));

  // The opening's currencies and boosters panels are the claim popups' own,
  // laid out in its screen; the currencies fly to the scene's resources bar.
  const auto& panels = *view->_chestRewardPanelsView;
  const auto currencies = std::dynamic_pointer_cast<game::ui::CurrenciesPanel>(panels._currenciesPanel);
  const auto boosters = std::dynamic_pointer_cast<game::ui::BoostersPanel>(panels._boostersPanel);
  ASSERT_TRUE(currencies && boosters);
  EXPECT_TRUE(currencies->transform().IsChildOf(view->transform()));
  EXPECT_TRUE(boosters->transform().IsChildOf(view->transform()));
  EXPECT_EQ(currencies->GetComponent<game::ui::CurrenciesPanelTargetHolder>()->_resourcesModelViewController,
            scene->Resolve<game::ui::ResourcesModelViewController>());
  EXPECT_NE(currencies->GetTarget(game::player_state::CurrencyItemType::Hard), nullptr);

  EXPECT_FALSE(view->gameObject().activeSelf());
  view->gameObject().SetActive(true);
  EXPECT_EQ(view->_claimText->text(), "CLAIM ALL") << "the view took the scene's localisation";
  view->gameObject().SetActive(false);
  EXPECT_TRUE(unhandled.empty());
  Unload();
}

}  // namespace
}  // namespace game::startup::testing
