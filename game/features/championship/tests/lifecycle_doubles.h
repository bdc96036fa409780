/*
 * Lets a test walk a championship from request to published data by hand. A push message or the
 * rotation makes the lifecycle call the scripted network, which notes the id and keeps the request
 * open; the test answers or fails it by index and then steps frames so that the waiting code goes
 * on. A good answer passes through the real start system into one shared ChampionshipData, which
 * the trigger, the rewards double and the test read as well. Time comes from a fake clock, so
 * records are placed by offsets from now. Messages are not heard before StartUp, and the
 * destructor disposes the systems before it ends open requests.
 */
#pragma once
// The start, the lifecycle and the local rotation wired to the real holders,
// factory and bot factory, with doubles for the server calls, the bots
// system and the rewards; push messages come from the stand-in and frames
// run by hand.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/championship/championship_factory.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_bot_factory.h"
#include "game/features/championship/systems/championship_lifecycle_system.h"
#include "game/features/championship/systems/championship_local_trigger_system.h"
#include "game/features/championship/systems/championship_start_system.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "game/services/balancing/championship/championship_balancing_storage_provider.h"
#include "game/services/balancing/testing/no_rods.h"
#include "game/services/app_services/testing/raising_push_messaging.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace game::features::championship::testing {

namespace balancing = services::balancing;
using ::Common::Protocol::Data::ChampionshipBotDTO;
using ::Common::Protocol::Data::ChampionshipEventDataDTO;
using ::Common::Protocol::Data::ChampionshipTargetFishDTO;
using Orvendal::Common::CustomDate;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// Events by id, each named "Cup <id>", with the prizes listed for it.
class EventTables final : public balancing::IChampionshipBalancingProvider {
 public:
  std::vector<balancing::ChampionshipEventId> GetConfiguredChampionships() const override {
    std::vector<balancing::ChampionshipEventId> ids;
    for (uint8_t id : configured) ids.push_back(balancing::ChampionshipEventId{id});
    return ids;
  }
  // Answers for any id, configured or not, so a record for event 4 can start although the
  // fixture's rotation does not contain it.
  balancing::ChampionshipConfig GetChampionship(balancing::ChampionshipEventId id) const override {
    return {"Cup " + std::to_string(id.Id), {}};
  }
  balancing::ChampionshipBotConfig GetLeaderboard(balancing::ChampionshipLeaderboardIdBotId) const override {
    return balancing::ChampionshipBotConfig(0);
  }
  std::vector<balancing::ChampionshipBotConfig> GetLeaderboards(balancing::ChampionshipLeaderboardId) const override { return {}; }
  balancing::ChampionshipRewardConfig GetChampionshipReward(balancing::ChampionshipIdPlace) const override {
    return balancing::ChampionshipRewardConfig(std::vector<ItemValue>{});
  }
  // An id without listed prizes gives an empty list, not an error, so most tests need not fill the
  // table.
  std::vector<balancing::ChampionshipRewardConfig> GetChampionshipRewards(balancing::ChampionshipEventId id) const override {
    std::vector<balancing::ChampionshipRewardConfig> rows;
    const auto found = rewards.find(id.Id);
    if (found != rewards.end())
      for (const auto& row : found->second) rows.emplace_back(row);
    return rows;
  }
  // In table order, as the rotation must not rely on it.
  std::vector<uint8_t> configured;
  // By event id: the outer vector holds the reward rows in order, each inner vector the items of
  // one row.
  std::map<uint8_t, std::vector<std::vector<ItemValue>>> rewards;
};

// Builds the name from the id, 12 giving "rod 12", so a test can tell that a bot's rod was looked
// up by the id in its record.
class NamedRods final : public balancing::testing::NoRods {
 public:
  player_state::RodInformation GetRodInformation(int16_t rodId) const override {
    return player_state::RodInformation{rodId, "rod " + std::to_string(rodId), "", {}};
  }
};

class FixedInfo final : public daily_challenge::IDailyChallengePlayerInfoBlock {
 public:
  // Hands out a reference into this object, so the object must outlive its readers; the fixture
  // gives the factory a shared pointer to it.
  const platform::reactive::IReadOnlyReactiveProperty<UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<UserInfoBlock> info{UserInfoBlock{"me", 1, 2, std::nullopt}};
};

// Each create request waits until the test answers it.
class ScriptedNetworkHandler final : public IChampionshipNetworkHandler {
 public:
  // Both lists grow by one per call, so index i is the same request in each as long as a test does
  // not clear one of them. The returned task stays open until Answer or Fail is called for that
  // index.
  Task<ChampionshipEventDataDTO> StartChampionshipAsync(uint8_t championshipEventId) override {
    creates.push_back(championshipEventId);
    pending.emplace_back();
    return pending.back().Task();
  }
  // This call and the two after it finish at once and are not recorded; only create requests are
  // held open.
  Task<void> UpdateChampionshipBotsAsync(uint8_t, std::vector<BotScoreLookup>) override { return Task<void>::CompletedTask(); }
  Task<void> CompleteChampionshipAsync(uint8_t) override { return Task<void>::CompletedTask(); }
  Task<std::vector<ItemValue>> GetChampionshipRewardAsync(uint8_t) override { return Task<std::vector<ItemValue>>::FromResult(std::vector<ItemValue>{}); }
#if ORV_DEVELOPER_TOOLS
  Task<void> CheatFinishChampionshipAsync(uint8_t championshipEventId) override {
    // Noted before the result is made, so a call that is set to fail can still be checked.
    cheatFinishes.push_back(championshipEventId);
    return cheatResult();
  }
  Task<void> CheatSetPlayerPointsAsync(uint8_t championshipEventId, int16_t fishId, int32_t points) override {
    cheatPoints.push_back({championshipEventId, fishId, points});
    return cheatResult();
  }
#endif

  // An index with no request throws from at(), which shows up a test that answers too early. A
  // request that is already settled keeps its first outcome. Tests step frames afterwards, before
  // they look at what the reply caused.
  void Answer(size_t index, const ChampionshipEventDataDTO& record) { pending.at(index).TrySetResult(record); }
  void Fail(size_t index, const std::string& message) {
    pending.at(index).TrySetException(std::make_exception_ptr(platform::InvalidOperationException(message)));
  }

  struct CheatPoints {
    uint8_t eventId;
    int16_t fishId;
    int32_t points;
    // Lets a test compare the whole list of calls in one expectation.
    bool operator==(const CheatPoints&) const = default;
  };
  std::vector<uint8_t> creates;
  std::vector<TaskCompletionSource<ChampionshipEventDataDTO>> pending;
  std::vector<uint8_t> cheatFinishes;
  std::vector<CheatPoints> cheatPoints;
  // Called anew for each cheat, so every call gets a task of its own. A test that wants failures
  // swaps in another function.
  std::function<Task<void>()> cheatResult = [] { return Task<void>::CompletedTask(); };
};

// Keeps the bots it is handed and never moves them, so scores stay as the record gave them.
class RecordingBotsSystem final : public IChampionshipBotsSystem {
 public:
  void InitialiseBots(std::vector<std::shared_ptr<ChampionshipBotBase>> bots) override { initialised.push_back(std::move(bots)); }
  void UpdateBotsOnTimer(float) override {}
  void UpdateBotsOnPlayerScore(int32_t, float) override {}
  // One entry per start that got as far as its bots, so the size counts those starts.
  std::vector<std::vector<std::shared_ptr<ChampionshipBotBase>>> initialised;
};

// Holds the result the way the finish side does, and a claim withdraws it
// and then tells its listeners.
class HeldRewards final : public IChampionshipRewardsSystem {
 public:
  explicit HeldRewards(std::shared_ptr<IChampionshipData> data) : data_(std::move(data)) {}
  // The event's name is fixed, while id, place and points come from the caller.
  void SetAvailableReward(const ::Common::Base::Types::Structs::ChampionshipIdPlace& idPlace, int32_t userPoints) override {
    data_->SetChampionshipResult(ChampionshipResult{idPlace.ChampionshipEventId.Id, "Cup", idPlace.Place, userPoints, ItemValue{}});
  }
  // Withdraws the result silently. Only ReceiveRewardsAsync raises the claimed event.
  void RemoveAvailableReward() override { data_->SetChampionshipResult(std::nullopt); }
  Task<std::vector<ItemValue>> ReceiveRewardsAsync() override {
    // The refusal travels in the returned task; nothing is thrown from the call itself.
    if (!data_->ChampionshipResult().Value())
      return Task<std::vector<ItemValue>>::FromException(
          std::make_exception_ptr(platform::InvalidOperationException("Can not receive reward, no results available")));
    // The result must be gone before the event is raised: the rotation looks again on that event
    // and would still be held by a result it found.
    data_->SetChampionshipResult(std::nullopt);
    ChampionshipRewardsClaimed.Invoke();
    return Task<std::vector<ItemValue>>::FromResult(std::vector<ItemValue>{});
  }

 private:
  const std::shared_ptr<IChampionshipData> data_;
};

// Apart from number, name and points all bots are alike, so a test can spell out the expected user
// info: bot 7 is "bot 7" with avatar 3, country 44 and rod 12.
inline ChampionshipBotDTO Bot(uint8_t number, int32_t points) {
  ChampionshipBotDTO bot;
  bot.BotNumber = number;
  bot.Name = "bot " + std::to_string(number);
  bot.AvatarId = 3;
  bot.CountryId = 44;
  bot.RodId = 12;
  bot.Points = points;
  return bot;
}

// A record of `eventId` running from `startOffset` to `finishOffset` seconds around now.
inline ChampionshipEventDataDTO Record(uint8_t eventId, int32_t startOffset = -60, int32_t finishOffset = 3600,
                                       std::vector<ChampionshipBotDTO> bots = {}) {
  ChampionshipEventDataDTO record;
  record.ChampionshipEventId.Id = eventId;
  // Offsets are in seconds. The defaults, -60 and 3600, give a record that began a minute ago and
  // has an hour left. The two are not checked against each other, so a record may also be over
  // already or end as it begins.
  record.StartTime = CustomDate::Now() + startOffset;
  record.FinishTime = CustomDate::Now() + finishOffset;
  record.BotPointsGoal = 1000;
  // Fish 10 with 120 and fish 11 with 50 make the 170 that tests expect as the player's score.
  record.TargetFishes = std::vector<ChampionshipTargetFishDTO>{{10, 120}, {11, 50}};
  record.Bots = std::move(bots);
  return record;
}

class LifecycleFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kUser = 1000;

  LifecycleFixture() {
    // Set before any record is started, because the published player score carries this id.
    user->SetUserId(kUser);
    // Out of order on purpose: a rotation that trusted the table would begin with 9 and not with
    // 2.
    tables->configured = {9, 2, 5};
  }
  // The systems are disposed first, so neither messages nor the rotation can begin something new
  // while the last frames run.
  ~LifecycleFixture() override {
    lifecycle->Dispose();
    trigger->Dispose();
    Settle(*network);
  }

  // Ends every request still waiting, so no start is left suspended.
  void Settle(ScriptedNetworkHandler& handler) {
    // Requests answered earlier are in the list too, and failing them again changes nothing. That
    // makes it fine to call this more than once in a test.
    for (size_t i = 0; i < handler.pending.size(); ++i) handler.Fail(i, "test over");
    Frames();
  }

  // What the start-up step does with the start-up data, in its order.
  void StartUp(const std::optional<ChampionshipEventDataDTO>& record = std::nullopt,
               const std::optional<::Common::Protocol::Data::ChampionshipAchievementDTO>& achievement = std::nullopt) {
    // The lifecycle goes first so that it is listening when the trigger asks for a start. The
    // trigger goes last so that its first look already finds a result or a running championship
    // and holds back.
    lifecycle->Initialise();
    if (achievement) rewards->SetAvailableReward(achievement->ChampionshipIdPlace, achievement->UserLeaderboardPoints);
    // A record whose finish has passed is dropped. One finishing this very second still starts,
    // and is Completed at once.
    if (record && record->FinishTime >= CustomDate::Now()) start->StartChampionship(*record);
    trigger->Initialise();
  }
  void EnterGame() { appEvents->OnGameEntered.Trigger(); }
  // A push message's request goes out while these frames run, so a test has to step them before it
  // checks the network.
  void Frames() { engine.Step(3); }
  void Push(const std::map<std::string, std::string>& message) { push->RaiseDataMessage(message); }
  // Keeps "never stored" apart from a stored -1, although the rotation begins at the first event
  // for both.
  std::optional<int> StoredPosition() const {
    if (!preferences->Plain().HasKey("ForcedChampionshipEvent")) return std::nullopt;
    return preferences->Plain().GetInt("ForcedChampionshipEvent");
  }
  std::vector<std::string> Errors() const { return log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  // Members are built from top to bottom and destroyed in reverse, and many initialisers below use
  // members above them, so their order matters. The log comes first to catch lines from everything
  // built after it.
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log =
      Orvendal::Logger::CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 5, 1, 12, 0, 0));
  // Installed before the systems are built and removed after they are gone, so they run on the
  // fake time throughout.
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  std::shared_ptr<networking::LocalPreferences> preferences = std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>());
  std::shared_ptr<networking::LocalUserData> user = std::make_shared<networking::LocalUserData>(preferences);
  std::shared_ptr<EventTables> tables = std::make_shared<EventTables>();
  std::shared_ptr<NamedRods> rods = std::make_shared<NamedRods>();
  // The one holder that the start, trigger, lifecycle and rewards share; a second instance would
  // cut them off from each other.
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<ScriptedNetworkHandler> network = std::make_shared<ScriptedNetworkHandler>();
  std::shared_ptr<RecordingBotsSystem> botsSystem = std::make_shared<RecordingBotsSystem>();
  std::shared_ptr<HeldRewards> rewards = std::make_shared<HeldRewards>(data);
  std::shared_ptr<services::app_services::testing::RaisingPushMessaging> push =
      std::make_shared<services::app_services::testing::RaisingPushMessaging>();
  std::shared_ptr<ChampionshipStartSystem> start = std::make_shared<ChampionshipStartSystem>(
      tables, rods, std::make_shared<ChampionshipFactory>(user, std::make_shared<FixedInfo>()),
      std::make_shared<ChampionshipBotFactory>(rods, tables), botsSystem, data);
  std::shared_ptr<ChampionshipLocalTriggerSystem> trigger =
      std::make_shared<ChampionshipLocalTriggerSystem>(appEvents, data, rewards, tables, preferences);
  // Comes last because it is built from the start and the trigger.
  std::shared_ptr<ChampionshipLifecycleSystem> lifecycle =
      std::make_shared<ChampionshipLifecycleSystem>(start, trigger, push, network, data);
};

}  // namespace game::features::championship::testing
