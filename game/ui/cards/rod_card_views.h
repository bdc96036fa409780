#pragma once
// A rod's cards: the full card with the rod's amount and the shade over a
// locked rod, and the small card of the rods tab with its lock state,
// favourite toggle and selection animation.
#include <memory>

#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/cards/base_card_view.h"

namespace platform::ui {
class Animator;
class Toggle;
}  // namespace platform::ui

namespace game::ui {

class RodCardView : public BaseCardView {
 public:
  static constexpr const char* AmountFormat = "x{0}";

  RodCardView() = default;
  RodCardView(const RodCardView& other);

  // Set in the template.
  std::shared_ptr<platform::engine::GameObject> _upgradeShade;
  std::shared_ptr<platform::ui::Image> _upgradeShadeIcon;
  std::shared_ptr<platform::ui::Text> _amountText;

  const player_state::RodCardPtr& RodCardData() const { return _rodCard; }

  // Only rod records (InvalidCastException otherwise, nothing changed);
  // none forgets the record.
  void SetData(BaseCardPtr data) override;
  void UpdateVisuals(BaseCardPtr data) override;
  // The shade over a locked rod.
  void AllowUpgradeIndicator();
  void DisallowUpgradeIndicator();
  // "x" and the amount, 0 included.
  void SetAmount(int32_t amount);

 protected:
  void SetImage() override;
  void UpdateShadeIcon(std::shared_ptr<platform::engine::Sprite> sprite) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void UpdateShade();

  player_state::RodCardPtr _rodCard;
  bool _upgradeIndicatorAllowed = false;
};

class RodCardCompactView : public BaseCardView {
 public:
  static constexpr const char* SelectedTrigger = "RodCardSelected";
  static constexpr const char* HiddenTrigger = "Hidden";
  static constexpr const char* ShowTrigger = "Show";

  RodCardCompactView() = default;
  RodCardCompactView(const RodCardCompactView& other);

  // Set in the template.
  std::shared_ptr<platform::engine::GameObject> _lockedIcon;
  std::shared_ptr<platform::engine::Material> _lockedRodIconMaterial;
  float _lockedBackgroundAlpha = 1;
  float _unlockedBackgroundAlpha = 1;
  std::shared_ptr<platform::ui::Toggle> _favoriteToggle;
  std::shared_ptr<platform::ui::Animator> _selectedAnimator;

  const player_state::RodCardPtr& RodCardData() const { return _rodCard; }

  // Only rod records (InvalidCastException otherwise, nothing changed).
  // Sets no texts.
  void UpdateVisuals(BaseCardPtr data) override;
  void SetFavorite();
  void SetSelected(bool value);
  void SetHidden();
  void SetShown();

 protected:
  void SetImage() override;
  // The rarity's material on every frame part, in place of the pictures.
  void SetRarity() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void SetLockedState(bool locked);
  void SetBackgroundAlpha(float alpha);

  player_state::RodCardPtr _rodCard;
};

}  // namespace game::ui
