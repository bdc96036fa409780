#pragma once
// The duel screens until the duel screens subsystem binds its own: small
// adapters that show nothing and complete at once, so a duel runs against
// the server for its duration.
// The in-duel interface's panels only take what they are given.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/features/duels/invitations/duel_popup_view.h"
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

class DuelCountdownStandIn final : public ui::IDuelCountdownController {
 public:
  void SetFormatFunction(std::function<std::string(int32_t)>) override {}
  void SetTime(double) override {}
};
class SurrenderButtonStandIn final : public ui::ISurrenderButtonController {
 public:
  void Hide() override {}
  void LockActivenessInCurrentState() override {}
  void UnlockActiveness() override {}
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
class DuelLureCardsStandIn final : public ui::IDuelLureCardsController {
 public:
  void AssignData(ui::LureCardsSelectorViewData) override {}
  void ClearData() override {}
  void Show() override {}
  void Hide() override {}
};

class DuelInterfaceStandIn final : public ui::IDuelInterfaceController {
 public:
  using Dependencies = platform::di::Deps<>;
  std::shared_ptr<ui::IDuelCountdownController> Countdown() override { return _countdown; }
  std::shared_ptr<ui::IDuelParticipantController> OpponentStatusController() override { return _opponentStatus; }
  std::shared_ptr<ui::IDuelParticipantController> PlayerController() override { return _player; }
  std::shared_ptr<ui::IDuelParticipantController> OpponentController() override { return _opponent; }
  std::shared_ptr<ui::IDuelScoresController> Scores() override { return _scores; }
  std::shared_ptr<ui::IDuelLureCardsController> DuelLureCardsController() override { return _lureCards; }
  std::shared_ptr<ui::ISurrenderButtonController> SurrenderButtonController() override { return _surrender; }
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() override { return nullptr; }
  void Show() override {}
  void Hide() override {}
  void SetRodSelectionModeActive(bool) override {}
  void ShowDuelFinishMessage(const std::string&, const std::optional<std::string>&) override {}
  void ShowDuelFinishMessageBotSurrenders() override {}
  void ShowDuelFinishMessagePlayerSurrenders() override {}
  void ShowDuelFinishMessageTimeOut() override {}
  void HideDuelFinishMessage() override {}
  void ShowDuelCountdown() override {}
  void HideDuelCountdown() override {}
  void DuelParticipantsMoveIn() override {}
  void DuelParticipantsMoveOut() override {}
  void ResetGiveUpButton() override {}

 private:
  std::shared_ptr<DuelCountdownStandIn> _countdown = std::make_shared<DuelCountdownStandIn>();
  std::shared_ptr<DuelParticipantPanelStandIn> _opponentStatus = std::make_shared<DuelParticipantPanelStandIn>();
  std::shared_ptr<DuelParticipantPanelStandIn> _player = std::make_shared<DuelParticipantPanelStandIn>();
  std::shared_ptr<DuelParticipantPanelStandIn> _opponent = std::make_shared<DuelParticipantPanelStandIn>();
  std::shared_ptr<DuelScoresStandIn> _scores = std::make_shared<DuelScoresStandIn>();
  std::shared_ptr<DuelLureCardsStandIn> _lureCards = std::make_shared<DuelLureCardsStandIn>();
  std::shared_ptr<SurrenderButtonStandIn> _surrender = std::make_shared<SurrenderButtonStandIn>();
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
