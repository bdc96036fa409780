#pragma once
// Popups over the fishing screen. A popup that covers the game moves the
// fishing machine into Screen, and closing the last such popup returns the
// machine to the recorded state. The navigator shows every popup of the
// game through the popup manager, records how closing each one affects the
// machine, and fires the machine's screen triggers on each close.
//
// Without a machine (no location scene yet) a popup is shown as one that
// skips state switching, with a warning; a close without a machine only
// drops the popup's record.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"

namespace Quellbay::Utils {
template <class T>
class ICrossSceneProvider;
}

namespace game::ui {

struct PopupNavigationValues {
  std::optional<state_machine::FishingGameStates> ReturnBackStates;
  bool ClearPopupStackOnClose = false;
  bool ClearPopupStackOnShow = false;
  int Layer = 0;
  bool SkipStateSwitching = false;
  bool ForceStateSwitchingWhenNextPopupAvailable = false;
};

// The five flags of a navigation record, as set.
class PopupNavigationFlags : public FishingPopupNavigation {
 public:
  explicit PopupNavigationFlags(PopupNavigationValues values) : Values(std::move(values)) {}
  bool ClearPopupStackOnClose() const override { return Values.ClearPopupStackOnClose; }
  bool ClearPopupStackOnShow() const override { return Values.ClearPopupStackOnShow; }
  int Layer() const override { return Values.Layer; }
  bool SkipStateSwitching() const override { return Values.SkipStateSwitching; }
  bool ForceStateSwitchingWhenNextPopupAvailable() const override {
    return Values.ForceStateSwitchingWhenNextPopupAvailable;
  }

  PopupNavigationValues Values;
};

class CustomPopupNavigation final : public PopupNavigationFlags {
 public:
  explicit CustomPopupNavigation(PopupNavigationValues values = {}) : PopupNavigationFlags(std::move(values)) {}
  std::optional<state_machine::FishingGameStates> ReturnBackStates() const override { return Values.ReturnBackStates; }
};

// The return state is asked for each time it is read; the values' own is not used.
class DynamicCustomPopupNavigation final : public PopupNavigationFlags {
 public:
  using ReturnBackStatesDelegate = std::function<std::optional<state_machine::FishingGameStates>()>;
  DynamicCustomPopupNavigation(ReturnBackStatesDelegate returnBackStates, PopupNavigationValues flags = {})
      : PopupNavigationFlags(std::move(flags)), ReturnBackStatesDelegateValue(std::move(returnBackStates)) {}
  std::optional<state_machine::FishingGameStates> ReturnBackStates() const override {
    return ReturnBackStatesDelegateValue ? ReturnBackStatesDelegateValue() : std::nullopt;
  }

  ReturnBackStatesDelegate ReturnBackStatesDelegateValue;
};

class FishingGamePopupsNavigator final : public IQbPopupNavigator {
 public:
  using MachineProvider = Quellbay::Utils::ICrossSceneProvider<state_machine::FishingGameStateMachine>;
  using Dependencies = platform::di::Deps<MachineProvider, IPopupStackManager, IPopupEventsManager<QuellbayPopups>,
                                          IPopupShower<QuellbayPopups>>;
  using Interfaces = platform::di::Contracts<IQbPopupNavigator>;

  FishingGamePopupsNavigator(std::shared_ptr<MachineProvider> stateMachineCrossSceneProvider,
                             std::shared_ptr<IPopupStackManager> stackManager,
                             std::shared_ptr<IPopupEventsManager<QuellbayPopups>> eventsManager,
                             std::shared_ptr<IPopupShower<QuellbayPopups>> popupShower);
  ~FishingGamePopupsNavigator() override;

  // A state-switching popup shown in a state that does not admit ShowScreen
  // raises the machine's error; the popup stays shown and its record stored.
  std::shared_ptr<IPopup> ShowPopup(QuellbayPopups id, std::shared_ptr<const FishingPopupNavigation> navigationData,
                                    const std::any& model) override;
  void BindCustomNavigation(const std::shared_ptr<IPopup>& popup,
                            std::shared_ptr<const FishingPopupNavigation> navigation) override;
  // Closes every popup; their closes switch no state.
  void CloseAllPopupsWithNoStateTriggering();
  void LockStateSwitching() { _skipStateSwitching = true; }
  void UnlockStateSwitching() { _skipStateSwitching = false; }

  bool HasRecord(const IPopup& popup) const { return _customPopupNavigations.contains(&popup); }

 private:
  void PopupClosed(QuellbayPopups id, std::shared_ptr<IPopup> popup);

  std::shared_ptr<MachineProvider> _stateMachineCrossSceneProvider;
  std::map<const IPopup*, std::shared_ptr<const FishingPopupNavigation>> _customPopupNavigations;
  std::shared_ptr<IPopupStackManager> _stackManager;
  std::shared_ptr<IPopupEventsManager<QuellbayPopups>> _eventsManager;
  std::shared_ptr<IPopupShower<QuellbayPopups>> _popupShower;
  bool _skipStateSwitching = false;
};

struct IQbPopupNavigatorUtils {
  static std::shared_ptr<IPopup> SetupAndShowIPopup(IQbPopupNavigator& navigator, QuellbayPopups popupType,
                                                    std::optional<state_machine::FishingGameStates> returnBackState = {},
                                                    const std::any& model = {}, bool clearPopupStackOnClose = false,
                                                    bool clearPopupStackOnShow = false, int layer = 0,
                                                    bool skipStateSwitching = false);
  // The shown popup as T: none stays none, another class is InvalidCastException.
  template <class T>
  static std::shared_ptr<T> SetupAndShowPopup(IQbPopupNavigator& navigator, QuellbayPopups popupType,
                                              std::optional<state_machine::FishingGameStates> returnBackState = {},
                                              const std::any& model = {}, bool clearPopupStackOnClose = false,
                                              bool clearPopupStackOnShow = false, int layer = 0,
                                              bool skipStateSwitching = false) {
    return CastView<T>(SetupAndShowIPopup(navigator, popupType, returnBackState, model, clearPopupStackOnClose,
                                          clearPopupStackOnShow, layer, skipStateSwitching));
  }
};

}  // namespace game::ui
