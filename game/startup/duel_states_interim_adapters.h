/*
 * Satisfies the duel states' view and controller interfaces with objects that hold almost no
 * state. On the result side control runs straight through: Show raises the claim within the same
 * call, while the chest and the badge are handed out on request. On the in-duel side each getter
 * returns a do-nothing controller made together with the interface, so callers can use what they
 * get without drawing anything. The one exception is the effect capturer, which is null.
 */
#pragma once
// Until the duel screens' adapters are bound: the result screen the duel
// chest flies from (a chest icon of its own beside the stand-in's daily
// challenge badge), claimed as soon as it is shown, and an in-duel
// interface whose panels show nothing and whose surrender is never pressed.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"

namespace game::startup {

class InterimDuelResultChest final : public features::duels::IDuelResultChestView {
 public:
  // A plain pointer to an object the chest owns: it stays valid only while the chest lives, so a
  // caller that keeps it must keep the chest too.
  platform::engine::GameObject* IconObject() override { return _icon.get(); }
  void UpdateForPresentation(const player_state::ChestData&) override {}

 private:
  // Made with the chest rather than on first use, so IconObject has an object to give before any
  // data or presentation update arrives.
  std::shared_ptr<platform::engine::GameObject> _icon = platform::engine::GameObject::Create("DuelResultChestIcon");
};

class InterimDuelResultScreen final : public features::duels::IDuelResultScreenView {
 public:
  using Dependencies = platform::di::Deps<stand_ins::IDuelResultScreenView>;
  explicit InterimDuelResultScreen(std::shared_ptr<stand_ins::IDuelResultScreenView> standIn) : _standIn(std::move(standIn)) {}
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
  // The claim is raised before Show returns. A listener must therefore be attached before the
  // call, and its handler runs while the caller is still inside Show.
  void Show() override { ClaimButtonClicked(); }
  void Hide() override {}
  void ClearData() override {}
  // Zero seconds, since Hide plays nothing that a caller would have to wait for.
  float CloseAnimationDuration() const override { return 0; }
  std::shared_ptr<features::duels::IDuelResultChestView> Chest() override { return _chest; }
  std::shared_ptr<stand_ins::DailyChallengeBadgeView> DailyChallengeBadgeView() const override {
    return _standIn->DailyChallengeBadgeView();
  }

 private:
  std::shared_ptr<stand_ins::IDuelResultScreenView> _standIn;
  // One chest for the screen's whole life: repeated calls of Chest give the same object and so the
  // same icon.
  std::shared_ptr<InterimDuelResultChest> _chest = std::make_shared<InterimDuelResultChest>();
};

class InterimDuelInterface final : public ui::IDuelInterfaceController {
 public:
  using Dependencies = platform::di::Deps<>;
  std::shared_ptr<ui::IDuelCountdownController> Countdown() override { return _countdown; }
  // The opponent's status, the player and the opponent share one controller. That works only
  // because NoParticipant keeps nothing; with state in it, data assigned for one side would show
  // up on the other.
  std::shared_ptr<ui::IDuelParticipantController> OpponentStatusController() override { return _participant; }
  std::shared_ptr<ui::IDuelParticipantController> PlayerController() override { return _participant; }
  std::shared_ptr<ui::IDuelParticipantController> OpponentController() override { return _participant; }
  std::shared_ptr<ui::IDuelScoresController> Scores() override { return _scores; }
  std::shared_ptr<ui::IDuelLureCardsController> DuelLureCardsController() override { return _lureCards; }
  std::shared_ptr<ui::ISurrenderButtonController> SurrenderButtonController() override { return _surrender; }
  // Null, unlike the other getters here: a caller has to test the result before using it.
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() override { return nullptr; }
  void Show() override {}
  void Hide() override {}
  void SetRodSelectionModeActive(bool) override {}
  // Both texts are dropped, so a finish message leaves no trace and the matching hide has nothing
  // to undo.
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
  struct NoCountdown final : ui::IDuelCountdownController {
    // The formatter is neither kept nor called, so a later SetTime produces no text.
    void SetFormatFunction(std::function<std::string(int32_t)>) override {}
    void SetTime(double) override {}
  };
  struct NoParticipant final : ui::IDuelParticipantController {
    void AssignData(std::shared_ptr<player_state::IDuelParticipantModel>) override {}
    void ClearData() override {}
  };
  struct NoScores final : ui::IDuelScoresController {
    void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
    void ClearData() override {}
  };
  struct NoLureCards final : ui::IDuelLureCardsController {
    void AssignData(ui::LureCardsSelectorViewData) override {}
    void ClearData() override {}
    void Show() override {}
    void Hide() override {}
  };
  // Has only the calls made on the button. Nothing here raises a press, so a duel with this
  // interface does not end through it.
  struct NoSurrender final : ui::ISurrenderButtonController {
    void Hide() override {}
    void LockActivenessInCurrentState() override {}
    void UnlockActiveness() override {}
  };
  // Created once and returned as shared pointers, so a caller may hold a controller longer than
  // the interface itself.
  std::shared_ptr<NoCountdown> _countdown = std::make_shared<NoCountdown>();
  std::shared_ptr<NoParticipant> _participant = std::make_shared<NoParticipant>();
  std::shared_ptr<NoScores> _scores = std::make_shared<NoScores>();
  std::shared_ptr<NoLureCards> _lureCards = std::make_shared<NoLureCards>();
  std::shared_ptr<NoSurrender> _surrender = std::make_shared<NoSurrender>();
};

}  // namespace game::startup
