/*
 * Stands in for the quest events model and their display system by overriding one start-up method
 * in each, which hands its name to the recorder and returns the recorder's task. The recorder is a
 * private base, so a test follows the calls through the log it passed in, not through these
 * objects.
 */
#pragma once
// The quest events' start-up calls as start-up tests see them, written to
// the shared call log ("QuestEventsModel.Initialize event",
// "QuestEventDisplaySystem.InitialiseAsync"). Nothing of the real classes
// runs: their collaborators are never reached. The collaborators' headers
// come along so that a container can bind the two.
#include <memory>

#include "game/features/quest_events/cache/quest_event_cache.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/networking/api_protocol.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/screens_model.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/main_thread_queue.h"
#include "game/startup/testing/recording.h"
#include "game/ui/view_entries.h"

namespace game::startup::testing {

class RecordingQuestEventsModel final : public features::quest_events::QuestEventsModel, Recording {
 public:
  // The real base is built over null collaborators, so any base method that is not overridden here
  // must not be reached by a test.
  explicit RecordingQuestEventsModel(stand_ins::CallLogPtr log)
      : QuestEventsModel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        Recording(std::move(log), "QuestEventsModel") {}
  platform::async::Task<void> Initialize(const std::shared_ptr<QuestEventDTO>& questEvent) override {
    // Only the presence of an event is recorded, not its contents: a null pointer gives
    // "QuestEventsModel.Initialize", any other pointer adds " event".
    return Run(questEvent ? "Initialize event" : "Initialize");
  }
};

class RecordingQuestEventDisplaySystem final : public features::quest_events::QuestEventDisplaySystem, Recording {
 public:
  // The display data and the view entry data are fresh objects made for this instance, while the
  // other two collaborators stay null. Data bound elsewhere in a test's container is therefore not
  // the data held here.
  explicit RecordingQuestEventDisplaySystem(stand_ins::CallLogPtr log)
      : QuestEventDisplaySystem(nullptr, std::make_shared<features::quest_events::QuestEventDisplayData>(), nullptr,
                                std::make_shared<ui::QuestEventsViewEntryData>()),
        Recording(std::move(log), "QuestEventDisplaySystem") {}
  platform::async::Task<void> InitialiseAsync() override { return Run("InitialiseAsync"); }
};

}  // namespace game::startup::testing
