#pragma once
// The match itself: the duel is started (or resumed) on the server, the
// round released for the player to fish, the bot replayed once a frame and
// the countdown run until the server's finish time, moved by any pause, or
// the player's surrender; then the finish message, the finish on the
// server, the round brought back to the main screen and the result. A start
// or finish the server refuses leaves through clean-up. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/bot/bot_opponent_controller.h"
#include "game/state_machine/base_game_state.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class DuelStateModel;
class ICoreGameCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::fishing {
class FishingGameInterfaceController;
class FishingGameUiAudioSystem;
class MixedAudioSystem;
}  // namespace game::fishing
namespace game::ui {
class IDuelInterfaceController;
class IRodSelectorButtonView;
}  // namespace game::ui

namespace game::features::duels {

class DuelFlowManager;
class DuelManager;
struct DuelStateSettings;

class DuelStateStrategy final : public state_machine::BaseGameState<DuelStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<DuelStateSettings, DuelManager, DuelFlowManager, player_state::DuelStateModel, BotOpponentController::Factory,
                         ui::IDuelInterfaceController, ui::IRodSelectorButtonView, fishing::FishingGameInterfaceController,
                         services::localisation::LocalisationDataProvider, state_machine::FishingGameStateMachine,
                         fishing::FishingGameUiAudioSystem, fishing::MixedAudioSystem,
                         player_state::ICoreGameCurrencyAccountingModel, Quellbay::Utils::CoroutineManager>;

  // The last second of the duel, in which nothing the player does counts.
  static constexpr int32_t InterfaceLockOffset = 1;
  static constexpr const char* timeoverTitle = "Duel time is over!";
  static constexpr const char* timeoverMessage = "This fish points won't be added to the duel score";
  static constexpr const char* botSurrenderTitle = "You win!";
  static constexpr const char* botSurrenderMessage = "Opponent surrended";
  static constexpr const char* playerSurrenderTitle = "You lose";

  DuelStateStrategy(std::shared_ptr<DuelStateSettings> settings, std::shared_ptr<DuelManager> duelManager,
                    std::shared_ptr<DuelFlowManager> duelFlowManager, std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                    std::shared_ptr<BotOpponentController::Factory> botFactory,
                    std::shared_ptr<ui::IDuelInterfaceController> duelInterfaceController,
                    std::shared_ptr<ui::IRodSelectorButtonView> rodSelectorButtonView,
                    std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterfaceController,
                    std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                    std::shared_ptr<state_machine::FishingGameStateMachine> fishingGameStateMachine,
                    std::shared_ptr<fishing::FishingGameUiAudioSystem> fishingGameUiAudioSystem,
                    std::shared_ptr<fishing::MixedAudioSystem> mixedAudioSystem,
                    std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> currencyAccountingModel,
                    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~DuelStateStrategy() override;
  DuelStateStrategy(const DuelStateStrategy&) = delete;
  DuelStateStrategy& operator=(const DuelStateStrategy&) = delete;

  void Start(std::shared_ptr<DuelStateCallbacks> callbacks) override;
  // Does not stop a running duel routine.
  void Exit() override;

  // Whole remaining seconds as the countdown shows them: 4:05.
  static std::string FormatCountdown(int32_t seconds);

 private:
  platform::async::Task<> DuelRoutine(std::shared_ptr<DuelStateCallbacks> callbacks);
  void ShowFinishMessage(BotOpponentController& bot);
  bool CastInProgress() const;
  // Hides what the duel showed and leaves through clean-up.
  void Fail(const std::shared_ptr<DuelStateCallbacks>& callbacks, bool countdownShown);
  platform::async::Task<> WaitForInterruptAndVisitMainScreen();
  std::string Localised(const char* key) const;

  std::shared_ptr<DuelStateSettings> _settings;
  std::shared_ptr<DuelManager> _duelManager;
  std::shared_ptr<DuelFlowManager> _duelFlowManager;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<BotOpponentController::Factory> _botFactory;
  std::shared_ptr<ui::IDuelInterfaceController> _duelInterfaceController;
  std::shared_ptr<ui::IRodSelectorButtonView> _rodSelectorButtonView;
  std::shared_ptr<fishing::FishingGameInterfaceController> _fishingGameInterfaceController;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<state_machine::FishingGameStateMachine> _fishingGameStateMachine;
  std::shared_ptr<fishing::FishingGameUiAudioSystem> _fishingGameUiAudioSystem;
  std::shared_ptr<fishing::MixedAudioSystem> _mixedAudioSystem;
  std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> _currencyAccountingModel;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  platform::DisposablePtr _surrenderClick;
  // Lets a routine that outlives the strategy end quietly.
  std::shared_ptr<void> _alive = std::make_shared<char>();
};

}  // namespace game::features::duels
