// The shop gateway and the features' thin handlers against a loopback
// server: what each sends, and how a failed reply reaches the caller.
#include <gtest/gtest.h>

#include <functional>

#include "game/networking/feature_network_handlers.h"
#include "game/networking/shop_networking.h"
#include "game/networking/testing/game_network.h"
#include "libs/foundation/capturing_log_writer.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::networking {
namespace {

using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::CustomOperationCode;
using Orvendal::Logger::CapturingLogWriter;
using CodedException = Orvendal::Protocol::CustomOperations::OperationException<>;

// A success with the operation's reply at its defaults.
template <class TResponse>
void Ok(testing::LoopbackGameNetwork& net, CustomOperationCode code) {
  // Since the signature does not depend on TResponse, &Ok<T> fits the plain function pointer in
  // the case table for any reply type.
  net.Answer(code, 0, std::optional(testing::WithRequired(TResponse{})));
}

// The handlers are all built on the same net.network, so their requests land in one numbered
// sequence that the tests read back by index. Members are initialised in declaration order: net
// has to stand above the handlers that use it, and is destroyed after them. GoogleTest makes a new
// fixture per test, so indexes, counts and log start afresh.
class HandlersTest : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed, so the global logger is detached while log and
  // net still exist.
  ~HandlersTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // The error a completed task failed with, rethrown for EXPECT_THROW.
  template <class T>
  void Rethrow(const platform::async::Task<T>& task) {
    // A failed ASSERT leaves only this helper, which then returns without throwing; a surrounding
    // EXPECT_THROW reports that as a second failure. ASSERT macros also require the void return
    // type.
    ASSERT_TRUE(net.Pump(task));
    ASSERT_TRUE(task.IsFaulted());
    std::rethrow_exception(task.Exception());
  }
  template <class T>
  std::optional<int16_t> FailureCode(const platform::async::Task<T>& task) {
    // Gives the code only for a CodedException. Another exception type, or a task that did not
    // fail, ends in nullopt, which equals no expected number, so the caller's EXPECT_EQ fails.
    try {
      Rethrow(task);
    } catch (const CodedException& e) {
      return e.ErrorCode();
    } catch (...) {
    }
    return std::nullopt;
  }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal();
  testing::LoopbackGameNetwork net;
  ShopNetworking shop{net.network};
  DuelControlNetworkHandler duels{net.network};
  MatchmakingNetworkHandler matchmaking{net.network};
  DuelLureNetworkHandler lures{net.network};
  LocationNetworkOperations locations{net.network};
  LureMenuNetworkOperations lureMenu{net.network};
  TutorialNetworkHandler tutorial{net.network};
  UserInteractionNetworkOperations feedback{net.network};
};

TEST_F(HandlersTest, EachMethodSendsItsOwnOperationAndASuccessCompletesIt) {
  const struct {
    CustomOperationCode code;
    void (*answer)(testing::LoopbackGameNetwork&, CustomOperationCode);
    // A common Task<void> lets calls with different result types share one table. Lambdas around a
    // typed reply are coroutines that await it and drop the value; they reach their captures
    // through the closure object, so the table must outlive the tasks, as it does in the loop
    // below.
    std::function<platform::async::Task<void>()> call;
  } cases[] = {
      {CustomOperationCode::DuelStart, &Ok<RAR::DuelStartResponse>, [&]() -> platform::async::Task<void> { co_await duels.DuelStartAsync(5); }},
      {CustomOperationCode::DuelFinish, &Ok<RAR::DuelFinishResponse>, [&]() -> platform::async::Task<void> { co_await duels.DuelFinishAsync(5); }},
      {CustomOperationCode::DuelCancel, &Ok<RAR::DuelCancelResponse>, [&]() -> platform::async::Task<void> { co_await duels.DuelCancelAsync(5); }},
      {CustomOperationCode::LastDuelInfoGet, &Ok<RAR::LastDuelInfoGetResponse>, [&]() -> platform::async::Task<void> { co_await duels.LastDuelInfoAsync(); }},
      {CustomOperationCode::DuelOpponentFind, &Ok<RAR::DuelOpponentFindResponse>,
       [&]() -> platform::async::Task<void> { co_await matchmaking.DuelFindOpponentAsync(Enums::DuelType::Master); }},
      {CustomOperationCode::UserDuelLuresGet, &Ok<RAR::UserDuelLuresGetResponse>,
       [&]() -> platform::async::Task<void> { co_await lures.GetLuresForSelection(5); }},
      {CustomOperationCode::DuelLureSelect, &Ok<RAR::DuelLureSelectResponse>,
       [&]() -> platform::async::Task<void> { co_await lures.DuelSelectLure(5, 7); }},
      {CustomOperationCode::LocationChange, &Ok<RAR::LocationChangeResponse>, [&] { return locations.ChangeLocation(3); }},
      {CustomOperationCode::LocationUnlock, &Ok<RAR::LocationUnlockResponse>, [&] { return locations.ForceUnlockLocation(4); }},
      {CustomOperationCode::LureUpgrade, &Ok<RAR::LureUpgradeResponse>, [&] { return lureMenu.UpgradeLure(7); }},
      {CustomOperationCode::TutorialStepDone, &Ok<RAR::TutorialStepDoneResponse>, [&] { return tutorial.CompleteTutorialSteps(Enums::TutorialStepsEnum::DuelHint); }},
      {CustomOperationCode::TutorialPass, &Ok<RAR::TutorialPassResponse>, [&] { return tutorial.PassTutorial(Enums::TutorialPassingType::ChampionshipEvent); }},
      {CustomOperationCode::GenerateCompletedTutorial, &Ok<RAR::GenerateCompletedTutorialResponse>, [&] { return tutorial.ForceTutorialComplete(); }},
      {CustomOperationCode::LureMenuVisit, &Ok<RAR::LureMenuVisitResponse>, [&] { return tutorial.LureMenuVisit(); }},
      {CustomOperationCode::StarsTutorialPass, &Ok<RAR::StarsTutorialPassResponse>, [&] { return tutorial.StarsTutorialCompleted(); }},
      {CustomOperationCode::ShowDuelHint, &Ok<RAR::ShowDuelHintResponse>, [&] { return tutorial.DuelHintShown(); }},
      {CustomOperationCode::QuestEventTutorialPass, &Ok<RAR::QuestEventTutorialPassResponse>, [&] { return tutorial.QuestTutorialPassCompleted(); }},
      {CustomOperationCode::LureUpgradeTutorialPass, &Ok<RAR::LureUpgradeTutorialPassResponse>, [&] { return tutorial.LureUpgradeTutorialCompleted(); }},
      {CustomOperationCode::DailyChallengeTutorialPass, &Ok<RAR::DailyChallengeTutorialPassResponse>,
       [&] { return tutorial.DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps::WinFirstPlace); }},
      {CustomOperationCode::SendUserFeedback, &Ok<RAR::SendUserFeedbackResponse>, [&] { return feedback.SendUserFeedback("a", "b@c", "m", {1, 2}); }},
      {CustomOperationCode::UserOffersListGet, &Ok<RAR::UserOffersListGetResponse>, [&]() -> platform::async::Task<void> { co_await shop.GetUserOffers(); }},
      {CustomOperationCode::UserShopLureOffersListGet, &Ok<RAR::UserShopLureOffersListGetResponse>, [&]() -> platform::async::Task<void> { co_await shop.GetLureOffers(); }},
      {CustomOperationCode::UserShopLureOfferBuy, &Ok<RAR::UserShopLureOfferBuyResponse>, [&] { return shop.BuyLureOffer(9); }},
      {CustomOperationCode::UserLureOffersRegenerate, &Ok<RAR::UserLureOffersRegenerateResponse>,
       [&]() -> platform::async::Task<void> { co_await shop.UserLureOffersRegenerate(); }},
  };
  // Position of the next request in the shared sequence. A case that sent two requests, or none,
  // would put the following comparisons out of step.
  size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    c.answer(net, c.code);
    auto task = c.call();
    ASSERT_TRUE(net.Pump(task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(net.SentCode(sent++), static_cast<int>(c.code));
  }
}

TEST_F(HandlersTest, RequestsCarryTheirFieldsInTheirWidths) {
  // Answers, calls and pumps one operation. It leaves index alone, so each run has to be followed
  // by one index++ even where no body is read.
  const auto run = [&](CustomOperationCode code, auto answer, auto call) {
    answer(net, code);
    auto task = call();
    EXPECT_TRUE(net.Pump(task));
  };
  // The second value is a combination, 8 | 2 | 1 = 11, that must arrive with all its bits rather
  // than be reduced to a single flag.
  const std::pair<Enums::TutorialPassingType, uint16_t> flags[] = {
      {Enums::TutorialPassingType::ChampionshipEvent, 8},
      {static_cast<Enums::TutorialPassingType>(8 | 2 | 1), 11}};
  size_t index = 0;
  for (const auto& [type, value] : flags) {
    run(CustomOperationCode::TutorialPass, &Ok<RAR::TutorialPassResponse>, [&, type = type] { return tutorial.PassTutorial(type); });
    EXPECT_EQ(static_cast<uint16_t>(net.Sent<RAR::TutorialPassRequest>(index++).TutorialPassingType), value);
  }
  run(CustomOperationCode::TutorialStepDone, &Ok<RAR::TutorialStepDoneResponse>, [&] { return tutorial.CompleteTutorialSteps(Enums::TutorialStepsEnum::DuelHint); });
  // The step travels as a number: DuelHint is 12.
  EXPECT_EQ(net.Sent<RAR::TutorialStepDoneRequest>(index++).StepNumber, 12);
  run(CustomOperationCode::LureUpgrade, &Ok<RAR::LureUpgradeResponse>, [&] { return lureMenu.UpgradeLure(-2); });
  EXPECT_EQ(net.Sent<RAR::LureUpgradeRequest>(index++).LureStorageId, -2);
  run(CustomOperationCode::LocationChange, &Ok<RAR::LocationChangeResponse>, [&] { return locations.ChangeLocation(1234); });
  EXPECT_EQ(net.Sent<RAR::LocationChangeRequest>(index++).LocationStorageId, 1234);
  run(CustomOperationCode::DuelStart, &Ok<RAR::DuelStartResponse>, [&] { return duels.DuelStartAsync(int64_t{1} << 40); });
  // 2 to the 40th needs more than 32 bits; cut to 32 it would arrive as 0.
  EXPECT_EQ(net.Sent<RAR::DuelStartRequest>(index++).DuelId, int64_t{1} << 40);
  run(CustomOperationCode::UserDuelLuresGet, &Ok<RAR::UserDuelLuresGetResponse>, [&] { return lures.GetLuresForSelection(int64_t{3} << 40); });
  // A get: its fields travel outside the body.
  EXPECT_EQ(net.SentCode(index++), static_cast<int>(CustomOperationCode::UserDuelLuresGet));
  // The lure is cut to its low 16 bits, as the wire carries it.
  for (const auto& [lure, sent] : {std::pair{int32_t{0x12345}, int16_t{0x2345}}, std::pair{int32_t{40000}, int16_t{-25536}}}) {
    // 0x12345 loses its leading 1 and becomes 0x2345, while 40000 has bit 15 set and so reads as
    // 40000 - 65536 = -25536. The duel id of 2 to the 33rd goes through the same call uncut.
    run(CustomOperationCode::DuelLureSelect, &Ok<RAR::DuelLureSelectResponse>, [&, lure = lure] { return lures.DuelSelectLure(int64_t{1} << 33, lure); });
    const auto request = net.Sent<RAR::DuelLureSelectRequest>(index++);
    EXPECT_EQ(request.DuelId, int64_t{1} << 33);
    EXPECT_EQ(request.PlayerLureId, sent);
  }
  run(CustomOperationCode::SendUserFeedback, &Ok<RAR::SendUserFeedbackResponse>, [&] { return feedback.SendUserFeedback("angler", "a@b", "hello", {7, 8}); });
  const auto sentFeedback = net.Sent<RAR::SendUserFeedbackRequest>(index++);
  EXPECT_EQ(sentFeedback.UserName, "angler");
  EXPECT_EQ(sentFeedback.Logs, (std::vector<uint8_t>{7, 8}));
}

TEST_F(HandlersTest, ShopStorageIdsOutsideOneByteAreRefusedUnsent) {
  // The values lie on both sides of 0 to 255, with 256 the first one too large. A bare cast to an
  // unsigned byte would turn 300 into 44, -1 into 255 and 256 into 0, and so name a different
  // item.
  for (int16_t storageId : {int16_t{300}, int16_t{-1}, int16_t{256}}) {
    SCOPED_TRACE(storageId);
    EXPECT_THROW(Rethrow(shop.BuyShopItem(storageId, ShopItemType::Currencies)), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Rethrow(shop.BuyLureOffer(storageId)), platform::ArgumentOutOfRangeException);
  }
  // Six refused calls have reached nothing, which also makes the accepted purchase below request
  // 0.
  EXPECT_EQ(net.server.Count(), 0);
  Ok<RAR::UserShopItemBuyResponse>(net, CustomOperationCode::UserShopItemBuy);
  // 255 is the largest accepted id; it goes out in the Index field.
  auto task = shop.BuyShopItem(255, ShopItemType::Packs);
  ASSERT_TRUE(net.Pump(task));
  EXPECT_TRUE(task.Result().empty());
  const auto sent = net.Sent<RAR::UserShopItemBuyRequest>(0);
  EXPECT_EQ(sent.Index, 255);
  EXPECT_EQ(sent.ShopItemType, ShopItemType::Packs);
}

TEST_F(HandlersTest, RepliesComeBackWholeAndEmptyListsStayEmpty) {
  auto offers = testing::WithRequired(RAR::UserOffersListGetResponse{});
  // Offers is used through ->, so WithRequired has to fill it first. The two entries are copies of
  // one DTO that has had its own required members filled the same way.
  offers.Offers->resize(2, testing::WithRequired(::Common::Protocol::Data::UserOfferDTO{}));
  net.Answer(CustomOperationCode::UserOffersListGet, 0, std::optional(offers));
  auto got = shop.GetUserOffers();
  ASSERT_TRUE(net.Pump(got));
  EXPECT_EQ(got.Result().size(), 2u);
  Ok<RAR::UserShopLureOffersListGetResponse>(net, CustomOperationCode::UserShopLureOffersListGet);
  auto lures = shop.GetLureOffers();
  ASSERT_TRUE(net.Pump(lures));
  // A reply with an empty list is a success with no offers, not a failed task.
  EXPECT_TRUE(lures.Result().empty());
  auto cancelled = testing::WithRequired(RAR::DuelCancelResponse{});
  cancelled.Rank = 17;
  net.Answer(CustomOperationCode::DuelCancel, 0, std::optional(cancelled));
  auto cancel = duels.DuelCancelAsync(3);
  ASSERT_TRUE(net.Pump(cancel));
  EXPECT_EQ(cancel.Result().Rank, 17);
}

TEST_F(HandlersTest, FailedRepliesBecomeCodedErrorsAndOnlyCantSpendItemIsToldApart) {
  net.AnswerCode(CustomOperationCode::DuelStart, static_cast<int16_t>(CustomErrorCode::DuelIncorrectState), "wrong state");
  // The literal pins the numeric value of DuelIncorrectState as well as its passage through the
  // task, so renumbering the enum breaks this line.
  EXPECT_EQ(FailureCode(duels.DuelStartAsync(1)), 32354);
  net.AnswerCode(CustomOperationCode::UserShopItemBuy, static_cast<int16_t>(CustomErrorCode::NotEnoughCurrency));
  EXPECT_EQ(FailureCode(shop.BuyShopItem(4, ShopItemType::Boosters)), 32383);
  net.AnswerCode(CustomOperationCode::LureUpgrade, static_cast<int16_t>(CustomErrorCode::NotEnoughCards));
  // This goes through the same UpgradeLure as the CantSpendItem case below, yet stays a plain
  // coded error.
  EXPECT_EQ(FailureCode(lureMenu.UpgradeLure(2)), 32384);
  // Has to stand before the CantSpendItem reply, which writes an error entry; the log is not
  // cleared in between.
  EXPECT_TRUE(log->Texts(CapturingLogWriter::Op::Error).empty());

  net.AnswerCode(CustomOperationCode::LureUpgrade, static_cast<int16_t>(CustomErrorCode::CantSpendItem), "no cards");
  // CantSpendItem gets its own exception type, and the server's message, no cards, appears at the
  // end of the logged line.
  EXPECT_THROW(Rethrow(lureMenu.UpgradeLure(2)), LureMenuNetworkOperations::CantSpendItemException);
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Error),
            std::vector<std::string>{"[LureMenu] UpgradeLure Fail. Code: CantSpendItem - no cards"});

  // Earlier steps have already sent requests, so the check compares with this count instead of
  // zero.
  const int before = net.server.Count();
  try {
    // The rod call fails in the client: the error is an InvalidOperationException, and the
    // unchanged count shows that no request went out.
    Rethrow(lureMenu.UpgradeRod(2));
    ADD_FAILURE();
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Rods are not upgradeable");
  }
  EXPECT_EQ(net.server.Count(), before);
}

}  // namespace
}  // namespace game::networking
