/*
 * Declares a presenter that runs the lesson as two coroutines, one for each screen. Progress lives
 * in CardsMenuTutorialData and is changed through CardsMenuTutorialSystem, so this class keeps
 * only what belongs to the screen. The entry subscriptions last until Dispose, whereas a press
 * subscription is made only when a step has found its button. Both coroutines use the object again
 * after a wait, which is why it carries a cancellation token and a shared alive flag.
 */
#pragma once
// The part-upgrade lesson in two steps: once the equipped rod has an
// affordable part upgrade, the next opening of the in-game rod selector
// points at its rods button, and the next opening of the rods tab points at
// that part's upgrade button. The pass is sent as the second step shows.
#include <memory>
#include <string>

#include "game/ui/duel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Button;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class ArrowsUiHighlightController;
class InputLockController;
class IQbPopupService;
class IRodSelectorWheel;
class RodSelectorViewEntryData;
class RodsMenuViewEntryData;
class ScalePulseController;
class ShadowsUiHighlightController;
class TapPointHighlightController;
class TutorialNpcController;
}  // namespace game::ui

namespace game::features::cards_menu {

class CardsMenuTutorialData;
class CardsMenuTutorialSystem;
class RodParameterView;

class UpgradeRodPartTutorialPresenter final : public platform::IDisposable {
 public:
  // A localisation key, not the text itself; ShowFirstStep looks it up each time it runs.
  static constexpr const char* GuideTextKey = "RodPartUpgrade";
  static constexpr const char* NoRodsButton = "[UpgradeRodPartTutorial] The rod selector has no rods button; the step shows next time.";
  static constexpr const char* NoRodsPopup = "[UpgradeRodPartTutorial] The rods menu popup is not open; the step shows next time.";
  static constexpr const char* NoParametersView =
      "[UpgradeRodPartTutorial] The rods menu has no parameters view; the step shows next time.";
  static constexpr const char* NoPartRow = "[UpgradeRodPartTutorial] The parameters view has no row of {0}; the step shows next time.";

  // What tells the presenter that a screen has opened, and where it finds the buttons to point at.
  struct Views {
    std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorEntry;
    std::shared_ptr<ui::RodsMenuViewEntryData> rodsMenuEntry;
    std::shared_ptr<ui::IQbPopupService> popupService;
    std::shared_ptr<ui::IRodSelectorWheel> rodSelector;
  };
  // What the steps raise and the press handlers lower. An overlay added to a step needs its
  // removal in the matching handler too.
  struct Overlays {
    std::shared_ptr<ui::TutorialNpcController> guide;
    std::shared_ptr<ui::ShadowsUiHighlightController> shadows;
    std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
    std::shared_ptr<ui::TapPointHighlightController> tapPoints;
    std::shared_ptr<ui::InputLockController> inputLock;
  };

  using Dependencies =
      platform::di::Deps<CardsMenuTutorialSystem, CardsMenuTutorialData, ui::RodSelectorViewEntryData, ui::RodsMenuViewEntryData,
                         ui::IQbPopupService, ui::IRodSelectorWheel, ui::TutorialNpcController, ui::ShadowsUiHighlightController,
                         ui::ArrowsUiHighlightController, ui::TapPointHighlightController, ui::InputLockController,
                         networking::ILocalisationDataProvider, ui::IDuelFlowManager, platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // The cancellation source must not be null: its token is read at once, and only the token is
  // kept.
  UpgradeRodPartTutorialPresenter(std::shared_ptr<CardsMenuTutorialSystem> system, std::shared_ptr<CardsMenuTutorialData> data,
                                  std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorEntry,
                                  std::shared_ptr<ui::RodsMenuViewEntryData> rodsMenuEntry,
                                  std::shared_ptr<ui::IQbPopupService> popupService,
                                  std::shared_ptr<ui::IRodSelectorWheel> rodSelector,
                                  std::shared_ptr<ui::TutorialNpcController> guide,
                                  std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                  std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
                                  std::shared_ptr<ui::TapPointHighlightController> tapPoints,
                                  std::shared_ptr<ui::InputLockController> inputLock,
                                  std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                  std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                                  std::shared_ptr<platform::async::CancellationTokenSource> cancellationSource);
  ~UpgradeRodPartTutorialPresenter() override;

  // May run twice, by the owner and then by the destructor; the second run finds the subscriptions
  // already released.
  void Dispose() override;

 private:
  void OnRodSelectorEntry(bool enabled);
  void OnRodsMenuEntry(bool enabled);
  bool FirstStepWanted() const;
  // Both steps are started with Forget, so no caller learns the outcome; a step whose wait is
  // cancelled simply ends.
  platform::async::Task<void> ShowFirstStep();
  platform::async::Task<void> ShowSecondStep();
  // The row the second step points at, or none with a warning naming what
  // is missing.
  std::shared_ptr<RodParameterView> FindPartRow() const;
  // Also called when the rods button is missing, so it must not assume a press or a live listener.
  void OnRodsButtonPressed();
  void OnUpgradePressed();
  void StopListeningToRodsButton();
  void StopListeningToUpgradeButton();

  std::shared_ptr<CardsMenuTutorialSystem> _system;
  std::shared_ptr<CardsMenuTutorialData> _data;
  Views _views;
  Overlays _overlays;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IDuelFlowManager> _duelFlowManager;
  platform::async::CancellationToken _token;

  platform::DisposablePtr _rodSelectorState;
  platform::DisposablePtr _rodsMenuState;
  // The last reported state of each screen, kept to tell an opening from a repeated report. Both
  // start off, so a first report of enabled counts as an opening.
  bool _rodSelectorEnabled = false;
  bool _rodsMenuEnabled = false;
  platform::DisposablePtr _rodsButtonPress;
  std::weak_ptr<RodParameterView> _row;
  // Weak, so the lesson does not keep the button's component alive; empty when the button has no
  // pulse.
  std::weak_ptr<ui::ScalePulseController> _pulse;
  platform::DisposablePtr _upgradePress;
  // Each waiting coroutine holds its own copy of this pointer, so the value outlives the
  // presenter.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::cards_menu
