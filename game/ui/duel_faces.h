#pragma once
// The duel faces that the round, the screens and the features below the
// duels read: whether a duel button is unlocked, the duel entry, the
// avatar and flag sprites, the in-duel interface with its panels and the rod
// selector button as the duel states use it. The duels feature (and, until
// their subsystems land, the client's adapters) implement them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/duel_analytics_data.h"
#include "game/state_machine/duel_game_states.h"
#include "game/state_machine/fishing_game_states.h"
#include "platform/async/task.h"
#include "platform/engine/routine.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/login_provider.h"

namespace platform::engine {
class Sprite;
class RectTransform;
}  // namespace platform::engine

namespace game::player_state {
class DuelStateModel;
class IDuelParticipantModel;
}  // namespace game::player_state

namespace game::ui {

class UIEffectSnapshotSafeCaptureFix;

using DuelStartSource = player_state::DuelStartSource;

// One condition of a duel button's unlock, with its hint text's key.
struct DuelUnlockCondition {
  ::Common::Base::Types::Enums::LocalizationEnum HintKey{};
  int32_t Progress = 0;
  int32_t Required = 0;
  bool IsMet() const { return Progress >= Required; }
};
// Whether a duel button is unlocked, its two conditions read live, and
// whether an unlock happened since the game last entered its first fishing
// state, so that the button's ceremony plays it once.
class IDuelUnlockStateTracker {
 public:
  virtual ~IDuelUnlockStateTracker() = default;
  virtual bool IsUnlocked() const = 0;
  virtual bool NeedToShowUnlock() const { return false; }
  virtual void ResetNeedToShowUnlock() {}
  // The two-stage unlock's first stage.
  virtual bool BaseConditionMet() const { return true; }
  virtual bool NeedToShowUnlockByBaseCondition() const { return false; }
  // The base condition, then the main one.
  virtual std::vector<DuelUnlockCondition> Conditions() const { return {}; }
};
class IDuelUnlockStates {
 public:
  virtual ~IDuelUnlockStates() = default;
  // None when the button has no tracker.
  virtual std::shared_ptr<IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType buttonType) = 0;
};

// The queued duel invitation, as the fishing states show and hide it.
class IDuelPopupService {
 public:
  virtual ~IDuelPopupService() = default;
  platform::Event<> PopupQueued;
  // Shows the queued invitation, with `goToDuel` as its accept action, when
  // invitations are allowed now and in `currentState`.
  virtual void TryShowQueuedPopup(state_machine::FishingGameStates currentState, std::function<void()> goToDuel) = 0;
  // Closes a shown invitation as if it were hidden.
  virtual void ForceHidePopup() = 0;
};

// The one entry through which a duel starts, and what the rest of the game
// reads of the running duel.
class IDuelFlowManager {
 public:
  virtual ~IDuelFlowManager() = default;
  // Interrupts the round and starts the duel once the background snapshot is
  // taken, also when the round could not be interrupted (an error line).
  virtual void BeginDuel(::Common::Base::Types::Enums::DuelType duelType, DuelStartSource duelStartSource) = 0;
  virtual void RequestBeginDuel() = 0;
  // Ends once the fishing machine could be interrupted and the start was
  // asked for; the duel begins when the snapshot is taken.
  virtual platform::async::Task<void> BeginDuelWheneverPossible(::Common::Base::Types::Enums::DuelType duelType,
                                                                DuelStartSource duelStartSource) = 0;
  // Leaves the running duel; where that is not permitted, a warning only.
  virtual void FinishDuelState() = 0;
  // True from the first state after Idle until CleanUp.
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuelStates() const = 0;
  // The duel machine's state after each transition; nothing before the first.
  virtual const platform::reactive::IReadOnlyReactiveProperty<state_machine::DuelGameStates>& CurrentState() const = 0;
  // True from RequestBeginDuel until a whenever-possible start has begun.
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& DuelEntryRequested() const = 0;
};

// The duel type the main duel button starts.
class IMainDuelTypeProvider {
 public:
  virtual ~IMainDuelTypeProvider() = default;
  virtual ::Common::Base::Types::Enums::DuelType MainDuelType() const = 0;
};

// Loads what the getters take their sprites from; ends when all is loaded.
class ISpritePreloader {
 public:
  virtual ~ISpritePreloader() = default;
  virtual platform::engine::Routine Preload() = 0;
};
// Id 0 gives the atlas's default sprite.
class IAvatarProvider : public virtual ISpritePreloader {
 public:
  virtual std::shared_ptr<platform::engine::Sprite> GetAvatar(int32_t id) = 0;
};
class IFlagProvider : public virtual ISpritePreloader {
 public:
  virtual std::shared_ptr<platform::engine::Sprite> GetFlag(int32_t id) = 0;
  // The same flag in the daily challenge's style.
  virtual std::shared_ptr<platform::engine::Sprite> GetAltFlag(int32_t id) = 0;
};

// The rod selector button as the duel states use it.
class IRodSelectorButtonView {
 public:
  virtual ~IRodSelectorButtonView() = default;
  virtual void SetInteractable(bool interactable) = 0;
};

// The in-duel panels as the duel states use them.
class IDuelCountdownController {
 public:
  virtual ~IDuelCountdownController() = default;
  // Turns whole remaining seconds into the shown text.
  virtual void SetFormatFunction(std::function<std::string(int32_t)> format) = 0;
  virtual void SetTime(double seconds) = 0;
};
class ISurrenderButtonController {
 public:
  virtual ~ISurrenderButtonController() = default;
  platform::Event<> OnClick;
  virtual void Hide() = 0;
  // Freezes the visibility as it is now, until UnlockActiveness.
  virtual void LockActivenessInCurrentState() = 0;
  virtual void UnlockActiveness() = 0;
};
// A participant's panel, also the opponent status panel.
class IDuelParticipantController {
 public:
  virtual ~IDuelParticipantController() = default;
  virtual void AssignData(std::shared_ptr<player_state::IDuelParticipantModel> participant) = 0;
  virtual void ClearData() = 0;
  // Slides onto or off the screen, each panel at its own pace.
  virtual void MoveIn() {}
  virtual void MoveOut() {}
};
class IDuelScoresController {
 public:
  virtual ~IDuelScoresController() = default;
  virtual void AssignData(std::shared_ptr<player_state::DuelStateModel> duelStateModel) = 0;
  virtual void ClearData() = 0;
};
// The duel's lures and what picking one does.
struct LureCardsSelectorViewData {
  std::vector<int16_t> Lures;
  std::function<void(int16_t)> OnLureSelected;
};
class IDuelLureCardsController {
 public:
  virtual ~IDuelLureCardsController() = default;
  virtual void AssignData(LureCardsSelectorViewData data) = 0;
  virtual void ClearData() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The heads-up display of the running duel: one per duel type in the scene,
// reached through one controller that forwards to the type being played.
class IDuelInterfaceController {
 public:
  virtual ~IDuelInterfaceController() = default;
  virtual std::shared_ptr<IDuelCountdownController> Countdown() = 0;
  virtual std::shared_ptr<IDuelParticipantController> OpponentStatusController() = 0;
  virtual std::shared_ptr<IDuelParticipantController> PlayerController() = 0;
  virtual std::shared_ptr<IDuelParticipantController> OpponentController() = 0;
  virtual std::shared_ptr<IDuelScoresController> Scores() = 0;
  virtual std::shared_ptr<IDuelLureCardsController> DuelLureCardsController() = 0;
  virtual std::shared_ptr<ISurrenderButtonController> SurrenderButtonController() = 0;
  // None on a HUD without a capturer.
  virtual std::shared_ptr<UIEffectSnapshotSafeCaptureFix> BurredEffectCapturer() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetRodSelectionModeActive(bool isActive) = 0;
  // An empty title hides the title; no message hides the message background.
  virtual void ShowDuelFinishMessage(const std::string& title, const std::optional<std::string>& message) = 0;
  virtual void ShowDuelFinishMessageBotSurrenders() = 0;
  virtual void ShowDuelFinishMessagePlayerSurrenders() = 0;
  virtual void ShowDuelFinishMessageTimeOut() = 0;
  virtual void HideDuelFinishMessage() = 0;
  virtual void ShowDuelCountdown() = 0;
  virtual void HideDuelCountdown() = 0;
  // The panels leave the screen for a landing and come back.
  virtual void DuelParticipantsMoveIn() = 0;
  virtual void DuelParticipantsMoveOut() = 0;
  virtual void ResetGiveUpButton() = 0;

  // What the round's duel companions call, through the panels above.
  void ShowLureCards() {
    if (const auto cards = DuelLureCardsController()) cards->Show();
  }
  void HideLureCards() {
    if (const auto cards = DuelLureCardsController()) cards->Hide();
  }
  void HideSurrenderButton() {
    if (const auto button = SurrenderButtonController()) button->Hide();
  }
  void LockSurrenderActivenessInCurrentState() {
    if (const auto button = SurrenderButtonController()) button->LockActivenessInCurrentState();
  }
  void UnlockSurrenderActiveness() {
    if (const auto button = SurrenderButtonController()) button->UnlockActiveness();
  }
};

}  // namespace game::ui
