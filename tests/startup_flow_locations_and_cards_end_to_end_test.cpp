// The start-up against the local server with the real balancing and the
// real location load: start-up enters location 1 and switches areas behind
// the loading screen; the lure cards, rods and boosters follow the server.
#include <algorithm>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/cards_upgrade_system.h"
#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/cards/lure_card_sets.h"
#include "game/features/cards/lure_cards_system.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/inventory_trackers.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/startup/game_session.h"
#include "game/startup/loading_screen.h"
#include "game/startup/startup_flow_model.h"
#include "platform/assets/addressables.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace gs = game::startup;
namespace PS = game::player_state;

// The real location load: start-up enters location 1, and after the area
// selector's unlock and move the loading screen switches to location 2,
// releasing what location 1 alone used; a load that checks the level tells
// the server where the player goes.
TEST_F(StartupFlowEndToEnd, TheRealLocationLoadEntersLocationOneAndSwitchesAreasBehindTheLoadingScreen) {
  namespace ll = game::services::location_loading;
  using platform::engine::SceneManager;
  // The developer operations open area 2.
  api_.reset();
  // A data folder serves one server, so the set-up's server has to be gone before the developer
  // one starts.
  server_.reset();
  StartServer({"--developer"}, false);
  // This comes before Start because the first location loads during start-up and needs the
  // catalogue and the two scenes registered. The scene callbacks read project_ when a scene is
  // built, not when it is registered, so the order works.
  UseShippedLocations();
  Start(false, true, true);
  // Waits for the total progress, so the first location's load is over before the scene and the
  // atlases are looked at.
  PumpUntil([&] { return gs::IProgressStateExtension::Completed(*project_->data->TotalProgress()); });
  auto& c = project_->container;
  auto strategy = c.Resolve<ll::ILocationLoadingStrategy>();
  auto sprites = c.Resolve<game::services::dynamic_assets::AddressableSpriteFactory>();
  auto player = c.Resolve<PS::PlayerStateModel>();
  // An ASSERT, since the rest of the test is a move away from location 1 and means nothing from
  // anywhere else.
  ASSERT_EQ(player->CurrentLocation(), 1);
  EXPECT_TRUE(Called("Play offered"));
  EXPECT_TRUE(strategy->SceneLoaded());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "location_1");
  // These two handles are the baseline for the switch below: the lure atlas of location 1 must be
  // gone afterwards, while the category icons must still be held.
  EXPECT_TRUE(sprites->TryGetHandle("location_1LureTextures.spriteatlas"));
  EXPECT_TRUE(sprites->TryGetHandle("CategoryIcons.spriteatlas"));
  EXPECT_FALSE(project_->model->FailureLine()) << project_->model->FailureLine().value_or("") << "\n"
                                               << ::testing::PrintToString(Errors());

  auto locations = c.Resolve<net::LocationNetworkOperations>();
  // The player is moved first and the scene afterwards: these two calls change the player's
  // location, and LoadLevel below then brings the scene into line with it.
  Await(locations->ForceUnlockLocation(2));
  Await(locations->ChangeLocation(2));
  ASSERT_EQ(player->CurrentLocation(), 2);

  // Subscribed after the start-up's own load, so the count starts at 0 and each LoadLevel below
  // should add one.
  int scenesLoaded = 0;
  auto subscription = strategy->OnSceneLoaded().Add([&] { ++scenesLoaded; });
  auto loader = c.Resolve<ll::IScreenLocationLoaderStrategy>();
  bool completed = false;
  Strings shown;
  // With false the load skips the level check and so does not tell the server; ChangeLocation has
  // already done that. The last load of the test passes true.
  ASSERT_TRUE(loader->LoadLevel(2, [&] { completed = true; }, false));
  PumpUntil([&] {
    const std::string label = project_->view->ProgressLabel();
    // The step's name is the label's first line; with no line break, find gives npos and substr
    // keeps the whole label. A name equal to the last one recorded is dropped, so polls that see
    // A, A, B leave A, B.
    const std::string name = label.substr(0, label.find('\n'));
    if (project_->view->Visible() && (shown.empty() || shown.back() != name)) shown.push_back(name);
    return completed;
  });
  // The screen named the operation, then its running steps in their order.
  const Strings steps = {"Load Level", "Prepare to load location", "Location loading", "LoadingAudio", "UI Loading",
                         "Creating cards 1/2",       "Creating cards 2/2", "Finalisation"};
  // Each search starts where the last one matched, so shown must be a subsequence of steps. A step
  // too quick for the polling may be absent, but "UI Loading" followed by "Location loading" runs
  // to the end and fails.
  auto next = steps.begin();
  for (const auto& name : shown) {
    next = std::find(next, steps.end(), name);
    ASSERT_NE(next, steps.end()) << name << " in " << testing::PrintToString(shown);
  }
  // The loop above accepts gaps and even an empty list, so these two names are required
  // separately.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Location loading"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Finalisation"), shown.end());
  EXPECT_FALSE(project_->view->Visible());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "location_2");
  EXPECT_EQ(scenesLoaded, 1);
  // Location 1's lure cards went; the protected start-up atlas stayed.
  EXPECT_FALSE(sprites->TryGetHandle("location_1LureTextures.spriteatlas"));
  // The sprite factory no longer having a handle does not prove a release; a count of 0 shows that
  // no reference to the atlas is left in the asset system.
  EXPECT_EQ(platform::assets::Addressables::ReferenceCount("location_1LureTextures.spriteatlas"), 0);
  EXPECT_TRUE(sprites->TryGetHandle("location_2LureTextures.spriteatlas"));
  EXPECT_TRUE(sprites->TryGetHandle("CategoryIcons.spriteatlas"));

  // Asks for the received codes anew on each call, so the same lambda serves before and after the
  // load.
  const auto changes = [&] {
    const auto codes = Received();
    return std::count(codes.begin(), codes.end(), Code::LocationChange);
  };
  // Compared as a difference, so location changes sent earlier in the test do not count.
  const auto changesBefore = changes();
  // The flag is still true from the previous load; left so, the pump below would wait for the
  // location alone and not for the callback.
  completed = false;
  ASSERT_TRUE(loader->LoadLevel(1, [&] { completed = true; }, true));
  // The load does not wait for the reply; the test does, before it ends.
  PumpUntil([&] { return completed && player->CurrentLocation() == 1; });
  EXPECT_EQ(changes(), changesBefore + 1);
  EXPECT_EQ(scenesLoaded, 2);
  EXPECT_TRUE(unhandled_.empty());
}
// The lure cards over the shipped store and the started player's inventory:
// the starting lure is unlocked and equipped, its upgrade is paid in the
// server's delta, and a second one, short of cards, charges nothing.
TEST_F(StartupFlowEndToEnd, TheStartingLureUpgradesOnceAndTheSecondUpgradeIsRefusedUnpaid) {
  namespace fc = game::features::cards;
  namespace loc = game::services::localisation;
  using Item = ::Common::Base::Types::Enums::ItemType;
  // The lure data comes from the shipped catalogue and store, so the prices and amounts below are
  // tied to that content and change with it.
  UseShippedLocations();
  Start(false, true, true);
  PumpUntil([&] { return Called("OnGameEntered"); });
  auto& c = project_->container;
  const auto facade = project_->facade;
  const auto inventory = project_->inventory;
  const auto itemConsts = c.Resolve<PS::ItemConsts>();
  // The fixture's feature bindings put a recorder behind the cards interface, so the real cards
  // system is assembled here by hand. It shares the project's inventory and facade with the rest,
  // and one factory with the upgrade system, so both build their cards from the same state.
  const auto localisation = std::make_shared<loc::LocalisationDataProvider>(
      itemConsts, std::make_shared<loc::StorageLocalisationProvider>(), facade, std::make_shared<loc::MeasurementProvider>(), facade);
  const auto factory = std::make_shared<fc::LureCardDataFactory>(inventory, facade, localisation, itemConsts);
  const auto upgrades = std::make_shared<fc::CardsUpgradeSystem>(
      std::make_shared<PS::InventoryCurrencyTracker>(inventory),
      std::make_shared<net::LureMenuNetworkOperations>(c.Resolve<net::GameNetwork>()), factory);
  const auto lures = std::make_shared<fc::LureCardsData>();
  const auto system = std::make_shared<fc::LureCardsSystem>(lures, factory, std::make_shared<PS::InventoryCardsTracker>(inventory),
                                                            inventory, project_->appEvents, upgrades, facade, facade);
  // Awaited first, because the lookup by id below reads the cards this call loads.
  Await(system->FetchCards());
  const auto starting = system->GetLureCardById(1);
  EXPECT_EQ(starting->IntLevel, 1);
  EXPECT_TRUE(starting->Equipped);
  EXPECT_EQ(starting->Amount, 10);
  EXPECT_TRUE(upgrades->CanPurchaseUpgrade(*starting));

  // The shipped prices of lure 1's levels 2 and 3.
  const auto soft = [&] { return inventory->GetInventoryAmount(Item::Currency, 1); };
  // These lambdas read the inventory at the time of the call, so the same ones show the amounts
  // before and after an upgrade.
  const auto hard = [&] { return inventory->GetInventoryAmount(Item::Currency, 2); };
  const auto cards = [&] { return inventory->GetInventoryAmount(Item::Card, 1); };
  // Currencies are checked against what the player holds now, whereas cards are checked outright:
  // the level 2 upgrade uses the 10 seen above and leaves 0.
  const int32_t softBefore = soft(), hardBefore = hard();
  int failures = 0;
  int announced = 0;
  // Counts announcements apart from results, since a refused upgrade also returns a card and could
  // otherwise pass for a successful one.
  auto subscription = upgrades->OnCardLureUpgraded.Add([&](const PS::LureCardPtr&) { ++announced; });
  const auto upgraded = Await(upgrades->UpgradeLureCard(starting, [&] { ++failures; }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(upgraded->IntLevel, 2);
  EXPECT_EQ(inventory->GetLureLevel(1), 2);
  EXPECT_EQ(soft(), softBefore - 200);
  EXPECT_EQ(cards(), 0);
  EXPECT_EQ(hard(), hardBefore + 2);
  // The returned card already carries the next level's price, 300 soft currency and 15 cards. With
  // 0 cards left, the second attempt below must be refused.
  EXPECT_EQ(upgraded->UpgradeInfo.UpgradeSoftPrice, 300);
  EXPECT_EQ(upgraded->UpgradeInfo.NextLevelProgress, 15);
  // Both sides are dereferenced, so this compares the cards' contents and allows the system to
  // hold a different object from the returned one.
  EXPECT_EQ(*system->GetLureCardById(1), *upgraded);

  auto gameLog = std::make_shared<CapturingLogWriter>();
  // The logger is global, so the capturing one is in place just for the refused call and is taken
  // out before the results are checked.
  Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, gameLog));
  const auto refused = Await(upgrades->UpgradeLureCard(upgraded, [&] { ++failures; }));
  Orvendal::Logger::Log::SetLogger(nullptr);
  // A refusal is reported through the callback and the log, not by an exception: failures goes
  // from 0 to 1, announced stays at 1, and the card comes back unchanged.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(*refused, *upgraded);
  const auto errors = gameLog->Texts(CapturingLogWriter::Op::Error);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
    return line.starts_with("[LureMenu] UpgradeLure Fail. Code: CantSpendItem - ");
  })) << testing::PrintToString(errors);
  // The same figures as after the first upgrade, which shows that the refused one took and gave
  // nothing.
  EXPECT_EQ(soft(), softBefore - 200);
  EXPECT_EQ(hard(), hardBefore + 2);
  EXPECT_EQ(inventory->GetLureLevel(1), 2);
  // The handler writes to the local counter by reference, so it is detached before that counter
  // goes out of scope.
  subscription->Dispose();
  system->Dispose();
  EXPECT_TRUE(unhandled_.empty());
}
// Takes the rods from the project and the boosters from the container, then sends equip, activate
// and cancel calls to the server and checks the client's state after each reply. It needs no real
// location, so the shipped catalogue is not set up.
TEST_F(StartupFlowEndToEnd, TheStartingRodAndBoostersFollowTheServer) {
  namespace fc = game::features::cards;
  using Type = ::Common::Base::Types::Enums::BoosterTypeEnum;
  Start(false, true);
  PumpUntil([&] { return Called("OnGameEntered"); });
  auto& c = project_->container;

  // The start-up reply's rods reached the rods system.
  const auto rods = c.Resolve<fc::RodCardsSystem>();
  ASSERT_TRUE(rods->Initialised());
  // Find gives a pointer to the stored shared pointer, or null for an unknown id, hence the ASSERT
  // before the double dereference.
  const auto* found = project_->rods->Rods().Find(1);
  ASSERT_NE(found, nullptr);
  const PS::RodCardData& rod = **found;
  EXPECT_FALSE(rod.ItemLocked);
  EXPECT_EQ((std::vector<int32_t>{rod.PoleLevel, rod.ReelLevel, rod.HandleLevel, rod.LineLevel}),
            (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(rod.EquippedLocationsId, (PS::LocationIdSet{1, 2}));
  EXPECT_TRUE(rod.Equipped);
  // The rod is equipped already, so this covers a repeated equip: it must neither throw nor
  // unequip the rod. The next line looks the rod up again, so a replaced record would be seen too.
  EXPECT_NO_THROW(Await(rods->EquipRodAsync(1)));
  EXPECT_TRUE(project_->rods->Rods().Find(1)->get()->Equipped);

  // And the boosters: two of Weight, Chance and Speed, switched by the server.
  const auto boosters = c.Resolve<fc::BoostersService>();
  std::vector<int32_t> amounts;
  for (const auto& [type, record] : boosters->Boosters()) amounts.push_back(record->Amount());
  // The amounts are gathered in the collection's own order, so this fixes the order of the booster
  // types as well as their counts.
  EXPECT_EQ(amounts, (std::vector<int32_t>{2, 2, 2, 0, 0}));
  const auto weight = boosters->GetBoosterIdByType(Type::Weight);
  Await(boosters->ActivateBoosterAsync(weight));
  EXPECT_TRUE(boosters->CheckBoosterActivated(Type::Weight));
  Await(boosters->DeactivateBoosterAsync(weight));
  EXPECT_FALSE(boosters->CheckBoosterActivated(Type::Weight));
  // Refused without a sonar on, which counts as done.
  EXPECT_NO_THROW(Await(boosters->RadarCancelFishing()));
  EXPECT_NE(Session().State, gs::GameSessionState::Failed) << "nothing invalidated the session";
  EXPECT_TRUE(unhandled_.empty());
}

}  // namespace
}  // namespace EndToEnd
