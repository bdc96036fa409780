// The rods tab's model and view system over the real rod cards, rods system
// and boosters service: the opening's selection, the live array, the button
// flags, browsing, and what each rod action sends, logs and returns.
#include "game/features/cards_menu/models/rod_menu_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/tests/rods_tab_fixture.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using networking::testing::EventLog;
using networking::testing::ScriptedNetwork;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using Code = ::Common::Protocol::CustomErrorCode;
using ps::ItemType;
using ps::PersonalItemType;
using platform::engine::LogType;
using Type = ps::BoosterTypeEnum;
using rods_testing::Rod;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class RodMenuModelTest : public rods_testing::RodsTabTest {};

// The order is requested rod, equipped rod, first rod, and a candidate counts only if it is among
// the rods shown. With area 2, no request and rod 3 equipped, rod 3 is not in the list, so the
// first one, rod 1, is selected.
TEST_F(RodMenuModelTest, AnOpeningSelectsTheRequestedRodWhenShownElseTheEquippedElseTheFirst) {
  struct Row {
    const char* what;
    std::optional<int16_t> area;
    std::optional<int16_t> requested;
    int16_t equippedRod;
    int16_t selected;
  };
  const Row rows[] = {
      {"the requested rod shown", std::nullopt, 4, 3, 4},
      {"the requested rod of another area: the first", std::nullopt, 2, 3, 1},
      {"no request: the equipped rod", std::nullopt, std::nullopt, 3, 3},
      {"the equipped rod not shown: the first", 2, std::nullopt, 3, 1},
      {"a requested area's rod", 2, 2, 3, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one fixture, so the area set by an earlier row is cleared before this row
    // sets its own or none.
    shared->ResetRequestedLocation();
    if (row.area) shared->SetRequestedLocation(*row.area);
    equipped->rod.SetValue(*rods->Rods().Find(row.equippedRod));
    model->SetRequestedItemId(row.requested);
    Open();
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_EQ(vData->SelectedItemIndex().Value(), data->SelectedRodLocalId().Value());
    // The opening uses the request up, so a later opening does not select that rod again.
    EXPECT_FALSE(data->RequestedActiveRodId().has_value());
  }
}

// Position 0 is set while it is already 0. Subscribing delivers the current value once and the
// repeat delivers it again; a holder that dropped equal values would give a count of 1.
TEST_F(RodMenuModelTest, TheSamePositionIsAnnouncedAgain) {
  Open();
  int heard = 0;
  const auto subscription = data->SelectedRodLocalId().Subscribe([&](int32_t) { ++heard; });
  model->ResetSelectedRodId();
  EXPECT_EQ(heard, 2) << "the greeting, then the repeated position";
}

// In these two flags true means that the button can be used: an idle, unlocked rod gives true and
// a locked rod gives false. The favourite flag stays true for the equipped rod, while the equip
// flag does not.
TEST_F(RodMenuModelTest, ARebuiltRodReplacesItsEntryAndTheSelectionWithBothFlags) {
  Open();
  EXPECT_EQ(Shown(), (std::vector<int16_t>{1, 3, 4}));
  vSystem->SelectNext();
  ASSERT_EQ(Selected(), 3);
  EXPECT_TRUE(vData->EquipButtonLocked().Value());
  rods->AddOrUpdateRod(Rod(3, {1}, true));
  // The shown rods are 1, 3 and 4, so rod 3 sits at index 1.
  EXPECT_TRUE(data->Cards().Value()[1]->Equipped);
  EXPECT_TRUE(vData->SelectedItemData().Value()->Equipped);
  EXPECT_FALSE(vData->EquipButtonLocked().Value()) << "the equipped rod cannot be equipped";
  EXPECT_TRUE(vData->FavoriteButtonLocked().Value());
  rods->AddOrUpdateRod(Rod(3, {1}, false, true));
  EXPECT_FALSE(vData->EquipButtonLocked().Value());
  EXPECT_FALSE(vData->FavoriteButtonLocked().Value()) << "a locked rod";

  rods->AddOrUpdateRod(Rod(5, {1}));
  EXPECT_EQ(Shown(), (std::vector<int16_t>{1, 3, 4, 5}));
  rods->RemoveRod(1);
  EXPECT_EQ(Shown(), (std::vector<int16_t>{3, 4, 5}));
  // SelectNext had moved the selection on to rod 3, yet the model's own position still reads 0.
  // Browsing and live changes to the list do not write it.
  EXPECT_EQ(data->SelectedRodLocalId().Value(), 0) << "the live updates leave the model's position";
}

// The area's lock takes away the equip button alone; the star stays available because the rod
// itself is not locked.
TEST_F(RodMenuModelTest, ARodOfALockedAreaCannotBeEquipped) {
  shared->SetRequestedLocation(2);
  Open();
  EXPECT_FALSE(data->IsLocationUnlocked());
  EXPECT_FALSE(vData->EquipButtonLocked().Value());
  EXPECT_TRUE(vData->FavoriteButtonLocked().Value());
}

// Three rods give positions 0 to 2. Stepping before the first or past the last leaves the
// selection where it is, without wrapping around.
TEST_F(RodMenuModelTest, BrowsingStopsAtBothEnds) {
  Open();
  vSystem->SelectPrev();
  EXPECT_EQ(Selected(), 1);
  vSystem->SelectNext();
  vSystem->SelectNext();
  EXPECT_EQ(Selected(), 4);
  vSystem->SelectNext();
  EXPECT_EQ(Selected(), 4);
  EXPECT_EQ(vData->SelectedItemIndex().Value(), 2);
}

TEST_F(RodMenuModelTest, ARunningActionLocksBothButtonsUntilItEnds) {
  Open();
  vSystem->SelectNext();
  rodRequests->held.emplace();
  vSystem->FavoriteCurrentRod(true);
  EXPECT_FALSE(vData->EquipButtonLocked().Value());
  EXPECT_FALSE(vData->FavoriteButtonLocked().Value());
  rodRequests->held->SetResult();
  rodRequests->held.reset();
  // The flags come back after the result is set, so the actions that follow it get a few steps to
  // finish.
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_TRUE(vData->EquipButtonLocked().Value());
  EXPECT_TRUE(vData->FavoriteButtonLocked().Value());
  EXPECT_EQ(*log, (EventLog{"FavoriteRodDeclare 3 on"}));
}

// The booster has to be off before the rod is selected, so the log is compared in order. In the
// current area the equip raises the exit event alone and loads nothing.
TEST_F(RodMenuModelTest, EquippingARodSwitchesTheChanceBoosterOffFirstInEitherArea) {
  SetItem(ItemType::Boosters, 2, 1);
  boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{{2, 50}});
  Open();
  vSystem->SelectNext();
  int exited = 0, closed = 0;
  const auto a = model->OnCloseMenuAndExit.Add([&] { ++exited; });
  const auto b = model->OnCloseMenu.Add([&] { ++closed; });
  Complete(model->EquipRodAsync(3));
  EXPECT_EQ(*log, (EventLog{"BoosterDeactivate 2", "RodSelect 3"}));
  EXPECT_EQ(exited, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(loader->loads.empty());
}

TEST_F(RodMenuModelTest, EquippingARodOfAnotherAreaChangesTheAreaAndLoadsOnce) {
  SetItem(ItemType::Boosters, 2, 1);
  boosters->Setup(std::vector<::Common::Protocol::Data::BoosterDTO>{{2, 50}});
  // Stores rod 1 as the last rod of area 2. The second equip below depends on it.
  SetItem(ItemType::LocationRod, 2, 1);
  shared->SetRequestedLocation(2);
  Open();
  int closed = 0;
  const auto subscription = model->OnCloseMenu.Add([&] { ++closed; });
  // The replies are queued before the first equip, enough for both equips to send an area change.
  network.Push({ScriptedNetwork::Ok(RAR::LocationChangeResponse{}), ScriptedNetwork::Ok(RAR::LocationChangeResponse{})});
  SetPersonal(PersonalItemType::CurrentLocation, 2);
  Complete(model->EquipRodAsync(2));
  ASSERT_EQ(log->size(), 3u) << ::testing::PrintToString(*log);
  EXPECT_EQ((*log)[0], "BoosterDeactivate 2") << "the booster goes off before the area changes";
  // rfind with position 0 checks only how the line starts, so the rest of the sent line is not
  // pinned.
  EXPECT_EQ((*log)[1].rfind("send", 0), 0u);
  EXPECT_EQ((*log)[2], "RodSelect 2");
  // Rod 1 is already stored as area 2's rod, so no selection is sent for it, yet the menu still
  // closes a second time.
  Complete(model->EquipRodAsync(1));
  EXPECT_EQ(std::count(log->begin(), log->end(), "RodSelect 1"), 0) << "rod 1 is already area 2's last";
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(loader->loads, (std::vector<int32_t>{2})) << "one load while the first runs";
}

// The failure sits in the returned task: the call itself does not throw, Result() does. Nothing is
// logged as sent, so the check comes before any request.
TEST_F(RodMenuModelTest, ARodThePlayerDoesNotOwnIsNotAvailable) {
  Open();
  auto task = model->EquipRodAsync(9);
  ASSERT_TRUE(task.IsCompleted());
  try {
    task.Result();
    ADD_FAILURE() << "the equip fails";
  } catch (const platform::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "Rod #9 is not available");
  }
  EXPECT_TRUE(log->empty());
}

// Four outcomes are kept apart: success gives true and raises the event, a lack of currency gives
// a quiet false, a cancellation gives false with an error line, and any other code is thrown to
// the caller.
TEST_F(RodMenuModelTest, APartUpgradeReportsItsOutcome) {
  std::vector<RodParameterType> upgraded;
  const auto subscription = model->RodParameterUpgraded.Add([&](RodParameterType type) { upgraded.push_back(type); });
  EXPECT_TRUE(Complete(model->UpgradeRodPartAsync(3, RodParameterType::Speed)));
  EXPECT_EQ(upgraded, (std::vector<RodParameterType>{RodParameterType::Speed}));

  rodRequests->failure = std::make_exception_ptr(OperationException("CantSpendItem", static_cast<int16_t>(Code::CantSpendItem)));
  EXPECT_FALSE(Complete(model->UpgradeRodPartAsync(3, RodParameterType::Power)));
  EXPECT_TRUE(ErrorLines().empty()) << "a refusal for lack of currency is no error: " << ::testing::PrintToString(ErrorLines());

  rodRequests->failure = std::make_exception_ptr(platform::OperationCanceledException());
  EXPECT_FALSE(Complete(model->UpgradeRodPartAsync(3, RodParameterType::Power)));
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_EQ(ErrorLines()[0].rfind("[RodsMenuModel] UpgradeRodPartAsync Fail! error: ", 0), 0u) << ErrorLines()[0];

  rodRequests->failure = std::make_exception_ptr(OperationException("refused", static_cast<int16_t>(Code::ThrowNotFound)));
  auto other = model->UpgradeRodPartAsync(3, RodParameterType::Power);
  // Stepped by hand for at most five steps, because the task ends in an exception that the next
  // line wants to see from Result().
  for (int i = 0; i < 5 && !other.IsCompleted(); ++i) engine.Step();
  EXPECT_THROW(other.Result(), OperationException) << "another code passes on";
  EXPECT_EQ(upgraded.size(), 1u);
}

// The code that an upgrade passes on to its caller is caught here: the favourite declaration
// answers false and writes one line.
TEST_F(RodMenuModelTest, AFailedFavouriteDeclarationReturnsFalseWithItsLine) {
  EXPECT_TRUE(Complete(model->SetRodFavoriteStatusAsync(4, true)));
  rodRequests->failure = std::make_exception_ptr(OperationException("refused", static_cast<int16_t>(Code::ThrowNotFound)));
  EXPECT_FALSE(Complete(model->SetRodFavoriteStatusAsync(4, false)));
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_EQ(ErrorLines()[0].rfind("[RodsMenuModel] SetRodFavoriteStatusAsync Fail! error: ", 0), 0u) << ErrorLines()[0];
}

TEST_F(RodMenuModelTest, TheArrowsStepThroughTheRodsAndShowOnlyInHiddenMode) {
  auto object = platform::engine::GameObject::Create("Arrows");
  // The object is inactive while its buttons are assigned, so the view goes live with both of them
  // in place.
  object->SetActive(false);
  auto arrows = object->AddComponent<ArrowsNavigationView>();
  arrows->_buttonLeft = platform::engine::GameObject::Create("Left")->AddComponent<platform::ui::Button>();
  arrows->_buttonRight = platform::engine::GameObject::Create("Right")->AddComponent<platform::ui::Button>();
  object->SetActive(true);
  ArrowNavigationPresenter presenter(vSystem, vData);
  Open();
  // The arrows are a part of the rods tab's root view.
  auto root = platform::engine::GameObject::Create("RodsRoot")->AddComponent<ArrowsNavigationView>();
  static_cast<ui::IRootViewTracker&>(presenter).Track(root);
  static_cast<ui::IPresenter&>(presenter).SetView(arrows);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_FALSE(object->activeSelf()) << "hidden mode is off at an opening";
  vSystem->ToggleHiddenMode(true);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_TRUE(object->activeSelf());

  // The clicks take effect at once, without an engine step: two of them lead from rod 1 over rod 3
  // to rod 4.
  arrows->_buttonRight->Click();
  arrows->_buttonRight->Click();
  EXPECT_EQ(Selected(), 4);
  arrows->_buttonRight->Click();
  EXPECT_EQ(Selected(), 4) << "the right arrow on the last rod does nothing";
  arrows->_buttonLeft->Click();
  EXPECT_EQ(Selected(), 3);
  vSystem->ToggleHiddenMode(false);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game::features::cards_menu
