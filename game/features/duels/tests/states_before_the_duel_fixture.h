/*
 * Gives a test one ordered list of strings in which calls to different parts can be compared with
 * each other. The fixture owns the list and shares it with its recording fakes, so the order
 * between a screen, the scene and a callback is kept. Values that change too often to log are held
 * in public fields, and other public fields let a test steer a fake. A test usually queues its
 * replies, starts a strategy, lets time pass and then reads the list.
 */
#pragma once
// The states before the duel against the real duel session on its scripted
// exchange: the screens, the scene, the audio, the haptics and the sprite
// preload are recording fakes that write what they are asked into one call
// log, the game clock moves with the frames, and the callbacks record which
// of them a strategy called.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/features/duels/states/matchmaking_screen_controller.h"
#include "game/features/duels/states/matchmaking_state_settings.h"
#include "game/features/duels/tests/duel_session_fixture.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/currency_accounting.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/duel_faces.h"
#include "game/ui/scene_mono_controller.h"
#include "game/ui/testing/server_response_loader_rig.h"

namespace Quellbay::Utils {
// Declared only: the fixture holds these types through shared pointers, and the source file that
// creates the objects includes their definitions.
class CoroutineManager;
}
namespace game::player_state {
class ItemConsts;
class PlayerStateModel;
}  // namespace game::player_state

namespace game::features::duels::testing {

// Every fake writes into the one log it is given.
class Recorder {
 public:
  // Takes its own share of the log; most of the fakes below inherit this constructor as it is.
  explicit Recorder(std::shared_ptr<Strings> calls) : calls_(std::move(calls)) {}

 protected:
  // Const, so that a const method can log too: only the pointer belongs to the object, not the
  // list behind it.
  void Record(std::string call) const { calls_->push_back(std::move(call)); }

 private:
  std::shared_ptr<Strings> calls_;
};

// Stands in for the matchmaking screen. Show and Hide carry the screen's name in the log, because
// other fakes have methods of the same names and write into the same list.
class RecordingMatchmakingScreen final : public IMatchmakingScreenController, Recorder {
 public:
  using Recorder::Recorder;
  void Show() override { Record("matchmaking Show"); }
  void Hide() override { Record("matchmaking Hide"); }
  void ShowSearchingText() override { Record("ShowSearchingText"); }
  void ShowFoundText() override { Record("ShowFoundText"); }
  void ShowBackButton() override { Record("ShowBackButton"); }
  void HideBackButton() override { Record("HideBackButton"); }
  void ResetPlayerData() override { Record("ResetPlayerData"); }
  void ResetOpponentData() override { Record("ResetOpponentData"); }
  // Only the call is logged, not whose data came with it.
  void SetPlayerData(std::shared_ptr<player_state::IDuelParticipantModel>) override { Record("SetPlayerData"); }
  void SetOpponentData(std::shared_ptr<player_state::IDuelParticipantModel>) override { Record("SetOpponentData"); }
  void TriggerFoundAnimation() override { Record("TriggerFoundAnimation"); }
  void TriggerHideAnimation() override { Record("TriggerHideAnimation"); }
  float HideDuration() const override { return hideDuration; }

  // Seconds the strategy is told the hide animation takes. It shortens the time the found opponent
  // stays up: with a deviation of 2 s, 2 - 1 - 0.5 leaves 0.5 s. A test that changes it has to
  // change its expected times as well.
  float hideDuration = 0.5f;
};

// Logs when the countdown is switched on, off or stopped, and keeps the last time and the
// formatter for a test to look at.
class RecordingCountdown final : public ILureSelectionCountdown, Recorder {
 public:
  using Recorder::Recorder;
  // The parameter hides the field of the same name, so the field has to be reached through this.
  void SetFormatFunction(std::function<std::string(int32_t)> format) override { this->format = std::move(format); }
  // Not logged: it is set every frame.
  void SetTime(double seconds) override { time = seconds; }
  void Activate() override { Record("countdown Activate"); }
  void Deactivate() override { Record("countdown Deactivate"); }
  void StopCounting() override { Record("countdown StopCounting"); }

  // Empty until a strategy sets it; calling it before that throws std::bad_function_call.
  std::function<std::string(int32_t)> format;
  // Stays at -1 until the first SetTime, which tells a countdown never set from one that has
  // reached zero.
  double time = -1;
};

// Stands in for the spinning row of cards. The calls that other fakes have as well are logged with
// the word scroller in front, the rest by their bare names.
class RecordingScroller final : public ILureSelectionCardsSelectController, Recorder {
 public:
  using Recorder::Recorder;
  void Show() override { Record("scroller Show"); }
  void Deactivate() override { Record("scroller Deactivate"); }
  void SetCards(const std::vector<player_state::LureCardPtr>& cards) override;
  void ShowCards() override { Record("scroller ShowCards"); }
  // Logs the direction as "Spin Left" or "Spin Right".
  void Spin(SpinDirection direction) override;
  // Rests at once.
  platform::engine::Routine StopAtLure(int16_t lureId) override;
  // Logs the id it is given without checking that such a card was set before.
  void PresentSelected(int16_t lureId) override { Record("PresentSelected " + std::to_string(lureId)); }
};

// The lure selection screen of the simple duel, with its countdown and scroller as recording parts
// that write into the same log.
class RecordingSimpleScreen final : public ISimpleLureSelectionScreenController, Recorder {
 public:
  // The log is copied and not moved, because the base and both parts each need it.
  explicit RecordingSimpleScreen(std::shared_ptr<Strings> calls)
      : Recorder(calls), countdown(std::make_shared<RecordingCountdown>(calls)), scroller(std::make_shared<RecordingScroller>(calls)) {}
  void Show() override { Record("simple Show"); }
  void Hide() override { Record("simple Hide"); }
  // Logs the number of the location, so tests do not depend on the name shown for it.
  void SetLocationName(int32_t locationId) override { Record("SetLocationName " + std::to_string(locationId)); }
  void ShowSwipeEngageMessage() override { Record("ShowSwipeEngageMessage"); }
  void HideSwipeEngageMessage() override { Record("HideSwipeEngageMessage"); }
  // Returns the same object each time, so a test reading the public field sees what the strategy
  // did to the part.
  std::shared_ptr<ILureSelectionCountdown> Countdown() override { return countdown; }
  std::shared_ptr<ILureSelectionCardsSelectController> CardsSelect() override { return scroller; }

  std::shared_ptr<RecordingCountdown> countdown;
  std::shared_ptr<RecordingScroller> scroller;
};

// The maximum is logged as a call, while the progress only overwrites a field, so a test reads the
// latest value and the log stays short.
class RecordingProgressBar final : public ILureSelectionTimerProgressBar, Recorder {
 public:
  using Recorder::Recorder;
  void SetMaxProgress(int32_t value) override { Record("SetMaxProgress " + std::to_string(value)); }
  void SetProgress(int32_t value) override { progress = value; }
  // Stays at -1 until the first SetProgress.
  int32_t progress = -1;
};

// The lure selection screen with cards for both sides. It keeps its countdown and progress bar as
// the simple screen keeps its parts, and logs under the name master to tell the two screens apart.
class RecordingMasterScreen final : public ILureSelectionScreenController, Recorder {
 public:
  explicit RecordingMasterScreen(std::shared_ptr<Strings> calls)
      : Recorder(calls), countdown(std::make_shared<RecordingCountdown>(calls)), bar(std::make_shared<RecordingProgressBar>(calls)) {}
  void Show() override { Record("master Show"); }
  void Hide() override { Record("master Hide"); }
  void SetLocationName(int32_t locationId) override { Record("SetLocationName " + std::to_string(locationId)); }
  // The switch is logged as "on" or "off", so turning the cards on and turning them off are
  // different entries.
  void ToggleCards(bool on) override { Record(std::string("ToggleCards ") + (on ? "on" : "off")); }
  void SetUpCards(const std::vector<player_state::LureCardPtr>& cards) override;
  // The cards are dropped here; the ids can be checked through SetUpCards.
  void SetUpMiscData(const std::vector<player_state::LureCardPtr>&) override { Record("SetUpMiscData"); }
  void DeselectAllCards() override { Record("DeselectAllCards"); }
  void ToggleSelectionLock(bool locked) override { Record(std::string("ToggleSelectionLock ") + (locked ? "on" : "off")); }
  void StartPresentation() override { Record("StartPresentation"); }
  void ShowCountdown() override { Record("ShowCountdown"); }
  void HideCountdown() override { Record("HideCountdown"); }
  void HideCountdownFinishedMessage() override { Record("HideCountdownFinishedMessage"); }
  void InitHints() override { Record("InitHints"); }
  void HideAllHints() override { Record("HideAllHints"); }
  // Reads the id from the card, so the card must not be null.
  void SelectCardInUI(player_state::LureCardPtr card) override { Record("SelectCardInUI " + std::to_string(card->ItemId)); }
  // A fixed count, whatever cards were set up.
  int32_t OpponentCardsCount() const override { return 3; }
  // Logs the index as it comes, without a check against the count above.
  void SelectOpponentCard(int32_t index) override { Record("SelectOpponentCard " + std::to_string(index)); }
  platform::engine::Routine PresentSelectedCards(player_state::LureCardPtr opponentCard) override;
  std::shared_ptr<ILureSelectionCountdown> Countdown() override { return countdown; }
  std::shared_ptr<ILureSelectionTimerProgressBar> TimerProgressBar() override { return bar; }

  std::shared_ptr<RecordingCountdown> countdown;
  std::shared_ptr<RecordingProgressBar> bar;
};

// Writes "scene shown" or "scene hidden", which places the change of visibility among the calls to
// the screens.
class RecordingScene final : public ui::ISceneMonoController, Recorder {
 public:
  using Recorder::Recorder;
  void SetGameSceneVisibility(bool visible) override { Record(std::string("scene ") + (visible ? "shown" : "hidden")); }
};

// Overrides the two calls for the duel setup sound so that they are only logged.
class RecordingAudio final : public fishing::MixedAudioSystem, Recorder {
 public:
  // The base is built with null for both of its arguments, as this fake has no real audio behind
  // it.
  explicit RecordingAudio(std::shared_ptr<Strings> calls) : MixedAudioSystem(nullptr, nullptr), Recorder(std::move(calls)) {}
  void StartDuelSetup() override { Record("StartDuelSetup"); }
  void StopDuelSetup() override { Record("StopDuelSetup"); }
};

// Each pulse joins the one log.
inline std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> LoggedVibrations(
    std::shared_ptr<Strings> calls) {
  auto vibrations = std::make_shared<services::app_services::testing::RecordingVibrationSystem>();
  // The handler keeps its own share of the log, so it stays valid for as long as the vibration
  // system does.
  vibrations->OnHaptic = [calls = std::move(calls)](services::app_services::HapticType type) {
    // Logs the enum's number, so a pulse of type 3 reads "Haptic 3".
    calls->push_back("Haptic " + std::to_string(static_cast<int32_t>(type)));
  };
  return vibrations;
}

// Tells a test that rewards were booked, and how many, without touching a real balance.
class RecordingCurrencyAccounting final : public player_state::ICoreGameCurrencyAccountingModel, Recorder {
 public:
  using Recorder::Recorder;
  // Logs the number of items and not their contents: one reward plus a rank change gives
  // "OnDuelFinished 2".
  void OnDuelFinished(const std::vector<player_state::ItemValue>& rewards) override {
    Record("OnDuelFinished " + std::to_string(rewards.size()));
  }
  // Left out of the log, so a pulled fish does not show up among the expected calls.
  void OnFishPulled(const player_state::FishRewards&) override {}
};

// Both sprite preloads in one: the n-th started ends once `released` is
// above n, and every one when it is negative.
class HeldSpritePreload final : public ui::IAvatarProvider, public ui::IFlagProvider, Recorder {
 public:
  using Recorder::Recorder;
  // The three getters give no sprite; this fake is about when a preload ends, not about pictures.
  std::shared_ptr<platform::engine::Sprite> GetAvatar(int32_t) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetFlag(int32_t) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetAltFlag(int32_t) override { return nullptr; }
  platform::engine::Routine Preload() override;

  // Counts the preloads begun and so gives each its index, starting at 0.
  int started = 0;
  // Set by the test: 0 holds every preload, 1 lets the first go, 2 the first two, and a negative
  // value lets them all end.
  int released = 0;
  // Rises only once a preload has got past its wait, so a test can tell a released preload from
  // one that has really ended.
  int ended = 0;
};

// A card per lure id, named by it.
class CardsByLure final : public player_state::ICardsSystem {
 public:
  // Already complete, so waiting for the cards takes no time.
  platform::async::Task<void> FetchCards() override { return platform::async::Task<void>::CompletedTask(); }
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override;
  // Looks at the item id only; the item type makes no difference to the card returned.
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    return GetLureCardById(id.ItemId);
  }
};

// An in-duel interface without panels or a snapshot capturer.
class StillDuelInterface final : public ui::IDuelInterfaceController {
 public:
  // This part and the ones below are null, so code given this interface has to check a part before
  // using it.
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

// Each callback writes its name into the call log.
template <class TCallbacks>
std::shared_ptr<TCallbacks> RecordingCallbacks(const std::shared_ptr<Strings>& calls);

// Base of the tests for the states before a duel. It adds the fakes, the moving clock and the log
// to the duel session's fixture; a test builds the strategy itself, passing in the members it
// needs.
class StatesBeforeTheDuelTest : public DuelSessionTest {
 protected:
  StatesBeforeTheDuelTest();
  ~StatesBeforeTheDuelTest() override;
  void SetUp() override;
  void TearDown() override;

  // Game time and the game clock together, in frames of `frame` seconds.
  void Pass(double seconds, float frame = 0.1f);
  // Frames of 0.1 s until `done`, at most `seconds` of them.
  bool PassUntil(const std::function<bool()>& done, double seconds = 30);
  double Now() const { return now_; }
  // Sets the clock alone, for a moment that has to be hit exactly; a later Pass counts on from it.
  void ClockAt(double now);
  // The calls logged from `from` on.
  Strings CallsSince(size_t from) const;
  bool Called(const std::string& call) const;
  int Count(const std::string& call) const;
  // The player in location 2, whose fish the item table lists as `fish`.
  void InLocation(std::vector<int16_t> fish);

  // Declared ahead of the fakes on purpose: members are initialised in the order of declaration,
  // and the initialisers below copy this pointer.
  std::shared_ptr<Strings> calls = std::make_shared<Strings>();
  // Null until SetUp has created it, so a strategy that needs it cannot be built in a test's
  // constructor.
  std::shared_ptr<Quellbay::Utils::CoroutineManager> routines;
  std::shared_ptr<RecordingMatchmakingScreen> matchmakingScreen = std::make_shared<RecordingMatchmakingScreen>(calls);
  std::shared_ptr<RecordingSimpleScreen> simpleScreen = std::make_shared<RecordingSimpleScreen>(calls);
  std::shared_ptr<RecordingMasterScreen> masterScreen = std::make_shared<RecordingMasterScreen>(calls);
  std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>(calls);
  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>(calls);
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> vibrations = LoggedVibrations(calls);
  std::shared_ptr<RecordingCurrencyAccounting> accounting = std::make_shared<RecordingCurrencyAccounting>(calls);
  // One object for both provider roles, so its counters run over the avatar and the flag preload
  // together.
  std::shared_ptr<HeldSpritePreload> sprites = std::make_shared<HeldSpritePreload>(calls);
  ui::testing::ServerResponseLoaderRig loader;
  std::shared_ptr<CardsByLure> cards = std::make_shared<CardsByLure>();
  // This and the player's state below exist only between SetUp and TearDown.
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::PlayerStateModel> playerState;
  // Ready from construction on, so a derived fixture can change the settings in its own
  // constructor, before a strategy reads them.
  std::shared_ptr<MatchmakingStateSettings> matchmakingSettings = std::make_shared<MatchmakingStateSettings>();
  std::shared_ptr<LureSelectionStateSettings> lureSettings = std::make_shared<LureSelectionStateSettings>();

 private:
  // Seconds on the game clock. Private, because each change also has to be passed on to the
  // session's clock, which Pass and ClockAt do. The expected times in the tests count from this
  // start, such as 1002 for a search of two seconds.
  double now_ = 1000;
};

}  // namespace game::features::duels::testing
