#pragma once
// The scene's part of the explanation pages: the three laid-out pages, each
// bound as itself and injected with the scene's container, so that its
// texts are there before anyone opens it. An empty field fails the build and
// names itself.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::ui {

class DuelTutorialScreenController;
class ExpTutorialScreenController;
class StarTutorialScreenController;

// On a scene object, run with InstallInto(the location scene's container).
class TutorialScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  TutorialScreenInstaller() = default;
  TutorialScreenInstaller(const TutorialScreenInstaller& other);

  std::shared_ptr<DuelTutorialScreenController> _duelTutorialScreenController;
  std::shared_ptr<StarTutorialScreenController> _starTutorialScreenController;
  std::shared_ptr<ExpTutorialScreenController> _expTutorialScreenController;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::ui
