/*
 * Builds the hidden scene parts around the star screen, installs the screen into the container and
 * drives it as a player would. MakeSceneParts runs at the end of SetUp and fills the members that
 * Install binds, so Install depends on it and on MakePages. Install also sets view, track and the
 * presenters, which Open, Close and Press then use, so a test calls Install before those.
 * Templates and pooled copies are made from code here, without loading assets.
 */
#include "game/features/collections/tests/star_screen_rig.h"

#include <limits>
#include <string>
#include <type_traits>

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/star_progress/star_progress_first_tutorial_presenter.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_screen_layout.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_tutorial_presenter.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/collections/star_progress/star_progress_view_installer.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/networking/custom_network.h"
#include "game/networking/game_session.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/star_progress_animation_config.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;
namespace pa = platform::async;
namespace sb = services::balancing;
namespace cr = services::collection_rewards;

namespace {

// The base gets a null argument, so requests must stay in this override. It answers with a
// finished task, and booster icons therefore need no extra frames to get their picture.
class ReadyBoosterSprites final : public services::dynamic_assets::BoosterSpriteProvider {
 public:
  ReadyBoosterSprites() : BoosterSpriteProvider(nullptr) {}
  pa::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(services::dynamic_assets::BoosterSpriteKey) override {
    return pa::Task<std::shared_ptr<engine::Sprite>>::FromResult(std::make_shared<engine::Sprite>("booster", engine::Vector2{8, 8}));
  }
};

// T is deduced from the pointer, so the declared type of the member becomes the binding's key.
// Passing flightsFace binds the interface; passing `flights` would bind the recorder class, and a
// request for the interface would not find it.
template <class T>
void BindScreenInstance(platform::di::DiContainer& c, std::shared_ptr<T> instance) {
  c.Bind<T>().FromInstance(std::move(instance));
}

template <class I, class T>
void BindScreenFace(platform::di::DiContainer& c, const std::shared_ptr<T>& instance) {
  c.Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
}

template <class T>
std::shared_ptr<T> ScreenPart(const std::string& name, engine::Transform* parent) {
  auto object = engine::GameObject::Create(name, parent);
  auto rect = object->AddComponent<engine::RectTransform>();
  // The rect is already on the object at this point, so asking for a RectTransform returns it
  // instead of adding a second one.
  if constexpr (std::is_same_v<T, engine::RectTransform>)
    return rect;
  else
    return object->AddComponent<T>();
}

// The maximum of size_t means no practical limit; beyond the starting size the pool calls `make`
// for one more object at a time. Since `make` can run long after the call that set it up, whatever
// it captures has to live as long as the pool.
template <class Pool, class Make>
std::shared_ptr<Pool> ScreenPool(Make make) {
  auto pool = std::make_shared<Pool>();
  pool->Configure({3, std::numeric_limits<std::size_t>::max(), platform::di::PoolExpandMethods::OneAtATime}, std::move(make));
  return pool;
}

}  // namespace

void StarScreenTest::MakeSceneParts() {
  auto* root = &screen->transform();
  bar = ui::testing::MakeCurrenciesBar(root);
  // The bar, the card, the strip and the three overlay controllers all start inactive, so a test
  // that finds one active knows it was switched on later.
  bar->gameObject().SetActive(false);

  lureCard = ScreenPart<fishing::CurrentLureCardView>("CurrentLureCard", root);
  lureCard->_animator = lureCard->gameObject().AddComponent<platform::ui::Animator>();
  // Both states are registered by hand because this animator is created empty, without a
  // controller asset to supply them.
  lureCard->_animator->AddState(fishing::CurrentLureCardView::ShowState);
  lureCard->_animator->AddState(fishing::CurrentLureCardView::HideState);
  // Order 3 here against 4 on the strip below gives the two different resting orders, so a test
  // can tell which one an order belongs to.
  lureCard->gameObject().AddComponent<platform::ui::Canvas>()->SetSortingOrder(3);
  lureCard->_sortingOrderOverrider = lureCard->gameObject().AddComponent<Quellbay::Utils::SortingOrderOverrider>();
  lureCard->gameObject().SetActive(false);

  strip = ScreenPart<cards::BoostersStatusView>("BoostersStrip", root);
  auto* stripAt = &strip->transform();
  strip->_weight = ScreenPart<cards::BoosterSlotViewController>("Weight", stripAt);
  strip->_chances = ScreenPart<cards::BoosterSlotViewController>("Chance", stripAt);
  strip->_sonar = ScreenPart<cards::BoosterSlotViewController>("Sonar", stripAt);
  strip->_speed = ScreenPart<cards::BoosterSlotViewController>("Speed", stripAt);
  strip->_luck = ScreenPart<cards::BoosterSlotViewController>("Luck", stripAt);
  strip->gameObject().AddComponent<platform::ui::Canvas>()->SetSortingOrder(4);
  strip->_sortingOrderOverrider = strip->gameObject().AddComponent<Quellbay::Utils::SortingOrderOverrider>();
  // The template sits under `templates`, outside the screen. The pool's lambda captures the shared
  // pointer by value, which keeps the template alive for copies made later.
  auto iconTemplate = ScreenPart<platform::ui::Image>("BoosterIcon", &templates->transform());
  strip->Construct(std::make_shared<ReadyBoosterSprites>(), ScreenPool<cards::BoosterIconPool>([iconTemplate] {
                     auto copy = engine::Instantiate(*iconTemplate);
                     copy->gameObject().SetActive(false);
                     return copy;
                   }));
  strip->gameObject().SetActive(false);

  auto overlays = engine::GameObject::Create("Overlays", root);
  overlays->AddComponent<engine::RectTransform>();
  auto* overlaysAt = &overlays->transform();
  inputLock = ScreenPart<ui::InputLockController>("InputLock", overlaysAt);
  // The lambda captures a raw pointer to the Overlays transform, and so do the cut-outs below. The
  // local `overlays` ends with this function, so later growth relies on the object living on under
  // the screen's root.
  inputLock->Construct(ScreenPool<ui::HoleRectsPool>([overlaysAt] {
                         auto hole = ScreenPart<engine::RectTransform>("Hole", overlaysAt);
                         hole->gameObject().SetActive(false);
                         return hole;
                       }),
                       std::make_shared<ui::HoleRects>());
  inputLock->gameObject().SetActive(false);
  shadows = ScreenPart<ui::ShadowsUiHighlightController>("Shadows", overlaysAt);
  shadows->_overlay = shadows->gameObject().AddComponent<platform::ui::Image>();
  shadows->_overlay->SetColor({0, 0, 0, 0.7f});
  // With raycasts off, the dimming image takes no clicks itself, and what lies under it can still
  // be pressed.
  shadows->_overlay->SetRaycastTarget(false);
  shadows->_tapToContinue = ScreenPart<platform::ui::Text>("TapToContinue", &shadows->transform());
  // The same transform the cut-outs are created under, so pooled and returned ones share one
  // parent.
  shadows->_poolRoot = engine::SharedOf(overlaysAt->gameObject().transform());
  shadows->Construct(ScreenPool<ui::MaskBridgePool>([overlaysAt] {
    auto bridge = ScreenPart<ui::ImageMaskBridge>("CutOut", overlaysAt);
    bridge->_image = bridge->gameObject().AddComponent<platform::ui::Image>();
    bridge->gameObject().SetActive(false);
    return bridge;
  }));
  shadows->gameObject().SetActive(false);
  arrows = ScreenPart<ui::ArrowsUiHighlightController>("Arrows", overlaysAt);
  arrows->_arrowBoundsRect = ScreenPart<engine::RectTransform>("ArrowBounds", &arrows->transform());
  arrows->_arrowBoundsRect->SetSizeDelta({40, 60});
  auto* arrowsAt = &arrows->transform();
  arrows->Construct(ScreenPool<ui::ArrowsPool>([arrowsAt] {
    auto arrow = ScreenPart<ui::ArrowViewController>("Arrow", arrowsAt);
    // Same size as the bounds rect above; change the two together.
    arrow->GetComponent<engine::RectTransform>()->SetSizeDelta({40, 60});
    arrow->gameObject().SetActive(false);
    return arrow;
  }));
  arrows->gameObject().SetActive(false);
}

void StarScreenTest::Install() {
  auto& c = *container;
  BindScreenFace<cr::ICollectionRewardsModel>(c, rewardsModel);
  BindScreenFace<cr::ICollectionRewardsData>(c, rewardsData);
  BindScreenInstance(c, bar);
  BindScreenInstance(c, flightsFace);
  BindScreenInstance(c, entry);
  BindScreenInstance(c, pages);
  BindScreenInstance(c, chestModelFace);
  BindScreenInstance(c, chestEventsFace);
  BindScreenInstance(c, lureCard);
  BindScreenInstance(c, strip);
  BindScreenInstance(c, appLifetime);
  BindScreenInstance(c, delays);
  BindScreenInstance(c, shopPages);
  BindScreenInstance(c, tutorialData);
  BindScreenInstance(c, tutorialModel);
  BindScreenInstance(c, shadows);
  BindScreenInstance(c, inputLock);
  BindScreenInstance(c, arrows);
  // The only binding in this method that the container creates itself; the others hand over
  // objects the fixture already owns.
  c.Bind<networking::GameSessionData>().AsSingle();
  // The id keeps this apart from any other Transform: only a request for "Pool" gets the
  // templates' transform.
  c.Bind<engine::Transform>().WithId("Pool").FromInstance(engine::SharedOf(templates->transform()));

  auto built = star_progress::BuildStarProgressScreenLayout(&screen->transform(), 10, layout);
  // The tests' tracks are short; the pool grows one entry at a time past this.
  built.Installer->_stepsPoolInitialSize = 16;
  built.Installer->InstallInto(c);
  // Resolving the roots builds objects from their dependencies, so the rig's bindings and the
  // installer's both have to be in place by now.
  c.ResolveRoots();
  view = built.View;
  track = view->_stepsView;
  presenter = c.Resolve<star_progress::StarProgressPresenter>();
  firstTutorial = c.Resolve<star_progress::StarProgressFirstTutorialPresenter>();
  areaTutorial = c.Resolve<star_progress::StarProgressTutorialPresenter>();
  // The popup needs its view before Open asks for the star screen. Activating the album page then
  // gives the starting point from which a player would open it.
  screens->popups.Provide(ui::QuellbayPopups::StarProgress, view);
  screens->model->ActivatePage(ui::ScreenPageType::FishAlbum);
}

void StarScreenTest::Open() {
  pages->ShowStarsProgressScreen();
  // A failed ASSERT returns from Open only, not from the test that called it, so the test body
  // goes on after a screen that never became active.
  ASSERT_TRUE(Settle([this] { return presenter->IsActive(); }));
  // The visible entries' waits resume through the worker pool.
  Settle([this] { return !VisibleSteps().empty() && Step(static_cast<size_t>(VisibleSteps().front())).IsVisible(); });
  // Moves the clock on by 0.2 s, which counts towards any delay a test measures from the opening.
  frames.Step(2, 0.1f);
}

void StarScreenTest::Close() { view->_exitButton->Click(); }

bool StarScreenTest::Press(int32_t step) {
  auto& button = *Step(static_cast<size_t>(step))._claimButton;
  // Checks activeInHierarchy, so a button that is on but sits under a hidden parent is not
  // pressed. StateOf looks at activeSelf and can therefore report Available while this returns
  // false.
  return button.gameObject().activeInHierarchy() && button.Click();
}

}  // namespace game::features::collections::testing
