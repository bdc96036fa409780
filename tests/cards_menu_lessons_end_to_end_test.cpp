// The rods side's lessons against the local server: the rod-change lesson's
// pass, then the part-upgrade lesson played through its two steps (the rod
// selector's rods button, then the reel's upgrade button in the rods tab),
// whose pass the server records in the tutorial-flags item and sends back
// in its delta, so that the lesson never shows again.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/rods/rod_parameter_view.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/features/cards_menu/tutorial/upgrade_rod_part_tutorial_presenter.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/tutorial/testing/tutorial_toolkit.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/popup_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/coroutine_manager.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_file.h"
#include "tests/player_inventory.h"

namespace EndToEnd {
namespace {

namespace PS = game::player_state;
namespace FCM = game::features::cards_menu;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using OpCode = ::Common::Protocol::CustomOperationCode;
using RodParameterType = FCM::RodParameterType;

// These ids mean something only together with an ItemType: kSoft is the Currency item the upgrade
// is paid in, and kRare the ReelRodPart item it also uses up.
constexpr int16_t kSoft = 1;
constexpr int16_t kRare = 3;
// The count of this item is a bit mask, not a quantity: the test expects 2 after the rod-change
// lesson and 2 | 4, that is 6, once the part upgrade is passed too.
constexpr int16_t kFlags = static_cast<int16_t>(PS::PersonalItemType::TutorialProgress);

// Pins the player to location 1 with 0 as the previous one, so that LocationRodCardsData has a
// location to read without the real location state.
class AreaOne final : public PS::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

class RodsLessonsOverLoopback : public EndToEndTest {
 protected:
  // The player signed in and started up; the lessons' state over the
  // inventory the replies' deltas reach, its passes sent through the
  // request pipeline; the rod selector and the rods tab's popup on the
  // overlay toolkit's canvas.
  void Begin() {
    // The inventory applies the replies' deltas once the balance is synced.
    appEvents_->OnStorageSynced.Trigger();
    StartServer({"--seed", "7"});
    network_ = Network();
    ASSERT_TRUE(SignIn(*network_).Success());
    const auto startup = Startup(*network_, 3);
    ASSERT_TRUE(startup.Success());
    // The startup reply's items go in by hand, through the sync interface. The coins and reel
    // cards below are set afterwards, so they stand on top of whatever the startup brought.
    static_cast<game::networking::IUserInventorySync&>(*inventory_).UserResourcesItemsGot(&*startup.Response()->ResourcesItems);

    // One data object is shared by the view entry system and the error service, so both work on
    // the same bad-connection state.
    auto viewData = std::make_shared<game::networking::BadConnectionViewEntryData>();
    auto popups = std::make_shared<game::networking::NetworkingErrorHandlingService>(
        std::make_shared<game::networking::testing::FixedLocalisation>(),
        std::make_shared<game::networking::BadConnectionViewEntrySystem>(viewData), viewData);
    auto provider = std::make_shared<game::networking::CustomRequestResultHandlerProvider>(
        network_, popups, std::make_shared<game::networking::testing::LoggingGameSession>(events_));
    // The equipped rod's next reel step costs 250 coins and five rare reel
    // cards, which the player holds; the pole's is out of reach.
    equipped_->Rod.SetValue(PS::testing::MakePricedRodCard(1, {ItemType::Currency, kSoft, 250}, kRare, 5));
    // The counts equal the price exactly, 250 of 250 coins and 5 of 5 cards, so the lesson's
    // readiness is checked at the point where holding just meets the cost.
    inventory_->UpdateItemCount({ItemType::Currency, kSoft}, 250);
    inventory_->UpdateItemCount({ItemType::ReelRodPart, kRare}, 5);
    // The system gets the same inventory_ and data_ that the assertions read, so a pass that comes
    // back from the server can be seen in both.
    system_ = std::make_shared<FCM::CardsMenuTutorialSystem>(inventory_, equipped_, upgradeable_, data_, provider);

    toolkit_ = std::make_unique<game::tutorial::testing::TutorialToolkit>(host_, texts_);
    popupService_ = std::make_shared<game::ui::QbPopupService>(rig_.stack, rig_.manager, rig_.manager, rig_.manager, nullptr,
                                                               rig_.layers);
    selector_ = game::features::rod_selector::BuildRodSelectorLayout(toolkit_->content.get(), nlohmann::json());
    selector_->Show();
    // A position away from the origin, so that an arrow at this button is not mistaken for one
    // left at zero.
    selector_->RodsButton()->transform().SetPosition({1700, 300, 0});
    auto rodsObject = platform::engine::GameObject::Create("RodsMenu");
    rodsObject->AddComponent<platform::engine::RectTransform>();
    rodsPopup_ = rodsObject->AddComponent<game::ui::testing::TestView>();
    // The parameters hang under the popup's object. The presenter is not handed parameters_ below;
    // what it gets for the rods tab is the popup service and the tab's entry.
    auto parametersObject = platform::engine::GameObject::Create("Parameters", &rodsObject->transform());
    parametersObject->AddComponent<platform::engine::RectTransform>();
    parameters_ = FCM::BuildRodParametersView(*parametersObject);
    // Registers the test view as the RodsMenu popup, which is what OpenRodsTab later shows through
    // the same rig.
    rig_.Provide(game::ui::QuellbayPopups::RodsMenu, rodsPopup_);
    // Built last, because it takes the system, the selector, the popup service and the toolkit's
    // parts, all of which must exist by now.
    presenter_ = std::make_shared<FCM::UpgradeRodPartTutorialPresenter>(
        system_, data_, selectorEntry_, rodsEntry_, popupService_, selector_, toolkit_->guide, toolkit_->shadow,
        toolkit_->arrows, toolkit_->points, toolkit_->lock, texts_, std::make_shared<game::ui::testing::StillDuelFlowManager>(),
        std::make_shared<platform::async::CancellationTokenSource>());
  }
  // The presenter was given the system, so it is disposed and released first, and both are let go
  // before the base fixture tears down. The null check covers a Begin that stopped at a failed
  // assertion before the presenter was made.
  void TearDown() override {
    if (presenter_) presenter_->Dispose();
    presenter_.reset();
    system_.reset();
    EndToEndTest::TearDown();
  }

  // Writing the entry's state is what tells the presenter that the selector is open; the view
  // itself has been showing since Begin. The two short frames give the step time to appear.
  void OpenSelector() {
    selectorEntry_->WriteState().SetValue({true, false});
    engine_.Step(2, 0.01f);
  }
  // The tab's popup shows, then its entry is enabled, as the cards menu
  // page does.
  void OpenRodsTab() {
    rig_.Show(game::ui::QuellbayPopups::RodsMenu);
    rodsEntry_->WriteState().SetValue({true});
    engine_.Step(2, 0.01f);
  }
  // Turns both entries off whichever one was open, so it can follow either helper. The popup is
  // hidden only while active, since it need not be up when just the selector was opened.
  void CloseAll() {
    selectorEntry_->WriteState().SetValue({false, false});
    rodsEntry_->WriteState().SetValue({false});
    if (rodsPopup_->gameObject().activeSelf()) rodsPopup_->Hide(true);
    engine_.Step(1, 0.01f);
  }
  // Reads the mask from the server's own saved data, not from the client's inventory. If there is
  // no single player it records a failure and returns -1, which matches neither mask the test
  // expects.
  int32_t ServerFlags() const {
    const auto player = OnlyPlayer(ServerData());
    EXPECT_TRUE(player.has_value());
    return player ? HeldCount(*player, ItemType::Personal, kFlags) : -1;
  }
  // One part still showing is enough for true, so expecting false demands that the lock, the guide
  // and every arrow are gone.
  bool Overlay() const { return toolkit_->lock->IsActive() || toolkit_->GuideShown() || toolkit_->arrows->ArrowCount() > 0; }

  std::shared_ptr<game::networking::testing::EventLog> events_ = std::make_shared<game::networking::testing::EventLog>();
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing_ = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<game::startup::AppEventsData> appEvents_ = std::make_shared<game::startup::AppEventsData>();
  // Members are initialised in the order they are declared, so this must stay below balancing_ and
  // appEvents_. In the same way areaRods_ needs rodCards_, and upgradeable_ needs areaRods_ and
  // inventory_.
  std::shared_ptr<PS::UserInventory> inventory_ = MakeInventory(binding_, balancing_, appEvents_, engine_);
  std::shared_ptr<CustomNetwork> network_;
  std::shared_ptr<PS::SettableEquippedRodCardsData> equipped_ = std::make_shared<PS::SettableEquippedRodCardsData>();
  std::shared_ptr<game::features::cards::RodCardsData> rodCards_ = std::make_shared<game::features::cards::RodCardsData>();
  std::shared_ptr<game::features::cards::LocationRodCardsData> areaRods_ =
      std::make_shared<game::features::cards::LocationRodCardsData>(rodCards_, std::make_shared<AreaOne>());
  std::shared_ptr<game::features::cards::UpgradeableRodsData> upgradeable_ =
      std::make_shared<game::features::cards::UpgradeableRodsData>(areaRods_, inventory_);
  // Shared by the system, the presenter and the assertions; separate instances would leave the
  // presenter blind to a pass the system records.
  std::shared_ptr<FCM::CardsMenuTutorialData> data_ = std::make_shared<FCM::CardsMenuTutorialData>(std::make_shared<FCM::RodsMenuData>());
  std::shared_ptr<FCM::CardsMenuTutorialSystem> system_;

  std::shared_ptr<Quellbay::Utils::CoroutineManager> host_ = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<game::networking::testing::FixedLocalisation> texts_ = std::make_shared<game::networking::testing::FixedLocalisation>(
      std::map<std::string, std::string>{{FCM::UpgradeRodPartTutorialPresenter::GuideTextKey, "Upgrade a part of your rod!"}});
  std::unique_ptr<game::tutorial::testing::TutorialToolkit> toolkit_;
  game::ui::testing::Log uiLog_;
  // Takes uiLog_ in its initialiser, so the log has to stay declared above it.
  game::ui::testing::PopupRig rig_{uiLog_};
  std::shared_ptr<game::ui::QbPopupService> popupService_;
  // The fixture's helpers write these two entries and the presenter receives them, which is how
  // the test stands in for the pages opening and closing.
  std::shared_ptr<game::ui::RodSelectorViewEntryData> selectorEntry_ = std::make_shared<game::ui::RodSelectorViewEntryData>();
  std::shared_ptr<game::ui::RodsMenuViewEntryData> rodsEntry_ = std::make_shared<game::ui::RodsMenuViewEntryData>();
  std::shared_ptr<game::features::rod_selector::RodSelectorView> selector_;
  std::shared_ptr<game::ui::testing::TestView> rodsPopup_;
  std::shared_ptr<FCM::RodParametersView> parameters_;
  std::shared_ptr<FCM::UpgradeRodPartTutorialPresenter> presenter_;
};

TEST_F(RodsLessonsOverLoopback, TheUpgradeLessonsPassReachesTheFlagsItemBesideTheRodChangesAndComesBackInTheDelta) {
  Begin();
  // The rod-change lesson's pass: its flag at once, then the server's record.
  Await(system_->PassRodChangeTutorialAsync());
  EXPECT_TRUE(data_->ChangeRodTutorialCompleted().Value());
  EXPECT_EQ(ServerFlags(), 2);
  // The rest of the test plays this lesson, so it stops here if the lesson is not ready.
  ASSERT_TRUE(data_->UpgradeRodPartTutorialReady().Value());
  EXPECT_EQ(data_->UpgradeRodPartParameter().Value(), RodParameterType::Speed) << "the reel is affordable, the pole is not";

  OpenSelector();
  ASSERT_TRUE(toolkit_->ArrowAt(*selector_->RodsButton()->gameObject().GetComponent<platform::engine::RectTransform>()));
  // The press belongs to the first step only; the lesson goes on in the rods tab, where the second
  // step points at the reel's row.
  selector_->RodsButton()->Click();
  engine_.Step(1, 0.01f);
  EXPECT_FALSE(Overlay()) << "the press takes the first step down";
  CloseAll();

  OpenRodsTab();
  const auto row = parameters_->GetRodParameterView(RodParameterType::Speed);
  EXPECT_TRUE(toolkit_->lock->IsActive() && toolkit_->ArrowAt(*row->IconRectTransform())) << "the second step points at the reel";
  // The server records the pass while the pointer shows; its delta sets the
  // lesson passed.
  ASSERT_TRUE(PlayFrames([&] { return data_->UpgradeRodPartTutorialCompleted().Value(); }));
  // The count runs over the whole test: one pass for the rod change and one for the part upgrade.
  EXPECT_EQ(Api().ReceivedCount(OpCode::TutorialPass), 2);
  EXPECT_EQ(ServerFlags(), 2 | 4);
  // The fixture never writes this item on the client, so a 6 here has come from the server. A
  // reply that replaced the mask instead of adding to it would show 4.
  EXPECT_EQ(inventory_->GetInventoryAmount(ItemType::Personal, kFlags), 2 | 4);
  EXPECT_FALSE(data_->UpgradeRodPartTutorialReady().Value()) << "a passed lesson is ready no more";
  // The lesson is already recorded as passed at this point; the press is still needed to take the
  // pointer down.
  row->UpgradeButton()->Click();
  engine_.Step(1, 0.01f);
  EXPECT_FALSE(Overlay());
  CloseAll();

  // Passed: neither the rod selector nor the rods tab shows a step again.
  OpenSelector();
  EXPECT_FALSE(Overlay());
  CloseAll();
  OpenRodsTab();
  EXPECT_FALSE(Overlay());
  // Still two: opening both places again sent no third pass.
  EXPECT_EQ(Api().ReceivedCount(OpCode::TutorialPass), 2);
}

}  // namespace
}  // namespace EndToEnd
