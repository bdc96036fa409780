// The location scene's interface made from the catalogue's layouts: the radar screen, the reward claim popups,
// the fight's bars, the screen alert and the lure upgrade screen; and the laid-out profile screen and rate-us popup.
#include "game/startup/location_scene.h"

#include <exception>
#include <string>
#include <vector>

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/hud/screen_alert_layout.h"
#include "game/fishing/hud/screen_alert_service.h"
#include "game/fishing/hud/view_injection.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_layouts.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/features/cards_menu/lure_upgrade_screen_installer.h"
#include "game/features/collections/album/fish_album_layout.h"
#include "game/features/collections/fish_card/fish_demonstration_installer.h"
#include "game/features/collections/star_progress/star_progress_screen_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_installer.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_screen_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_installer.h"
#include "game/features/quest_events/presenters/quest_event_claim_view_installer.h"
#include "game/features/quest_events/presenters/quest_events_view_installer.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/features/duels/screens/duel_interface_layouts.h"
#include "game/features/duels/screens/duel_result_screen_layouts.h"
#include "game/features/duels/screens/master_lure_selection_layout.h"
#include "game/features/duels/screens/simple_lure_selection_layouts.h"
#include "game/features/reward_screens/areas/area_screens_installers.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"
#include "game/features/reward_screens/rewards_popup/rewards_popup_layouts.h"
#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/features/reward_screens/results/result_screens_installers.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_scene_objects.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/results/upper_combo_counter_installer.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "libs/game_utils/scene_components.h"
#include "game/features/chests/opening/chest_reward_layout.h"
#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/features/chests/views/chest_view_installers.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/features/shop/views/shop_details_layouts.h"
#include "game/features/shop/views/shop_installer.h"
#include "game/features/shop/views/shop_layouts.h"
#include "game/features/system_popups/rate_us/rate_us_view.h"
#include "game/features/system_popups/rate_us/rate_us_view_installer.h"
#include "game/features/system_popups/system_popups_layouts.h"
#include "game/ui/resources_bar.h"
#include "game/ui/system_popups/profile_screen.h"
#include "game/ui/rewards_claim/currencies_panel.h"
#include "game/features/duels/screens/duel_popup.h"
#include "game/features/duels/invitations/duel_popup_settings.h"
#include "game/features/duels/screens/duel_popup_layouts.h"
#include "platform/assets/addressables.h"
#include "platform/engine/camera.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using platform::engine::GameObject;

std::shared_ptr<GameObject> location_objects::InstantiateLayout(const std::string& address, platform::engine::Transform* parent) {
  using platform::assets::Addressables;
  auto templateLoad = Addressables::LoadAssetAsync<GameObject>(address);
  templateLoad.WaitForCompletion();
  const auto handle = Addressables::InstantiateAsync(address, parent);
  Addressables::Release(templateLoad);
  const auto layout = handle.Result();
  if (!layout) {
    if (const auto error = handle.OperationException()) std::rethrow_exception(error);
    throw platform::InvalidOperationException("The layout '" + address + "' made no object.");
  }
  layout->AddComponent<Quellbay::Utils::DestroyCallbackTrigger>()->DestroyCallback = [handle] {
    Addressables::ReleaseInstance(handle);
  };
  return layout;
}

namespace {

using location_objects::InstantiateLayout;

// Made once the scene's container has resolved: the radar views' presenters.
struct RadarPresenters {};
// Made with the scene's eager objects: the claim panels' targets are set then.
struct ClaimTargets {};

}  // namespace

// The radar screen's layouts under the canvas, as the catalogue makes them.
// The scene runs their installers and, once its container has resolved,
// injects their views and makes the presenters of the installers' child
// containers, which bind the views to the scene's radar.
void LocationScene::BuildRadarInterface() {
  namespace radar = fishing::radar;
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  std::vector<std::shared_ptr<platform::engine::Component>> views;
  for (const char* address : {radar::RadarLayoutAddress, radar::RadarIconFlyPositionsLayoutAddress,
                              radar::CurrentLureInformationLayoutAddress, radar::RadarFieldLayoutAddress}) {
    const auto layout = InstantiateLayout(address, &ui->_mainCanvas->transform());
    radarLayouts.push_back(layout);
    for (auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true))
      installers.push_back(std::move(installer));
    for (auto& view : layout->GetComponentsInChildren<platform::engine::Component>(true)) views.push_back(std::move(view));
  }
  context->AddInstaller([installers = std::move(installers), views = std::move(views)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
    fishing::InjectComponentsOnResolve(container, "RadarInterface", views);
    // After the views' injection: the presenters show through them at once.
    // Held weakly: an installer's child container holds this container.
    std::vector<std::weak_ptr<platform::engine::MonoInstaller>> weak(installers.begin(), installers.end());
    container.Bind<RadarPresenters>()
        .FromMethod([weak = std::move(weak)] {
          for (const auto& held : weak) {
            const auto installer = held.lock();
            std::shared_ptr<platform::di::DiContainer> child;
            if (const auto view = std::dynamic_pointer_cast<radar::RadarViewInstaller>(installer)) child = view->Child();
            if (const auto field = std::dynamic_pointer_cast<radar::RadarFieldViewInstaller>(installer)) child = field->Child();
            if (child) child->ResolveRoots();
          }
          return std::make_shared<RadarPresenters>();
        })
        .AsSingle()
        .NonLazy();
  });
}

// The claim popups' layouts over every other part of the canvas. Their
// installers share one container, a child of the scene's, where their
// presenters and icon pools live; their popups are offered in the scene's.
void LocationScene::BuildClaimPopups() {
  namespace rs = features::reward_screens;
  auto holder = GameObject::Create("RewardsClaimPopups", &ui->_mainCanvas->transform());
  auto rect = holder->AddComponent<platform::engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  claimPopups = holder->AddComponent<rs::RewardsClaimPopupsContext>();
  for (const char* address : rs::ClaimPopupLayoutAddresses())
    claimPopupLayouts.push_back(InstantiateLayout(address, &holder->transform()));
  // The currencies of the claim popups and of the chest opening (its views
  // are built before these) fly to the scene's resources bar, made once the
  // scene's container has resolved.
  std::vector<std::weak_ptr<ui::CurrenciesPanelTargetHolder>> targets;
  for (const auto* layout : {holder.get(), chestRewardLayout.get()})
    for (const auto& holderOfTargets : layout->GetComponentsInChildren<ui::CurrenciesPanelTargetHolder>(true))
      targets.push_back(holderOfTargets);
  context->AddInstaller([popups = std::weak_ptr<rs::RewardsClaimPopupsContext>(claimPopups),
                         targets = std::move(targets)](platform::di::DiContainer& container) {
    if (const auto held = popups.lock()) held->InstallInto(container);
    container.Bind<ClaimTargets>()
        .FromMethod([targets](platform::di::InjectContext& request) {
          const auto bar = request.Container->Resolve<ui::ResourcesModelViewController>();
          for (const auto& weak : targets)
            if (const auto target = weak.lock()) target->_resourcesModelViewController = bar;
          return std::make_shared<ClaimTargets>();
        })
        .AsSingle()
        .NonLazy();
  });
}

// Under the canvas, where the interface's tree places the part; its views
// take the scene's services once the scene's container has resolved.
void LocationScene::BuildChestViews(GameObject& root) {
  namespace fch = features::chests;
  auto* canvas = &ui->_mainCanvas->transform();
  chestsSlots = root.AddComponent<fch::ChestsSlotsInstaller>();
  chestsSlots->_chestsSlotsViewController = fch::BuildChestsSlotsStrip(canvas);
  chestPopup = root.AddComponent<fch::ChestPopupControllerInstaller>();
  chestPopup->_chestPopupController = fch::BuildChestPopup(canvas);

  chestRewardLayout = InstantiateLayout(fch::ChestRewardLayoutAddress, canvas);
  auto view = chestRewardLayout->GetComponent<fch::ChestRewardView>();
  if (!view)
    throw platform::InvalidOperationException("The layout '" + std::string(fch::ChestRewardLayoutAddress) +
                                              "' has no chest opening view.");
  chestReward = root.AddComponent<fch::ChestRewardViewInstaller>();
  chestReward->_chestRewardView = std::move(view);
}

void LocationScene::BuildShopViews(GameObject& root) {
  namespace fsh = features::shop;
  auto* canvas = &ui->_mainCanvas->transform();
  shop = root.AddComponent<fsh::ShopInstaller>();
  // The presenters first: the screen's windows fly over them.
  const auto laidOut = [&]<class TView>(const char* address, std::type_identity<TView>) {
    auto view = InstantiateLayout(address, canvas)->template GetComponentInChildren<TView>(true);
    if (!view) throw platform::InvalidOperationException("The layout '" + std::string(address) + "' has no shop presenter.");
    return view;
  };
  shop->_itemsListPurchasedItemPresenter = laidOut(fsh::ItemsListPurchasedItemPresenterAddress,
                                                   std::type_identity<fsh::ItemsListPurchasedItemPresenter>{});
  shop->_currencyPurchasedItemPresenter =
      laidOut(fsh::CurrencyPurchasedItemPresenterAddress, std::type_identity<fsh::CurrencyPurchasedItemPresenter>{});
  shop->_shopInterfaceController = fsh::BuildShopScreen(canvas);

  // The offers' window of the overlays, which the offers lesson opens, with the installer that binds it.
  offerPackDetails = InstantiateLayout(fsh::OfferPackDetailsOverlayAddress, canvas);
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers =
      offerPackDetails->GetComponentsInChildren<platform::engine::MonoInstaller>(true);
  std::vector<std::shared_ptr<platform::engine::Component>> views =
      offerPackDetails->GetComponentsInChildren<platform::engine::Component>(true);
  context->AddInstaller([installers = std::move(installers), views = std::move(views)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
    fishing::InjectComponentsOnResolve(container, "OfferPackDetailsWindow", views);
  });
}

void LocationScene::BuildDailyChallengeViews(GameObject& root) {
  namespace fdc = features::daily_challenge;
  const auto layout = InstantiateLayout(fdc::DailyChallengeRewardPopupLayoutAddress, &ui->_mainCanvas->transform());
  auto view = layout->GetComponent<fdc::DailyChallengeRewardPopupView>();
  if (!view)
    throw platform::InvalidOperationException("The layout '" + std::string(fdc::DailyChallengeRewardPopupLayoutAddress) +
                                              "' has no daily challenge reward popup.");
  dailyChallengeRewardPopup = root.AddComponent<fdc::DailyChallengeRewardPopupInstaller>();
  dailyChallengeRewardPopup->_dailyChallengeRewardPopupView = std::move(view);
  // The leaderboard popup with its installer beside it, run into the scene's container.
  context->AddInstaller([screen = fdc::BuildDailyChallengeScreenLayout(&ui->_mainCanvas->transform())](
                            platform::di::DiContainer& container) { screen->InstallInto(container); });
}

void LocationScene::BuildQuestEventViews(GameObject& root) {
  namespace fqe = features::quest_events;
  // As many reward slots as an event's track can leave unclaimed.
  constexpr std::size_t kClaimSlots = 8;
  questEventsScreen = root.AddComponent<fqe::QuestEventsViewInstaller>();
  questEventsScreen->_questEventsView = fqe::BuildQuestEventsScreenLayout(&ui->_mainCanvas->transform());
  questEventClaim = root.AddComponent<fqe::QuestEventClaimViewInstaller>();
  questEventClaim->_questEventClaimView = fqe::BuildQuestEventClaimLayout(&ui->_mainCanvas->transform(), kClaimSlots);
}

// Hidden under the canvas until their popups are asked for; each installer
// serves its view as the one instance of its popup id.
void LocationScene::BuildSystemPopups(GameObject& root) {
  auto* canvas = &ui->_mainCanvas->transform();
  auto profile = location_objects::UiObject("ProfilePopup", canvas, false);
  const auto screen = profile->AddComponent<ui::ProfileScreenController>();
  ui::LayOutProfileScreen(*screen);
  profileScreen = root.AddComponent<ui::ProfileScreenInstaller>();
  profileScreen->_profileScreenController = screen;
  rateUs = root.AddComponent<features::system_popups::RateUsViewInstaller>();
  rateUs->_chestsRewardView = features::system_popups::BuildRateUsView(canvas);
}

void LocationScene::BuildLureUpgradeScreen() {
  lureUpgradeScreen = InstantiateLayout(features::cards_menu::LureUpgradeScreenLayoutAddress, &ui->_mainCanvas->transform());
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers =
      lureUpgradeScreen->GetComponentsInChildren<platform::engine::MonoInstaller>(true);
  std::vector<std::shared_ptr<platform::engine::Component>> views =
      lureUpgradeScreen->GetComponentsInChildren<platform::engine::Component>(true);
  context->AddInstaller([installers = std::move(installers), views = std::move(views)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
    fishing::InjectComponentsOnResolve(container, "LureUpgradeScreen", views);
  });
}

void LocationScene::BuildLureSelectionScreens() {
  for (const char* address : {features::duels::SimpleLureSelectionScreenLayoutAddress, features::duels::CardsLureSelectLayoutAddress,
                              features::duels::LureSelectionScreenLayoutAddress})
    lureSelectionLayouts.push_back(InstantiateLayout(address, &ui->_mainCanvas->transform()));
}

void LocationScene::BuildDuelInterfaces() {
  for (const char* address : {features::duels::SimpleDuelUILayoutAddress, features::duels::MasterDuelUILayoutAddress})
    duelInterfaceLayouts.push_back(InstantiateLayout(address, &ui->_mainCanvas->transform()));
}

void LocationScene::BuildDuelResultScreens() {
  for (const char* address : {features::duels::screens::SimpleDuelResultScreenLayoutAddress,
                              features::duels::screens::MasterDuelResultScreenLayoutAddress})
    duelResultLayouts.push_back(InstantiateLayout(address, &ui->_mainCanvas->transform()));
}

namespace {

// Instantiates each layout under `canvas`, kept in `layouts`, and gathers the
// installers the layouts carry.
std::vector<std::shared_ptr<platform::engine::MonoInstaller>> InstantiateWithInstallers(
    std::initializer_list<const char*> addresses, platform::engine::Transform* canvas,
    std::vector<std::shared_ptr<platform::engine::GameObject>>& layouts) {
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  for (const char* address : addresses) {
    const auto layout = InstantiateLayout(address, canvas);
    layouts.push_back(layout);
    for (auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true))
      installers.push_back(std::move(installer));
  }
  return installers;
}

}  // namespace

// The screens' installers bind them in the scene's container, injected by
// their first resolve; the fish rotator they may carry is the machine's.
void LocationScene::BuildResultScreens() {
  namespace rs = features::reward_screens;
  auto installers = InstantiateWithInstallers({rs::SuccessfulFishingLayoutAddress, rs::UnsuccessfulFishingLayoutAddress},
                                              &ui->_mainCanvas->transform(), resultLayouts);
  const auto counterLayout = InstantiateLayout(ui::UpperComboCounterLayoutAddress, &ui->_mainCanvas->transform());
  resultLayouts.push_back(counterLayout);
  auto counter = counterLayout->GetComponentInChildren<ui::UpperComboCounterController>(true);
  if (!counter)
    throw platform::InvalidOperationException("The layout '" + std::string(ui::UpperComboCounterLayoutAddress) +
                                              "' has no combo counter.");
  context->AddInstaller([installers = std::move(installers), counter = std::move(counter)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
    container.Install<ui::UpperComboCounterControllerInstaller>(counter);
  });
}

// The views are injected by the popup providers that serve them.
void LocationScene::BuildAreaPopups() {
  namespace rs = features::reward_screens;
  auto installers = InstantiateWithInstallers({rs::AreaSelectorPopupLayoutAddress, rs::NewAreaRewardsLayoutAddress},
                                              &ui->_mainCanvas->transform(), areaPopupLayouts);
  context->AddInstaller([installers = std::move(installers)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
  });
}

// The album, the star progress screen and the fish card, served by the
// popup providers their installers bind; their presenters are made with the
// scene's container (the card's in a child of its own).
void LocationScene::BuildCollectionsScreens() {
  namespace fc = features::collections;
  const std::string album = fc::album::FishAlbumLayoutAddress();
  const std::string starProgress = fc::star_progress::StarProgressScreenLayoutAddress();
  auto installers = InstantiateWithInstallers({album.c_str(), starProgress.c_str(), fc::FishScreenLayoutAddress},
                                              &ui->_mainCanvas->transform(), collectionsLayouts);
  context->AddInstaller([installers = std::move(installers)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
  });
}

// The rewards popup part: its installer gives the level badge a container
// of its own under the scene's. No flow opens the popups yet.
void LocationScene::BuildRewardsPopup() {
  namespace rs = features::reward_screens;
  auto installers = InstantiateWithInstallers({rs::RewardsPopupLayoutAddress}, &ui->_mainCanvas->transform(), rewardsPopupLayouts);
  context->AddInstaller([installers = std::move(installers)](platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
  });
}

// The wheel's installer binds it, its presenter and its materials in the
// scene's container, and its views are injected once that has resolved.
void LocationScene::BuildRodSelector() {
  rodSelectorLayout = InstantiateLayout(features::rod_selector::RodSelectionViewLayoutAddress, &ui->_mainCanvas->transform());
  context->AddInstaller([installers = rodSelectorLayout->GetComponentsInChildren<platform::engine::MonoInstaller>(true)](
                            platform::di::DiContainer& container) {
    for (const auto& installer : installers) installer->InstallInto(container);
  });
}

void LocationScene::BuildBarsInterface() {
  // The variant is the balance's, known once the scene's container is
  // installed (the store has synced by then).
  context->AddInstaller([canvas = platform::engine::SharedOf(ui->_mainCanvas->transform()),
                         made = barLayouts](platform::di::DiContainer& container) {
    const auto balancing = container.TryResolve<ui::IUiRootBalancing>();
    const auto config = balancing ? balancing->GlobalConfig() : nullptr;
    std::vector<std::shared_ptr<platform::engine::Component>> views;
    for (const auto& part : ui::TensionBarParts(config ? config->TensionBarVariant() : std::string())) {
      const auto layout =
          InstantiateLayout(ui::kUiTemplatesPrefix + part + ui::UiCarcaseModelProvider::kTemplateExtension, canvas.get());
      made->push_back(layout);
      for (const auto& installer : layout->GetComponentsInChildren<platform::engine::MonoInstaller>(true))
        installer->InstallInto(container);
      for (auto& view : layout->GetComponentsInChildren<platform::engine::Component>(true)) views.push_back(std::move(view));
    }
    fishing::InjectComponentsOnResolve(container, "TensionBars", std::move(views));
  });
}

// Over the fight's bars, as the interface's tree places it; the scene's
// container gets the alert from the layout's installer.
void LocationScene::BuildScreenAlert() {
  screenAlertLayout = InstantiateLayout(fishing::hud::ScreenAlertLayoutAddress, &ui->_mainCanvas->transform());
  auto installer = screenAlertLayout->GetComponentInChildren<fishing::ScreenAlertServiceInstaller>(true);
  if (!installer)
    throw platform::InvalidOperationException("The layout '" + std::string(fishing::hud::ScreenAlertLayoutAddress) +
                                              "' has no screen alert.");
  context->AddInstaller([installer = std::move(installer)](platform::di::DiContainer& container) { installer->InstallInto(container); });
}

void LocationScene::BuildDuelPopup() {
  // The balance's variant of the invitation popup, known once the scene's
  // container is installed, with the time an offer stays up.
  scene->_duelPopup = std::make_shared<features::duels::screens::DuelPopupViewBinding>();
  context->AddInstaller([canvas = platform::engine::SharedOf(ui->_mainCanvas->transform()),
                         slot = scene->_duelPopup](platform::di::DiContainer& container) {
    const auto balancing = container.TryResolve<ui::IUiRootBalancing>();
    const auto config = balancing ? balancing->GlobalConfig() : nullptr;
    const bool big = config && static_cast<int32_t>(config->DuelPopupVariant()) == 1;
    namespace screens = features::duels::screens;
    const auto layout = InstantiateLayout(big ? screens::DuelPopupBigLayoutAddress : screens::DuelPopupSmallLayoutAddress, canvas.get());
    const auto popup = layout->GetComponentInChildren<screens::DuelPopup>(true);
    if (!popup) return;
    slot->SetPopup(popup);
    popup->SetTimeToHidePopup(container.Resolve<features::duels::DuelPopupSettings>()->TimeToHidePopup);
    fishing::InjectComponentsOnResolve(container, "DuelPopup", layout->GetComponentsInChildren<platform::engine::Component>(true));
  });
}

}  // namespace game::startup
