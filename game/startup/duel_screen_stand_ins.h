#pragma once
// The duel screens until the duel screens subsystem binds its own: small
// adapters that show nothing and complete at once, so a duel runs against
// the server for its duration. A result is claimed on the frame after it is
// shown.
// The in-duel interface's panels only take what they are given, until they land.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/features/duels/invitations/duel_popup_view.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace platform::engine {
class GameObject;
}
namespace game::stand_ins {
class RodSelectorButtonView;
}

namespace game::startup {

class DuelResultChestStandIn final : public features::duels::IDuelResultChestView {
 public:
  DuelResultChestStandIn();
  platform::engine::GameObject* IconObject() override { return _icon.get(); }
  void UpdateForPresentation(const player_state::ChestData&) override {}

 private:
  std::shared_ptr<platform::engine::GameObject> _icon;
};

// With the stand-in daily challenge badge, on an object of its own.
class DuelResultScreenStandIn final : public features::duels::IDuelResultScreenView {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager>;
  explicit DuelResultScreenStandIn(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines);

  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
  void Show() override;
  void Hide() override { _shown = false; }
  void ClearData() override {}
  float CloseAnimationDuration() const override { return 0; }
  std::shared_ptr<features::duels::IDuelResultChestView> Chest() override { return _chest; }
  std::shared_ptr<stand_ins::DailyChallengeBadgeView> DailyChallengeBadgeView() const override { return _badge; }

 private:
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutines;
  std::shared_ptr<stand_ins::DailyChallengeBadgeView> _badge;
  std::shared_ptr<DuelResultChestStandIn> _chest = std::make_shared<DuelResultChestStandIn>();
  bool _shown = false;
};

class DuelParticipantPanelStandIn final : public ui::IDuelParticipantController {
 public:
  void AssignData(std::shared_ptr<player_state::IDuelParticipantModel>) override {}
  void ClearData() override {}
};
class DuelScoresStandIn final : public ui::IDuelScoresController {
 public:
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
  void ClearData() override {}
};

// The rod selector's hub button as the duel states use it, over the
// main menu's stand-in button: whether it may be pressed.
class RodSelectorButtonStandIn final : public ui::IRodSelectorButtonView {
 public:
  using Dependencies = platform::di::Deps<stand_ins::RodSelectorButtonView>;
  explicit RodSelectorButtonStandIn(std::shared_ptr<stand_ins::RodSelectorButtonView> button)
      : _button(std::move(button)) {}
  void SetInteractable(bool interactable) override { Interactable = interactable; }
  bool Interactable = true;

 private:
  std::shared_ptr<stand_ins::RodSelectorButtonView> _button;
};

}  // namespace game::startup
