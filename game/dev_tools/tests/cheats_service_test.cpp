// The cheats service on its own: the overrides it keeps, the lines it
// writes, the asset-server switch, the crash tests, the masked printouts,
// the storage branch and the quest shortcuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/dynamic_assets_settings_model.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/installations.h"
#include "platform/sdk/messaging.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::dev_tools {
namespace {

using platform::engine::LogType;
using Strings = std::vector<std::string>;
namespace qe = game::features::quest_events;

class CheatsService : public ::testing::Test {
 protected:
  CheatsService() {
    collaborators.fishingStateModel = round;
    collaborators.unsuccessfulFishingSettings = giveUp;
  }
  std::shared_ptr<FishingCheats> Make() { return std::make_shared<FishingCheats>(collaborators); }
  Strings Lines(LogType type = LogType::Log) const { return log->Texts(type); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<player_state::FishingStateModel> round = std::make_shared<player_state::FishingStateModel>(
      nullptr, nullptr, nullptr, nullptr, std::make_shared<player_state::TensionData>(), nullptr);
  std::shared_ptr<fishing::UnsuccessfulFishingSettings> giveUp = std::make_shared<fishing::UnsuccessfulFishingSettings>();
  FishingCheats::Collaborators collaborators;
};

TEST_F(CheatsService, ThePowerIsClampedAndTheGiveUpTimeRaisedToZero) {
  const struct {
    float power;
    float stored;
    const char* line;
  } powers[] = {{1.7f, 1, "Power move set to 1"}, {-0.5f, 0, "Power move set to 0"}, {0.25f, 0.25f, "Power move set to 0.25"}};
  auto cheats = Make();
  for (const auto& c : powers) {
    log->Clear();
    cheats->SetPowerMove(c.power);
    EXPECT_FLOAT_EQ(cheats->StoredOverrides().FishPower, c.stored) << c.power;
    EXPECT_EQ(Lines(), Strings{c.line}) << c.power;
  }
  const struct {
    float time;
    float stored;
    const char* line;
  } times[] = {{-3, 0, "Roger that! The Give up button will now be appearing immediately"},
               {0, 0, "Roger that! The Give up button will now be appearing immediately"},
               {2.5f, 2.5f, "Roger that! The Give up button will now be appearing after 2.5 seconds"}};
  for (const auto& c : times) {
    log->Clear();
    cheats->SetGiveUpTime(c.time);
    EXPECT_FLOAT_EQ(giveUp->GiveUpButtonAppearTime, c.stored) << c.time;
    EXPECT_EQ(Lines(), Strings{c.line}) << c.time;
  }
}

TEST_F(CheatsService, FishOverridesAreKeptAndTheRoundsHooksChangeNoRound) {
  auto cheats = Make();
  cheats->SetFishId(7);
  cheats->SetFishWeight(1200);
  cheats->SetFishHealth(300);
  cheats->SetFishMinWeight(true);
  cheats->CheatPowerEnable(true);
  EXPECT_EQ(Lines(), (Strings{"Roger that! fish id 7", "Roger that! fish weight 1200", "Roger that! fish health 300",
                              "Roger that! SetFishMinWeight True", "Cheat power True"}));
  FishingCheats::Overrides expected;
  expected.SetFishId = 7;
  expected.SetFishWeight = 1200;
  expected.SetFishHealth = 300;
  expected.ApplyFishCheats = expected.ApplyFishId = expected.ApplyFishWeight = expected.ApplyFishHealth = true;
  expected.ApplyFishMinWeight = expected.ApplyPowerMove = true;
  EXPECT_EQ(cheats->StoredOverrides(), expected);

  round->FishData.ItemId = 3;
  round->FishData.Weight = 50;
  cheats->ApplyFishCheats();
  cheats->ApplyPowerCheats();
  EXPECT_EQ(round->FishData.ItemId, 3);
  EXPECT_EQ(round->FishData.Weight, 50);

  // The values stay for the next time the flags go on.
  cheats->DisableFishCheats();
  FishingCheats::Overrides disabled;
  disabled.SetFishId = 7;
  disabled.SetFishWeight = 1200;
  disabled.SetFishHealth = 300;
  EXPECT_EQ(cheats->StoredOverrides(), disabled);

  cheats->ApplyFishHealth(80.5f);
  cheats->ApplyFishWeight(99.9f);
  EXPECT_FLOAT_EQ(round->FishData.Health, 80.5f);
  EXPECT_FLOAT_EQ(round->FishData.TotalHealth, 80.5f);
  EXPECT_EQ(round->FishData.Weight, 99);
}

TEST_F(CheatsService, StoppingWithoutABenchmarkSaysSoInOneLine) {
  auto cheats = Make();
  EXPECT_FALSE(cheats->BenchmarkAvailable());
  cheats->StopBenchmark();
  EXPECT_EQ(Lines(), Strings{"Roger that!No benchmark found"});
  EXPECT_FALSE(cheats->BenchmarkAvailable());
}

TEST_F(CheatsService, OnlySecureOrLoopbackAssetAddressesAreTaken) {
  const struct {
    const char* url;
    bool taken;
  } cases[] = {
      {"https://cdn.example.org/bundles", true}, {"HTTPS://Cdn.Example.org", true},   {"http://localhost:8080/b", true},
      {"http://127.0.0.1/bundles", true},        {"http://127.4.5.6:99", true},       {"http://[::1]:8000/", true},
      {"http://cdn.example.org/bundles", false}, {"ftp://cdn.example.org", false},    {"https://", false},
      {"https:///bundles", false},               {"http://localhost.example.org", false},
      {"http://127.0.0.1.example.org/", false},  {"http://128.0.0.1/", false},        {"http://127.0.0.256/", false},
      {"http://user@localhost/", false},         {"https://exa mple.org", false},     {"", false},
      {"localhost", false},                      {"http://[::2]/", false},
  };
  auto cheats = Make();
  for (const auto& c : cases) {
    services::dynamic_assets::DynamicAssetsSettingsModel::Url = "https://before.example.org";
    log->Clear();
    cheats->SetAssetCatalogUrl(c.url);
    const std::string stored = services::dynamic_assets::DynamicAssetsSettingsModel::Url.value_or("");
    if (c.taken) {
      EXPECT_EQ(stored, c.url);
      EXPECT_EQ(Lines(), Strings{"Roger that! new url:" + std::string(c.url)});
      EXPECT_TRUE(Lines(LogType::Error).empty()) << c.url;
    } else {
      EXPECT_EQ(stored, "https://before.example.org") << c.url;
      EXPECT_TRUE(Lines().empty()) << c.url;
      EXPECT_EQ(Lines(LogType::Error).size(), 1u) << c.url;
    }
  }
  services::dynamic_assets::DynamicAssetsSettingsModel::Url.reset();
}

TEST_F(CheatsService, CrashVariantsRaiseTheirErrorsAndTheFourthWritesOneLine) {
  auto cheats = Make();
  EXPECT_THROW(cheats->Crash(1), platform::Exception);
  try {
    cheats->Crash(1);
  } catch (const platform::Exception& e) {
    EXPECT_EQ(e.Message(), "Test exception");
  }
  EXPECT_THROW(cheats->Crash(2), platform::IndexOutOfRangeException);
  EXPECT_THROW(cheats->Crash(3), platform::NullReferenceException);
  EXPECT_TRUE(Lines().empty());
  EXPECT_NO_THROW(cheats->Crash(4));
  EXPECT_EQ(Lines().size(), 1u);
  log->Clear();
  EXPECT_NO_THROW(cheats->Crash(6));
  // Five and anything outside 1 to 6 run the first four in turn: the first ends it.
  for (const int variant : {5, 0, 9, -1}) {
    try {
      cheats->Crash(variant);
      ADD_FAILURE() << variant;
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.Message(), "Test exception") << variant;
    }
  }
  EXPECT_TRUE(Lines().empty());
}

TEST_F(CheatsService, TheInstallationIdAndTheMessagingTokenPrintMasked) {
  platform::sdk::ScopedInstallationsSdk installations;
  platform::sdk::ScopedMessagingSdk messaging;
  installations->SetId("installation-7f3a");
  messaging->SetToken("push-token-91bc");
  auto cheats = Make();
  auto id = cheats->PrintInstallationsInfo();
  auto token = cheats->ShowMessagingToken();
  // The stand-in SDKs answer from a pool thread: frames until they have, bounded by wall time.
  ASSERT_TRUE(TestNet::PumpFrames(engine, [&] { return id.IsCompleted() && token.IsCompleted(); }));
  EXPECT_TRUE(id.IsCompletedSuccessfully());
  EXPECT_TRUE(token.IsCompletedSuccessfully());
  const Strings lines = Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Installations] Id: ***"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[Messaging] Token: ***"), lines.end());
  for (const auto& entry : log->Entries()) {
    EXPECT_EQ(entry.text.find("installation-7f3a"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("push-token-91bc"), std::string::npos) << entry.text;
  }
}

TEST_F(CheatsService, TheStorageBranchIsForTheNextLaunch) {
  platform::storage::ScopedPreferences preferences(std::make_shared<platform::storage::MemoryPreferences>());
  auto cheats = Make();
  cheats->SetStorageBranchTag("qa-7");
  EXPECT_EQ(networking::UserDataSyncModel::StorageBranch(), "qa-7");
  cheats->ResetStorageBranchTag();
  EXPECT_EQ(networking::UserDataSyncModel::StorageBranch(), "");
  EXPECT_EQ(Lines(), (Strings{"After next launch you will use storage branch qa-7. Please reload the game",
                              "After next launch you will use Main storage branch. Please reload the game"}));
}

class TutorialBalancingCheat : public game::services::balancing::testing::BalancingTest {
 protected:
  platform::engine::ScopedLogCapture log;
};

TEST_F(TutorialBalancingCheat, TheTuningValuesPrintAsOneMessageInTheirOrder) {
  namespace bt = game::services::balancing::testing;
  Load({{"TutorialConfigGSI", bt::ShippedRows("TutorialConfigGSI", {{"FirstOfferId", {{"Value", 31}}},
                                                                    {"DuelNumberOffersUnlock", {{"Value", 2}}},
                                                                    {"FailsDeff", {{"Value", 3}}},
                                                                    {"FishingNumberDuelUnlock", {{"Value", 4}}},
                                                                    {"FishingNumberEnergyTutorRedZone", {{"Value", 5}}},
                                                                    {"LazyDeff", {{"Value", 6}}},
                                                                    {"FishingNumberEnergyUnlock", {{"Value", 7}}}})}});
  FishingCheats::Collaborators collaborators;
  collaborators.gameBalancingProvider = Facade();
  std::make_shared<FishingCheats>(collaborators)->PrintTutorialBalancing();
  EXPECT_EQ(log->Texts(LogType::Log),
            Strings{"Tutorial Balancing:TutorialOfferId:31\nDuelsCountForOffersTutorial:2\nFishingCountsForFailProtect:3\n"
                    "FishingCountsForDuelUnlockTutorial:4\nFishingCountsForRedZoneTutorial:5\n"
                    "FishingCountsForUnbreakableLineTutorial:6\nFishingCountsForZeroEnergyTutorial:7"});
}

class RecordingReceiver final : public platform::sdk::IInAppMessageReceiver {
 public:
  void onReceive(const std::string& key, const std::string& value) override { Calls.push_back("receive " + key + "=" + value); }
  void onDismissed(const std::string& key, const std::string& value) override { Calls.push_back("dismiss " + key + "=" + value); }
  Strings Calls;
};

TEST_F(CheatsService, AQuestEventStartsAsADismissedPushMessage) {
  auto receiver = std::make_shared<RecordingReceiver>();
  collaborators.inAppMessageReceiver = receiver;
  Make()->StartQuestEvent(42);
  EXPECT_EQ(receiver->Calls, Strings{"dismiss EventID=42"});
  EXPECT_EQ(Lines(), Strings{"[StartQuestEvent] Id: 42;"});
}

// Answers each debug completion when the test says so.
class HeldQuestHandler final : public qe::IQuestEventsNetworkHandler {
 public:
  platform::async::Task<QuestEventPtr> StartQuestEvent(uint8_t) override { return Never<QuestEventPtr>(); }
  platform::async::Task<QuestEventPtr> GetLastQuestEvent() override { return Never<QuestEventPtr>(); }
  platform::async::Task<Items> ClaimQuests(std::vector<Index>) override { return Never<Items>(); }
  platform::async::Task<Items> ClaimQuest(Index) override { return Never<Items>(); }
  platform::async::Task<Items> ClaimRewards(std::vector<int16_t>) override { return Never<Items>(); }
  platform::async::Task<Items> ClaimReward(int16_t) override { return Never<Items>(); }
  platform::async::Task<void> CheatCompleteQuest(uint8_t chapterIndex, uint8_t questIndex) override {
    Sent.push_back(std::to_string(chapterIndex) + "/" + std::to_string(questIndex));
    return Pending.emplace_back().Task();
  }
  platform::async::Task<void> CheatForceCompleteQuestEvent() override {
    Sent.push_back("event");
    return Pending.emplace_back().Task();
  }

  Strings Sent;
  std::vector<platform::async::TaskCompletionSource<>> Pending;

 private:
  template <class T>
  platform::async::Task<T> Never() {
    return platform::async::Task<T>::FromException(std::make_exception_ptr(platform::NotSupportedException()));
  }
};

// Chapters 2 (quests 0 to 2) and 1 (quests 0 and 1), in that order.
qe::QuestEventDataPtr TwoChapterEvent() {
  std::vector<qe::QuestEventChapterDataPtr> chapters;
  for (const auto& [chapter, count] : {std::pair<uint8_t, uint8_t>{2, 3}, {1, 2}}) {
    std::vector<qe::QuestDataPtr> quests;
    for (uint8_t index = 0; index < count; ++index)
      quests.push_back(std::make_shared<qe::QuestData>(int16_t(chapter * 10 + index), qe::ChapterIndexQuestIndex{chapter, index},
                                                       qe::QuestConditionType::CatchXFishInPVE, "", 5, qe::RewardStatus::Closed, 0.0f,
                                                       10, 0));
    chapters.push_back(std::make_shared<qe::QuestEventChapterData>(qe::EventIdChapterIndex{4, chapter}, false, 0, quests, true));
  }
  std::vector<qe::QuestEventRewardDataPtr> rewards{std::make_shared<qe::QuestEventRewardData>(
      int16_t(1), uint8_t(4), true, 25, std::vector<qe::ItemValue>{}, qe::RewardStatus::Closed, false, false, false)};
  return std::make_shared<qe::QuestEventData>(4, "Event", qe::QuestEventResourceIds{}, 0, 0, false, platform::DateTime{},
                                              platform::DateTime{}, rewards, chapters);
}

class QuestCheats : public CheatsService {
 protected:
  QuestCheats() {
    collaborators.questEventsSystemData = events;
    collaborators.questEventsNetworkHandler = handler;
  }
  std::shared_ptr<qe::QuestEventsSystemData> events = std::make_shared<qe::QuestEventsSystemData>();
  std::shared_ptr<HeldQuestHandler> handler = std::make_shared<HeldQuestHandler>();
};

TEST_F(QuestCheats, AChaptersQuestsAreCompletedOneAfterAnotherAndReportedOnceAllAnswered) {
  events->SetActiveQuest(TwoChapterEvent());
  auto cheats = Make();
  auto task = cheats->CompleteQuest(uint8_t{2});
  EXPECT_EQ(handler->Sent, Strings{"2/0"});
  handler->Pending[0].SetResult();
  EXPECT_EQ(handler->Sent, (Strings{"2/0", "2/1"}));
  handler->Pending[1].SetResult();
  EXPECT_TRUE(Lines().empty());
  handler->Pending[2].SetResult();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(handler->Sent, (Strings{"2/0", "2/1", "2/2"}));
  EXPECT_EQ(Lines(), Strings{"[CompleteQuest] chapterId: 2, questIds: [0, 1, 2]"});
}

TEST_F(QuestCheats, AMissingChapterFailsWithNothingSentAndNoEventDoesNothing) {
  auto cheats = Make();
  auto none = cheats->CompleteQuest(uint8_t{1});
  EXPECT_TRUE(none.IsCompletedSuccessfully());
  events->SetActiveQuest(TwoChapterEvent());
  auto missing = cheats->CompleteQuest(uint8_t{7});
  ASSERT_TRUE(missing.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(missing.Exception()), platform::InvalidOperationException);
  EXPECT_TRUE(handler->Sent.empty());
  EXPECT_TRUE(Lines().empty());
}

TEST_F(QuestCheats, TheSingleQuestAndTheEventReportAfterTheAnswerAndNotOnAFailure) {
  events->SetActiveQuest(TwoChapterEvent());
  auto cheats = Make();
  auto quest = cheats->CompleteQuest(uint8_t{1}, uint8_t{1});
  auto event = cheats->CompleteQuestEvent();
  EXPECT_TRUE(Lines().empty());
  handler->Pending[0].SetResult();
  handler->Pending[1].SetException(std::make_exception_ptr(platform::OperationCanceledException()));
  EXPECT_TRUE(quest.IsCompletedSuccessfully());
  EXPECT_TRUE(event.IsCanceled() || event.IsFaulted());
  EXPECT_EQ(handler->Sent, (Strings{"1/1", "event"}));
  EXPECT_EQ(Lines(), Strings{"[CompleteQuest] chapterId: 1, questId: 1"});
}

}  // namespace
}  // namespace game::dev_tools
