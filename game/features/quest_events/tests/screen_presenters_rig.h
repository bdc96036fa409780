#pragma once
// The location scene's container with the quest events screen's installer
// and the chapter dots bound as the red-dot installer binds them, over the
// real model, display system and views; the server, the claim flows, the
// pictures and the dots are recorded. Built in its own unit so that the
// screen's tests compile only what they reach.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/view_entries.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class GameObject;
class RectTransform;
}  // namespace platform::engine
namespace platform::ui {
class Animator;
}
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::collection_rewards::testing {
class MarkerSets;
}
namespace game::ui {
class InputLockController;
struct RedDotDeltasSettings;
class ScreenDataLayer;
class ScreensModel;
class QuestEventsViewEntrySystem;
namespace testing {
class KeepingRedDotService;
}
}  // namespace game::ui

namespace game::features::quest_events {

class QuestChaptersRedDotStateStrategy;
class QuestEventsChapterButtonView;
class QuestEventsChapterPresenter;
class QuestEventsChaptersView;
class QuestEventsPageSystem;
class QuestEventsProgressBarContainer;
class QuestEventsProgressView;
class QuestEventsQuestView;
class QuestEventsRewardView;
class QuestEventsViewInstaller;

namespace screen_rig {

using Items = std::vector<ItemValue>;
using Index = ChapterIndexQuestIndex;

std::string Text(const Items& items);
std::string Message(const std::exception_ptr& error);

// The server as far as the screen reaches it: a quest claim marks the live
// quest claimed and adds its points to the server points, as the delta
// does; a reward claim marks the reward claimed and grants `grant`. A held
// quest claim answers when the test releases it; one named call fails.
class FakeNetwork final : public IQuestEventsNetworkHandler {
 public:
  platform::async::Task<QuestEventPtr> StartQuestEvent(uint8_t) override;
  platform::async::Task<QuestEventPtr> GetLastQuestEvent() override;
  platform::async::Task<Items> ClaimQuests(std::vector<Index>) override;
  platform::async::Task<Items> ClaimQuest(Index index) override;
  platform::async::Task<Items> ClaimRewards(std::vector<int16_t>) override;
  platform::async::Task<Items> ClaimReward(int16_t rewardId) override;
#if ORV_DEVELOPER_TOOLS
  platform::async::Task<void> CheatCompleteQuest(uint8_t, uint8_t) override;
  platform::async::Task<void> CheatForceCompleteQuestEvent() override;
#endif

  void Release();

  QuestEventDataPtr questEvent;
  std::vector<std::string> calls;
  std::string failing;
  bool hold = false;
  Items grant;

 private:
  void Grant(Index index);
  std::optional<Index> held;
  std::shared_ptr<platform::async::TaskCompletionSource<Items>> heldClaim;
};

struct Shown {
  std::string items;
  int chestSource;
  std::shared_ptr<platform::engine::RectTransform> from;
};

class RecordingClaims final : public player_state::IRewardsClaimSystem {
 public:
  platform::async::Task<void> Show(player_state::RewardList rewards, player_state::FlowInput inputData) override;
  std::vector<Shown> shows;
};

extern const ItemValue Boosters;
extern const ItemValue Chest;
extern const ItemValue Cards;

struct EventShape {
  int32_t points = 20;
  // Above `points`: earned while the screen was closed.
  std::optional<int32_t> serverPoints;
  bool thirdHidesRequirements = false;
  std::vector<std::pair<Index, RewardStatus>> quests;

  EventShape& Points(int32_t value) { return points = value, *this; }
  EventShape& ServerPoints(int32_t value) { return serverPoints = value, *this; }
  EventShape& ThirdHidesRequirements(bool value) { return thirdHidesRequirements = value, *this; }
  EventShape& Quest(Index index, RewardStatus status) { return quests.emplace_back(index, status), *this; }
};

// Chapters 1 to 3 of two quests each (ten to do, ten points each), opened
// from 0, 10 and 100 points; rewards at 30 (boosters), 60 (a chest) and 150
// (boosters, the final one).
std::shared_ptr<QuestEventData> MakeEvent(const EventShape& shape);

struct Rig {
  explicit Rig(platform::engine::FrameDriver& frames);
  ~Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  void Build(const EventShape& shape = {}, std::size_t tabs = QuestEventsScreenTabs);

  // As the page system opens the screen: the entry, then the popup; until
  // the first chapter has been shown and filled.
  void Open() {
    Show();
    Settle();
  }
  void Show();
  void Close();
  // Until no screen operation holds its lock.
  void Settle();
  void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  QuestEventsChaptersView& ChaptersView();
  QuestEventsProgressView& ProgressView();
  QuestEventsProgressBarContainer& Bar();
  std::shared_ptr<QuestEventsChapterButtonView> Tab(std::size_t position);
  static const platform::ui::Animator& AnimatorOf(const platform::engine::Component& part);
  std::vector<ChapterStatus> TabStatuses();
  bool UnlockAllowed(std::size_t position);
  void ClickTab(std::size_t position);
  std::vector<Index> Listed();
  std::shared_ptr<QuestEventsQuestView> Item(Index index);
  RewardStatus ItemStatus(Index index);
  std::shared_ptr<QuestEventsRewardView> RewardView(int16_t key);
  bool Locked(QuestEventsAsyncLockOperation op) const { return displayData->LockOperations.count(op) != 0; }
  std::set<QuestEventsAsyncLockOperation> Locks() const { return displayData->LockOperations; }
  float BarHighlight();
  float TipHighlight();
  // The dots shown now, by tab position.
  std::vector<std::size_t> DottedTabs();
  bool Enabled() const;
  ui::Destination Destination() const;

  platform::engine::FrameDriver& engine;
  // The card views' services over a catalogue that also holds the material
  // the events name for their background.
  ui::testing::CardViewServices cardServices{{}};
  std::shared_ptr<platform::FakeDeviceClock> clock;
  platform::ScopedDeviceClock scopedClock;
  platform::storage::ScopedPreferences scopedPreferences;
  std::shared_ptr<QuestEventsSystemData> systemData;
  std::shared_ptr<QuestEventDisplayData> displayData;
  std::shared_ptr<ui::QuestEventsViewEntryData> entryData;
  std::shared_ptr<ui::QuestEventsViewEntrySystem> entrySystem;
  std::shared_ptr<QuestEventDisplaySystem> displaySystem;
  std::shared_ptr<FakeNetwork> network;
  std::shared_ptr<QuestEventsModel> model;
  std::shared_ptr<RecordingClaims> claims;
  std::shared_ptr<ui::ScreenDataLayer> layer;
  std::shared_ptr<ui::ScreensModel> screensModel;
  // Only its way to fishing is taken here.
  std::shared_ptr<QuestEventsPageSystem> pageSystem;
  std::shared_ptr<platform::engine::GameObject> lockObject;
  std::shared_ptr<ui::InputLockController> inputLock;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines;
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> haptics;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<services::collection_rewards::testing::MarkerSets> achievements;
  std::shared_ptr<ui::testing::KeepingRedDotService> dots;
  std::shared_ptr<ui::RedDotDeltasSettings> deltas;
  std::shared_ptr<platform::engine::GameObject> installers;
  std::shared_ptr<platform::engine::GameObject> pool;

  std::shared_ptr<QuestEventData> questEvent;
  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<QuestEventsViewInstaller> installer;
  std::shared_ptr<QuestEventsView> view;
  std::shared_ptr<QuestEventsChapterPresenter> chapters;
  std::shared_ptr<QuestChaptersRedDotStateStrategy> strategy;
};

}  // namespace screen_rig
}  // namespace game::features::quest_events
