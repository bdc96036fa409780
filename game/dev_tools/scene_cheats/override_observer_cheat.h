#pragma once
// The override observer: which overrides of the round (the tutorial's and
// the features' special modes) are attached right now. The model lists every
// override bound in its container, by class name, and follows each one's
// attached flag; a newly bound override shows after a refresh.
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/scene_cheats/model_cheats_window.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace platform::di {
class DiContainer;
}

namespace game::dev_tools {

struct OverridersState {
  std::string Name;
  bool State = false;
  platform::DisposablePtr Subscription;
};

class OverrideObserverCheatModel final {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer>;

  explicit OverrideObserverCheatModel(platform::di::DiContainer& container);
  ~OverrideObserverCheatModel();
  OverrideObserverCheatModel(const OverrideObserverCheatModel&) = delete;
  OverrideObserverCheatModel& operator=(const OverrideObserverCheatModel&) = delete;

  // Ends the earlier subscriptions and lists the overrides bound now, sorted by name.
  void Refresh();
  const std::vector<std::shared_ptr<OverridersState>>& Overriders() const { return _overriders; }

 private:
  void Unsubscribe();
  platform::di::DiContainer& _container;
  std::vector<std::shared_ptr<OverridersState>> _overriders;
};

// The class name of an object: the last part of its type's full name.
std::string ClassNameOf(const std::type_info& type);

class OverrideObserverCheatGui final : public ModelCheatsWindow<OverrideObserverCheatGui, OverrideObserverCheatModel> {
 public:
  static constexpr const char* WindowName = "OverrideObserverGui";
  class Factory : public platform::di::PlaceholderFactory<OverrideObserverCheatGui> {};

  OverrideObserverCheatGui() : ModelCheatsWindow(WindowName) {}

 protected:
  void MeasureContent() override;
  void DrawWindow(int id) override;
};

}  // namespace game::dev_tools
