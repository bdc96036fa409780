/*
 * Holds the loading screen's state, rotates its hints and follows the start-up flow. While the
 * loader entry is enabled, the presenter feeds the user id, the progress and the Play button into
 * the view controller, which owns the hints controller. The hint rotation and the progress
 * follower are detached coroutines, each stopped by a shared bool that its owner sets to false;
 * the coroutine holds its own share of that bool and can still read it when the owner is gone. A
 * press on Play enters the game at once or, if loading is still going on, when the total progress
 * completes.
 */
#include "game/startup/loading_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/async/frame_awaitables.h"
#include "platform/engine/application.h"
#include "platform/engine/engine_random.h"
#include "platform/reactive/observe_every_value_changed.h"
#include "shared_model/storage/item_tables_3.h"

namespace game::startup {

void LoadingHintsController::Construct(std::shared_ptr<AppEventsData> appEventsData,
                                       std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancingProvider) {
  _appEventsData = std::move(appEventsData);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  // The callback may run inside this very call and reads the balancing provider, so both members
  // are set before it.
  _appEventsData->OnBaseDataGot.SubscribeOrCall(
      [this] {
        // Cleared first, so that a repeated event rebuilds the table instead of doubling the rows
        // and the total weight.
        _hints.clear();
        _totalWeight = 0;
        for (const auto& [key, row] : ::Common::Storage::GridStorageItems::LoadingHintGSI::Instance()->Values()) {
          _hints.push_back({row->Text(), row->Probability()});
          _totalWeight += row->Probability();
        }
        _hintDelay = _gameBalancingProvider->GlobalConfig()->LoadingTextHintDelay();
      },
      true);
}

// Takes each row's weight off the draw until it falls below zero. With weights 2, 3 and 5, a draw
// of 1 picks the first row, 4 the second (4 - 2 = 2, 2 - 3 = -1) and 5 the third (3, 0, -5). A row
// of weight 0 is never picked by a draw of 0 or more.
std::string LoadingHintsController::PickHint(const std::vector<LoadingHint>& rows, int32_t draw) {
  for (const auto& row : rows) {
    draw -= row.Probability;
    if (draw < 0) return row.Text;
  }
  return {};
}

void LoadingHintsController::Show() {
  visible_ = true;
  // The old loop is stopped and the new one gets a flag of its own. Setting the old flag back to
  // true would let the earlier loop wake and go on beside the new one.
  if (_rotation) *_rotation = false;
  _rotation = std::make_shared<bool>(true);
  Rotate(_rotation, this).Forget();
}

// A waiting loop notices the cleared flag only when its wait ends, but it tests the flag before it
// touches the controller, so no new hint follows a Hide.
void LoadingHintsController::Hide(bool) {
  visible_ = false;
  if (_rotation) *_rotation = false;
  _rotation.reset();
}

void LoadingHintsController::ShowNextHint() {
  // The integer Range leaves out its upper end: a total of 10 gives 0 to 9. With no weight at all
  // the draw is 0, which picks no row and leaves the text empty.
  const int32_t draw = _totalWeight > 0 ? platform::engine::Random::Range(0, _totalWeight) : 0;
  hintText_ = PickHint(_hints, draw);
  ++showTriggers_;
}

Task<> LoadingHintsController::Rotate(std::shared_ptr<bool> running, LoadingHintsController* self) {
  // The flag outlives the controller: Hide or the destructor clears it first.
  while (*running) {
    self->ShowNextHint();
    // No hints yet: look again next frame rather than spin.
    const auto delay = static_cast<int64_t>(self->_hintDelay * 1000);
    // The delay is scaled by 1000 and cut to a whole number: 2.5 gives 2500, while 0.0004 gives 0
    // and waits one frame. It is read anew in each round, so a value that comes with the base data
    // counts from the next one.
    if (delay > 0)
      co_await platform::async::Delay(delay);
    else
      co_await platform::async::NextFrame();
  }
}

LoadingViewController::LoadingViewController() = default;

// Both loops work through raw pointers, one to this controller and one to its hints, so both flags
// are cleared before the members go.
LoadingViewController::~LoadingViewController() {
  if (_progressRoutine) *_progressRoutine = false;
  hints_.Hide(true);
}

void LoadingViewController::Setup(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                  std::shared_ptr<networking::UserAuthModel> userAuthModel,
                                  std::shared_ptr<networking::LocalUserData> localUserData) {
  versionText_ = "Version: " + platform::engine::Application::version();
  _localisationDataProvider = std::move(localisationDataProvider);
  _userAuthModel = std::move(userAuthModel);
  _localUserData = std::move(localUserData);
  playButton_.Visible = false;
  connectButton_.Visible = false;
}

std::string LoadingViewController::ProgressText(const std::string& label, float progress) {
  char percent[32];
  // The clamp keeps the number at 100.00 or below, which leaves the buffer room to spare; 0.256
  // prints as 25.60.
  std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(std::clamp(progress, 0.0f, 1.0f)) * 100.0);
  return label + "\n" + percent + "%";
}

void LoadingViewController::SetProgress(const std::string& label, float progress) {
  progressText_ = ProgressText(label, progress);
  // The bar keeps the value as given; the clamp applies to the text alone.
  progressBarValue_ = progress;
}

// One authorised provider is enough to withhold the button, even when others are still signed out.
bool LoadingViewController::ConnectOffered() const {
  if (!_userAuthModel || !_userAuthModel->IsAnyProviderAvailable()) return false;
  for (const auto& provider : _userAuthModel->AvailableProviders())
    if (provider->IsAuthorized()) return false;
  return true;
}

void LoadingViewController::SetPlayButtonActiveness(bool value) {
  playButton_.Visible = value;
  // Worked out at the time of the call, so a sign-in shows on the Connect button only when this
  // runs again.
  connectButton_.Visible = value && ConnectOffered();
}

void LoadingViewController::ShowProgressProcess() {
  SetVisible(true);
  progressGroupVisible_ = true;
  progressBarVisible_ = true;
  SetPlayButtonActiveness(false);
}

void LoadingViewController::ShowProgressProcess(ProgressStatePtr state) {
  ShowProgressProcess();
  // The earlier follower is stopped first, so that two routines don't write the progress in turn.
  if (_progressRoutine) *_progressRoutine = false;
  _progressRoutine = std::make_shared<bool>(true);
  // The lambda captures nothing and takes what it needs as parameters, which are copied into the
  // coroutine's frame. Captures would live in the temporary lambda and be gone after the first
  // suspension.
  [](std::shared_ptr<bool> running, LoadingViewController* self, ProgressStatePtr followed) -> Task<> {
    while (*running) {
      const auto name = followed->OperationName().value_or(std::string());
      self->SetProgress(self->_localisationDataProvider ? self->_localisationDataProvider->GetLocalisedKey(name) : name,
                        followed->Progress());
      co_await platform::async::NextFrame();
    }
  }(_progressRoutine, this, std::move(state))
      .Forget();
}

void LoadingViewController::ShowButtonProcess(const std::string& buttonText, std::function<void()> onPlayPress) {
  SetVisible(true);
  progressGroupVisible_ = false;
  progressBarVisible_ = false;
  SetPlayButtonActiveness(true);
  playButton_.Text = buttonText;
  playButton_.Interactable = true;
  playButton_.OnPress = [this, onPlayPress = std::move(onPlayPress)] {
    // Disabled before the callback runs, so Press() refuses a second tap; the next
    // ShowButtonProcess enables the button again.
    playButton_.Interactable = false;
    if (onPlayPress) onPlayPress();
  };
  connectButton_.OnPress = [this] { ConnectApple(); };
}

void LoadingViewController::SetVisible(bool value) {
  visible_ = value;
  // Hiding ends the follower; a call with true leaves a running one alone.
  if (!value && _progressRoutine) {
    *_progressRoutine = false;
    _progressRoutine.reset();
  }
}

// The hints have their own switch: SetVisible neither starts nor stops them.
void LoadingViewController::SetHintsVisibility(bool value) {
  if (value)
    hints_.Show();
  else
    hints_.Hide();
}

LoadingViewPresenter::LoadingViewPresenter(std::shared_ptr<IStartupData> startupData,
                                           std::shared_ptr<networking::IUserData> userData,
                                           std::shared_ptr<LoadingViewController> loadingViewController,
                                           std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                                           std::shared_ptr<StartupFlowModel> startupFlowModel,
                                           std::shared_ptr<ui::LoaderViewEntryData> loaderViewEntryData,
                                           std::shared_ptr<ui::StartButtonsViewEntryData> startButtonsViewEntryData)
    : _startupData(std::move(startupData)),
      _userData(std::move(userData)),
      _loadingViewController(std::move(loadingViewController)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _startupFlowModel(std::move(startupFlowModel)),
      _loaderViewEntryData(std::move(loaderViewEntryData)),
      _startButtonsViewEntryData(std::move(startButtonsViewEntryData)) {
  // Kept apart from _subscriptions, which Hide empties: this one must outlast a Hide so that the
  // screen can be shown again. It is made in the constructor's body, when the members Show uses
  // are set.
  _loaderSubscription = _loaderViewEntryData->State().Subscribe([this](const ui::LoaderViewEntryState& state) {
    if (state.Enabled)
      Show();
    else
      Hide();
  });
}

// The handlers capture `this`, so the subscriptions end before the members do.
LoadingViewPresenter::~LoadingViewPresenter() {
  _loaderSubscription->Dispose();
  for (const auto& subscription : _subscriptions) subscription->Dispose();
}

void LoadingViewPresenter::SetProgressFromDisplayed() {
  _loadingViewController->SetProgress(_startupData->Hint().Value(), _displayed ? _displayed->Progress() : 0.0f);
}

void LoadingViewPresenter::Show() {
  // Until Play is pressed the screen shows the base data's progress; OnPlayPressed then turns
  // _displayed to the total.
  _displayed = _startupData->BaseDataLaoder();
  _playPressed = false;
  _loadingViewController->ShowProgressProcess();
  _loadingViewController->SetPlayButtonActiveness(false);
  _loadingViewController->SetProgress(std::string(), 0);

  _subscriptions.push_back(
      _userData->UserId().Subscribe([this](int64_t id) { _loadingViewController->SetUserId(std::to_string(id)); }));
  // Held weakly, so the watch doesn't keep the progress state alive; once that is gone, the watch
  // reads 0.
  std::weak_ptr<IProgressState> total = _startupData->TotalProgress();
  // A change in the total is just the trigger for a redraw. The value drawn is that of _displayed,
  // which may be the base data's loader.
  _subscriptions.push_back(platform::reactive::ObserveEveryValueChanged([total] {
                             auto state = total.lock();
                             return state ? state->Progress() : 0.0f;
                           }).Subscribe([this](float) { SetProgressFromDisplayed(); }));
  _subscriptions.push_back(_startupData->TotalProgress()->State().Subscribe([this](ProgressStates state) {
    // Completion alone doesn't enter the game: without the _playPressed test the player would be
    // taken in before pressing Play.
    if (state == ProgressStates::Completed && _playPressed) _startupFlowModel->GameEnterRequested();
  }));
  _subscriptions.push_back(
      _startButtonsViewEntryData->State().Subscribe([this](const ui::StartButtonsViewEntryState& state) {
        if (state.PlayButtonEnabled)
          _loadingViewController->ShowButtonProcess(_localisationDataProvider->GetLocalisedKey("Play now"),
                                                    [this] { OnPlayPressed(); });
        else
          _loadingViewController->SetPlayButtonActiveness(false);
      }));
}

void LoadingViewPresenter::Hide() {
  _loadingViewController->SetVisible(false);
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
}

void LoadingViewPresenter::OnPlayPressed() {
  // When loading is already complete, the handler in Show has no later completion to wait for, so
  // the game is entered from here.
  if (IProgressStateExtension::Completed(*_startupData->TotalProgress())) {
    _startupFlowModel->GameEnterRequested();
    return;
  }
  _playPressed = true;
  _displayed = _startupData->TotalProgress();
  _loadingViewController->SetPlayButtonActiveness(false);
  _loadingViewController->ShowProgressProcess();
  // Draws the total at once instead of waiting for its next change.
  SetProgressFromDisplayed();
}

}  // namespace game::startup
