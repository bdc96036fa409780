// The rods side's lesson state over a real inventory and the request
// pipeline on the loopback network: which part the lesson points at, how
// readiness follows coins and part cards, and the two passes as the server
// sees and answers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/game_network.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/error_sink.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using PassingType = ::Common::Base::Types::Enums::TutorialPassingType;
using Code = ::Common::Protocol::CustomOperationCode;
using ErrorCode = ::Common::Protocol::CustomErrorCode;
using PassRequest = ::Common::Protocol::RequestAndResponse::TutorialPassRequest;
using ps::ItemValue;
using ps::ResourcesItemDTO;

// Checks the lesson state from both ends. Item amounts enter the inventory, the upgradeable-rods
// data compares them with the equipped rod's prices, and the tutorial system publishes readiness
// and the part to point at in the tutorial data. A pass goes the other way: through the request
// provider to a loopback server, whose delta comes back into the inventory. Build creates the
// system and must run before a test uses it. Respond feeds a delta straight to the inventory,
// while AnswerPass queues one for the server to send.
constexpr int16_t kSoft = 1;
// Part cards are counted by part type and rarity, and this is the rarity the prices ask for. Cards
// of the same part under another id are a separate amount and do not help.
constexpr int16_t kRare = 3;
// Passed lessons are bits in the amount of this one personal item. An amount of 3 holds the
// first-reward bit 1 and the rod-change bit 2; 6 holds bit 2 and the part-upgrade bit 4.
constexpr int16_t kFlags = static_cast<int16_t>(ps::PersonalItemType::TutorialProgress);

// The next step of each part costs 250 coins and five rare cards of that
// part.
ps::RodCardPtr PricedRod() { return ps::testing::MakePricedRodCard(2, {ItemType::Currency, kSoft, 250}, kRare, 5); }

// Starts with a null rod, which is the state of having nothing equipped; tests set the property to
// equip one.
class SettableEquippedRod final : public ps::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::RodCardPtr>& EquippedRod() const override { return rod; }
  platform::reactive::ReactiveProperty<ps::RodCardPtr> rod{nullptr};
};

class FixedLocations final : public ps::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

class CardsMenuTutorial : public ::testing::Test {
 protected:
  CardsMenuTutorial() {
    // Collects exceptions that no awaiting code picked up, so a test can require that there were
    // none.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
    // Fired in the constructor body, when the members that took appEvents in their constructors
    // already exist and can hear it.
    appEvents->OnStorageSynced.Trigger();
  }
  ~CardsMenuTutorial() override {
    // The system goes before the inventory it uses. The sink is removed last because its lambda
    // holds this, and until then errors raised during teardown still land in a living vector.
    system.reset();
    inventory.reset();
    platform::async::SetErrorSink({});
  }

  void Build(std::vector<ResourcesItemDTO> items) {
    // The items are in place before the system exists, so it has to work out its first state from
    // a filled inventory and not from a change.
    inventory->UserResourcesItemsGot(std::optional<std::vector<ResourcesItemDTO>>(std::move(items)));
    system = std::make_shared<CardsMenuTutorialSystem>(inventory, equipped, upgradeable, data, provider);
  }
  // One reply's delta, as the pipeline hands it over.
  void Respond(std::vector<ResourcesItemDTO> items) {
    ps::ChangePropertiesDTO delta;
    delta.ResourcesItemsChanged = std::move(items);
    // The handlers need some operation to go with the delta, and the tutorial pass serves for all
    // of them. No request is sent; the pre and post steps run in the order a reply would use.
    const auto& action = *net.operations->TutorialPassOp;
    net.binding->PreProcessHandler()(action, delta);
    net.binding->PostProcessHandler()(action, delta);
  }
  void AnswerPass(int32_t flags) {
    ps::ChangePropertiesDTO delta;
    // The delta carries the whole new amount, not a difference, so callers pass all bits that
    // should be set afterwards.
    delta.ResourcesItemsChanged = std::vector<ResourcesItemDTO>{{ItemType::Personal, kFlags, flags}};
    net.AnswerWithDelta(Code::TutorialPass, networking::testing::Blank<::Common::Protocol::RequestAndResponse::TutorialPassResponse>(),
                        delta);
  }
  // Frames without time until `done`, pressing the pipeline's popups as a
  // player would; the loopback server answers in wall time.
  bool PumpUntil(const std::function<bool()>& done) {
    // A limit in real time, so a reply that never comes ends as a failed assertion and not as a
    // hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      net.engine.Step(1, 0.0f);
      std::this_thread::yield();
      // Checked again after the step, so that no popup is pressed once the awaited state is
      // reached.
      if (!done()) popupView.Press();
    }
    return done();
  }
  // Picks the tutorial passes out of everything the server received, in order of arrival. A retry
  // shows up as a repeated value.
  std::vector<int> SentPasses() const {
    std::vector<int> sent;
    for (size_t i = 0; i < net.server.Requests().size(); ++i)
      if (net.SentCode(i) == static_cast<int>(Code::TutorialPass))
        sent.push_back(static_cast<int>(net.Sent<PassRequest>(i).TutorialPassingType));
    return sent;
  }
  bool Ready() const { return data->UpgradeRodPartTutorialReady().Value(); }
  RodParameterType Parameter() const { return data->UpgradeRodPartParameter().Value(); }

  networking::testing::LoopbackGameNetwork net;
  platform::engine::ScopedLogCapture engineLog;
  std::vector<std::exception_ptr> unhandled;
  std::shared_ptr<networking::testing::EventLog> log = std::make_shared<networking::testing::EventLog>();
  std::shared_ptr<networking::BadConnectionViewEntryData> viewData = std::make_shared<networking::BadConnectionViewEntryData>();
  networking::testing::PopupView popupView{viewData, log};
  std::shared_ptr<networking::NetworkingErrorHandlingService> popups = std::make_shared<networking::NetworkingErrorHandlingService>(
      std::make_shared<networking::testing::FixedLocalisation>(), std::make_shared<networking::BadConnectionViewEntrySystem>(viewData),
      viewData);
  std::shared_ptr<networking::CustomRequestResultHandlerProvider> provider = std::make_shared<networking::CustomRequestResultHandlerProvider>(
      net.network, popups, std::make_shared<networking::testing::LoggingGameSession>(log));

  std::shared_ptr<ps::testing::FakeGameBalancingProvider> balancing = std::make_shared<ps::testing::FakeGameBalancingProvider>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  // The last argument is a shared pointer with no owner, so it points at the engine's runner
  // without ever deleting it. The engine lives in net, which is declared first and so is destroyed
  // after the inventory.
  std::shared_ptr<ps::UserInventory> inventory = std::make_shared<ps::UserInventory>(
      net.binding, balancing, std::make_shared<ps::CustomFishValidator>(std::make_shared<ps::ItemConsts>(appEvents, balancing)), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &net.engine.MainThread()));
  std::shared_ptr<SettableEquippedRod> equipped = std::make_shared<SettableEquippedRod>();
  std::shared_ptr<cards::RodCardsData> rods = std::make_shared<cards::RodCardsData>();
  std::shared_ptr<cards::LocationRodCardsData> areaRods =
      std::make_shared<cards::LocationRodCardsData>(rods, std::make_shared<FixedLocations>());
  // Takes the same inventory that the tests feed, so a new coin or card amount reaches the system
  // through here.
  std::shared_ptr<cards::UpgradeableRodsData> upgradeable = std::make_shared<cards::UpgradeableRodsData>(areaRods, inventory);
  std::shared_ptr<RodsMenuData> menuRods = std::make_shared<RodsMenuData>();
  std::shared_ptr<CardsMenuTutorialData> data = std::make_shared<CardsMenuTutorialData>(menuRods);
  std::shared_ptr<CardsMenuTutorialSystem> system;
};

// The parts map to parameters in this order: pole to Power, reel to Speed, line to Combo, handle
// to BoosterBonus. The second case lists the handle before the line and still expects Combo, so
// the fixed order decides and not the order in which cards arrive.
TEST_F(CardsMenuTutorial, TheLessonPointsAtTheFirstAffordablePartInPoleReelLineHandleOrder) {
  struct Case {
    const char* name;
    std::vector<ItemType> parts;
    bool ready;
    RodParameterType parameter;
  };
  const Case cases[] = {
      {"reel, no pole", {ItemType::ReelRodPart}, true, RodParameterType::Speed},
      {"line and handle", {ItemType::HandleRodPart, ItemType::LineRodPart}, true, RodParameterType::Combo},
      {"handle only", {ItemType::HandleRodPart}, true, RodParameterType::BoosterBonus},
      {"all four", {ItemType::LineRodPart, ItemType::ReelRodPart, ItemType::PoleRodPart}, true, RodParameterType::Power},
      {"cards of another rarity", {}, false, RodParameterType::Power},
  };
  // The coins match the price of 250 exactly, so equality must be enough. The nine pole cards have
  // another rarity; in the last case they are the only ones left and must not make the lesson
  // ready.
  Build({{ItemType::Currency, kSoft, 250}, {ItemType::PoleRodPart, 1, 9}});
  equipped->rod.SetValue(PricedRod());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ResourcesItemDTO> items;
    // All four parts are written for each case, with 5 or 0 cards, so nothing carries over from
    // the case before.
    for (const auto part : {ItemType::PoleRodPart, ItemType::ReelRodPart, ItemType::HandleRodPart, ItemType::LineRodPart})
      items.push_back({part, kRare, std::find(c.parts.begin(), c.parts.end(), part) != c.parts.end() ? 5 : 0});
    Respond(items);
    EXPECT_EQ(Ready(), c.ready);
    // The parameter has a meaning only while the lesson is ready, so it is not compared otherwise.
    if (c.ready) {
      EXPECT_EQ(Parameter(), c.parameter);
    }
  }
}

TEST_F(CardsMenuTutorial, ReadinessFollowsCoinsPartCardsTheEquippedRodAndThePass) {
  // The five reel cards are enough from the start, which leaves the missing rod and then the 150
  // missing coins as the only obstacles.
  Build({{ItemType::Currency, kSoft, 100}, {ItemType::ReelRodPart, kRare, 5}});
  EXPECT_FALSE(Ready()) << "no rod equipped";
  equipped->rod.SetValue(PricedRod());
  EXPECT_FALSE(Ready()) << "coins short";
  // Amounts in a delta replace the old ones: the player now has 300 coins, not 400.
  Respond({{ItemType::Currency, kSoft, 300}});
  EXPECT_TRUE(Ready());
  EXPECT_EQ(Parameter(), RodParameterType::Speed);
  // Four is the new total, one short of the five needed. Were it added to the old five, the lesson
  // would stay ready.
  Respond({{ItemType::ReelRodPart, kRare, 4}});
  EXPECT_FALSE(Ready()) << "a card spent";
  // The reel is still one card short, so readiness now rests on the pole alone and the parameter
  // moves with it.
  Respond({{ItemType::PoleRodPart, kRare, 5}});
  EXPECT_TRUE(Ready());
  EXPECT_EQ(Parameter(), RodParameterType::Power) << "a bought card readies another part";
  // Coins and pole cards still suffice here, so only the completed flag can turn readiness off.
  Respond({{ItemType::Personal, kFlags, static_cast<int32_t>(PassingType::UpgradeRodParts)}});
  EXPECT_TRUE(data->UpgradeRodPartTutorialCompleted().Value());
  EXPECT_FALSE(Ready()) << "a passed lesson is never ready";
}

TEST_F(CardsMenuTutorial, TheRodChangePassSetsTheFlagAtOnceAndSendsTheRodSelectorBit) {
  Build({{ItemType::Personal, kFlags, static_cast<int32_t>(PassingType::FirstRewardClaim)}});
  EXPECT_FALSE(data->ChangeRodTutorialCompleted().Value());
  // Queued before the call, so the answer is waiting when the request arrives.
  AnswerPass(3);
  auto pass = system->PassRodChangeTutorialAsync();
  // Nothing has been pumped yet, so no reply can have been applied: the flag comes from a local
  // write.
  EXPECT_TRUE(data->ChangeRodTutorialCompleted().Value()) << "before the reply";
  int32_t flags = 0;
  ASSERT_TRUE(inventory->TryGetItemAmount(ItemType::Personal, kFlags, flags));
  // The local write adds bit 2 to the existing 1 and does not replace it.
  EXPECT_EQ(flags, 3) << "the earlier bit kept";
  ASSERT_TRUE(net.Pump(pass));
  EXPECT_TRUE(pass.IsCompletedSuccessfully());
  // The request names only the lesson passed, 2, and not the combined flags, 3.
  EXPECT_EQ(SentPasses(), std::vector<int>{2});
}

TEST_F(CardsMenuTutorial, ThePartUpgradePassCountsOnlyOnceTheServersDeltaSetsItsBit) {
  Build({{ItemType::Personal, kFlags, 2}});
  AnswerPass(6);
  system->PassRodPartUpgradeTutorialAsync();
  // Unlike the rod-change pass, this one leaves the local flags at 2 until the reply brings 6.
  EXPECT_FALSE(data->UpgradeRodPartTutorialCompleted().Value()) << "nothing written locally";
  ASSERT_TRUE(PumpUntil([&] { return data->UpgradeRodPartTutorialCompleted().Value(); }));
  EXPECT_EQ(SentPasses(), std::vector<int>{4});
  EXPECT_TRUE(data->ChangeRodTutorialCompleted().Value());
}

TEST_F(CardsMenuTutorial, ARefusedPartUpgradePassIsRetriedAndAnEndlessRefusalIsOnlyLogged) {
  Build({});
  // Answers are used in the order they are queued: the first request is refused and its retry gets
  // the delta, hence two passes of 4.
  net.AnswerCode(Code::TutorialPass, static_cast<int16_t>(ErrorCode::TutorialPassFailed));
  AnswerPass(4);
  system->PassRodPartUpgradeTutorialAsync();
  ASSERT_TRUE(PumpUntil([&] { return data->UpgradeRodPartTutorialCompleted().Value(); })) << ::testing::PrintToString(*log);
  EXPECT_EQ(SentPasses(), (std::vector<int>{4, 4}));

  // Clears the bits so that the lesson is open again for the second half of the test.
  Respond({{ItemType::Personal, kFlags, 0}});
  // Enough refusals for the retries to run out; the loop below ends when the failure line is
  // logged.
  for (int i = 0; i < 8; ++i) net.AnswerCode(Code::TutorialPass, static_cast<int16_t>(ErrorCode::TutorialPassFailed));
  system->PassRodPartUpgradeTutorialAsync();
  const auto logged = [&] {
    const auto lines = engineLog->Texts(platform::engine::LogType::Error);
    return std::find(lines.begin(), lines.end(), CardsMenuTutorialSystem::PassFailedLine) != lines.end();
  };
  ASSERT_TRUE(PumpUntil(logged));
  EXPECT_FALSE(data->UpgradeRodPartTutorialCompleted().Value()) << "the lesson shows again";
  // The failed pass must end in the log line alone, with no exception reaching the error sink.
  EXPECT_TRUE(unhandled.empty());
}

// Needs no Build, since the count is derived from the menu's rod list and not by the system. Two
// of the three cards are unlocked, and replacing the list with an empty one brings the count to 0.
TEST_F(CardsMenuTutorial, OpenRodsCountCountsTheTabsUnlockedRods) {
  const auto locked = ps::testing::MakeRodCard(3)->With([](ps::RodCardData& rod) { rod.ItemLocked = true; });
  menuRods->MutableCards().SetValue({ps::testing::MakeRodCard(1), locked, ps::testing::MakeRodCard(4)});
  EXPECT_EQ(data->OpenRodsCount().Value(), 2);
  menuRods->MutableCards().SetValue({});
  EXPECT_EQ(data->OpenRodsCount().Value(), 0);
}

}  // namespace
}  // namespace game::features::cards_menu
