#pragma once
// One part row of the rods tab's parameters panel: the part's value and the
// gain of its next step as text and as a segmented bar (current, gain, way
// left to the maximum), the part cards owned against those the step needs,
// and the upgrade button with its coin price. An animated fill first settles
// on the new value, then shows the next gain.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/rod_part_upgrades.h"
#include "game/ui/widgets/multi_progress_bar.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class ICardsSettingsAccessor;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::cards_menu {

class InfoPopupView;
class RodPartsVisualSettings;

class RodParameterView final : public platform::engine::Component {
 public:
  using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
  // A step of the part; none where the part has no such step.
  using Step = std::optional<player_state::RodPartData>;

  static constexpr const char* PartCounterFormat = "{0}/{1}";
  static constexpr const char* UpgradeButtonFormat =
      "<line-height=130%><size=26>upgrade</size><br><size=33><sprite=4></size>  <size=38>{0}</size>";
  static constexpr const char* FreeUpgradeButtonText = "<size=30>Upgrade</size>";
  static constexpr const char* CurrentText = "{0}";
  static constexpr const char* UpgradeText = "+{0}";
  static constexpr int SecondProgressSection = 1;
  static constexpr const char* IconUpgradeTriggerHash = "ShowPartUpgrade";
  static constexpr const char* BarUpgradeBoolHash = "ReadyForUpgrade";

  RodParameterView() = default;
  // A copy (Instantiate) keeps the elements and colours, starts without
  // listeners, services or state.
  RodParameterView(const RodParameterView& other);

  // Editor-set.
  std::shared_ptr<ui::MultiProgressBar> _progressBar;
  std::shared_ptr<ui::MultiTextView> _textView;
  std::shared_ptr<InfoPopupView> _infoPopupView;
  std::shared_ptr<platform::ui::Animator> _iconAnimator;
  std::shared_ptr<platform::engine::GameObject> _iconArrow;
  std::shared_ptr<platform::engine::GameObject> _iconFrame;
  std::shared_ptr<platform::ui::Image> _iconGlow;
  std::shared_ptr<platform::ui::Image> _iconBackground;
  std::shared_ptr<platform::ui::Button> _upgradeButton;
  std::shared_ptr<platform::ui::Text> _buttonText;
  std::shared_ptr<platform::ui::Text> _partsCounterText;
  // Its parent's width is the full length.
  std::shared_ptr<platform::engine::RectTransform> _partsFillBar;
  platform::engine::Color _currentColor{1, 1, 1, 1};
  platform::engine::Color _upgradeColor{0, 1, 0, 1};
  platform::engine::Color _maxUpgradeColor{0.5f, 0.5f, 0.5f, 1};

  platform::Event<> UpgradeButtonPressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings,
                 std::shared_ptr<RodPartsVisualSettings> visualSettings,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  // True while an animated fill runs.
  bool HasActiveProgressAnim() const { return _hasActiveProgressAnim; }
  const std::shared_ptr<platform::ui::Button>& UpgradeButton() const { return _upgradeButton; }
  std::shared_ptr<platform::engine::RectTransform> IconRectTransform() const;

  void SetPart(const Step& current, const Step& next, const Step& max, ItemRarity rarity, bool rodLocked, int32_t availableParts,
               int32_t coins, bool animate, platform::async::CancellationToken token);
  // A part whose steps cannot be read: no values, no counter, no button.
  void ClearPart();
  void SetInteractable(bool value);
  void SetInfoPopupText(std::string text);

  void SetRarity(ItemRarity rarity);
  void SetPrice(int32_t coinPrice);
  void SetPartCounter(int32_t available, int32_t required);
  // Ands the value with the interactable override first.
  void SetUpgradeStatus(bool available);
  // None for current or max empties the bar and the texts.
  void SetProgress(const Step& current, const Step& next, const Step& max);
  // Stops quietly (OperationCanceledException) when the token is cancelled.
  platform::async::Task<> SetProgressAsync(Step current, Step next, Step max, platform::async::CancellationToken token,
                                           std::function<void()> onComplete = {});
  void ShowBarReadyForUpgrade(bool value);
  std::optional<std::vector<ui::MultiProgressBar::ProgressEntry>> ComposeProgress(const Step& current, const Step& next,
                                                                                  const Step& max) const;
  std::optional<std::vector<ui::MultiTextView::TextEntry>> ComposeText(const Step& current, const Step& next) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> AnimateProgress(std::shared_ptr<RodParameterView> self, Step current, Step next, Step max,
                                                 platform::async::CancellationToken token, std::function<void()> onComplete);
  void OnUpgradeButtonClicked();
  void ShowTexts(const std::optional<std::vector<ui::MultiTextView::TextEntry>>& texts);
  void SetUpgradeButtonVisible(bool visible);

  std::shared_ptr<player_state::ICardsSettingsAccessor> _cardsSettings;
  std::shared_ptr<RodPartsVisualSettings> _visualSettings;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  bool _hasActiveProgressAnim = false;
  std::shared_ptr<platform::ui::Image> _secondProgressSection;
  bool _interactableOverride = false;
  platform::DisposablePtr _spawned;
  platform::DisposablePtr _despawned;
};

}  // namespace game::features::cards_menu
