/*
 * A model turns reactive properties into named text entries, and a window draws them and asks for
 * a new set when its button is pressed. The entries live in the model, which ends their
 * subscriptions when it is destroyed.
 */
#pragma once
// The tutorial state observer: the tutorial's step and counters as they
// change, sorted by name.
#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/scene_cheats/model_cheats_window.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class TutorialStateModel;
}

namespace game::dev_tools {

// One followed value. `Subscription` rewrites `Value` while it lasts, and the entry is held by
// shared pointer so that the callback can watch it weakly.
struct TutorialPropertyState {
  std::string Name;
  std::string Value;
  platform::DisposablePtr Subscription;
};

class TutorialStateObserverCheatModel final {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel>;

  explicit TutorialStateObserverCheatModel(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel);
  ~TutorialStateObserverCheatModel();
  // A copy would share the entries, and destroying either model would end the subscriptions of
  // both.
  TutorialStateObserverCheatModel(const TutorialStateObserverCheatModel&) = delete;
  TutorialStateObserverCheatModel& operator=(const TutorialStateObserverCheatModel&) = delete;

  // Ends the earlier subscriptions and follows each value anew, sorted by name.
  void Refresh();
  // The reference stays good as long as the model, but `Refresh` replaces the contents, so don't
  // call it while iterating.
  const std::vector<std::shared_ptr<TutorialPropertyState>>& Overriders() const { return _overriders; }

 private:
  // Leaves the entries in the list; `Refresh` clears them afterwards.
  void Unsubscribe();
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::vector<std::shared_ptr<TutorialPropertyState>> _overriders;
};

class TutorialStateObserverCheatGui final : public ModelCheatsWindow<TutorialStateObserverCheatGui, TutorialStateObserverCheatModel> {
 public:
  // Also the name of the engine object the installer's factory creates.
  static constexpr const char* WindowName = "TutorialStateObserverGui";
  class Factory : public platform::di::PlaceholderFactory<TutorialStateObserverCheatGui> {};

  TutorialStateObserverCheatGui() : ModelCheatsWindow(WindowName) {}

 protected:
  void MeasureContent() override;
  void DrawWindow(int id) override;
};

}  // namespace game::dev_tools
