#pragma once
// Stand-ins for the quest events' chapter red dots, which the quest events
// screens replace.
#include <memory>

#include "platform/di/dependencies.h"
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


}  // namespace game::stand_ins
