// The duel operations over the shipped balance data: the opponent search,
// the lures, the start with its bot throws, the player's throws and pulls,
// the custom bot's reports, the finish with its grants and its daily
// challenge points, and the cancel; every refusal leaves the player's file as
// it was. Then how the points decide a duel, the open duel in the start-up,
// the seeded bot and the free retry of the boosters lesson.
#include <functional>
#include <vector>

#include "libs/foundation/custom_random.h"
#include "libs/foundation/numbers_extensions.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/crypto/encoding.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "shared_model/storage/event_tables_1.h"
#include "tools/local_server/duel_rules.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/tests/server_fixture.h"

namespace LocalServerTests {
namespace {

using Common::Protocol::CustomErrorCode;
using Orvendal::Common::CustomRandom;
namespace Data = Common::Protocol::Data;
namespace Enums = Common::Base::Types::Enums;
using Common::Base::Types::Structs::ItemTypeItemId;
using Enums::DuelType;
using Enums::ItemType;
using Op = Common::Protocol::CustomOperationCode;
using Quellbay::Utils::NumbersExtensions;

constexpr int64_t kStart = 2'209'024'800;
constexpr int kRetryPrice = 10;

std::string Device(int i) {
  char text[40];
  std::snprintf(text, sizeof text, "7c9e6679-7425-40de-944b-e07fc1f906%02x", i & 0xFF);
  return text;
}

Records::DuelOpponentFindRequest Find(DuelType type) {
  Records::DuelOpponentFindRequest request;
  request.DuelType = type;
  return request;
}
Records::DuelLureSelectRequest LureChoice(int64_t duel, int16_t lure = 0) {
  Records::DuelLureSelectRequest request;
  request.DuelId = duel;
  request.PlayerLureId = lure;
  return request;
}
template <class TRequest>
TRequest Of(int64_t duel) {
  TRequest request;
  request.DuelId = duel;
  return request;
}
Records::DuelRodThrowRequest DuelThrow(int64_t duel, int16_t lure) {
  Records::DuelRodThrowRequest request;
  request.DuelId = duel;
  request.LureId = lure;
  request.LureProbability = 0.5f;
  return request;
}
Records::DuelRodPullRequest DuelPull(int64_t throwId, bool completed) {
  Records::DuelRodPullRequest request;
  request.ThrowId = throwId;
  request.IsCompleted = completed;
  request.Combo = 1;
  return request;
}
Records::UserSonarInfoGetRequest DuelSonar(int16_t lure) {
  Records::UserSonarInfoGetRequest request;
  request.LureId = lure;
  request.LureProbability = 0.5f;
  return request;
}
Records::DuelBotRodPullRequest BotPull(int64_t duel, int16_t fish, double points) {
  Records::DuelBotRodPullRequest request;
  request.BotRodThrowDTO = std::make_shared<Data::DuelRodThrowDTO>();
  request.BotRodThrowDTO->DuelId = duel;
  request.BotRodThrowDTO->FishId = fish;
  request.BotRodThrowDTO->Points = points;
  request.BotRodThrowDTO->IsCompleted = true;
  return request;
}

class DuelOperationsTest : public ServerTest {
 public:  // the tables' steps drive the fixture
  void SetUp() override {
    ServerTest::SetUp();
    store_ = LocalServerTesting::WriteStore(Resources(), StorageBuilder::StoreBuilder::ReadFolder(ORV_BALANCE_SOURCES).Description);
    Restart();
    NewPlayer(0);
  }
  void Restart() {
    server_ = {};
    Start();
    ASSERT_EQ(Line("clock set " + std::to_string(kStart)), "ok");
  }
  void NewPlayer(int device) {
    const auto signIn = SignIn(Device(device));
    token_ = *signIn.AccessToken;
    user_ = signIn.UserId;
    Startup();
  }
  std::string Line(const std::string& line) { return server_.Game->Faults().Command(line); }
  void Advance(int seconds) { ASSERT_EQ(Line("clock advance " + std::to_string(seconds)), "ok"); }

  LocalServer::HttpReply Send(Op code, const auto& request) {
    return server_.Game->Handle(WithToken(Post(static_cast<int>(code), request), token_));
  }
  LocalServer::HttpReply Get(Op code, const auto& request) {
    const std::vector<uint8_t> body = serializer_.Serialize(request);
    return server_.Game->Handle(WithToken(
        LocalServer::HttpRequest{"GET", "/api/Operations/AGet/" + std::to_string(static_cast<int>(code)), platform::crypto::Base64Encode(body), {}, {}},
        token_));
  }
  static int16_t ReturnCode(const LocalServer::HttpReply& reply) { return Frame(reply).ReturnCode; }
  Records::StartupResponse Startup() { return Response<Records::StartupResponse>(Send(Op::Startup, Records::StartupRequest{})); }

  Records::DuelOpponentFindResponse Found(DuelType type = DuelType::Simple) {
    return Response<Records::DuelOpponentFindResponse>(Send(Op::DuelOpponentFind, Find(type)));
  }
  // A Simple duel found and its lure chosen.
  int64_t Chosen() {
    const int64_t duel = Found().DuelId;
    EXPECT_EQ(ReturnCode(Send(Op::DuelLureSelect, LureChoice(duel))), 0);
    return duel;
  }
  Records::DuelStartResponse Started(int64_t duel) { return Response<Records::DuelStartResponse>(Send(Op::DuelStart, Of<Records::DuelStartRequest>(duel))); }
  // A Master duel with the player's lure 1 against lure 2.
  int64_t MasterChosen() {
    Give(ItemType::Lure, 2, 1);
    const int64_t duel = Found(DuelType::Master).DuelId;
    EXPECT_EQ(ReturnCode(Send(Op::DuelLureSelect, LureChoice(duel, 1))), 0);
    return duel;
  }
  int64_t ThrowAndPull(int64_t duel, bool completed) {
    const auto thrown = Response<Records::DuelRodThrowResponse>(Send(Op::DuelRodThrow, DuelThrow(duel, 1)));
    EXPECT_EQ(ReturnCode(Send(Op::DuelRodPull, DuelPull(thrown.ThrowId, completed))), 0);
    return thrown.ThrowId;
  }

  void Give(ItemType type, int16_t id, int32_t value) {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      LocalServer::ItemChanges(state).Set(type, id, value);
      return true;
    });
  }
  void ActivateSonar() {
    server_.Players->Update(user_, [&](LocalServer::PlayerState& state) {
      state.SonarActiveUntil = server_.Game->GameNow() + 600;
      return true;
    });
  }
  int32_t Held(ItemType type, int16_t id) const {
    for (const auto& item : State(user_).ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{}))
      if (item.StorageItemId == ItemTypeItemId(type, id)) return item.Value;
    return 0;
  }
  std::string PlayerFile() const { return ServerTest::PlayerFile(user_); }

  std::string token_;
  int64_t user_ = 0;
};

TEST_F(DuelOperationsTest, EveryRefusalAnswersItsCodeAndLeavesThePlayerAsItWas) {
  using Test = DuelOperationsTest;
  struct Case {
    const char* name;
    std::function<int64_t(Test&)> before;  // gives the duel id
    std::function<LocalServer::HttpReply(Test&, int64_t)> send;
    CustomErrorCode code;
  };
  const auto none = [](Test&) { return int64_t{0}; };
  const auto found = [](Test& t) { return t.Found().DuelId; };
  const auto chosen = [](Test& t) { return t.Chosen(); };
  const auto started = [](Test& t) {
    const int64_t duel = t.Chosen();
    t.Started(duel);
    return duel;
  };
  const auto ended = [&](Test& t) {
    const int64_t duel = started(t);
    t.Advance(61);
    return duel;
  };
  const Case cases[] = {
      {"find of no duel type", none, [](Test& t, int64_t) { return t.Send(Op::DuelOpponentFind, Find(DuelType::None)); },
       CustomErrorCode::DuelOpponentFindFailed},
      {"find while the lure is chosen", chosen, [](Test& t, int64_t) { return t.Send(Op::DuelOpponentFind, Find(DuelType::Simple)); },
       CustomErrorCode::DuelIncorrectState},
      {"find while started", started, [](Test& t, int64_t) { return t.Send(Op::DuelOpponentFind, Find(DuelType::Simple)); },
       CustomErrorCode::DuelIncorrectState},
      {"lures of another duel", found,
       [](Test& t, int64_t duel) { return t.Get(Op::UserDuelLuresGet, Of<Records::UserDuelLuresGetRequest>(duel + 1)); },
       CustomErrorCode::DuelNotFound},
      {"Master lure not offered", [](Test& t) { t.Give(ItemType::Lure, 2, 1); return t.Found(DuelType::Master).DuelId; },
       [](Test& t, int64_t duel) { return t.Send(Op::DuelLureSelect, LureChoice(duel, 4)); }, CustomErrorCode::DuelLureSelectFailed},
      {"Master with one lure only", [](Test& t) { return t.Found(DuelType::Master).DuelId; },
       [](Test& t, int64_t duel) { return t.Send(Op::DuelLureSelect, LureChoice(duel, 1)); }, CustomErrorCode::DuelLureSelectFailed},
      {"lure chosen twice", chosen, [](Test& t, int64_t duel) { return t.Send(Op::DuelLureSelect, LureChoice(duel)); },
       CustomErrorCode::DuelIncorrectState},
      {"start before the lure", found, [](Test& t, int64_t duel) { return t.Send(Op::DuelStart, Of<Records::DuelStartRequest>(duel)); },
       CustomErrorCode::DuelIncorrectState},
      {"start twice", started, [](Test& t, int64_t duel) { return t.Send(Op::DuelStart, Of<Records::DuelStartRequest>(duel)); },
       CustomErrorCode::DuelIncorrectState},
      {"throw in another duel", started, [](Test& t, int64_t duel) { return t.Send(Op::DuelRodThrow, DuelThrow(duel + 1, 1)); },
       CustomErrorCode::DuelNotFound},
      {"throw after the finish time", ended, [](Test& t, int64_t duel) { return t.Send(Op::DuelRodThrow, DuelThrow(duel, 1)); },
       CustomErrorCode::DuelRodThrowAfterDuelFinished},
      {"pull after the finish time",
       [&](Test& t) {
         const int64_t duel = started(t);
         t.Send(Op::DuelRodThrow, DuelThrow(duel, 1));
         t.Advance(61);
         return duel;
       },
       [](Test& t, int64_t) { return t.Send(Op::DuelRodPull, DuelPull(1, true)); }, CustomErrorCode::DuelRodPullAfterDuelFinished},
      {"pull in a finished duel",
       [&](Test& t) {
         const int64_t duel = started(t);
         t.Send(Op::DuelRodThrow, DuelThrow(duel, 1));
         t.Send(Op::DuelCancel, Of<Records::DuelCancelRequest>(duel));
         return duel;
       },
       [](Test& t, int64_t) { return t.Send(Op::DuelRodPull, DuelPull(1, true)); }, CustomErrorCode::DuelRodPullAfterDuelFinished},
      {"duel sonar not activated", started, [](Test& t, int64_t) { return t.Get(Op::UserSonarInfoGet, DuelSonar(1)); },
       CustomErrorCode::SonarIsNotActivated},
      {"duel sonar after the finish time",
       [&](Test& t) {
         const int64_t duel = ended(t);
         t.ActivateSonar();
         return duel;
       },
       [](Test& t, int64_t) { return t.Get(Op::UserSonarInfoGet, DuelSonar(1)); }, CustomErrorCode::DuelRodThrowAfterDuelFinished},
      {"bot pull of a duel not custom",
       [](Test& t) {
         const int64_t duel = t.MasterChosen();
         t.Started(duel);
         return duel;
       },
       [](Test& t, int64_t duel) { return t.Send(Op::DuelBotRodPull, BotPull(duel, 1, 10)); }, CustomErrorCode::CanNotHandleBotRodsForDuel},
      {"bot pull after the finish time", ended, [](Test& t, int64_t duel) { return t.Send(Op::DuelBotRodPull, BotPull(duel, 1, 10)); },
       CustomErrorCode::DuelRodPullAfterDuelFinished},
      {"finish before the finish time", started,
       [](Test& t, int64_t duel) { return t.Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel)); },
       CustomErrorCode::DuelFinishIncorrectTime},
      {"finish of another duel", ended, [](Test& t, int64_t duel) { return t.Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel + 1)); },
       CustomErrorCode::DuelNotFound},
      {"cancel of a finished duel",
       [&](Test& t) {
         const int64_t duel = ended(t);
         t.Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel));
         return duel;
       },
       [](Test& t, int64_t duel) { return t.Send(Op::DuelCancel, Of<Records::DuelCancelRequest>(duel)); }, CustomErrorCode::DuelIncorrectState},
  };
  int device = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayer(device++);
    const int64_t duel = c.before(*this);
    const std::string before = PlayerFile();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(ReturnCode(c.send(*this, duel)), static_cast<int16_t>(c.code));
    EXPECT_EQ(PlayerFile(), before);
  }
}

TEST_F(DuelOperationsTest, AFindWhileTheDuelWaitsForItsLureAnswersThatDuel) {
  const auto first = Found();
  const auto again = Found();
  EXPECT_EQ(again.DuelId, first.DuelId);
  ASSERT_TRUE(again.Opponent);
  EXPECT_EQ(again.Opponent->Name, first.Opponent->Name);
  EXPECT_EQ(again.Opponent->Rank, first.Opponent->Rank);
  // The shipped first Simple duel: a bot of its scheduler row.
  EXPECT_EQ(first.Opponent->Name, "Finn");
  EXPECT_EQ(first.Opponent->AvatarId, 2);
  EXPECT_GE(first.Opponent->Rank, 0);
  EXPECT_LE(first.Opponent->Rank, 100);
}

TEST_F(DuelOperationsTest, TheFirstSimpleDuelIsCustomAndKeepsTheBotsReportedThrows) {
  const int64_t duel = Chosen();
  const auto start = Started(duel);
  EXPECT_EQ(start.CustomDuelStorageId, std::optional<int16_t>(1));
  EXPECT_EQ(start.DuelDuration, 60);
  // Three scheduled throws, chained from the start: each starts after the last one's end.
  const auto& throws = start.BotRodThrows.value();
  ASSERT_EQ(throws.size(), 3u);
  for (size_t i = 1; i < throws.size(); ++i) EXPECT_GT(throws[i].StartTime, throws[i - 1].EndTime);

  ASSERT_EQ(ReturnCode(Send(Op::DuelBotRodPull, BotPull(duel, 1, 42))), 0);
  const auto info = Response<Records::LastDuelInfoGetResponse>(Get(Op::LastDuelInfoGet, Records::LastDuelInfoGetRequest{}));
  ASSERT_TRUE(info.DuelState);
  const auto& bot = info.DuelState->BotDuelRodThrows.value();
  ASSERT_EQ(bot.size(), 4u);
  EXPECT_EQ(bot.back().Points, 42);
  EXPECT_EQ(info.DuelState->CustomDuelStorageId, std::optional<int16_t>(1));
}

TEST_F(DuelOperationsTest, ADuelSonarReadingShowsTheLuresFishThatTheNextThrowBrings) {
  const int64_t duel = Chosen();
  Started(duel);
  ActivateSonar();
  const auto reading = Response<Records::UserSonarInfoGetResponse>(Get(Op::UserSonarInfoGet, DuelSonar(1)));
  EXPECT_EQ(reading.FishId, 1);
  const auto thrown = Response<Records::DuelRodThrowResponse>(Send(Op::DuelRodThrow, DuelThrow(duel, 1)));
  ASSERT_TRUE(thrown.FishStatsDTO);
  EXPECT_EQ(thrown.FishStatsDTO->FishId, 1);
  EXPECT_EQ(thrown.FishStatsDTO->Points, reading.Points);
  EXPECT_FALSE(thrown.FishStatsDTO->LurePercent);
  // A pull in the first duel, a tutorial duel, answers the bot's points in the tutorial row's range.
  const auto pulled = Response<Records::DuelRodPullResponse>(Send(Op::DuelRodPull, DuelPull(thrown.ThrowId, true)));
  ASSERT_TRUE(pulled.BotFishPoints);
  EXPECT_GE(*pulled.BotFishPoints, 10);
  EXPECT_LE(*pulled.BotFishPoints, 50);
  ASSERT_TRUE(pulled.FishRewardsDTO);
  EXPECT_GT(pulled.FishRewardsDTO->Points, 0);
}

TEST_F(DuelOperationsTest, AFinishAnsweredTwiceGrantsOnce) {
  ASSERT_EQ(Line("duel seconds 8"), "ok");
  const int64_t duel = Chosen();
  EXPECT_EQ(Started(duel).DuelDuration, 8);
  ThrowAndPull(duel, true);
  const int32_t soft = Held(ItemType::Currency, 1);
  Advance(8);

  const auto first = Response<Records::DuelFinishResponse>(Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel)));
  const int32_t afterFirst = Held(ItemType::Currency, 1);
  const std::string file = PlayerFile();
  const auto second = Response<Records::DuelFinishResponse>(Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel)));

  EXPECT_EQ(second.WinnerId, first.WinnerId);
  EXPECT_EQ(LocalServer::ItemsText(second.Rewards.value()), LocalServer::ItemsText(first.Rewards.value()));
  EXPECT_EQ(second.Rank, first.Rank);
  const bool won = first.WinnerId == user_;
  EXPECT_EQ(afterFirst, soft + (won ? 100 : 20));
  EXPECT_EQ(PlayerFile(), file) << "the second finish grants nothing";
  EXPECT_EQ(Held(ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::SimpleDuel)), 1);
  EXPECT_EQ(Held(ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Rank)), won ? 15 : 0);
}

// A finish whose reply was cut is answered from the kept reply, delta
// included, and grants once; later ones give the stored result without a grant.
TEST_F(DuelOperationsTest, AFinishWhoseReplyIsCutIsAnsweredFromTheKeptReplyAndGrantsOnce) {
  ASSERT_EQ(Line("duel seconds 8"), "ok");
  const int64_t duel = Chosen();
  Started(duel);
  ThrowAndPull(duel, true);
  Advance(8);
  const int32_t soft = Held(ItemType::Currency, 1);
  ASSERT_EQ(Line("cut 22 1"), "ok");
  const LocalServer::HttpReply cut = Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel));
  EXPECT_TRUE(cut.Drop);
  const int32_t granted = Held(ItemType::Currency, 1) - soft;
  EXPECT_GT(granted, 0);

  const LocalServer::HttpReply resent = Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel));
  EXPECT_FALSE(resent.Drop);
  EXPECT_EQ(resent.Body, cut.Body) << "the kept reply, its delta included";
  const auto again = Response<Records::DuelFinishResponse>(Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel)));
  EXPECT_EQ(again.WinnerId, Response<Records::DuelFinishResponse>(resent).WinnerId);
  EXPECT_EQ(Held(ItemType::Currency, 1) - soft, granted) << "one grant";
}

// A finished duel's points go to the running daily challenge, times the win
// coefficient on a win, and once the rush has started one rush duel more.
TEST_F(DuelOperationsTest, AFinishedDuelAddsItsPointsToTheRunningDailyChallenge) {
  constexpr int16_t kPoints = static_cast<int16_t>(Enums::PersonalItemType::DailyChallengePoints);
  constexpr int16_t kRush = static_cast<int16_t>(Enums::PersonalItemType::DailyChallengeRushProgress);
  const auto config = Common::Storage::GridStorageItems::Configs::DailyChallengeConfigGSI::Value();
  ASSERT_EQ(Line("duel seconds 8"), "ok");
  // The duel's finish delta and the points it adds by the player's catches.
  // A catch at a low lure percent rounds to no points, so the player fishes
  // on until the catches count.
  const auto playDuel = [&](int32_t& gained) {
    const int64_t duel = Chosen();
    Started(duel);
    for (int throws = 0; throws < 20; ++throws) {
      ThrowAndPull(duel, true);
      const LocalServer::PlayerState state = State(user_);
      if (LocalServer::DuelPoints(*state.Duel, state.Duel->UserThrows.value(), 0) > 0) break;
    }
    Advance(8);
    const auto finished = Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(duel));
    const LocalServer::PlayerState state = State(user_);
    const int32_t points = LocalServer::DuelPoints(*state.Duel, state.Duel->UserThrows.value(), 0);
    const bool won = Response<Records::DuelFinishResponse>(finished).WinnerId == user_;
    gained = NumbersExtensions::RoundToInt(points * (won ? config->WinPointsCoefficient() : 1.0));
    return Delta(finished);
  };
  int32_t gained = 0;
  const Data::ChangePropertiesDTO none = playDuel(gained);
  EXPECT_FALSE(ItemIn(none, ItemType::Personal, kPoints)) << "no challenge";

  // Half an hour past the next restart hour (UTC: game-clock days start at
  // midnight), before the rush of the challenge started then.
  const int32_t now = server_.Game->GameNow();
  const int32_t sinceRestart = ((now - config->DailyChallengeRestartHour() * 3600) % 86400 + 86400) % 86400;
  Advance(86400 - sinceRestart + 1800);
  ASSERT_EQ(ReturnCode(Send(Op::DailyChallengeStateUpdate, Records::DailyChallengeStateUpdateRequest{})), 0);
  const Data::ChangePropertiesDTO early = playDuel(gained);
  EXPECT_GT(gained, 0);
  EXPECT_EQ(ItemIn(early, ItemType::Personal, kPoints), gained);
  EXPECT_FALSE(ItemIn(early, ItemType::Personal, kRush)) << "before the rush";

  const int32_t before = Held(ItemType::Personal, kPoints);
  Advance(config->DailyChallengeRushDelayInHours() * 3600);
  const Data::ChangePropertiesDTO rush = playDuel(gained);
  EXPECT_EQ(ItemIn(rush, ItemType::Personal, kPoints), before + gained);
  EXPECT_EQ(ItemIn(rush, ItemType::Personal, kRush), 1);
}

TEST_F(DuelOperationsTest, ACancelGivesTheWinToTheBotAndLowersTheRank) {
  Give(ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Rank), 30);
  const int64_t duel = Chosen();
  Started(duel);
  const auto cancelled = Response<Records::DuelCancelResponse>(Send(Op::DuelCancel, Of<Records::DuelCancelRequest>(duel)));
  EXPECT_EQ(cancelled.Rank, 20);
  EXPECT_EQ(Held(ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::SimpleDuelLoss)), 1);
  EXPECT_FALSE(Startup().DuelState);
  // The next find is the second duel of the type.
  EXPECT_EQ(Found().DuelId, duel + 1);
}

TEST_F(DuelOperationsTest, TheStartupCarriesOnlyAStartedDuel) {
  const int64_t duel = Found().DuelId;
  EXPECT_FALSE(Startup().DuelState) << "a duel waiting for its lure";
  // That start-up forgot it: the next find is a new duel.
  const int64_t next = Found().DuelId;
  EXPECT_NE(next, duel);
  ASSERT_EQ(ReturnCode(Send(Op::DuelLureSelect, LureChoice(next))), 0);
  EXPECT_FALSE(Startup().DuelState) << "a duel with its lure chosen";

  const int64_t third = Chosen();
  Started(third);
  Advance(5);
  const auto open = Startup().DuelState;
  ASSERT_TRUE(open);
  EXPECT_EQ(open->DuelId, third);
  EXPECT_EQ(open->DuelState, Enums::DuelStateEnum::Started);
  EXPECT_EQ(open->DuelElapsedDuration, 5);
  EXPECT_EQ(open->DuelLures.value(), std::vector<int16_t>{1});

  Advance(60);
  ASSERT_EQ(ReturnCode(Send(Op::DuelFinish, Of<Records::DuelFinishRequest>(third))), 0);
  EXPECT_FALSE(Startup().DuelState) << "a finished duel";
}

TEST_F(DuelOperationsTest, ADuelLeftPastItsFinishTimeIsFinishedByTheNextFind) {
  const int64_t duel = Chosen();
  Started(duel);
  Advance(61);
  const auto next = Found();
  EXPECT_NE(next.DuelId, duel);
  EXPECT_EQ(Held(ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::SimpleDuel)), 1);
}

TEST_F(DuelOperationsTest, TheSameSeedFindsTheSameBot) {
  const auto bot = [&](int device) {
    CustomRandom::Reseed(77);
    Restart();
    NewPlayer(device);
    EXPECT_EQ(Line("duel seconds 30"), "ok");
    const int64_t duel = Chosen();
    const auto start = Started(duel);
    std::string text;
    const auto found = State(user_).Duel->Opponent;
    text += *found->Name + " " + std::to_string(found->Rank) + " " + std::to_string(found->CountryId) + " " +
            std::to_string(found->AvatarId);
    for (const auto& t : start.BotRodThrows.value())
      text += " " + std::to_string(t.FishId) + "@" + std::to_string(t.EndTime - t.StartTime) + ":" + std::to_string(t.Points);
    return text;
  };
  // Devices of their own; the same draws give the same opponent and throws.
  std::string first, second;
  [&] { first = bot(10); }();
  [&] { second = bot(11); }();
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first.empty());
}

TEST(DuelOperationsSecondsCommand, SetsTheNextStartsDurationUntilOffOrResetAndRefusesMalformedLines) {
  LocalServer::FaultScript api;
  EXPECT_EQ(api.Command("duel seconds 8"), "ok");
  for (const char* line : {"duel seconds 0", "duel seconds -3", "duel seconds 8x", "duel seconds", "duel minutes 5", "duel"}) {
    EXPECT_EQ(api.Command(line), "error: duel seconds <n>|off") << line;
    EXPECT_EQ(api.DuelSeconds(), std::optional<int32_t>(8)) << line;
  }
  EXPECT_EQ(api.Command("duel seconds off"), "ok");
  EXPECT_EQ(api.DuelSeconds(), std::nullopt);
  EXPECT_EQ(api.Command("duel seconds 12"), "ok");
  EXPECT_EQ(api.Command("reset"), "ok");
  EXPECT_EQ(api.DuelSeconds(), std::nullopt);
}

// The boosters lesson's duel (step OpenChest or EndFishingWithBoosters, no
// duel won yet, no catch yet in it) retries for free; anything else is paid.
TEST_F(DuelOperationsTest, ARetryIsFreeOnlyInTheBoostersLesson) {
  const int16_t step = static_cast<int16_t>(Enums::CounterItemType::TutorialStep);
  const int16_t hard = static_cast<int16_t>(Enums::CurrencyItemType::Hard);
  const struct {
    const char* name;
    int32_t step;
    int32_t wins;
    bool caughtBefore;
    bool inDuel;
    int32_t charged;
  } cases[] = {
      {"the lesson, after the chest", static_cast<int32_t>(Enums::TutorialStepsEnum::OpenChest), 0, false, true, 0},
      {"the lesson, after fishing with boosters", static_cast<int32_t>(Enums::TutorialStepsEnum::EndFishingWithBoosters), 0, false, true, 0},
      {"another step", static_cast<int32_t>(Enums::TutorialStepsEnum::EndDuel1), 0, false, true, kRetryPrice},
      {"a duel won already", static_cast<int32_t>(Enums::TutorialStepsEnum::OpenChest), 1, false, true, kRetryPrice},
      {"after a catch in the duel", static_cast<int32_t>(Enums::TutorialStepsEnum::OpenChest), 0, true, true, kRetryPrice},
      {"outside a duel", static_cast<int32_t>(Enums::TutorialStepsEnum::OpenChest), 0, false, false, kRetryPrice},
  };
  int device = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewPlayer(device++);
    Give(ItemType::Counter, step, c.step);
    Give(ItemType::Counter, static_cast<int16_t>(Enums::CounterItemType::SimpleDuelWins), c.wins);
    const int32_t before = Held(ItemType::Currency, hard);
    if (c.inDuel) {
      const int64_t duel = Chosen();
      Started(duel);
      if (c.caughtBefore) ThrowAndPull(duel, true);
      ThrowAndPull(duel, false);
    } else {
      Records::RodThrowRequest cast;
      cast.LureProbability = 0.5f;
      ASSERT_EQ(ReturnCode(Send(Op::RodThrow, cast)), 0);
      Records::RodPullRequest pull;
      pull.Combo = 1;
      ASSERT_EQ(ReturnCode(Send(Op::RodPull, pull)), 0);
    }
    ASSERT_EQ(ReturnCode(Send(Op::UserRodThrowRetry, Records::UserRodThrowRetryRequest{})), 0);
    EXPECT_EQ(Held(ItemType::Currency, hard), before - c.charged);
  }
}

// Points as the client counts them: each catch rounded half to even; Simple
// sums the duel fish's catches, Master adds each lure's best, raised by the
// catch-count bonus once the player has won five Master duels.
TEST_F(DuelOperationsTest, ThePointsOfASideAreCountedAsTheClientShowsThem) {
  const auto caught = [](int16_t fish, double points, int32_t end = 10) {
    Data::DuelRodThrowDTO t;
    t.FishId = fish;
    t.Points = points;
    t.IsCompleted = true;
    t.EndTime = end;
    return t;
  };
  LocalServer::PlayerDuel simple;
  simple.Type = DuelType::Simple;
  simple.Lures = std::vector<int16_t>{1};
  simple.Duration = 60;
  LocalServer::PlayerDuel master = simple;
  master.Type = DuelType::Master;
  master.Lures = std::vector<int16_t>{1, 2};
  Data::DuelRodThrowDTO missed = caught(1, 500);
  missed.IsCompleted = false;
  const struct {
    const char* name;
    const LocalServer::PlayerDuel& duel;
    std::vector<Data::DuelRodThrowDTO> throws;
    int32_t masterWins;
    int32_t points;
  } cases[] = {
      {"Simple: halves to even", simple, {caught(1, 12.5), caught(1, 13.5)}, 0, 26},
      {"Simple: another fish and a miss count nothing", simple, {caught(1, 50), caught(2, 80), missed}, 0, 50},
      {"Simple: a catch after the finish time counts nothing", simple, {caught(1, 50), caught(1, 70, 61)}, 0, 50},
      {"Master: the best of each lure", master, {caught(1, 120), caught(1, 30), caught(2, 80)}, 0, 200},
      {"Master: the bonus of three catches shown", master, {caught(1, 120), caught(1, 30), caught(2, 80)}, 5, 240},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocalServer::DuelPoints(c.duel, c.throws, c.masterWins), c.points);
  }
}

}  // namespace
}  // namespace LocalServerTests
