#pragma once
// Until the duel screens' adapters are bound: the result screen the duel
// chest flies from (a chest icon of its own beside the stand-in's daily
// challenge badge) and an in-duel interface without panels. Neither shows
// anything nor raises a button.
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
  platform::engine::GameObject* IconObject() override { return _icon.get(); }
  void UpdateForPresentation(const player_state::ChestData&) override {}

 private:
  std::shared_ptr<platform::engine::GameObject> _icon = platform::engine::GameObject::Create("DuelResultChestIcon");
};

class InterimDuelResultScreen final : public features::duels::IDuelResultScreenView {
 public:
  using Dependencies = platform::di::Deps<stand_ins::IDuelResultScreenView>;
  explicit InterimDuelResultScreen(std::shared_ptr<stand_ins::IDuelResultScreenView> standIn) : _standIn(std::move(standIn)) {}
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override {}
  void Show() override {}
  void Hide() override {}
  void ClearData() override {}
  float CloseAnimationDuration() const override { return 0; }
  std::shared_ptr<features::duels::IDuelResultChestView> Chest() override { return _chest; }
  std::shared_ptr<stand_ins::DailyChallengeBadgeView> DailyChallengeBadgeView() const override {
    return _standIn->DailyChallengeBadgeView();
  }

 private:
  std::shared_ptr<stand_ins::IDuelResultScreenView> _standIn;
  std::shared_ptr<InterimDuelResultChest> _chest = std::make_shared<InterimDuelResultChest>();
};

class InterimDuelInterface final : public ui::IDuelInterfaceController {
 public:
  using Dependencies = platform::di::Deps<>;
  std::shared_ptr<ui::IDuelCountdownController> Countdown() override { return nullptr; }
  std::shared_ptr<ui::IDuelParticipantController> OpponentStatusController() override { return nullptr; }
  std::shared_ptr<ui::IDuelParticipantController> PlayerController() override { return nullptr; }
  std::shared_ptr<ui::IDuelParticipantController> OpponentController() override { return nullptr; }
  std::shared_ptr<ui::IDuelScoresController> Scores() override { return nullptr; }
  std::shared_ptr<ui::IDuelLureCardsController> DuelLureCardsController() override { return nullptr; }
  std::shared_ptr<ui::ISurrenderButtonController> SurrenderButtonController() override { return nullptr; }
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
};

}  // namespace game::startup
