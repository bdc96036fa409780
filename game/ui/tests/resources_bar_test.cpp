// The main screen's resources bar kept current from the inventory, shown
// over other canvases and back, its avatar variants, icons and plus
// buttons; and the stars bar inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/networking/local_user_data.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/duel_faces.h"
#include "libs/game_utils/app_events_data.h"
#include "game/ui/main_screen/player_experience_converter.h"
#include "game/ui/main_screen/resources_group_installer.h"
#include "game/ui/popup_providers.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/di/context.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
namespace loc = services::localisation;
namespace ps = player_state;
using Currency = ::Common::Base::Types::Enums::CurrencyItemType;
using Op = Orvendal::Logger::CapturingLogWriter::Op;
using LogType = engine::LogType;

// Puts the id into the sprite's name, so a test can read from a widget which avatar was asked for
// without loading images.
class NamedAvatars final : public IAvatarProvider {
 public:
  std::shared_ptr<engine::Sprite> GetAvatar(int32_t id) override {
    return std::make_shared<engine::Sprite>("avatar " + std::to_string(id), engine::Vector2{64, 64});
  }
  // An empty routine: there is nothing to load in advance.
  engine::Routine Preload() override { return {}; }
};

// Builds the bar in the constructor but does not set it up, so a test can choose whether its data
// arrives before or after the first frame. The inventory, user data and localisation are the real
// classes with their unneeded collaborators left null, and tests change the bar by changing those.
class ResourcesBar : public testing::UiTest {
 protected:
  ResourcesBar() { bar = testing::MakeResourcesBar(); }
  // Hands over the same inventory and user the helpers below write to, so later changes made
  // through them can reach the bar.
  void SetUpBar() { bar->SetUp(inventory, user, localisation, expPage); }
  // Writes straight into the inventory, as the bar's source of truth, and does not touch the
  // widgets. `SetCurrency` does the same for currencies, whose item id is the enum value itself.
  void Set(ps::PersonalItemType item, int32_t value) { inventory->UpdateItemCount(ps::UserInventory::PersonalId(item), value); }
  void SetCurrency(Currency currency, int32_t value) {
    inventory->UpdateItemCount({::Common::Base::Types::Enums::ItemType::Currency, static_cast<int16_t>(currency)}, value);
  }
  std::vector<std::string> EngineErrors() const { return engineLog->Texts(LogType::Error); }
  // The bar's own warnings (a store's load writes some of its own).
  std::vector<std::string> BarWarnings() const {
    // Keeps only lines with the bar's own prefix, so an exact count of them stays meaningful.
    auto lines = Lines(Op::Warning);
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[ResourcesModelViewController]"); });
    return lines;
  }
  // A second widget, of type `type`, beside the Default one.
  PlayerInfoController& AddVariant(AvatarTypes type) {
    auto root = engine::GameObject::Create("Variant", &bar->_avatarsRoot->transform());
    root->AddComponent<engine::RectTransform>();
    ResourcesModelViewController::Avatar avatar;
    avatar.AvatarType = type;
    avatar.Root = root;
    avatar.PlayerInfo = BuildPlayerInfo(root->transform());
    bar->_avatars.push_back(avatar);
    return *avatar.PlayerInfo;
  }

  // The numbers are total experience at which a level ends: level 1 runs up to 100 and level 2
  // from 100 to 250. Store and preferences are declared first so that they are in place before the
  // members below are built and are destroyed after them.
  testing::LevelTableStore store{{100, 250, 450}};
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<ps::UserInventory> inventory = std::make_shared<ps::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  std::shared_ptr<loc::LocalisationDataProvider> localisation =
      std::make_shared<loc::LocalisationDataProvider>(nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<BaseViewController> expPage = MakeView<BaseViewController>("ExpPage");
  std::shared_ptr<ResourcesModelViewController> bar;
};

// Values set before the set up must be there after the first frame; values changed later must show
// with no frame in between, which is why no step follows the changes below.
TEST_F(ResourcesBar, AmountsAndThePlayersStateFollowTheInventoryAtOnce) {
  SetCurrency(Currency::Soft, 250);
  Set(ps::PersonalItemType::Level, 2);
  Set(ps::PersonalItemType::Experience, 180);
  user->SetName("Ana");
  SetUpBar();
  engine.Step();
  const auto& info = testing::DefaultPlayerInfo(*bar);
  EXPECT_EQ(bar->_softCurrency->text(), "250");
  EXPECT_EQ(bar->_hardCurrency->text(), "0");
  EXPECT_EQ(info._nameText->text(), "Ana");
  EXPECT_EQ(info.Level(), 2);
  // 180 in total less the 100 that level 1 took leaves 80 inside level 2.
  EXPECT_EQ(info.Xp(), 80);

  // Amounts of different lengths go through the same formatter the test asks, so this loop proves
  // that the label follows, not how a number looks. The literal "7" and "1.23M" below pin the
  // look.
  for (const int32_t amount : {1'234'567, 12'345, 1'234, 7}) {
    SetCurrency(Currency::Hard, amount);
    EXPECT_EQ(bar->_hardCurrency->text(), localisation->GetLocalisedCurrency(static_cast<float>(amount))) << amount;
  }
  EXPECT_EQ(bar->_hardCurrency->text(), "7");
  SetCurrency(Currency::Soft, 1'234'567);
  EXPECT_EQ(bar->_softCurrency->text(), "1.23M");
  Set(ps::PersonalItemType::Rank, 12);
  Set(ps::PersonalItemType::AvatarId, 3);
  user->SetName("Bo");
  EXPECT_EQ(info._rankText->text(), "12");
  EXPECT_EQ(info.AvatarId(), 3);
  EXPECT_EQ(info._nameText->text(), "Bo");
}

// The second widget has type None, so it stays hidden while the Default one shows. It must still
// be kept current, or switching to it later would bring up old values.
TEST_F(ResourcesBar, ALevelUpReachesHiddenVariantsAndDrawsTheExperienceAgainstTheNewLevel) {
  Set(ps::PersonalItemType::Level, 1);
  Set(ps::PersonalItemType::Experience, 50);
  auto& hidden = AddVariant(AvatarTypes::None);
  SetUpBar();
  engine.Step();
  ASSERT_FALSE(hidden.gameObject().activeInHierarchy());
  // The server's delta announces the experience first, still at level 1.
  Set(ps::PersonalItemType::Experience, 180);
  // No further experience update follows the level, so the level change itself has to redraw the
  // progress. At level 2 that is 180 - 100 = 80 out of 250 - 100 = 150, in both widgets.
  Set(ps::PersonalItemType::Level, 2);
  for (const PlayerInfoController* widget : {&testing::DefaultPlayerInfo(*bar), &hidden}) {
    EXPECT_EQ(widget->Level(), 2);
    EXPECT_EQ(widget->Xp(), 80);
    EXPECT_EQ(widget->ProgressBar()->MaxProgress(), 150);
  }
}

// The bar can live through its first frame without data. An inventory change has no effect on the
// label until the set up, which then fills in the current value at once and follows later changes.
TEST_F(ResourcesBar, ABarSetUpAfterItStartedFillsInItsValuesThen) {
  engine.Step();
  SetCurrency(Currency::Soft, 40);
  EXPECT_EQ(bar->_softCurrency->text(), "");
  SetUpBar();
  EXPECT_EQ(bar->_softCurrency->text(), "40");
  SetCurrency(Currency::Soft, 41);
  EXPECT_EQ(bar->_softCurrency->text(), "41");
}

// This bar starts without a canvas. Showing it over order 10 adds one at 10 + 1 = 11 together with
// a raycaster, and `false` as the second argument keeps input off. Hiding has to undo all three.
TEST_F(ResourcesBar, ShownOverACanvasItDrawsInItsOwnAndAHideGivesBackTheObjectAsItWas) {
  engine.Step();
  bar->Show(10, false);
  auto canvas = bar->gameObject().GetComponent<widgets::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 11);
  EXPECT_TRUE(bar->gameObject().GetComponent<widgets::GraphicRaycaster>());
  EXPECT_FALSE(bar->_canvasGroup->interactable());
  EXPECT_FALSE(bar->_softCurrencyPlusButton->IsInteractable());

  // No step comes between the hide and the checks: the added components must be gone when the call
  // returns, not at the end of the frame.
  bar->Hide(true);
  EXPECT_FALSE(bar->gameObject().GetComponent<widgets::Canvas>());
  EXPECT_FALSE(bar->gameObject().GetComponent<widgets::GraphicRaycaster>());
  EXPECT_TRUE(bar->_canvasGroup->interactable());
  bar->Show();
  EXPECT_TRUE(bar->_softCurrencyPlusButton->IsInteractable()) << "a plain show after the hide takes input";
  EXPECT_FALSE(bar->gameObject().GetComponent<widgets::Canvas>());

  // Hidden and shown again in one frame: the bar must not take the canvas it
  // added for its own.
  bar->Show(4, true);
  bar->Hide(true);
  bar->Show(6, true);
  bar->Hide(true);
  EXPECT_FALSE(bar->gameObject().GetComponent<widgets::Canvas>());
}

// The second show must not save again: by then the canvas holds 11 from the first one, and a hide
// would give that back instead of 3. The canvas itself was there before, so it stays, while the
// raycaster added for the override goes.
TEST_F(ResourcesBar, ABarWithItsOwnCanvasGetsBackTheValuesItHadBeforeTheFirstOverride) {
  auto canvas = bar->gameObject().AddComponent<widgets::Canvas>();
  canvas->SetSortingOrder(3);
  bar->Show(10, true);
  bar->Show(20, true);
  EXPECT_EQ(canvas->sortingOrder(), 21);
  bar->Hide(true);
  EXPECT_EQ(bar->gameObject().GetComponent<widgets::Canvas>(), canvas);
  EXPECT_FALSE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingOrder(), 3);
  EXPECT_FALSE(bar->gameObject().GetComponent<widgets::GraphicRaycaster>());
}

// `Hide(false)` asks for an animation, but the bar logs a warning and hides at once. Both events
// have fired, in this order, before the call returns, so callers need not wait for a frame.
TEST_F(ResourcesBar, AHideIsNeverAnimatedAndCompletesWithinTheCall) {
  engine.Step();
  bar->Show();
  std::vector<std::string> calls;
  bar->OnStartHide() += [&] { calls.push_back("start hide"); };
  bar->OnClose() += [&] { calls.push_back("close"); };
  bar->Hide(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"start hide", "close"}));
  EXPECT_FALSE(bar->gameObject().activeSelf());
  EXPECT_FALSE(bar->IsAnimating());
  const auto warnings = Lines(Op::Warning);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Resources Group View animated Hide is disabled"), warnings.end());
  // The test's pointer keeps the controller in memory after its engine object is gone, so a late
  // hide can still be called on it and must do nothing harmful.
  platform::engine::Object::DestroyImmediate(&bar->gameObject());
  EXPECT_NO_THROW(bar->Hide(true));
}

// Showing switches the object on at once, but `OnShow` waits for the animation. Twenty frames, a
// third of a second, are enough for it to end, and the event comes once.
TEST_F(ResourcesBar, ItCountsAsShownWhenItsShowAnimationEnds) {
  engine.Step();
  // Hidden first, so that the show starts from an inactive object.
  bar->Hide(true);
  int shown = 0;
  bar->OnShow() += [&] { ++shown; };
  bar->Show();
  EXPECT_TRUE(bar->gameObject().activeSelf());
  EXPECT_TRUE(bar->IsAnimating());
  engine.Step(20);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(bar->IsAnimating());
}

TEST_F(ResourcesBar, AvatarVariantsAreShownOneTypeAtATime) {
  engine.Step();
  const auto variant = bar->_avatars[0].Root;
  EXPECT_TRUE(variant->activeSelf());
  // None is a valid choice that hides the widget, so it logs no error even though no entry has
  // that type.
  bar->SetAvatarType(AvatarTypes::None);
  EXPECT_FALSE(variant->activeSelf());
  EXPECT_TRUE(EngineErrors().empty());
  bar->SetAvatarType(AvatarTypes::Default);
  EXPECT_TRUE(variant->activeSelf());

  // Two entries of the same type are reported as an error, yet both are shown; the bar does not
  // pick one of them.
  auto& second = AddVariant(AvatarTypes::Default);
  bar->SetAvatarType(AvatarTypes::Default);
  EXPECT_EQ(EngineErrors(), (std::vector<std::string>{"Bad Avatars configuration!"}));
  EXPECT_TRUE(variant->activeSelf());
  EXPECT_TRUE(second.gameObject().activeSelf());

  // The earlier error is cleared so that the next exact comparison sees just the new one.
  engineLog->Clear();
  bar->SetAvatarType(AvatarTypes::None);
  // Drops the extra entry and relabels the one that is left, so a request for Default finds no
  // match. The bar then reports it and keeps its former type and the hidden state.
  bar->_avatars.pop_back();
  bar->_avatars.front().AvatarType = AvatarTypes::None;
  bar->SetAvatarType(AvatarTypes::Default);
  EXPECT_EQ(EngineErrors(), (std::vector<std::string>{"No Avatar setup!"}));
  EXPECT_EQ(bar->CurrentAvatarType(), AvatarTypes::None) << "nothing changes";
  EXPECT_FALSE(variant->activeSelf()) << "still hidden as None left it";

  // This switches the common parent of the avatars, not the variants, so it is separate from the
  // chosen type.
  bar->ShowAvatar(false);
  EXPECT_FALSE(bar->_avatarsRoot->activeSelf());
  bar->Show();
  EXPECT_TRUE(bar->_avatarsRoot->activeSelf()) << "a show brings the avatars back";
}

// Currencies without an icon of their own on the bar get the soft one; Hard has its own. The fly
// targets are read through the interface, and must be the same objects the bar holds.
TEST_F(ResourcesBar, IconsAndFlyTargetsAreTheBarsOwnAndTheLevelIconFallsBackToTheBar) {
  engine.Step();
  for (const Currency currency : {Currency::Soft, Currency::QuestPoints, Currency::Pearl, Currency::Ad})
    EXPECT_EQ(bar->GetCurrencyIcon(currency), bar->_softCurrencyIcon.get()) << static_cast<int>(currency);
  EXPECT_EQ(bar->GetCurrencyIcon(Currency::Hard), bar->_hardCurrencyIcon.get());
  const IResourceGroupFlyTargets& targets = *bar;
  EXPECT_EQ(targets.SoftCurrencyIcon(), bar->_softCurrencyIcon.get());
  EXPECT_EQ(targets.HardCurrencyIcon(), bar->_hardCurrencyIcon.get());
  EXPECT_EQ(targets.PlayerInfoRect(), testing::DefaultPlayerInfo(*bar).GetRectTransform());
  ASSERT_NE(targets.PlayerInfoRect(), nullptr);

  bar->_avatars[0].LevelIcon->SetPosition({5, 6, 0});
  EXPECT_EQ(bar->GetLevelIconPosition(), (engine::Vector3{5, 6, 0}));
  EXPECT_EQ(bar->GetRankIcon(), testing::DefaultPlayerInfo(*bar).RankIcon().get());
  EXPECT_TRUE(BarWarnings().empty());
  bar->transform().SetPosition({100, 200, 0});
  // With None there is no current widget to ask for a level or rank icon. The icon comes back as
  // null, while the positions fall back to the bar's own place, with one warning for each call:
  // one after the first, two after the second.
  bar->SetAvatarType(AvatarTypes::None);
  EXPECT_EQ(bar->GetLevelIcon(), nullptr);
  EXPECT_EQ(bar->GetLevelIconPosition(), (engine::Vector3{100, 200, 0}));
  EXPECT_EQ(BarWarnings().size(), 1u);
  EXPECT_EQ(bar->GetRankIconPosition(), (engine::Vector3{100, 200, 0}));
  EXPECT_EQ(BarWarnings().size(), 2u);
}

// Both buttons report the same category, so a listener cannot tell which was pressed. The click
// made before the subscription is lost, not kept for later: two entries come from the two clicks
// after it.
TEST_F(ResourcesBar, EitherPlusButtonAsksForTheCurrenciesTabOnceAndTheInfoButtonOpensTheExperiencePage) {
  SetUpBar();
  engine.Step();
  bar->_softCurrencyPlusButton->Click();  // nobody listens yet
  std::vector<ShopCategory> asked;
  auto subscription = bar->PlusButtonClicked.Add([&](ShopCategory category) { asked.push_back(category); });
  bar->_softCurrencyPlusButton->Click();
  bar->_hardCurrencyPlusButton->Click();
  const ShopCategory currencies{::Common::Base::Types::Enums::ShopItemType::Currencies};
  EXPECT_EQ(asked, (std::vector<ShopCategory>{currencies, currencies}));
  // With the buttons toggled off a click reports nothing, so the count stays at two.
  bar->TogglePlusButtons(false);
  bar->_hardCurrencyPlusButton->Click();
  EXPECT_EQ(asked.size(), 2u);

  // The page is switched off first, so that finding it active afterwards can only come from the
  // click.
  expPage->gameObject().SetActive(false);
  testing::DefaultLevelBar(*bar).InfoButton()->Click();
  EXPECT_TRUE(expPage->gameObject().activeSelf());
}

// Only the x of the pivots is put back: 0 for the two currency layouts and 0.5 for the avatar,
// while y keeps its 0.3. It happens in the frame after the hide, so the first check still finds
// the moved values.
TEST_F(ResourcesBar, AFrameAfterItWentInactiveTheLayoutsPivotsGoBackToTheirPlace) {
  engine.Step();
  const auto rectOf = [](engine::Component& part) { return part.gameObject().GetComponent<engine::RectTransform>(); };
  for (const auto& rect : {rectOf(*bar->_softCurrencyLayout), rectOf(*bar->_hardCurrencyLayout),
                           bar->_avatars[0].Root->GetComponent<engine::RectTransform>()})
    rect->SetPivot({0.8f, 0.3f});
  bar->Hide(true);
  EXPECT_EQ(rectOf(*bar->_softCurrencyLayout)->pivot(), (engine::Vector2{0.8f, 0.3f}));
  engine.Step();
  EXPECT_EQ(rectOf(*bar->_softCurrencyLayout)->pivot(), (engine::Vector2{0, 0.3f}));
  EXPECT_EQ(rectOf(*bar->_hardCurrencyLayout)->pivot(), (engine::Vector2{0, 0.3f}));
  EXPECT_EQ(bar->_avatars[0].Root->GetComponent<engine::RectTransform>()->pivot(), (engine::Vector2{0.5f, 0.3f}));
}

// Here nothing calls `SetUpBar`: the container has to supply the bar, its player widget and its
// stars bar. The values are in the inventory before the scene runs, so what the widgets show
// proves that they were injected.
TEST_F(ResourcesBar, TheInstallerBindsTheBarAndServesItAsTheResourcesGroupPopup) {
  auto installer = engine::GameObject::Create("Installer")->AddComponent<ResourcesGroupInstaller>();
  installer->_resourcesController = bar;
  SetCurrency(Currency::Soft, 9);
  Set(ps::PersonalItemType::AvatarId, 2);
  platform::di::ProjectContext scene("location");
  scene.AddInstaller([&](platform::di::DiContainer& container) {
    container.Bind<ps::UserInventory>().FromInstance(inventory);
    container.Bind<networking::LocalUserData>().FromInstance(user);
    container.Bind<loc::LocalisationDataProvider>().FromInstance(localisation);
    // Two views share one type, so they are told apart by id; the experience page and the stars
    // page would otherwise clash.
    container.Bind<BaseViewController>().WithId(ExpTutorialScreenId).FromInstance(expPage);
    container.Bind<BaseViewController>().WithId(StarTutorialScreenId).FromInstance(MakeView<BaseViewController>("StarPage"));
    container.Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(
        std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>());
    container.Bind<IAvatarProvider>().FromInstance(std::make_shared<NamedAvatars>());
    container.Bind<PlayerExperienceConverter>().AsSingle();
    // The installer adds its own bindings to the same container, after those its objects depend
    // on.
    installer->InstallInto(container);
  });
  scene.Run();
  const auto container = scene.Container();
  // The container must return the bar that already exists, not make another, and the popup
  // provider below must give out the same one.
  EXPECT_EQ(container->Resolve<ResourcesModelViewController>(), bar);
  const auto providers = container->ResolveAll<IPopupProvider>();
  ASSERT_EQ(providers.size(), 1u);
  EXPECT_EQ(providers[0]->PopupId(), static_cast<int>(QuellbayPopups::ResourcesGroup));
  EXPECT_EQ(CastView<ResourcesModelViewController>(providers[0]->Provide()), bar);
  engine.Step();
  EXPECT_EQ(bar->_softCurrency->text(), "9") << "injected when bound";
  const auto sprite = testing::DefaultPlayerInfo(*bar)._avatar->sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "avatar 2") << "its widgets too";
  EXPECT_FALSE(bar->_starsBar->gameObject().activeSelf()) << "and its stars bar, switched off here";
  scene.Destroy();
}

// ---- the stars bar ----

class Stars : public ResourcesBar {
 protected:
  // The base constructor has already built the whole bar, so its inner stars bar can be taken from
  // it here.
  Stars() { stars = bar->_starsBar; }
  // The flag is written to the config before the stars bar is given it, so the bar starts out with
  // the test's choice. Tests that need items may set them before or after this call.
  void Construct(bool allowed) {
    balancing->Config().ShowStars = allowed;
    stars->Construct(inventory, starPage, balancing);
  }
  std::shared_ptr<networking::testing::FakeGlobalConfigBalancingProvider> balancing =
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>();
  std::shared_ptr<BaseViewController> starPage = MakeView<BaseViewController>("StarPage");
  std::shared_ptr<StarsBar> stars;
};

// Neither its own `Activate` nor the outer bar's `ShowStars(true)` can override the switch. The
// reward callback still runs, inside the call, so a caller waiting for it is not left hanging; as
// it was not kept, a later explosion does not run it again.
TEST_F(Stars, SwitchedOffTheBarStaysHiddenAndARewardIsRevealedAtOnce) {
  Construct(false);
  EXPECT_FALSE(stars->gameObject().activeSelf());
  stars->Activate();
  bar->ShowStars(true);
  EXPECT_FALSE(stars->gameObject().activeSelf());
  int revealed = 0;
  stars->PlayRewardEffect([&] { ++revealed; });
  EXPECT_EQ(revealed, 1);
  stars->RevealExploded();
  EXPECT_EQ(revealed, 1) << "nothing was kept";
}

// With a maximum of 0 the label is the bare count, "57", with no second number beside it.
TEST_F(Stars, TheLabelShowsTheWholeCountWhenThereIsNoMaximum) {
  Set(ps::PersonalItemType::Stars, 57);
  Construct(true);
  stars->UpdateStarsProgress();
  EXPECT_EQ(stars->_progressLabel->text(), "57");
  EXPECT_EQ(stars->MaxStars(), 0);
  Set(ps::PersonalItemType::Stars, 60);
  bar->Hide(true);
  // The flag set while the bar is hidden makes the next show read the count again, so the label
  // goes to 60 without a direct call to the stars bar.
  bar->_updateStarsOnEnable = true;
  bar->Show();
  EXPECT_EQ(stars->_progressLabel->text(), "60") << "refreshed as the bar comes back";
}

// The hits come 30 frames, half a second, apart, and each one has to restart the wait. Counted
// from the first hit, two seconds would be over at frame 120, well before the check at frame 174
// that still expects the glow.
TEST_F(Stars, ASeriesOfCollisionsKeepsTheGlowUntilTwoSecondsAfterTheLast) {
  Construct(true);
  Set(ps::PersonalItemType::Stars, 3);
  for (int hit = 0; hit < 3; ++hit) {
    stars->PlayCollisionEffect();
    EXPECT_TRUE(stars->_collisionEffect->activeSelf());
    EXPECT_TRUE(stars->CollisionEffectInProgress);
    engine.Step(30);
  }
  EXPECT_EQ(stars->_progressLabel->text(), "3");
  // 30 frames from the loop and these 84 make 114, which is 1.9 s at 60 frames per second. The 12
  // that follow make 126, or 2.1 s, just past the limit.
  engine.Step(84);  // 1.9 s after the last hit
  EXPECT_TRUE(stars->_collisionEffect->activeSelf());
  EXPECT_TRUE(stars->CollisionEffectInProgress);
  engine.Step(12);
  EXPECT_FALSE(stars->_collisionEffect->activeSelf());
  EXPECT_FALSE(stars->CollisionEffectInProgress);
}

// The count is brought up to date even when the bar is switched off, but the effect and its flag
// stay off, so nothing is left marked as in progress.
TEST_F(Stars, ACollisionOnAnInactiveBarOnlyRefreshesTheCount) {
  Construct(true);
  stars->Deactivate();
  Set(ps::PersonalItemType::Stars, 8);
  stars->PlayCollisionEffect();
  EXPECT_EQ(stars->_progressLabel->text(), "8");
  EXPECT_FALSE(stars->_collisionEffect->activeSelf());
  EXPECT_FALSE(stars->CollisionEffectInProgress);
}

// With the stars switched on the action is kept until the star explodes, unlike the switched-off
// case, where it runs at once. It is not dropped after use, so a second explosion runs it again.
TEST_F(Stars, TheRevealRunsTheKeptActionEachTimeItExplodes) {
  Construct(true);
  // An explosion before an action was given must be harmless.
  EXPECT_NO_THROW(stars->RevealExploded());
  int revealed = 0;
  int taps = 0;
  auto tap = stars->OnTapStar.Add([&] { ++taps; });
  stars->PlayRewardEffect([&] { ++revealed; });
  EXPECT_EQ(stars->_rewardStarsAnimator->CurrentStateName(), "Shown");
  // The click reports the tap right away and starts the reveal; the action comes later, when the
  // clip reaches its explosion, within the 40 frames stepped here.
  stars->_revealRewardButton->Click();
  EXPECT_EQ(taps, 1);
  engine.Step(40);
  EXPECT_EQ(revealed, 1) << "the reveal clip's explosion";
  stars->RevealExploded();
  EXPECT_EQ(revealed, 2) << "the action stays kept";
  stars->_infoButton->Click();
  EXPECT_TRUE(starPage->gameObject().activeSelf());
}

// The position is not read inside the call: it is still unset when the routine has been started,
// and is filled in once frames have run. Code that needs it has to wait for the routine to
// complete.
TEST_F(Stars, TheStarIconsPositionIsCachedAfterTheFrame) {
  Construct(true);
  stars->StartIconRect->SetPosition({7, 8, 0});
  auto cached = stars->CacheShowStarsIconPosition();
  EXPECT_FALSE(stars->ShownStarsIconPosition);
  engine.Step(2);
  ASSERT_TRUE(cached.IsCompleted());
  EXPECT_EQ(stars->ShownStarsIconPosition, (engine::Vector3{7, 8, 0}));
}

}  // namespace
}  // namespace game::ui
