#pragma once
// A lure's card: the base card with the lure's area and level, the owned
// amount, the progress towards the next level, the shade over a lure the
// player does not own yet, the upgrade arrow, and the progress effect a
// chest opening plays on it.
#include <memory>

#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/hub_faces.h"

namespace game::ui {

class LureCardVFXController;
class SimpleUiProgressbarController;

class LureCardView : public BaseCardView, public ILureCardView {
 public:
  static constexpr const char* AmountFormat = "x{0}";
  static constexpr const char* ProgressFormat = "{0}/{1}";
  static constexpr const char* MaxProgressText = "MAX";

  LureCardView() = default;
  LureCardView(const LureCardView& other);

  // Set in the template.
  std::shared_ptr<platform::ui::Text> _locationText;
  std::shared_ptr<platform::ui::Text> _levelText;
  std::shared_ptr<platform::ui::Text> _amountText;
  std::shared_ptr<platform::ui::Text> _progressText;
  std::shared_ptr<platform::engine::GameObject> _upgradeArrow;
  std::shared_ptr<SimpleUiProgressbarController> _progressbarController;
  std::shared_ptr<platform::engine::GameObject> _upgradeShade;
  std::shared_ptr<platform::ui::Image> _upgradeShadeIcon;
  std::shared_ptr<LureCardVFXController> _lureCardVFXController;

  const player_state::LureCardPtr& LureCardData() const { return _lureCard; }

  // Only lure records (InvalidCastException otherwise, nothing changed);
  // none forgets the record.
  void SetData(BaseCardPtr data) override;
  void SetData(std::shared_ptr<const player_state::LureCardData> card) override { SetData(BaseCardPtr(std::move(card))); }
  void UpdateVisuals(BaseCardPtr data) override;

  // The shade over a lure not owned yet.
  void AllowUpgradeIndicator();
  void DisallowUpgradeIndicator();
  void AllowArrowUpgradeIndicator();
  void DisallowArrowUpgradeIndicator();
  // The amount text alone, the record untouched (while rewards count up).
  void SetTempAmount(int32_t amount);
  void ToggleAmount(bool isVisible);

 protected:
  void SetImage() override;
  void UpdateShadeIcon(std::shared_ptr<platform::engine::Sprite> sprite) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void UpdateLabels();
  void UpdateShade();
  void UpdateUpgradeIndicator();

  player_state::LureCardPtr _lureCard;
  bool _upgradeIndicatorAllowed = false;
  bool _upgradeArrowAllowed = false;
};

}  // namespace game::ui
