// Whole duels against the local server on the shipped balance data: the
// duel session, the duel's fishing model and the bot's replay over the real
// request pipeline and the player's inventory. Each side's total is what the
// server counted when it chose the winner, each duel grants once, a finish
// whose reply is lost is sent again and still grants once, and a second
// session on the same player takes the open duel over from the start-up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/features/duels/fishing/duel_fishing_handler.h"
#include "game/features/duels/fishing/duel_fishing_model.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/states/prepare_state_strategy.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/radar/radar_result.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_user_data.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/testing/server_response_loader_rig.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/storage/memory_preferences.h"
#include "tests/chests_end_to_end_fixture.h"
#include "tools/local_server/duel_rules.h"

namespace EndToEnd {
namespace {

namespace FD = game::features::duels;
using DuelType = ::Common::Base::Types::Enums::DuelType;
using DuelStateEnum = ::Common::Base::Types::Enums::DuelStateEnum;
using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;

class NoBestFish final : public PS::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// One client's duel: both sides, the duel state, the session, the round's
// fishing model and the bot's replay, as the application and the location
// scene hold them.
struct DuelClient {
  std::shared_ptr<game::networking::LocalUserData> userData;
  std::shared_ptr<PS::SettableEquippedRodCardsData> rod = std::make_shared<PS::SettableEquippedRodCardsData>();
  std::shared_ptr<FD::PlayerDuelParticipantModel> player;
  std::shared_ptr<FD::BotDuelParticipantModel> bot;
  std::shared_ptr<PS::DuelStateModel> duel;
  std::shared_ptr<game::features::cards::BoostersService> boosters;
  std::shared_ptr<FD::DuelManager> manager;
  std::shared_ptr<PS::FishingStateModel> round;
  std::shared_ptr<game::fishing::radar::RadarResultData> radar = std::make_shared<game::fishing::radar::RadarResultData>();
  std::shared_ptr<FD::DuelFishingModel> fishing;
  std::unique_ptr<FD::BotOpponentController> replay;
  platform::CompositeDisposable subscriptions;
  int results = 0;
  int resumed = 0;
  // Whether OnDuelResult saw the duel as resumed, and the boosters it saw used.
  std::optional<bool> resumedAtResult;
  FD::DuelManager::BoostersCount usedAtResult;
};

class DuelSessionEndToEnd : public ChestsEndToEnd {
 protected:
  void TearDown() override {
    clients_.clear();
    ChestsEndToEnd::TearDown();
  }

  // The shipped store on both sides, with a second lure of the first area
  // for the Master duels, duels lasting `duelSeconds`, and a player started up.
  void BeginDuels(int duelSeconds) {
    json description = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
    description["tables"]["DefaultResourcesItemDGSI"]["rows"].push_back({{"key", "Lure,2"}, {"values", {{"DefaultValue", 1}}}});
    BeginWithStore(description);
    ASSERT_EQ(Command("duel seconds " + std::to_string(duelSeconds)), "ok");
  }

  DuelClient& NewClient() {
    auto client = std::make_unique<DuelClient>();
    DuelClient& c = *client;
    c.userData = std::make_shared<game::networking::LocalUserData>(std::make_shared<game::networking::LocalPreferences>(
        std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
    c.userData->SetUserId(user_);
    c.rod->Rod.SetValue(PS::testing::MakeRodCard(1));
    c.player = std::make_shared<FD::PlayerDuelParticipantModel>(c.userData, inventory_, facade_, c.rod);
    c.bot = std::make_shared<FD::BotDuelParticipantModel>(inventory_, facade_);
    c.duel = std::make_shared<PS::DuelStateModel>(c.player, c.bot, facade_);
    c.boosters = std::make_shared<game::features::cards::BoostersService>(
        std::make_shared<game::features::cards::BoostersSettings>(), inventory_,
        std::make_shared<game::features::cards::NetworkingBoostersHandler>(network_), appEvents_, session_);
    c.manager = std::make_shared<FD::DuelManager>(c.duel, c.boosters, std::make_shared<game::networking::MatchmakingNetworkHandler>(network_),
                                                  std::make_shared<game::networking::DuelLureNetworkHandler>(network_),
                                                  std::make_shared<game::networking::DuelControlNetworkHandler>(network_), service_, session_);
    c.round = std::make_shared<PS::FishingStateModel>(inventory_, c.rod, std::make_shared<PS::testing::FakeGameRulesBalancing>(),
                                                      std::make_shared<PS::testing::FakeFishingResultBalancingProvider>(),
                                                      std::make_shared<PS::TensionData>(), std::make_shared<NoBestFish>());
    c.radar->SetProbabilityResult({0.5f, game::fishing::radar::RadarResultType::Nice});
    c.fishing = std::make_shared<FD::DuelFishingModel>(std::make_shared<FD::DuelFishingHandler>(network_), c.round, c.duel, c.boosters,
                                                       c.radar, network_, c.rod, c.player, c.bot);
    c.subscriptions.Add(c.manager->OnDuelResult.Add([&c] {
      ++c.results;
      c.resumedAtResult = c.duel->LastDuelWasNotFinished;
      c.usedAtResult = c.manager->GetUsedBoostersInLastDuel();
    }));
    c.subscriptions.Add(c.manager->OnDuelResumed.Add([&c] { ++c.resumed; }));
    clients_.push_back(std::move(client));
    return c;
  }

  // The opponent found, the duel's lures fetched and picked (the first for
  // the player in a Master duel) as the lure selection picks them, and the
  // duel started with the bot's replay.
  void Start(DuelClient& c, DuelType type) {
    c.duel->DuelType = type;
    Finish(c.manager->FetchOpponentDataAsync());
    auto lures = c.manager->GetLuresAsync(true);
    Finish(lures);
    ASSERT_FALSE(lures.Result().empty());
    if (type == DuelType::Master) c.duel->AddLure(lures.Result().front(), static_cast<int32_t>(FD::SelectedLureOrigin::PlayerSelected));
    Finish(c.manager->LureSelectedAsync(true));
    // As the lure selection hands both sides the duel's lures.
    c.duel->UpdateAvailableLures();
    Finish(c.manager->StartDuelProcessAsync());
    ASSERT_EQ(c.duel->CurrentDuelState.Value(), DuelStateEnum::Started);
    c.replay = std::make_unique<FD::BotOpponentController>(c.bot);
  }
  // One round on the lure: cast, then a landed fish.
  void Catch(DuelClient& c, int16_t lure) {
    c.player->SelectLure(lure);
    Finish(c.fishing->CastRodAsync(false, true));
    Finish(c.fishing->PullRodAsync(true, true));
  }
  // Both clocks on by whole seconds, the bot's replay ticked at each, as the
  // duel loop ticks it until the finish time.
  void Play(DuelClient& c, int seconds) {
    for (int i = 0; i < seconds; ++i) {
      Advance(1);
      if (Now() <= c.duel->FinishTime) c.replay->Tick();
    }
  }

  LocalServer::PlayerDuel ServerDuel() {
    const LocalServer::PlayerState player = Player();
    EXPECT_TRUE(player.Duel);
    return player.Duel ? *player.Duel : LocalServer::PlayerDuel{};
  }
  int32_t Counter(CounterItemType counter) { return HeldCount(Player(), Enums::Counter, static_cast<int16_t>(counter)); }
  // Each side's total as the server counted it when it chose the winner.
  void ExpectTotalsAsTheServerCounted(const DuelClient& c) {
    const LocalServer::PlayerDuel duel = ServerDuel();
    // The Master wins before this duel's.
    const int32_t masterWins =
        Counter(CounterItemType::DuelWins) - (c.duel->DuelType == DuelType::Master && c.duel->LocalPlayerWon() ? 1 : 0);
    using Throws = std::vector<::Common::Protocol::Data::DuelRodThrowDTO>;
    EXPECT_EQ(c.player->TotalPoints(), LocalServer::DuelPoints(duel, duel.UserThrows.value_or(Throws{}), masterWins));
    EXPECT_EQ(c.bot->TotalPoints(), LocalServer::DuelPoints(duel, duel.BotThrows.value_or(Throws{}), masterWins));
    EXPECT_EQ(c.duel->FinishData.WinnerId, c.player->TotalPoints() >= c.bot->TotalPoints() ? user_ : c.bot->Id());
  }
  // The finish's rewards held as the server holds them, each granted once
  // over `soft` before the finish; the rank is the last reward.
  void ExpectGrantedOnce(const DuelClient& c, int32_t soft) {
    const Rewards& rewards = c.duel->FinishData.Rewards;
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.back().Type, Enums::Personal);
    EXPECT_EQ(rewards.back().Id, 11);
    int32_t won = 0;
    for (const ItemValue& reward : rewards)
      if (reward.Type == Enums::Currency && reward.Id == 1) won += reward.Value;
    EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + won);
    ExpectInventoryAgrees(Rewards(rewards.begin(), rewards.end() - 1));
  }

  std::vector<std::unique_ptr<DuelClient>> clients_;
};

TEST_F(DuelSessionEndToEnd, ASimpleAndAMasterDuelEndWithTheServersTotalsAndGrantOnce) {
  BeginDuels(20);
  struct Case {
    DuelType type;
    CounterItemType played;
  };
  for (const Case& duelCase : {Case{DuelType::Simple, CounterItemType::SimpleDuel}, Case{DuelType::Master, CounterItemType::Duel}}) {
    SCOPED_TRACE(Orvendal::EnumToString(duelCase.type));
    DuelClient& c = NewClient();
    Start(c, duelCase.type);
    const std::vector<int16_t> lures = c.duel->AvailableLures.value_or(std::vector<int16_t>{});
    ASSERT_EQ(lures.size(), duelCase.type == DuelType::Master ? 2u : 1u);
    // A first-level lure can land a fish worth nothing, so the catches are
    // counted by what each landed, not by a total above zero.
    int32_t landed = 0;
    for (const int16_t lure : lures) {
      Play(c, 2);
      Catch(c, lure);
      landed += c.round->FishData.Points;
    }
    EXPECT_EQ(c.player->TotalPoints(), landed);
    EXPECT_EQ(ServerDuel().UserThrows.value_or(std::vector<::Common::Protocol::Data::DuelRodThrowDTO>{}).size(), lures.size());
    Play(c, 20);
    const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
    const int32_t played = Counter(duelCase.played);
    Finish(c.manager->FinishDuelAsync());
    EXPECT_EQ(c.duel->CurrentDuelState.Value(), DuelStateEnum::Finished);
    EXPECT_EQ(c.results, 1);
    EXPECT_EQ(ServerDuel().State, DuelStateEnum::Finished);
    EXPECT_EQ(Counter(duelCase.played), played + 1);
    ExpectTotalsAsTheServerCounted(c);
    ExpectGrantedOnce(c, soft);
    c.manager->ResetDuelState();
  }
}

TEST_F(DuelSessionEndToEnd, AFinishWhoseReplyIsCutIsSentAgainAfterThePopupAndGrantsOnce) {
  BeginDuels(8);
  DuelClient& c = NewClient();
  Start(c, DuelType::Simple);
  Play(c, 1);
  Catch(c, c.duel->AvailableLures->front());
  Play(c, 9);
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  const int32_t played = Counter(CounterItemType::SimpleDuel);
  Api().CutReplies(OpCode::DuelFinish, 1);
  Finish(c.manager->FinishDuelAsync());
  EXPECT_EQ(Api().ReceivedCount(OpCode::DuelFinish), 2);
  EXPECT_EQ(c.results, 1);
  EXPECT_EQ(Counter(CounterItemType::SimpleDuel), played + 1) << "one finish on the server";
  ExpectTotalsAsTheServerCounted(c);
  ExpectGrantedOnce(c, soft);
  int shown = 0;
  for (const std::string& line : *popups_.Log()) {
    EXPECT_EQ(line.rfind("white state", 0), std::string::npos) << line;
    shown += line.rfind("popup ", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(shown, 1) << "the lost reply's popup, closed by the player";
}

TEST_F(DuelSessionEndToEnd, ASecondSessionTakesTheOpenDuelFromTheStartupAndFinishesIt) {
  BeginDuels(8);
  DuelClient& first = NewClient();
  Start(first, DuelType::Simple);
  Play(first, 1);
  Catch(first, first.duel->AvailableLures->front());
  const int32_t points = first.player->TotalPoints();
  ASSERT_EQ(points, first.round->FishData.Points);
  ASSERT_EQ(ServerDuel().UserThrows.value_or(std::vector<::Common::Protocol::Data::DuelRodThrowDTO>{}).size(), 1u);
  Play(first, 2);

  // The application starts again on the same player, the duel still running.
  const auto startup = Startup(*network_, storeVersion_);
  ASSERT_TRUE(startup.Success());
  ASSERT_TRUE(startup.Response()->DuelState);
  DuelClient& second = NewClient();
  second.manager->FetchLastDuelInfoAsync(startup.Response()->DuelState);
  EXPECT_TRUE(second.duel->LastDuelWasNotFinished);
  EXPECT_EQ(second.duel->DuelId, first.duel->DuelId);
  EXPECT_EQ(second.duel->FinishTime, first.duel->FinishTime);
  EXPECT_EQ(second.player->TotalPoints(), points) << "the player's past catch";
  const int starts = Api().ReceivedCount(OpCode::DuelStart);
  Finish(second.manager->StartDuelProcessAsync());
  EXPECT_EQ(second.resumed, 1);
  EXPECT_EQ(Api().ReceivedCount(OpCode::DuelStart), starts) << "a resumed duel sends no start";
  second.replay = std::make_unique<FD::BotOpponentController>(second.bot);
  Play(second, 7);

  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(second.manager->FinishDuelAsync());
  EXPECT_EQ(second.results, 1);
  EXPECT_EQ(second.resumedAtResult, true);
  EXPECT_FALSE(second.duel->LastDuelWasNotFinished);
  EXPECT_TRUE(second.usedAtResult.empty()) << "a resumed duel's boosters are not known";
  ExpectTotalsAsTheServerCounted(second);
  ExpectGrantedOnce(second, soft);
  const auto next = Startup(*network_, storeVersion_);
  ASSERT_TRUE(next.Success());
  EXPECT_FALSE(next.Response()->DuelState) << "a finished duel is not open";
}

// The preparation's companions that show or play something, doing nothing.
class NoSprites final : public game::ui::IAvatarProvider, public game::ui::IFlagProvider {
 public:
  std::shared_ptr<platform::engine::Sprite> GetAvatar(int32_t) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetFlag(int32_t) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetAltFlag(int32_t) override { return nullptr; }
  platform::engine::Routine Preload() override { co_return; }
};
class SilentAudio final : public game::fishing::MixedAudioSystem {
 public:
  SilentAudio() : MixedAudioSystem(nullptr, nullptr) {}
  void StartDuelSetup() override {}
  void StopDuelSetup() override {}
};
class NoCurrencyJournal final : public PS::ICoreGameCurrencyAccountingModel {
 public:
  void OnDuelFinished(const std::vector<PS::ItemValue>&) override {}
  void OnFishPulled(const PS::FishRewards&) override {}
};

// The invitation service on a client's duel session, its scene hooks
// answered as a scene where invitations are allowed in the ready-to-fish
// state, and the popup's data kept for the test to answer.
class DuelInvitationEndToEnd : public DuelSessionEndToEnd {
 protected:
  void StartInvitations(DuelClient& c) {
    if (!appEvents_->OnBaseDataGot.Triggered()) appEvents_->OnBaseDataGot.Trigger();
    invitations_ = std::make_shared<FD::DuelPopupService>(c.duel, c.manager, c.round, facade_, appEvents_);
    invitations_->AllowedToShowPopupRequested = [] { return true; };
    invitations_->AllowedToShowInStateRequested = [](game::state_machine::FishingGameStates state) {
      return state == game::state_machine::FishingGameStates::ReadyToFishing;
    };
    c.subscriptions.Add(invitations_->StopTrackingRequested.Add([this] { invitations_->StopTracking(); }));
    c.subscriptions.Add(invitations_->PopupShowRequested.Add([this](std::shared_ptr<FD::DuelPopupData> data) { shown_ = std::move(data); }));
  }
  // Fish in a row until the invitation is queued, then shown in the
  // ready-to-fish state once the server has found the opponent.
  void Invite(DuelClient& c) {
    shown_.reset();
    invitations_->StartTracking();
    for (int i = 0; i < facade_->DuelPopupCallFishings(); ++i) {
      c.round->FishReceived();
      c.round->FishPulledUp();
    }
    ASSERT_TRUE(invitations_->HasQueuedPopup());
    invitations_->TryShowQueuedPopup(game::state_machine::FishingGameStates::ReadyToFishing, [this] { ++goneToDuel_; });
    ASSERT_TRUE(Until([this] { return shown_ != nullptr; }));
  }
  void TearDown() override {
    invitations_.reset();
    DuelSessionEndToEnd::TearDown();
  }

  std::shared_ptr<FD::DuelPopupService> invitations_;
  std::shared_ptr<FD::DuelPopupData> shown_;
  int goneToDuel_ = 0;
};

TEST_F(DuelInvitationEndToEnd, ADeclinedInvitationLeavesNoOrphanDuelAndAnAcceptedOneSkipsToLureSelection) {
  BeginDuels(20);
  DuelClient& c = NewClient();
  StartInvitations(c);
  Invite(c);
  const int64_t duelId = c.duel->DuelId;
  ASSERT_NE(duelId, 0);
  EXPECT_EQ(shown_->OpponentModel, c.duel->OpponentModel);
  EXPECT_EQ(ServerDuel().DuelId, duelId);
  EXPECT_EQ(ServerDuel().State, DuelStateEnum::Init);
  // Declined with the button: the client forgets the duel, the server keeps it open.
  shown_->CancelCallback(false);
  shown_->HideCallback();
  EXPECT_EQ(c.duel->DuelId, 0);
  EXPECT_EQ(invitations_->DeclinedAmount(), 1);

  Invite(c);
  EXPECT_EQ(c.duel->DuelId, duelId) << "the server's open duel, not a new one";
  EXPECT_EQ(ServerDuel().DuelId, duelId);
  EXPECT_EQ(Api().ReceivedCount(OpCode::DuelOpponentFind), 2);
  shown_->OkCallback();
  shown_->HideCallback();
  EXPECT_EQ(goneToDuel_, 1);
  EXPECT_EQ(c.duel->DuelId, duelId) << "an accepted duel is kept";

  // The duel's preparation finds the opponent already there and goes straight to lure selection.
  const auto sprites = std::make_shared<NoSprites>();
  const auto routines = platform::engine::GameObject::Create("Routines")->AddComponent<Quellbay::Utils::CoroutineManager>();
  game::ui::testing::ServerResponseLoaderRig loader;
  const auto prepare = std::make_shared<FD::PrepareStateStrategy>(
      c.manager, c.duel, sprites, sprites, loader.presenter, routines,
      std::make_shared<SilentAudio>(), std::make_shared<NoCurrencyJournal>(), session_);
  std::vector<std::string> next;
  const auto record = [&next](const char* name) { return [&next, name] { next.push_back(name); }; };
  prepare->Start(std::make_shared<FD::PrepareStateCallbacks>(record("prepared"), record("duel"), record("result"), record("lure selection")));
  ASSERT_TRUE(Until([&next] { return !next.empty(); }));
  EXPECT_EQ(next, std::vector<std::string>{"lure selection"});
  EXPECT_EQ(loader.view->Calls, std::vector<std::string>{"Show"}) << "up while the pictures load";
  EXPECT_FALSE(loader.presenter->IsServerResponseLoaderShowed());
  EXPECT_EQ(c.duel->DuelId, duelId);
  EXPECT_EQ(Api().ReceivedCount(OpCode::DuelOpponentFind), 2) << "no search of its own";
  prepare->Exit();
}

}  // namespace
}  // namespace EndToEnd
