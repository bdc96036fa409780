#pragma once
// Asks for event 1 for a player who has never had an event, once, when the
// game is entered, and for event 2 once after an event completes; the ask
// is the same data message a push would bring, and the model takes it as one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::networking {
class LocalPreferences;
}
namespace game::startup {
class AppEventsData;
}

namespace game::features::quest_events {

class QuestEventsSystemData;
class IQuestEventBalancingProvider;

class QuestEventsForcedStart final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<startup::AppEventsData, QuestEventsSystemData, IQuestEventBalancingProvider,
                                          networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  static constexpr std::string_view ForcedEvent = "ForcedEvent";
  static constexpr std::string_view EventID = "EventID";
  static constexpr uint8_t FirstEventID = 1;
  static constexpr uint8_t SecondEventID = 2;

  QuestEventsForcedStart(std::shared_ptr<startup::AppEventsData> appEventsData, std::shared_ptr<QuestEventsSystemData> questEventsData,
                         std::shared_ptr<IQuestEventBalancingProvider> balancing,
                         std::shared_ptr<networking::LocalPreferences> preferences);
  ~QuestEventsForcedStart() override;
  QuestEventsForcedStart(const QuestEventsForcedStart&) = delete;
  QuestEventsForcedStart& operator=(const QuestEventsForcedStart&) = delete;

  // Raised on the main thread.
  platform::Event<const std::map<std::string, std::string>&> OnNeedStartQuestEvent;

  void Dispose() override;

 private:
  void OnStorageSynced();
  void OnGameEntered();
  platform::async::Task<void> OnEventCompletedAsync();
  bool HasEventRow(uint8_t eventId) const;
  void StoreForcedEvent(int value);
  void Raise(uint8_t eventId);

  const std::shared_ptr<startup::AppEventsData> _appEventsData;
  const std::shared_ptr<QuestEventsSystemData> _questEventsData;
  const std::shared_ptr<IQuestEventBalancingProvider> _balancing;
  const std::shared_ptr<networking::LocalPreferences> _preferences;
  // The latched milestones keep their handlers; those check it first.
  std::shared_ptr<char> _alive = std::make_shared<char>();
  platform::async::CancellationTokenSource _lifetime;
  platform::DisposablePtr _statusSubscription;
  bool _isGameStarted = false;
};

}  // namespace game::features::quest_events
