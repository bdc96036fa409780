#pragma once
// The quest events' start-up calls as start-up tests see them, written to
// the shared call log ("QuestEventsModel.Initialize event",
// "QuestEventDisplaySystem.InitialiseAsync"). Nothing of the real classes
// runs: their collaborators are never reached.
#include <memory>

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/stand_ins/recording_startup_services.h"
#include "game/ui/view_entries.h"

namespace game::startup::testing {

class RecordingQuestEventsModel final : public features::quest_events::QuestEventsModel, stand_ins::Recording {
 public:
  explicit RecordingQuestEventsModel(stand_ins::CallLogPtr log)
      : QuestEventsModel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        Recording(std::move(log), "QuestEventsModel") {}
  platform::async::Task<void> Initialize(const std::shared_ptr<QuestEventDTO>& questEvent) override {
    return Run(questEvent ? "Initialize event" : "Initialize");
  }
};

class RecordingQuestEventDisplaySystem final : public features::quest_events::QuestEventDisplaySystem, stand_ins::Recording {
 public:
  explicit RecordingQuestEventDisplaySystem(stand_ins::CallLogPtr log)
      : QuestEventDisplaySystem(nullptr, std::make_shared<features::quest_events::QuestEventDisplayData>(), nullptr,
                                std::make_shared<ui::QuestEventsViewEntryData>()),
        Recording(std::move(log), "QuestEventDisplaySystem") {}
  platform::async::Task<void> InitialiseAsync() override { return Run("InitialiseAsync"); }
};

}  // namespace game::startup::testing
