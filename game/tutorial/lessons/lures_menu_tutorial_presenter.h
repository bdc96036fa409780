#pragma once
// The guided tour of the lures tab: the card list, swiping, the upgrade
// information, turning the fish, its description. Kept as designed and
// dormant: the scene binds it but nothing asks for it, so it never follows
// the tab; Subscribe is what would make it follow. Each step waits for its
// "Ok" button with the game paused; the skip button ends the tour at any
// step, and both the fifth step and the skip record the visit.
#include <memory>

#include "game/tutorial/framework/subscription.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
}
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::player_state {
class TutorialStateModel;
}
namespace game::features::cards_menu {
class LuresMenuView;
}
namespace game::ui {
class ArrowsUiHighlightController;
class ButtonUiHighlightController;
class GameTimeScaleChangingService;
class IHintService;
class InputLockController;
class IntentsConstants;
class IQbPopupService;
class LuresMenuViewEntryData;
class ShadowsUiHighlightController;
class SpecialTutorialIconsController;
class TutorialSkipButtonController;
class UpgradeInformationBlockController;
}  // namespace game::ui

namespace game::tutorial {

class LuresMenuTutorialPresenter final : public platform::IDisposable {
 public:
  static constexpr float PauseSeconds = 0.5f;
  static constexpr const char* Step1 = "Step_Lures1";
  static constexpr const char* Step2 = "Step_Lures2";
  static constexpr const char* Step4 = "Step_Lures4";
  static constexpr const char* Step5 = "Step_Lures5";

  struct Overlays {
    std::shared_ptr<ui::ShadowsUiHighlightController> shadows;
    std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
    std::shared_ptr<ui::InputLockController> inputLock;
    std::shared_ptr<ui::IHintService> hints;
    std::shared_ptr<ui::IntentsConstants> intents;
    std::shared_ptr<ui::ButtonUiHighlightController> okButton;
    std::shared_ptr<ui::TutorialSkipButtonController> skipButton;
    std::shared_ptr<ui::UpgradeInformationBlockController> informationBlock;
    std::shared_ptr<ui::SpecialTutorialIconsController> icons;
  };
  using Dependencies =
      platform::di::Deps<ui::IQbPopupService, ui::LuresMenuViewEntryData, player_state::TutorialStateModel,
                         services::localisation::LocalisationDataProvider, Quellbay::Utils::CoroutineManager,
                         ui::GameTimeScaleChangingService, ui::ShadowsUiHighlightController, ui::ArrowsUiHighlightController,
                         ui::InputLockController, ui::IHintService, ui::IntentsConstants, ui::ButtonUiHighlightController,
                         ui::TutorialSkipButtonController, ui::UpgradeInformationBlockController,
                         ui::SpecialTutorialIconsController>;
  LuresMenuTutorialPresenter(std::shared_ptr<ui::IQbPopupService> popupService, std::shared_ptr<ui::LuresMenuViewEntryData> luresTab,
                             std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                             std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                             std::shared_ptr<ui::GameTimeScaleChangingService> timeScale,
                             std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                             std::shared_ptr<ui::ArrowsUiHighlightController> arrows,
                             std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<ui::IHintService> hints,
                             std::shared_ptr<ui::IntentsConstants> intents,
                             std::shared_ptr<ui::ButtonUiHighlightController> okButton,
                             std::shared_ptr<ui::TutorialSkipButtonController> skipButton,
                             std::shared_ptr<ui::UpgradeInformationBlockController> informationBlock,
                             std::shared_ptr<ui::SpecialTutorialIconsController> icons);
  ~LuresMenuTutorialPresenter() override;

  // Follows the tab: its enabling starts the tour while the menu has not
  // been visited, its disabling stops it. Nothing in the scene calls it.
  void Subscribe();
  void Dispose() override;
  bool Running() const { return static_cast<bool>(_tour); }

 private:
  void OnTab(bool enabled);
  void Start();
  void Stop();
  platform::engine::Routine Tour();
  platform::engine::Routine OkButton(const char* stepId, std::shared_ptr<platform::engine::RectTransform> target);
  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& rect, const char* key, bool above, float indent);
  void Pause();
  void Unpause();
  void Skip();
  void HideAll();
  void ReleaseLock();

  std::shared_ptr<ui::IQbPopupService> _popupService;
  std::shared_ptr<ui::LuresMenuViewEntryData> _luresTab;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<ui::GameTimeScaleChangingService> _timeScale;
  Overlays _overlays;

  std::shared_ptr<features::cards_menu::LuresMenuView> _view;
  platform::engine::RoutineHandle _tour;
  Subscription _tabState;
  Subscription _skip;
  Subscription _blockOk;
  Subscription _infoPressed;
  Subscription _outerAreaClick;
  bool _blockConfirmed = false;
  bool _descriptionSeen = false;
};

}  // namespace game::tutorial
