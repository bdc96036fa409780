#pragma once
// The loading screen as state without drawing: the version, the user id, the
// progress label and value, the rotating hint, and the Play and Connect
// buttons with a press a player (or a test) makes. The presenter ties it to
// the start-up flow.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/global_config.h"
#include "game/networking/local_user_data.h"
#include "game/networking/localisation_data_provider.h"
#include "game/networking/user_auth_model.h"
#include "game/services/location_loading/location_loading_services.h"
#include "game/ui/view_entries.h"
#include "game/startup/startup_flow_data.h"
#include "game/startup/startup_flow_model.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/disposable.h"

namespace game::startup {

struct LoadingButton {
  bool Visible = false;
  bool Interactable = true;
  std::string Text;
  std::function<void()> OnPress;

  // What a tap does: nothing on a hidden or disabled button.
  bool Press() {
    if (!Visible || !Interactable || !OnPress) return false;
    auto handler = OnPress;
    handler();
    return true;
  }
};

// One row of the loading hint table.
struct LoadingHint {
  std::string Text;
  uint8_t Probability = 0;
};

class LoadingHintsController {
 public:
  static constexpr std::string_view ShowTrigger = "Show";

  // Reads the hint table's rows, in table order, and the global hint delay
  // once the base data is in.
  void Construct(std::shared_ptr<AppEventsData> appEventsData,
                 std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancingProvider);

  // The row that `draw` (0 to the total weight, exclusive) picks, or the
  // empty text when none does.
  static std::string PickHint(const std::vector<LoadingHint>& rows, int32_t draw);

  void Show();
  void Hide(bool skipAnimation = false);

  bool Visible() const { return visible_; }
  const std::string& HintText() const { return hintText_; }
  // How often the hint's show animation was started.
  int ShowTriggers() const { return showTriggers_; }

 private:
  static Task<> Rotate(std::shared_ptr<bool> running, LoadingHintsController* self);
  void ShowNextHint();

  std::shared_ptr<AppEventsData> _appEventsData;
  std::shared_ptr<networking::IGlobalConfigBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<bool> _rotation;
  std::vector<LoadingHint> _hints;
  int32_t _totalWeight = 0;
  float _hintDelay = 0;
  std::string hintText_;
  bool visible_ = false;
  int showTriggers_ = 0;
};

class LoadingViewController final : public services::location_loading::ILoadingScreen {
 public:
  LoadingViewController();
  ~LoadingViewController() override;

  // The version text, the services kept, the buttons hidden. No auth model:
  // no sign-in provider.
  void Setup(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
             std::shared_ptr<networking::UserAuthModel> userAuthModel,
             std::shared_ptr<networking::LocalUserData> localUserData);

  // "<label>\n<percent, two decimals>%", the progress clamped to [0, 1].
  static std::string ProgressText(const std::string& label, float progress);
  void SetProgress(const std::string& label, float progress);
  void SetPlayButtonActiveness(bool value);
  void ShowProgressProcess();
  // Also follows `state` every frame until the screen is hidden.
  void ShowProgressProcess(ProgressStatePtr state) override;
  void ShowButtonProcess(const std::string& buttonText, std::function<void()> onPlayPress);
  void SetUserId(const std::string& useId) { userIdText_ = useId; }
  void SetVisible(bool value);
  void Hide() override { SetVisible(false); }
  void StartupCompleted() { Hide(); }
  bool Visible() const { return visible_; }
  void SetProgressTextVisibility(bool isVisible) { progressGroupVisible_ = isVisible; }
  void SetProgressBarVisibility(bool isVisible) { progressBarVisible_ = isVisible; }
  void SetHintsVisibility(bool value);

  LoadingHintsController& Hints() { return hints_; }
  const LoadingHintsController& Hints() const { return hints_; }
  LoadingButton& PlayButton() { return playButton_; }
  LoadingButton& ConnectButton() { return connectButton_; }
  const std::string& VersionText() const { return versionText_; }
  const std::string& ProgressLabel() const { return progressText_; }
  float ProgressBarValue() const { return progressBarValue_; }
  const std::string& UserIdText() const { return userIdText_; }
  bool ProgressGroupVisible() const { return progressGroupVisible_; }
  bool ProgressBarVisible() const { return progressBarVisible_; }

 private:
  bool ConnectOffered() const;
  void ConnectApple() {}

  std::string progressText_;
  std::string versionText_;
  float progressBarValue_ = 0;
  LoadingHintsController hints_;
  bool progressGroupVisible_ = true;
  LoadingButton playButton_;
  LoadingButton connectButton_;
  std::string userIdText_;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<networking::UserAuthModel> _userAuthModel;
  std::shared_ptr<networking::LocalUserData> _localUserData;
  bool visible_ = true;
  bool progressBarVisible_ = true;
  // Ends the per-frame progress routine with the screen.
  std::shared_ptr<bool> _progressRoutine;
};

class LoadingViewPresenter {
 public:
  using Dependencies =
      platform::di::Deps<IStartupData, networking::IUserData, LoadingViewController, networking::ILocalisationDataProvider,
                         StartupFlowModel, ui::LoaderViewEntryData, ui::StartButtonsViewEntryData>;

  LoadingViewPresenter(std::shared_ptr<IStartupData> startupData, std::shared_ptr<networking::IUserData> userData,
                       std::shared_ptr<LoadingViewController> loadingViewController,
                       std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                       std::shared_ptr<StartupFlowModel> startupFlowModel,
                       std::shared_ptr<ui::LoaderViewEntryData> loaderViewEntryData,
                       std::shared_ptr<ui::StartButtonsViewEntryData> startButtonsViewEntryData);
  ~LoadingViewPresenter();
  LoadingViewPresenter(const LoadingViewPresenter&) = delete;
  LoadingViewPresenter& operator=(const LoadingViewPresenter&) = delete;

 private:
  void Show();
  void Hide();
  void OnPlayPressed();
  void SetProgressFromDisplayed();

  std::shared_ptr<IStartupData> _startupData;
  std::shared_ptr<networking::IUserData> _userData;
  std::shared_ptr<LoadingViewController> _loadingViewController;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<StartupFlowModel> _startupFlowModel;
  std::shared_ptr<ui::LoaderViewEntryData> _loaderViewEntryData;
  std::shared_ptr<ui::StartButtonsViewEntryData> _startButtonsViewEntryData;
  std::vector<platform::DisposablePtr> _subscriptions;
  platform::DisposablePtr _loaderSubscription;
  ProgressStatePtr _displayed;
  bool _playPressed = false;
};

}  // namespace game::startup
