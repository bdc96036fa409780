#pragma once
// Stand-ins for the quest events subsystem, which replaces them with
// its model and display system. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The quest-events screen's chapter dots, bound by the red-dot installer;
// they show nothing until the quest events exist.
class QuestChaptersRedDotStateStrategy final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<>;
  void Dispose() override {}
};
class QuestChaptersRedDotConfigurator final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<QuestChaptersRedDotStateStrategy>;
  explicit QuestChaptersRedDotConfigurator(std::shared_ptr<QuestChaptersRedDotStateStrategy> strategy)
      : _strategy(std::move(strategy)) {}
  void Dispose() override {}

 private:
  std::shared_ptr<QuestChaptersRedDotStateStrategy> _strategy;
};

class QuestEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    BindRecording<QuestEventsModel, RecordingQuestEventsModel>(Container());
    BindRecording<QuestEventDisplaySystem, RecordingQuestEventDisplaySystem>(Container());
  }
};

}  // namespace game::stand_ins
