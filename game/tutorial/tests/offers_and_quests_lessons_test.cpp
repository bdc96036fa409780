// The hub's offers and quests lessons: when each comes, the offer window
// that opens once and sells the offer once, and the quest-events button as
// the only control left usable until it is pressed.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_service.h"
#include "game/features/shop/views/purchased_item_presenters.h"
#include "game/features/shop/views/shop_details_layouts.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/fishing/hub/buy_shop_module.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/fake_shop.h"
#include "game/player_state/user_inventory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/chest_info_sprites.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/tutorial/lessons/offers_and_quests_lessons.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::tutorial::testing {
namespace {

using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
using services::balancing::testing::json;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;
using player_state::CounterItemType;

// The tables' FirstOfferId, the rules' tutorialOfferId and the shop item share this id. A second
// item made as kOfferId + 1, so 18, stands for an offer that is not the tutorial's.
constexpr int16_t kOfferId = 17;

// Buys at once, or fails as the shop does when told to.
class RecordingBuyShopModule final : public fishing::IBuyShopModule {
 public:
  // The id is recorded before the failure check, so a refused purchase still leaves its attempt in
  // `bought`. As this is a coroutine, the exception goes to the task's promise and not straight
  // out of the call.
  platform::async::Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel> item) override {
    bought.push_back(item->Id);
    if (failure) throw std::runtime_error(failure);
    co_return;
  }
  // Ids of the attempts in call order, refused ones included.
  std::vector<int16_t> bought;
  // Null lets the purchase succeed; otherwise this text becomes the exception's message. The
  // pointer is not owned, so it must outlive the call; the tests pass literals.
  const char* failure = nullptr;
};

// No pictures: the window keeps the one it had.
class NoShopSprites final : public services::dynamic_assets::ShopItemSpriteProvider {
 public:
  NoShopSprites() : ShopItemSpriteProvider(nullptr) {}
  // Hands back a task that is already finished with a null sprite, so a caller has nothing to wait
  // for and the null base dependency is not touched here.
  platform::async::Task<services::dynamic_assets::SpritePtr> GetAssetAsync(services::dynamic_assets::ShopItemKey) override {
    return platform::async::Task<services::dynamic_assets::SpritePtr>::FromResult(nullptr);
  }
};

// The scene's offer window as the interface lays it out, bound by its
// installer in the scene's container; counts its openings by the preview
// each raises.
struct SceneOfferWindow {
  // `layout` is declared before `window` and so is initialised first; the window is looked up on
  // it, and swapping the two members would read an empty pointer.
  SceneOfferWindow()
      : layout(platform::engine::Instantiate(*features::shop::MakeOfferPackDetailsOverlayTemplate(nlohmann::json::object()))),
        window(layout->GetComponent<features::shop::OfferPackDetailsWindow>()) {
    // The handler keeps `this`, so the struct must stay at one address while the window can still
    // raise previews. The fixture holds it as a plain member for that reason.
    window->ItemPreview += [this](std::shared_ptr<player_state::ShopItemModel> item) {
      ++opened;
      shown = std::move(item);
    };
  }
  // What the window asks of the scene, then the window.
  void Install(platform::di::DiContainer& c, const std::shared_ptr<player_state::UserInventory>& inventory,
               const std::shared_ptr<services::localisation::LocalisationDataProvider>& localisation) {
    // The installer call at the end belongs after these bindings. The container receives the same
    // inventory and localisation objects the fixture holds, so a change made through the fixture
    // is seen by the window too.
    c.Bind<player_state::UserInventory>().FromInstance(inventory);
    c.Bind<services::localisation::LocalisationDataProvider>().FromInstance(localisation);
    c.Bind<services::dynamic_assets::ShopItemSpriteProvider>().To<NoShopSprites>().FromInstance(std::make_shared<NoShopSprites>());
    c.Bind<ui::ChestContentModelFactory>().FromInstance(std::make_shared<ui::ChestContentModelFactory>(nullptr));
    c.Bind<services::dynamic_assets::IChestInfoSpriteProvider>().To<ui::testing::ImmediateChestInfoSprites>().FromInstance(
        std::make_shared<ui::testing::ImmediateChestInfoSprites>());
    c.Bind<services::dynamic_assets::AddressablesRodPartsRarityMaterialFactory>().FromInstance(
        std::make_shared<services::dynamic_assets::AddressablesRodPartsRarityMaterialFactory>(nullptr, nullptr));
    c.Bind<features::shop::ItemsListPurchasedItemPresenter>().FromInstance(itemsList);
    c.Bind<features::shop::ChestPurchasedItemPresenter>().FromInstance(
        std::make_shared<features::shop::ChestPurchasedItemPresenter>(std::shared_ptr<platform::Event<>>(), nullptr, nullptr));
    layout->GetComponent<features::shop::OfferPackDetailsInstaller>()->InstallInto(c);
  }

  std::shared_ptr<platform::engine::GameObject> layout;
  std::shared_ptr<features::shop::OfferPackDetailsWindow> window;
  // Built with the struct from an empty layout description, so it is ready before Install binds it
  // in the container.
  std::shared_ptr<features::shop::ItemsListPurchasedItemPresenter> itemsList =
      features::shop::BuildItemsListPurchasedItemPresenter(nullptr, nlohmann::json::object());
  // Rises by one per preview and is not reset between steps, so a test expecting one opening also
  // notices a second one much later.
  int opened = 0;
  // The item of the latest preview; null until the first one, and kept after the window's work is
  // over.
  std::shared_ptr<player_state::ShopItemModel> shown;
};

// The defaults switch quests on with both counts at 0, a combination that does not bring the
// quests lesson even after nine catches and nine duels. Offer tests therefore run on the defaults
// without the other lesson getting in the way.
struct QuestsConfig {
  bool enabled = true;
  // A count of 0 or below closes that path instead of being reached at once. With 6 here and 0 for
  // duels, five catches and nine duels add nothing, while a sixth catch does.
  int32_t fishingCount = 0;
  int32_t duelsCount = 0;
};

// SetUp loads default tables but builds no scene. A test that needs other quest numbers calls
// LoadBalancing again before BuildScene, because the scene's container is bound to whatever
// `balancing` points to at that moment. `offers` and `quests` stay null until BuildScene has run.
class HubLessons : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    LoadBalancing({});
    // The same object goes into the fake shop and is compared with what the window shows, so
    // switching it off or clearing its popup mark in a test takes effect on the item the lesson
    // finds.
    offer->Id = kOfferId;
    offer->Category = player_state::ShopItemType::Offers;
    scene.shop->items.push_back(offer);
    scene.rules->tutorialOfferId = kOfferId;
    // The main screen's real button, its red-dot anchor covering it.
    questsButton = features::quest_events::BuildQuestEventsButtonLayout(toolkit->content.get());
    // Both rects get one size and place, so a tap aimed at Rect() also falls on the button's own
    // rect. A tap at x 1200 is 1000 away from it, far beyond its width of 160.
    for (const auto& rect : {questsButton->gameObject().GetComponent<platform::engine::RectTransform>(), questsButton->Rect()}) {
      rect->SetSizeDelta({160, 160});
      rect->SetPosition({200, 700, 0});
    }
    questsButton->gameObject().AddComponent<platform::ui::Image>();
  }

  // The shipped tutorial table with the offer lesson after two won duels
  // and the offer of id 17; the quests' numbers from `quests`.
  void LoadBalancing(const QuestsConfig& quests) {
    // The offer needs two won duels here: SetWon(1) leaves its lesson out and SetWon(2) brings it
    // in. The global row is written whole from `quests`, so each load replaces all three quest
    // values together.
    Load({{"TutorialFishingGSI", TutorialTexts()},
          {"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"DuelNumberOffersUnlock", {{"Value", 2}}},
                                                                  {"FirstOfferId", {{"Value", kOfferId}}}})},
          {"GlobalConfigGSI", Rows({{"1", {{"QuestsEnabled", quests.enabled},
                                           {"FishingCountsForQuestsTutorial", quests.fishingCount},
                                           {"DuelsCountForQuestsTutorial", quests.duelsCount}}}})}});
    // A fresh balancing container reads the global row of this store.
    container_.reset();
    // The sync signal comes after the old container is dropped and before the new provider is
    // taken. Objects that already hold the earlier `balancing` pointer do not follow this
    // replacement.
    appEvents_->OnStorageSynced.Trigger();
    balancing = Facade();
  }

  // Both lessons as the tutorial's installer binds them; the scene then
  // loads after the start-up data arrived.
  void BuildScene() {
    // Everything the two lessons depend on is bound inside this callback, before the scene is
    // announced; the strategies are then resolved from the container it returns.
    auto& container = scene.BuildGameScene([this](platform::di::DiContainer& c) {
      c.Bind<services::balancing::GameBalancingProvider>().FromInstance(balancing);
      c.Bind<player_state::IShopModel>().To<player_state::testing::FakeShopModel>().FromInstance(scene.shop);
      c.Bind<fishing::IBuyShopModule>().To<RecordingBuyShopModule>().FromInstance(buyer);
      offerWindow.Install(c, scene.inventory, localisation);
      // Two separate duel sources are bound: the offer test flips this flow's InDuel, while the
      // quests lesson is driven through the duel state model that SetDuelRunning changes. Setting
      // one does not set the other.
      c.Bind<ui::IDuelFlowManager>().FromInstance(duelFlow);
      c.Bind<player_state::DuelStateModel>().FromInstance(duel);
      // The provider the offer window already received under its concrete type is bound here again
      // under the interface, so both keys lead to one object.
      c.Bind<networking::ILocalisationDataProvider>().To<services::localisation::LocalisationDataProvider>().FromInstance(
          localisation);
      c.Bind<ui::ArrowsUiHighlightController>().FromInstance(toolkit->arrows);
      c.Bind<ui::TutorialNpcController>().FromInstance(toolkit->guide);
      c.Bind<ui::ShadowsUiHighlightController>().FromInstance(toolkit->shadow);
      c.Bind<ui::InputLockController>().FromInstance(toolkit->lock);
      c.Bind<ui::IQuestEventsButtonView>().FromInstance(questsButton);
      // One instance of each hub strategy per container.
      c.Bind<ReadyToFishingStateTutorialOffersStrategy>().AsSingle();
      c.Bind<ReadyToFishingStateTutorialQuestsStrategy>().AsSingle();
      Ext::BindRemoteOverridableActivationStrategy<TutorialOffersStatesActivationStrategy, TutorialOffersStatesConfigurator>(c);
      Ext::BindRemoteOverridableActivationStrategy<TutorialQuestsStatesActivationStrategy, TutorialQuestsStatesConfigurator>(c);
    });
    scene.appEvents->OnAdditionalDataGot.Trigger();
    scene.AnnounceSceneLoaded();
    offers = container.Resolve<TutorialOffersStatesActivationStrategy>();
    quests = container.Resolve<TutorialQuestsStatesActivationStrategy>();
    // One frame lets decisions that wait for the end of a frame settle before the test's own steps
    // begin.
    scene.engine.Step();
  }

  // Leaves the hub state and enters it again, since the offer opens on an entry and not while the
  // player merely stays there.
  void HubAgain() {
    scene.Advance(S::BaitThrowingMiniGame);
    scene.Advance(S::ReadyToFishing);
  }
  // The number is the new total, not an increment: SetWon(1) after SetWon(2) is a drop to one win.
  void SetPlayed(int32_t duels) { scene.RespondCounter(CounterItemType::Duel, duels); }
  void SetWon(int32_t duels) { scene.RespondCounter(CounterItemType::DuelWins, duels); }
  // IsInDuel follows the duel state at the next frame.
  void SetDuelRunning(bool running) {
    duel->CurrentDuelState.SetValue(running ? player_state::DuelStateEnum::Started : player_state::DuelStateEnum::Finished);
    scene.engine.Step();
  }
  // All four conditions must hold together. The hole count is compared with exactly one, so a hole
  // left over from elsewhere makes this false just as a missing one does.
  bool QuestsLessonShown() const {
    return toolkit->GuideShown() && toolkit->guide->_text->text() == "<TutorialQuests>" &&
           toolkit->ArrowAt(*questsButton->Rect()) && toolkit->lock->HoleCount() == 1;
  }
  // Checks each piece by itself. Negating QuestsLessonShown would not do, as that turns false when
  // a single piece is gone and would let a leftover arrow or lock pass.
  void ExpectQuestsLessonGone() const {
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_FALSE(toolkit->ArrowAt(*questsButton->Rect()));
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_EQ(toolkit->shadow->CutOutCount(), 0);
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  // The offer keeps its popup mark in the device's preferences.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  // Declared after `preferences`, so the in-memory store is already in place when the offer is
  // constructed.
  std::shared_ptr<player_state::OfferShopItemModel> offer = std::make_shared<player_state::OfferShopItemModel>();
  std::shared_ptr<RecordingBuyShopModule> buyer = std::make_shared<RecordingBuyShopModule>();
  SceneOfferWindow offerWindow;
  // A reference to the struct's own pointer, not a second owner.
  const std::shared_ptr<features::shop::OfferPackDetailsWindow>& window = offerWindow.window;
  std::shared_ptr<ui::testing::StillDuelFlowManager> duelFlow = std::make_shared<ui::testing::StillDuelFlowManager>();
  std::shared_ptr<features::quest_events::QuestEventsButtonView> questsButton;
  // Null before BuildScene; the selling test uses this to build the scene once for both of its
  // cases.
  std::shared_ptr<TutorialOffersStatesActivationStrategy> offers;
  std::shared_ptr<TutorialQuestsStatesActivationStrategy> quests;
};

// The steps share one scene and build on each other, so their order counts. One win gives false in
// the first step but true in the third, because reaching two in between has already unlocked the
// offer.
TEST_F(HubLessons, TheOfferLessonIsInForceFromItsWonDuelsWhileTheOfferIsAvailable) {
  BuildScene();
  struct Step {
    const char* name;
    int32_t won;
    bool enabled;
    bool added;
  };
  for (const auto& s : {Step{"one win short", 1, true, false}, Step{"at the count", 2, true, true},
                        Step{"a drop of the wins keeps it", 1, true, true}, Step{"the offer switched off", 3, false, false},
                        Step{"switched on again", 3, true, true}}) {
    SCOPED_TRACE(s.name);
    SetWon(s.won);
    offer->SetEnabled(s.enabled);
    // Asks for availability again after both inputs are set, so each expectation sees the wins and
    // the enabled flag of its own step.
    scene.Tutorial().UpdateOfferAvailability();
    EXPECT_EQ(offers->OverrideAdded().Value(), s.added);
  }
  // The hub state is not entered in this test: being in force does not open the window by itself.
  EXPECT_EQ(offerWindow.opened, 0);
}

// Follows one offer through three situations: added while already in the hub, passed over during a
// duel, then opened at the next free entry.
TEST_F(HubLessons, TheOfferOpensOnceAtTheFirstHubEntryOutsideTheDuelStates) {
  BuildScene();
  scene.Advance(S::ReadyToFishing);
  SetWon(2);
  // Added in the hub, it waits for the next entry.
  EXPECT_EQ(offerWindow.opened, 0);

  // An entry during a duel must not use up the offer. The window stays shut, and both the
  // availability and the override survive for a later entry.
  duelFlow->InDuel.SetValue(true);
  HubAgain();
  EXPECT_EQ(offerWindow.opened, 0);
  EXPECT_TRUE(scene.Tutorial().OfferAvailable.Value());
  EXPECT_TRUE(offers->OverrideAdded().Value());

  duelFlow->InDuel.SetValue(false);
  HubAgain();
  EXPECT_EQ(offerWindow.opened, 1);
  EXPECT_EQ(offerWindow.shown, offer);
  EXPECT_TRUE(window->gameObject().activeSelf());
  // Opening sets the popup mark, which takes the availability away and with it the override; these
  // three expectations cover that chain.
  EXPECT_TRUE(offer->PopupShown);
  EXPECT_FALSE(scene.Tutorial().OfferAvailable.Value());
  EXPECT_FALSE(offers->OverrideAdded().Value());

  // Neither another entry nor a third win followed by an entry brings the window back. The empty
  // purchase list shows that opening it buys nothing.
  HubAgain();
  SetWon(3);
  HubAgain();
  EXPECT_EQ(offerWindow.opened, 1);
  EXPECT_TRUE(buyer->bought.empty());
}

// Both cases run in one scene, so each has to restore what the previous one consumed: the popup
// mark, the purchase record and the wins.
TEST_F(HubLessons, TheWindowSellsTheTutorialOfferForOnePressOnly) {
  struct Case {
    const char* name;
    const char* failure;
  };
  for (const auto& c : {Case{"bought", nullptr}, Case{"refused", "Not enough gems"}}) {
    SCOPED_TRACE(c.name);
    buyer->bought.clear();
    buyer->failure = c.failure;
    offer->PopupShown = false;
    SetWon(2);
    // The first case sets its wins before the scene exists, and the second changes them in the
    // running scene.
    if (!offers) BuildScene();
    scene.Tutorial().UpdateOfferAvailability();
    HubAgain();
    ASSERT_EQ(offerWindow.shown, offer);

    // Another item shown in the same window later is the shop's to sell.
    auto other = std::make_shared<player_state::OfferShopItemModel>();
    // Id 18 against the tutorial's 17. The lesson listens to the window's buy button but has to
    // leave a press for any other item alone, so this press records no purchase.
    other->Id = kOfferId + 1;
    other->Category = player_state::ShopItemType::Offers;
    window->BuyButtonClicked(other);
    EXPECT_TRUE(buyer->bought.empty());

    // Two presses leave one attempt, also when that attempt fails: the refusal does not arm the
    // button for another try.
    window->BuyButtonClicked(offer);
    window->BuyButtonClicked(offer);
    EXPECT_EQ(buyer->bought, std::vector<int16_t>{kOfferId});
    // A refused purchase must end as one line in the error log carrying the exception's text,
    // without showing up among the unhandled errors.
    const auto errors = scene.engineLog->Texts(platform::engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Not enough gems"), c.failure ? 1 : 0);
    EXPECT_TRUE(scene.unhandled.empty());
    // Drops the wins so that the next case's SetWon(2) is a change again and not a repeated value.
    SetWon(0);
  }
}

// The offer disappears after its lesson was added, so the lookup at the hub entry finds no item.
// The lesson must still end there, or it would stay in force with nothing to show.
TEST_F(HubLessons, AnOfferMissingFromTheShopShowsNothingAndEndsTheLesson) {
  BuildScene();
  SetWon(2);
  ASSERT_TRUE(offers->OverrideAdded().Value());
  scene.shop->items.clear();
  HubAgain();
  EXPECT_EQ(offerWindow.opened, 0);
  EXPECT_FALSE(offers->OverrideAdded().Value());
  // Without an opened offer the lesson does not react to the buy button, even for the matching
  // item.
  window->BuyButtonClicked(offer);
  EXPECT_TRUE(buyer->bought.empty());
}

// Creates the strategy by hand for each row instead of building a scene, so each row starts with a
// new strategy over its own tables and counters.
TEST_F(HubLessons, TheQuestsLessonComesOnlyWithQuestsOnAndACountReached) {
  struct Case {
    const char* name;
    QuestsConfig config;
    int32_t catches;
    int32_t played;
    bool added;
  };
  for (const auto& c : {Case{"quests off", {false, 3, 3}, 9, 9, false},
                        Case{"both counts 0", {true, 0, 0}, 9, 9, false},
                        Case{"both counts negative", {true, -1, -2}, 9, 9, false},
                        Case{"catches reached", {true, 6, 0}, 6, 0, true},
                        Case{"one catch short", {true, 6, 0}, 5, 9, false},
                        Case{"third duel played", {true, 0, 3}, 0, 3, true},
                        Case{"two duels played", {true, 0, 3}, 9, 2, false}}) {
    SCOPED_TRACE(c.name);
    // Must come before the strategy is made, which receives the `balancing` pointer by this call's
    // result.
    LoadBalancing(c.config);
    scene.RespondCatches(c.catches);
    SetPlayed(c.played);
    auto companion = std::make_shared<ReadyToFishingStateTutorialQuestsStrategy>(
        Model(), localisation, toolkit->arrows, toolkit->guide, toolkit->shadow, toolkit->lock, questsButton);
    // The lambda holds its own reference to the companion, so configurators made later still find
    // it.
    auto factory = std::make_shared<MakingFactory<TutorialQuestsStatesConfigurator>>(
        [this, companion] { return std::make_shared<TutorialQuestsStatesConfigurator>(scene.machine, companion); });
    auto strategy = std::make_shared<TutorialQuestsStatesActivationStrategy>(scene.priorityManager, factory, Model(), duel,
                                                                             balancing);
    strategy->Init();
    // The override is checked after a full frame because the strategy need not have decided when
    // Init returns.
    scene.engine.Step();
    EXPECT_EQ(strategy->OverrideAdded().Value(), c.added);
    // The machine and the priority manager are shared by all rows. Removing the override,
    // disposing of the strategy and stepping once more clears this row's share before the next
    // begins.
    strategy->RemoveOverride();
    strategy->Dispose();
    scene.engine.Step();
  }
}

// Covers the lesson's whole life in the hub: the third duel adds it, a frame later it shows, a
// stray tap leaves it, and the button ends it for good.
TEST_F(HubLessons, AddedInTheHubTheQuestsLessonShowsAtOnceAndOnlyTheButtonEndsIt) {
  LoadBalancing({true, 0, 3});
  BuildScene();
  scene.Advance(S::ReadyToFishing);
  SetPlayed(3);
  // The arbiter decides at the end of the frame.
  EXPECT_FALSE(QuestsLessonShown());
  scene.engine.Step();
  EXPECT_TRUE(QuestsLessonShown());
  EXPECT_NE(toolkit->shadow->CutOutOf(*questsButton->Rect()), nullptr);
  EXPECT_TRUE(scene.Tutorial().QuestsTutorialShown.Value());

  // A tap beside the button changes nothing.
  TutorialToolkit::Tap({1200, 600});
  EXPECT_TRUE(QuestsLessonShown());
  EXPECT_TRUE(scene.network->calls.empty());

  // A press of the button itself, through the lock's hole.
  TutorialToolkit::Tap(*questsButton->Rect());
  ExpectQuestsLessonGone();
  EXPECT_TRUE(scene.Tutorial().QuestsTutorialCompleted().Value());
  EXPECT_FALSE(quests->OverrideAdded().Value());
  // The call list was empty before the press, so this one entry comes from the press. The later
  // tap and hub entry must not send it again.
  EXPECT_EQ(scene.network->calls, Strings{"QuestTutorialPassCompleted"});
  TutorialToolkit::Tap(*questsButton->Rect());
  HubAgain();
  scene.engine.Step();
  ExpectQuestsLessonGone();
  EXPECT_EQ(scene.network->calls.size(), 1u);
}

// A duel blocks the adding of the lesson but does not take away a lesson already added; the two
// halves of this test check one side each.
TEST_F(HubLessons, OnceAddedTheQuestsLessonAlsoShowsInsideLaterDuels) {
  LoadBalancing({true, 0, 3});
  BuildScene();
  SetDuelRunning(true);
  SetPlayed(3);
  scene.engine.Step();
  // A running duel keeps the lesson from being added.
  EXPECT_FALSE(quests->OverrideAdded().Value());
  // The count of three was reached during the duel. Its end alone is enough to add the lesson,
  // with no further counter response.
  SetDuelRunning(false);
  scene.engine.Step();
  ASSERT_TRUE(quests->OverrideAdded().Value());

  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(QuestsLessonShown());
  // Leaving the hub state clears the guide, arrow and lock while the override stays, which is why
  // the next entry shows them again even with a duel running.
  scene.Advance(S::BaitThrowingMiniGame);
  ExpectQuestsLessonGone();
  SetDuelRunning(true);
  EXPECT_TRUE(quests->OverrideAdded().Value());
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(QuestsLessonShown());
}

}  // namespace
}  // namespace game::tutorial::testing
