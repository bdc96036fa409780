/*
 * Checks the boosters service against scripted server answers: how marks and amounts decide
 * whether a booster is active, which server codes are swallowed or thrown, and when the session is
 * invalidated. Further tests cover the effect of boosters on a round, the conversions between ids,
 * types and flags, and the real network handler over a fake network. The service tests call Make
 * first, then script the handler's outcomes, run a switch and read the records. Tests that need a
 * second service run TearDown and SetUp by hand before calling Make again.
 */
#include "game/features/cards/boosters/boosters_service.h"

#include <gtest/gtest.h>

#include "game/features/cards/tests/boosters_fixture.h"
#include "game/features/cards/tests/cards_network.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/testing/rod_cards.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"

namespace game::features::cards::testing {
namespace {

using Code = ::Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using Type = BoosterTypeEnum;
using BoosterDTO = ::Common::Protocol::Data::BoosterDTO;

class BoostersServiceTest : public CardsTest {
 protected:
  // The row list is copied into the service's callback, so it stays valid after Make returns. The
  // settings, handler and session are fixture members that outlive one service; what they recorded
  // carries over to the next Make unless a test clears it.
  void Make(const std::vector<ResourcesItemDTO>& items = {}, std::vector<BoosterRow> rows = FiveRows()) {
    Build(items);
    service = std::make_shared<BoostersService>(settings, inventory, handler, appEvents_, session,
                                                [rows] { return rows; });
    // Subscribed before the first Setup, so an update raised by it would land in updated. The
    // first test relies on there being none.
    updates = service->OnBoosterUpdated.Add([this](const BoosterData& data) { updated.push_back(data.ToString()); });
    // The amounts held, as start-up hands them over.
    service->Setup(std::vector<BoosterDTO>{});
  }
  // The subscription writes to this fixture and belongs to the service, so it is disposed of
  // before the service is released.
  void TearDown() override {
    if (updates) updates->Dispose();
    service.reset();
    CardsTest::TearDown();
  }
  void SetAmount(int16_t id, int32_t amount) { Respond(Changed({{ItemType::Boosters, id, amount}})); }
  // Needs Make to have run, and a row for the type. The reference points into the service's
  // record, so it must not be kept past TearDown.
  const BoosterData& Of(Type type) const { return *service->Boosters().at(type); }
  // The task's failure, or an empty text for a normal completion.
  std::string Outcome(const platform::async::Task<>& task) {
    // The task must have finished before Result is read; a task that never ends is reported here.
    EXPECT_TRUE(net.Pump(task));
    try {
      task.Result();
      return "";
    } catch (const OperationException& e) {
      // A failure without a code reads "failed 0", one with code 32526 reads "failed 32526".
      return "failed " + std::to_string(e.ErrorCode().value_or(0));
    }
  }

  // The list order is the sort order that CountsAndOrder expects, and it differs from the id
  // order: Speed comes before Chance here.
  std::shared_ptr<BoostersSettings> settings =
      std::make_shared<BoostersSettings>(std::vector<Type>{Type::Weight, Type::Speed, Type::Chance, Type::Luck, Type::Sonar});
  std::shared_ptr<ScriptedBoostersHandler> handler = std::make_shared<ScriptedBoostersHandler>();
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<BoostersService> service;
  platform::DisposablePtr updates;
  std::vector<std::string> updated;
};

TEST_F(BoostersServiceTest, SetupAppliesTheKnownMarksAndReadsTheAmountsSilently) {
  Make({{ItemType::Boosters, 1, 2}, {ItemType::Boosters, 3, 5}});
  ASSERT_EQ(service->Boosters().size(), 5u);
  EXPECT_EQ(service->BoostersById().at(4)->BoosterType(), Type::Sonar);
  // Id 9 has no row. Id 3 gets a mark and has five owned, so it becomes active; id 1 has two owned
  // but no mark, so it stays inactive. Amount and mark are both needed.
  service->Setup(std::vector<BoosterDTO>{{9, 100}, {3, 100}, {1, std::nullopt}});
  EXPECT_EQ(updated, (Strings{"Speed amount:5 available:100 active:True", "Weight amount:2 available: active:False"}))
      << "the unknown id skipped, the others applied in order";
  EXPECT_TRUE(Of(Type::Speed).Activated());
  EXPECT_FALSE(Of(Type::Weight).Activated());
  const auto errors = engineLog_->Texts(platform::engine::LogType::Error);
  // Searched for and not compared as a whole list, so other error lines do not fail the test.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "[BoostersService] Unknown booster id: 9"), errors.end());
  const auto lines = engineLog_->Texts(platform::engine::LogType::Log);
  ASSERT_FALSE(lines.empty());
  // The summary follows the ids 1 to 5, not the order 9, 3, 1 in which the marks were given.
  EXPECT_EQ(lines.back(),
            "[BoostersService]Weight amount:2 available: active:False; \nChance amount:0 available: active:False; \n"
            "Speed amount:5 available:100 active:True; \nSonar amount:0 available: active:False; \n"
            "Luck amount:0 available: active:False; \n");
}

TEST_F(BoostersServiceTest, AnExhaustedBoosterIsSwitchedOffAndAPendingOneWaitsForAnAmount) {
  Make({{ItemType::Boosters, 1, 1}});
  service->Setup(std::vector<BoosterDTO>{{1, 50}});
  EXPECT_TRUE(Of(Type::Weight).Activated());
  SetAmount(1, 0);
  // Running out clears the mark from 50 to 0, which is why the amount of 3 below finds nothing to
  // switch on.
  EXPECT_EQ(Of(Type::Weight).AvailableAt(), 0);
  SetAmount(1, 3);
  EXPECT_FALSE(Of(Type::Weight).Activated()) << "a new amount alone does not switch it on again";

  // Switched on while none is owned: nothing is sent, and it becomes active
  // by itself once an amount arrives.
  Wait(service->ActivateBoosterAsync(2));
  EXPECT_TRUE(handler->sent.empty());
  // The pending state is a special mark kept in AvailableAt. Activated() stays false while the
  // amount is 0 and turns true with the first one owned, still without a request.
  EXPECT_EQ(Of(Type::Chance).AvailableAt(), BoosterData::ActivatedByClient);
  EXPECT_FALSE(Of(Type::Chance).Activated());
  SetAmount(2, 1);
  EXPECT_TRUE(Of(Type::Chance).Activated());
  EXPECT_TRUE(handler->sent.empty());
}

// CantSpendItem counts as success when switching on: the call completes and the booster is active.
// Another coded failure is thrown and invalidates the session once, while a failure without a code
// is thrown and leaves the session alone.
TEST_F(BoostersServiceTest, ActivationOutcomes) {
  struct Case {
    std::optional<int16_t> answer;
    std::string outcome;
    bool active;
    int invalidated;
  };
  const std::vector<Case> cases{{0, "", true, 0},
                                {static_cast<int16_t>(Code::CantSpendItem), "", true, 0},
                                {static_cast<int16_t>(Code::UserBoosterActivateFailed), "failed 32332", false, 1},
                                {std::nullopt, "failed 0", false, 0}};
  for (const auto& c : cases) {
    // Names the failing case by its code, with -1 for the one that has none.
    SCOPED_TRACE(c.answer.value_or(-1));
    Make({{ItemType::Boosters, 3, 2}});
    handler->outcomes = {c.answer};
    EXPECT_EQ(Outcome(service->ActivateBoosterAsync(3)), c.outcome);
    EXPECT_EQ(Of(Type::Speed).Activated(), c.active);
    EXPECT_EQ(session->invalidated, c.invalidated);
    // The session and the handler survive the rebuild below, so their records are cleared by hand
    // or the next case would count them again.
    session->invalidated = 0;
    handler->sent.clear();
    // Each case gets a new service and base state. The last SetUp is matched by the TearDown the
    // test framework runs at the end.
    TearDown();
    SetUp();
  }
}

// Two codes are swallowed and passed to the callback, and the booster still ends up off.
// CantSpendItem, accepted when switching on, is a real failure here and invalidates the session.
TEST_F(BoostersServiceTest, DeactivationOutcomes) {
  struct Case {
    std::optional<int16_t> answer;
    std::string outcome;
    std::vector<int> callbacks;
    int invalidated;
  };
  const std::vector<Case> cases{{0, "", {}, 0},
                                {static_cast<int16_t>(Code::UserBoosterIsAlreadyDeactivated), "", {32262}, 0},
                                {static_cast<int16_t>(Code::UserBoosterDeactivateFailed), "", {32314}, 0},
                                {static_cast<int16_t>(Code::CantSpendItem), "failed 32526", {}, 1},
                                {std::nullopt, "failed 0", {}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.value_or(-1));
    Make({{ItemType::Boosters, 1, 2}});
    // Two are owned and the mark is 50, so the booster is active before the switch; without this
    // the check of Activated() below would prove nothing.
    service->Setup(std::vector<BoosterDTO>{{1, 50}});
    handler->outcomes = {c.answer};
    std::vector<int> callbacks;
    EXPECT_EQ(Outcome(service->DeactivateBoosterAsync(1, [&](Code code) { callbacks.push_back(static_cast<int>(code)); })),
              c.outcome);
    EXPECT_EQ(callbacks, c.callbacks);
    // An empty outcome means the call completed, so the booster must be off; "failed 32526" and
    // "failed 0" must leave it on.
    EXPECT_EQ(Of(Type::Weight).Activated(), !c.outcome.empty()) << "a failure leaves the record as it was";
    EXPECT_EQ(session->invalidated, c.invalidated);
    session->invalidated = 0;
    TearDown();
    SetUp();
  }
}

TEST_F(BoostersServiceTest, DeactivationWithoutAmountSendsNothingAndTheCancelAcceptsAnInactiveSonar) {
  Make();
  service->Setup(std::vector<BoosterDTO>{{4, 50}});
  Wait(service->DeactivateBoosterAsync(4));
  EXPECT_TRUE(handler->sent.empty());
  // With an amount of 0 the call completes without a request and keeps the mark at 50. Setup also
  // leaves a mark on a booster with none owned, unlike an amount that drops to 0.
  EXPECT_EQ(Of(Type::Sonar).AvailableAt(), 50);

  // Taken in order, one per cancel. The first code is swallowed, the second is thrown as 32303,
  // and the single invalidation below comes from the second.
  handler->outcomes = {static_cast<int16_t>(Code::SonarIsNotActivated), static_cast<int16_t>(Code::FishingCancelFailed)};
  EXPECT_EQ(Outcome(service->RadarCancelFishing()), "");
  EXPECT_EQ(Outcome(service->RadarCancelFishing()), "failed 32303");
  EXPECT_EQ(session->invalidated, 1);
  EXPECT_THROW(service->CheckBoosterActivated(99), platform::KeyNotFoundException);
}

TEST_F(BoostersServiceTest, CountsAndOrder) {
  Make({{ItemType::Boosters, 3, 5}, {ItemType::Boosters, 5, 2}});
  service->Setup(std::vector<BoosterDTO>{{3, 10}});
  // Keyed by storage id, with the amount as value. Id 5 has two owned but no mark, so it is left
  // out here and appears in the full count below.
  EXPECT_EQ(service->GetActivatedBoostersCount(), (std::map<int32_t, int32_t>{{3, 5}}));
  EXPECT_EQ(service->GetBoostersCount(), (std::map<int32_t, int32_t>{{1, 0}, {2, 0}, {3, 5}, {4, 0}, {5, 2}}));
  // The settings place Weight at 0, Chance at 2 and Luck at 3, which gives this order whatever the
  // order of the input.
  EXPECT_EQ(service->SortBoosters({Type::Luck, Type::Weight, Type::Chance}),
            (std::vector<Type>{Type::Weight, Type::Chance, Type::Luck}));
  // Replaced before Make, since the service receives its settings when it is constructed.
  settings = std::make_shared<BoostersSettings>(std::vector<Type>{Type::Weight, Type::Luck});
  TearDown();
  SetUp();
  Make();
  EXPECT_EQ(service->SortBoosters({Type::Luck, Type::Weight}), (std::vector<Type>{Type::Weight, Type::Luck}));
  // A type that the settings do not list makes the sort throw; it is not moved to the end.
  EXPECT_THROW(service->SortBoosters({Type::Speed, Type::Weight}), platform::KeyNotFoundException);
}

TEST_F(BoostersServiceTest, ATypeWithoutARowHasNoRecord) {
  auto rows = FiveRows();
  // Index 4 is Luck, the fifth row.
  rows.erase(rows.begin() + 4);
  Make({}, rows);
  EXPECT_EQ(service->Boosters().size(), 4u);
  EXPECT_THROW(service->GetBoosterIdByType(Type::Luck), platform::KeyNotFoundException);
}

TEST_F(BoostersServiceTest, TheRoundsEffectIsTheBoostersValueTimesTheHandlesFactor) {
  Make({{ItemType::Boosters, 3, 1}});
  service->Setup(std::vector<BoosterDTO>{{3, 10}});
  auto equipped = std::make_shared<player_state::SettableEquippedRodCardsData>();
  // The value callback answers 1.2 for id 3 and 9.0 otherwise, so a lookup with the wrong id would
  // give 13.5 and not the expected 1.8.
  RodsBoostersService rods(service, equipped, nullptr, [](int32_t id) { return id == 3 ? 1.2f : 9.0f; });
  float total = -1;
  // Speed is active at this point, so the missing rod alone makes the call return false.
  EXPECT_FALSE(rods.TryGetTotalBoosterEffect(Type::Speed, total)) << "no rod equipped";
  player_state::RodHandleUpgrade handle;
  handle.BoosterEffects.try_emplace(Type::Speed, 1.5f);
  equipped->Rod.SetValue(player_state::testing::MakeRodCard(1, {.Handle = {handle}}));
  EXPECT_TRUE(rods.TryGetTotalBoosterEffect(Type::Speed, total));
  // The booster's value 1.2 times the handle's factor 1.5 gives 1.8.
  EXPECT_FLOAT_EQ(total, 1.8f);
  float value = -1;
  EXPECT_FALSE(rods.TryGetBoosterValue(Type::Weight, value)) << "not active";
  // Starting from -1 shows that the call writes its output even when it returns false: the caller
  // gets 0, not its old value.
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(rods.TryGetTotalBoosterEffect(Type::Chance, total)) << "not active, no factor";
}

// The service knows Weight alone. For Speed the round's queries answer false, where the service's
// own check throws, so a round can ask about a type that has no row.
TEST_F(BoostersServiceTest, ABoosterWithoutARecordHasNoEffectOnTheRound) {
  Make({}, {{1, Type::Weight, "Weight"}});
  RodsBoostersService rods(service, std::make_shared<player_state::SettableEquippedRodCardsData>(), nullptr,
                           [](int32_t) { return 1.5f; });
  float total = 0;
  EXPECT_FALSE(rods.IsBoosterActive(Type::Speed));
  EXPECT_FALSE(rods.TryGetTotalBoosterEffect(Type::Speed, total));
  EXPECT_THROW(service->CheckBoosterActivated(Type::Speed), platform::KeyNotFoundException) << "the service's own lookup fails";
}

// Ids and flags are different numbers for the same types: id n matches the flag with bit n - 1
// set. As flags, 6 is 2 + 4, Chance and Speed, and Chance with Luck is 2 + 16 = 18.
TEST(BoostersExtensionsTest, Conversions) {
  using player_state::BoostersExtensions;
  EXPECT_EQ(BoostersExtensions::ParseAsBoosters(6), (std::vector<Type>{Type::Chance, Type::Speed}));
  EXPECT_EQ(BoostersExtensions::ParseAsFlags({Type::Chance, Type::Luck}), static_cast<Type>(18));
  EXPECT_EQ(BoostersExtensions::ParseAsInt(std::vector<Type>{}), 0);
  // The argument is an id, not a flag: 4 gives Sonar although Speed's flag is 4, and 16, Luck's
  // flag, gives None. Ids outside 1 to 5 give None and do not throw.
  for (const auto& [id, type] : std::vector<std::pair<int, Type>>{
           {1, Type::Weight}, {4, Type::Sonar}, {5, Type::Luck}, {0, Type::None}, {16, Type::None}, {-3, Type::None}})
    EXPECT_EQ(BoostersExtensions::ParseAsBooster(id), type) << id;
  // Going from id to type and back must return the same id for the five boosters.
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(BoostersExtensions::ParseAsId(BoostersExtensions::ParseAsBooster(id)), id);
}

// Uses the plain base fixture, because the real handler is under test here in place of the
// scripted one.
class BoosterCallsTest : public CardsTest {};

TEST_F(BoosterCallsTest, TheRequestCarriesTheStorageIdAndAFailedReplyIsThrownWithItsCode) {
  NetworkingBoostersHandler handler(net.network);
  ::Common::Protocol::RequestAndResponse::UserBoosterActivateResponse reply;
  reply.Booster = std::make_shared<BoosterDTO>(BoosterDTO{4, 77});
  // The answer is queued before the call, so it is ready when the request goes out.
  net.Answer(::Common::Protocol::CustomOperationCode::UserBoosterActivate, 0, std::optional(reply));
  const auto booster = Wait(handler.BoosterActivate(4));
  EXPECT_EQ(net.Sent<::Common::Protocol::RequestAndResponse::UserBoosterActivateRequest>(0).BoosterStorageId, 4);
  ASSERT_TRUE(booster);
  EXPECT_EQ(booster->ActivatedAt, 77);

  net.AnswerCode(::Common::Protocol::CustomOperationCode::UserBoosterActivate, static_cast<int16_t>(Code::CantSpendItem));
  // The task is kept and pumped to its end, so that Result throws inside the try block below and
  // the code can be compared.
  const auto failed = handler.BoosterActivate(4);
  ASSERT_TRUE(net.Pump(failed));
  try {
    failed.Result();
    // Reached when Result returns normally, which would mean that the server's code was lost.
    FAIL() << "no failure";
  } catch (const OperationException& e) {
    EXPECT_EQ(e.ErrorCode(), static_cast<int16_t>(Code::CantSpendItem));
  }
  net.Answer(::Common::Protocol::CustomOperationCode::FishingCancel, 0,
             std::optional(::Common::Protocol::RequestAndResponse::FishingCancelResponse{}));
  const auto cancel = handler.RunRadarCancelFishing();
  ASSERT_TRUE(net.Pump(cancel));
  EXPECT_NO_THROW(cancel.Result());
}

}  // namespace
}  // namespace game::features::cards::testing
