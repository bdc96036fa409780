#pragma once
// Covers buttons while an action runs: a tap on a cover shows the busy
// indicator until the covers are taken away.
#include <memory>
#include <vector>

#include "game/networking/activatable.h"
#include "platform/async/cancellation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

class ButtonBlocker final : public platform::engine::Component, public networking::IActivatable {
 public:
  ButtonBlocker() = default;
  ButtonBlocker(const ButtonBlocker& other)
      : Component(other), _busyIndicator(other._busyIndicator), _blockers(other._blockers) {}

  // Editor-set.
  std::shared_ptr<platform::engine::GameObject> _busyIndicator;
  std::vector<std::shared_ptr<platform::ui::Button>> _blockers;

  void Activate() override;
  void Deactivate() override;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnBlockerTapped();
  platform::engine::Routine ShowBusyUntil(platform::async::CancellationToken token);
  void Cancel();
  void SetBusyIndicatorActive(bool active);

  std::shared_ptr<platform::async::CancellationTokenSource> _busySource;
};

}  // namespace game::features::cards_menu
