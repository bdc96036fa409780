// The lures tab's model over a real inventory: which area and lure an
// opening shows, how the shown cards follow the card service, and what an
// equip sends and loads.
#include "game/features/cards_menu/models/lure_menu_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/hub/card_equipment_model.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using networking::testing::ScriptedNetwork;
using ps::ItemType;
using ps::PersonalItemType;

// The player state needs a source for the equipped rod. This one holds null, as no test here is
// about rods.
class NoRod final : public ps::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::RodCardPtr>& EquippedRod() const override { return rod; }
  platform::reactive::ReactiveProperty<ps::RodCardPtr> rod{nullptr};
};

// Every lure by id, across the areas. Tests that change a card through areaLures leave this
// dictionary as it was, so it keeps the cards first added.
class AllLures final : public ps::ILureCardsData {
 public:
  const ps::LureCardDictionary& Lures() const override { return lures; }
  platform::reactive::ReactiveDictionary<int16_t, ps::LureCardPtr> lures;
};

// Writes its selections into the scripted network's log.
class RecordingEquip final : public fishing::CardEquipmentNetworkHandler {
 public:
  explicit RecordingEquip(std::shared_ptr<networking::testing::EventLog> log)
      : CardEquipmentNetworkHandler(nullptr), _log(std::move(log)) {}
  platform::async::Task<> EquipLure(int16_t lureId) override {
    _log->push_back("LureSelect " + std::to_string(lureId));
    co_return;
  }

 private:
  std::shared_ptr<networking::testing::EventLog> _log;
};

// Upgrades to the card the test names, or refuses with the given card.
class ScriptedUpgrades final : public ps::testing::FakeCardsUpgradeSystem {
 public:
  platform::async::Task<ps::LureCardPtr> UpgradeLureCard(ps::LureCardPtr card, std::function<void()>) override {
    co_return upgraded ? upgraded : card;
  }
  ps::LureCardPtr upgraded;
};

// Books the level of each card it receives. A refused upgrade therefore shows up as the old level,
// not as a gap in the list.
class RecordingJournal final : public ps::IUpgradeCurrencyAccountingModel {
 public:
  void OnCardUpgradedInCardMenu(const ps::LureCardData& card) override { booked.push_back(card.IntLevel); }
  void OnLureUpgradedInFishing(const ps::LureCardData&) override {}
  std::vector<int32_t> booked;
};

// Both properties return the same object, so the two selected areas cannot differ. The value stays
// 1 unless a test sets it.
class FixedAreaSelector final : public ui::IAreaSelectorDataAccess {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedAreaId() const override { return area; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedLuresAndRodsAreaId() const override { return area; }
  platform::reactive::ReactiveProperty<int32_t> area{1};
};

// Keeps each load's completion for the test to run.
class HeldLoader final : public services::location_loading::IScreenLocationLoaderStrategy {
 public:
  // The completion is stored and not called, so the load counts as running until the test invokes
  // it. The progress returned is null.
  startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()> onComplete, bool checkLevel) override {
    loads.push_back(levelId);
    checked = checkLevel;
    completions.push_back(std::move(onComplete));
    return nullptr;
  }
  startup::ProgressStatePtr LoadLevelDependencies(int32_t, std::function<void()>) override { return nullptr; }
  std::vector<int32_t> loads;
  std::vector<std::function<void()>> completions;
  bool checked = false;
};

// Runs the model over a real inventory, player state and equipment model, with fakes for cards,
// upgrades, area selection and loading. Server changes arrive through Respond, and what the model
// sends is read back from the shared log.
class LureMenuModelTest : public ps::testing::PlayerStateTest {
 protected:
  // The storage sync is signalled before the player state is built over the inventory. The current
  // area and the cards come after the model exists but before any test opens it.
  LureMenuModelTest() {
    inventory = MakeInventory();
    appEvents->OnStorageSynced.Trigger();
    player = std::make_shared<ps::PlayerStateModel>(inventory, std::make_shared<NoRod>(), equipped);
    equipment = std::make_shared<fishing::CardEquipmentModel>(equipped, allLures, equipHandler);
    model = std::make_shared<LureMenuModel>(shared, data, upgrades, areaLures, equipped, player, inventory, itemConsts, journal,
                                            equipment, selector,
                                            std::make_shared<networking::LocationNetworkOperations>(network.Network()), loader);
    SetPersonal(PersonalItemType::CurrentLocation, 1);
    // Area 1 gets lures 11 and 13, area 2 gets 21 and 22, all at level 1. The tests rely on these
    // ids and on the first one of each area.
    for (const auto& [area, ids] : {std::pair<int, std::vector<int16_t>>{1, {11, 13}}, {2, {21, 22}}})
      for (const auto id : ids) AddCard(ps::testing::MakeLureCard(id, 1, {}, area));
  }
  // Lets go of the model first, while everything it was given still exists.
  ~LureMenuModelTest() override { model.reset(); }

  // Puts the same card object into its area's view and into the list of all lures, so both agree
  // at the start.
  void AddCard(const ps::LureCardPtr& card) {
    areaLures->Of(card->LocationId).Set(card->ItemId, card);
    allLures->lures.Set(card->ItemId, card);
  }
  // Wraps one item in a change record and passes it to Respond, so a test alters the inventory the
  // way a server answer does.
  void SetItem(ItemType type, int16_t id, int32_t value) {
    ps::ChangePropertiesDTO delta;
    delta.ResourcesItemsChanged = std::vector<ps::ResourcesItemDTO>{{type, id, value}};
    Respond(delta);
  }
  // Personal values are inventory items too, with the enum value as their id.
  void SetPersonal(PersonalItemType item, int32_t value) { SetItem(ItemType::Personal, static_cast<int16_t>(item), value); }
  void EquipInAnotherArea(int32_t lastEquippedInArea, const std::vector<std::string>& first,
                          const std::vector<std::string>& both);
  // Steps at most 20 frames, so a task that never ends fails the test and does not hang it.
  // Result() rethrows a task's failure. A failed assertion only leaves Run; the calling test goes
  // on.
  template <class T>
  void Run(const platform::async::Task<T>& task) {
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) engine.Step();
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
  }
  std::vector<int16_t> Shown() const {
    std::vector<int16_t> ids;
    for (const auto& [id, card] : data->LureCards().ToVector()) ids.push_back(id);
    return ids;
  }
  // The area changes and lure selections in the order they were sent.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    // Pairs the n-th send line with the n-th recorded request. With the log "send...", "LureSelect
    // 22" and one request for area 2, the result is "LocationChange 2", "LureSelect 22".
    size_t change = 0;
    for (const auto& line : *log) {
      if (line.rfind("LureSelect", 0) == 0) {
        sent.push_back(line);
      } else if (line.rfind("send", 0) == 0 && change < network.Requests().size()) {
        // Null for a request of another type; such a request keeps its raw log line, so an
        // unexpected send shows up in the comparison. Log lines that are neither a send nor a
        // selection are left out.
        const auto* request = network.Requests()[change++].TryGet<RAR::LocationChangeRequest>();
        sent.push_back(request ? "LocationChange " + std::to_string(request->LocationStorageId) : line);
      }
    }
    return sent;
  }

  std::shared_ptr<ui::CardMenuSharedData> shared = std::make_shared<ui::CardMenuSharedData>();
  std::shared_ptr<LureMenuData> data = std::make_shared<LureMenuData>();
  std::shared_ptr<ScriptedUpgrades> upgrades = std::make_shared<ScriptedUpgrades>();
  std::shared_ptr<ps::testing::FakeLocationLureCardsData> areaLures = std::make_shared<ps::testing::FakeLocationLureCardsData>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equipped = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<AllLures> allLures = std::make_shared<AllLures>();
  std::shared_ptr<RecordingJournal> journal = std::make_shared<RecordingJournal>();
  std::shared_ptr<FixedAreaSelector> selector = std::make_shared<FixedAreaSelector>();
  std::shared_ptr<HeldLoader> loader = std::make_shared<HeldLoader>();
  // Shared by the equip handler and the network, so selections and area changes land in one
  // sequence and their order can be compared. It must be declared before both, as their
  // initialisers use it.
  std::shared_ptr<networking::testing::EventLog> log = std::make_shared<networking::testing::EventLog>();
  std::shared_ptr<RecordingEquip> equipHandler = std::make_shared<RecordingEquip>(log);
  ScriptedNetwork network{log};
  std::shared_ptr<ps::PlayerStateModel> player;
  std::shared_ptr<fishing::CardEquipmentModel> equipment;
  std::shared_ptr<LureMenuModel> model;
};

TEST_F(LureMenuModelTest, AnOpeningShowsTheRequestedAreaAndSelectsTheRequestedOrEquippedLure) {
  struct Row {
    const char* what;
    std::optional<int16_t> requestedArea;
    std::optional<int16_t> requestedLure;
    int16_t equippedLure;
    int16_t area;
    int16_t selected;
  };
  // The second row shows a less obvious fallback: lure 22 is not in area 1, so the selection is
  // that area's first lure, 11, although the equipped lure 13 is there as well. In the first row,
  // with no area requested, the same lure 22 brings its own area with it.
  const Row rows[] = {
      {"a lure of another area opens its area on it", std::nullopt, 22, 13, 2, 22},
      {"a requested area beats the requested lure's area", 1, 22, 13, 1, 11},
      {"a requested area showing the lure selects it", 2, 22, 13, 2, 22},
      {"no request: the equipped lure", std::nullopt, std::nullopt, 13, 1, 13},
      {"another area without a lure: its first", 2, std::nullopt, 13, 2, 21},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one model and one shared data object, so a requested area left from the row
    // before would decide this one.
    shared->ResetRequestedLocation();
    if (row.requestedArea) shared->SetRequestedLocation(*row.requestedArea);
    equipped->Lure.SetValue(allLures->lures.At(row.equippedLure));
    // An empty value is passed on as well, so a row without a requested lure does not inherit the
    // last one.
    model->SetRequestedItemId(row.requestedLure);
    Run(model->InitialiseAsync(std::nullopt));
    EXPECT_EQ(data->Location(), row.area);
    EXPECT_EQ(data->SelectedLureId().Value(), row.selected);
    ASSERT_TRUE(data->SelectedLureCard().Value());
    EXPECT_EQ(data->SelectedLureCard().Value()->ItemId, row.selected);
    // An opening uses up the request; nothing is left of it for the next opening.
    EXPECT_FALSE(data->RequestedActiveLureId().has_value());
  }
}

TEST_F(LureMenuModelTest, ASecondOpeningForgetsTheRequestAndReadsTheUnlockAgain) {
  equipped->Lure.SetValue(allLures->lures.At(13));
  // Lure 21 pulls the first opening to area 2, although the equipped lure 13 belongs to area 1.
  model->SetRequestedItemId(21);
  Run(model->InitialiseAsync(std::nullopt));
  EXPECT_EQ(data->Location(), 2);
  EXPECT_FALSE(data->IsLocationUnlocked()) << "area 2 needs 10 stars";
  EXPECT_EQ(Shown(), (std::vector<int16_t>{21, 22}));

  SetPersonal(PersonalItemType::Stars, 10);
  // No request is made before this second opening, so it goes by the equipped lure 13 and shows
  // area 1.
  Run(model->InitialiseAsync(std::nullopt));
  EXPECT_EQ(data->Location(), 1);
  EXPECT_TRUE(data->IsLocationUnlocked());
  EXPECT_EQ(Shown(), (std::vector<int16_t>{11, 13}));
  EXPECT_EQ(data->SelectedLureId().Value(), 13);
}

TEST_F(LureMenuModelTest, TheShownCardsFollowTheCardServiceAndTheSelectionFollowsItsCard) {
  Run(model->InitialiseAsync(std::nullopt));
  // With 13 selected, the changes below cover both cases: a new card for the selected lure, and
  // one for its neighbour 11.
  model->SetSelectedLure(13);
  const auto upgraded = ps::testing::MakeLureCard(13, 2);
  areaLures->Of(1).Set(13, upgraded);
  EXPECT_EQ(data->SelectedLureCard().Value()->IntLevel, 2) << "a replaced selected card is the selection";
  areaLures->Of(1).Set(11, ps::testing::MakeLureCard(11, 3));
  EXPECT_EQ(data->SelectedLureCard().Value()->ItemId, 13) << "another card's change leaves the selection";
  EXPECT_EQ(data->LureCards().Find(11)->get()->IntLevel, 3);

  // A lure new to the area appears without the tab being opened again.
  areaLures->Of(1).Set(17, ps::testing::MakeLureCard(17));
  EXPECT_EQ(Shown(), (std::vector<int16_t>{11, 13, 17}));
  areaLures->Of(1).Remove(13);
  EXPECT_EQ(Shown(), (std::vector<int16_t>{11, 17}));
  EXPECT_EQ(data->SelectedLureId().Value(), 13) << "a removed selection stays";
  // This is the very object set above, so the selection keeps the last card it had and not a null
  // one.
  EXPECT_EQ(data->SelectedLureCard().Value(), upgraded);
  areaLures->Of(1).Set(13, ps::testing::MakeLureCard(13, 4));
  EXPECT_EQ(data->SelectedLureCard().Value()->IntLevel, 4) << "the selected lure added again is selected again";

  areaLures->Of(2).Set(23, ps::testing::MakeLureCard(23));
  EXPECT_FALSE(data->LureCards().ContainsKey(23)) << "another area's view is not followed";
  // Lure 11 is removed from the service after this, yet stays in the shown data because the model
  // no longer listens.
  model->Dispose();
  areaLures->Of(1).Remove(11);
  EXPECT_TRUE(data->LureCards().ContainsKey(11)) << "nothing is followed after disposal";
}

TEST_F(LureMenuModelTest, AnEquipInTheCurrentAreaSendsOnlyTheLureSelection) {
  equipped->Lure.SetValue(allLures->lures.At(11));
  Run(model->InitialiseAsync(std::nullopt));
  int closed = 0, exited = 0;
  // The returned handles are held in locals so that both subscriptions last until the end of the
  // test.
  const auto a = model->OnCloseMenu.Add([&] { ++closed; });
  const auto b = model->OnCloseMenuAndExit.Add([&] { ++exited; });
  // Lure 13 is in the player's current area, so there is no area change and no load. The menu
  // closes through OnCloseMenuAndExit; an equip in another area uses OnCloseMenu instead.
  Run(model->EquipLureAsync(allLures->lures.At(13)));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"LureSelect 13"}));
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(exited, 1);
  EXPECT_TRUE(loader->loads.empty());
}

// Lure 22 of area 2 equipped from area 1, area 2's last lure as given, then
// lure 21 while the load runs.
void LureMenuModelTest::EquipInAnotherArea(int32_t lastEquippedInArea, const std::vector<std::string>& first,
                                           const std::vector<std::string>& both) {
  // The item's id is the area and its value is that area's last lure, which decides whether a
  // selection has to be sent after the area change.
  SetItem(ItemType::LocationLure, 2, lastEquippedInArea);
  model->SetRequestedItemId(22);
  Run(model->InitialiseAsync(std::nullopt));
  int closed = 0, exited = 0;
  const auto a = model->OnCloseMenu.Add([&] { ++closed; });
  const auto b = model->OnCloseMenuAndExit.Add([&] { ++exited; });
  // Two answers, because each of the two equips below sends its own area change.
  network.Push({ScriptedNetwork::Ok(RAR::LocationChangeResponse{}), ScriptedNetwork::Ok(RAR::LocationChangeResponse{})});
  // The server's answer moves the player before the load reads the area.
  SetPersonal(PersonalItemType::CurrentLocation, 2);
  // Completes although the load is still open: HeldLoader has only stored the completion, so the
  // next equip happens in the middle of a switch.
  Run(model->EquipLureAsync(allLures->lures.At(22)));
  EXPECT_EQ(Sent(), first);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(exited, 0);
  EXPECT_EQ(loader->loads, (std::vector<int32_t>{2}));
  EXPECT_TRUE(loader->checked);

  Run(model->EquipLureAsync(allLures->lures.At(21)));
  // The second equip still sends what it needs; only the load is not repeated.
  EXPECT_EQ(Sent(), both);
  EXPECT_EQ(loader->loads.size(), 1u) << "a second equip during the load starts none";
  ASSERT_FALSE(loader->completions.empty());
  // Running the stored completion by hand ends the load, and with it the switch.
  loader->completions.front()();
  EXPECT_FALSE(model->SwitchingInProgress());
}

// Area 2's last lure is 21. Equipping 22 differs from it, so a selection follows the area change.
// Equipping 21 then matches, so only the area change is sent. The recorded value stays 21
// throughout, because the equip handler here just writes to the log.
TEST_F(LureMenuModelTest, AnEquipInAnotherAreaChangesTheAreaThenSelectsTheLureAndLoadsOnce) {
  EquipInAnotherArea(21, {"LocationChange 2", "LureSelect 22"}, {"LocationChange 2", "LureSelect 22", "LocationChange 2"});
}

// The mirror case with 22 as the last lure: the first equip matches and sends no selection, while
// the later equip of 21 differs and sends one.
TEST_F(LureMenuModelTest, AnEquipInAnotherAreaSkipsTheSelectionOfTheAreasLastLure) {
  EquipInAnotherArea(22, {"LocationChange 2"}, {"LocationChange 2", "LocationChange 2", "LureSelect 21"});
}

TEST_F(LureMenuModelTest, AnEquipOfALureTheTabDoesNotShowFailsAndSendsNothing) {
  Run(model->InitialiseAsync(std::nullopt));
  // The tab shows area 1, and lure 21 belongs to area 2. The card itself is valid, so the failure
  // comes from its absence among the shown lures.
  auto task = model->EquipLureAsync(allLures->lures.At(21));
  // Stepped by hand because Run would call Result() itself, and the exception would escape before
  // EXPECT_THROW could catch it.
  for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine.Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_THROW(task.Result(), platform::KeyNotFoundException);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LureMenuModelTest, EveryUpgradeIsBookedWithTheReturnedCard) {
  Run(model->InitialiseAsync(std::nullopt));
  // No upgraded card is set yet, so the fake returns lure 11 unchanged at level 1, and that level
  // is booked too.
  auto refused = model->UpgradeLureAsync(allLures->lures.At(11));
  Run(refused);
  EXPECT_EQ(refused.Result()->IntLevel, 1);
  // From here the fake answers with level 2, which makes the booked levels 1 and then 2.
  upgrades->upgraded = ps::testing::MakeLureCard(11, 2);
  auto accepted = model->UpgradeLureAsync(allLures->lures.At(11));
  Run(accepted);
  EXPECT_EQ(accepted.Result(), upgrades->upgraded);
  EXPECT_EQ(journal->booked, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(data->LureCards().Find(11)->get()->IntLevel, 1) << "the shown card follows the card service, not the upgrade's reply";
}

TEST_F(LureMenuModelTest, TheInfoButtonClearsTheVisitedFlagLocally) {
  // The flag is raised first, so the 0 read below is a change made by the button report and not a
  // starting value.
  SetPersonal(PersonalItemType::LureMenuVisited, 1);
  model->ReportInfoButtonPressed();
  EXPECT_EQ(inventory->GetInventoryAmount(ItemType::Personal, static_cast<int16_t>(PersonalItemType::LureMenuVisited)), 0);
  // The flag is cleared in the inventory without any request going out.
  EXPECT_TRUE(network.Requests().empty());
}

}  // namespace
}  // namespace game::features::cards_menu
