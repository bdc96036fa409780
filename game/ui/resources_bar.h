#pragma once
// The top resources bar as the hub and the menus drive it: shown or hidden,
// its avatar style, its plus buttons (each names the shop category to open)
// and the player-info widget with the avatar and the level bar. The main
// menu gives it its counters.
#include <cstdint>

#include "game/ui/screens_neighbours.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"

namespace game::ui {

enum class AvatarTypes : int32_t { None = 0, Default = 1 };

// The player-info widget's level bar.
class LevelProgressBar {
 public:
  virtual ~LevelProgressBar() = default;
  virtual void SwitchToAutomaticUpdate() { Automatic = true; }
  // The bar stops following experience changes until its mode is restored.
  virtual void SwitchToManualUpdate() { Manual = true; }
  virtual void RestoreUpdateMode() {
    Automatic = false;
    Manual = false;
  }
  // Redraws the bar from the current experience.
  virtual void UpdateVisuals() { ++Redraws; }
  bool Automatic = false;
  bool Manual = false;
  int32_t Redraws = 0;
};

class PlayerInfoWidget {
 public:
  virtual ~PlayerInfoWidget() = default;
  platform::Event<> AvatarClicked;
  LevelProgressBar& GetProgressBar() { return _progressBar; }

 private:
  LevelProgressBar _progressBar;
};

class ResourcesModelViewController : public BaseViewController {
 public:
  using BaseViewController::Show;
  // Shown over the canvas whose sorting order is `aboveSortingOrder`; its
  // buttons act only when `interactable`.
  virtual void Show(int32_t aboveSortingOrder, bool interactable) {
    AboveSortingOrder = aboveSortingOrder;
    Interactable = interactable;
    Show();
  }
  virtual void ShowStars(bool /*show*/) {}
  virtual void SetAvatarType(AvatarTypes type) { AvatarType = type; }
  virtual void TogglePlusButtons(bool value) { PlusButtonsOn = value; }
  // The avatar block beside the currencies; the chest slots screen hides it.
  virtual void ShowAvatar(bool show) { AvatarShown = show; }
  PlayerInfoWidget& PlayerInfo() { return _playerInfo; }
  // A plus button beside a currency was pressed.
  platform::Event<ShopCategory> PlusButtonClicked;

  // The hard-currency icon for Hard, the soft-currency icon for any other.
  platform::engine::RectTransform* GetCurrencyIcon(::Common::Base::Types::Enums::CurrencyItemType currency) const {
    return (currency == ::Common::Base::Types::Enums::CurrencyItemType::Hard ? HardCurrencyIcon : SoftCurrencyIcon).get();
  }
  // Where coins of `currency` land: its icon, or the bar's own place.
  platform::engine::Vector3 GetCurrencyIconPosition(::Common::Base::Types::Enums::CurrencyItemType currency) const {
    if (const auto* icon = GetCurrencyIcon(currency)) return icon->position();
    return HasOwner() ? transform().position() : platform::engine::Vector3{};
  }
  // Where rank icons land; the bar's own place when it has no rank icon.
  platform::engine::Vector3 GetRankIconPosition() const {
    if (RankIcon) return RankIcon->position();
    return HasOwner() ? transform().position() : platform::engine::Vector3{};
  }
  platform::engine::RectTransform* GetLevelIcon() const { return LevelIcon.get(); }
  // Where icons that bring experience land; the bar's own place when it has
  // no level icon.
  platform::engine::Vector3 GetLevelIconPosition() const {
    if (LevelIcon) return LevelIcon->position();
    return HasOwner() ? transform().position() : platform::engine::Vector3{};
  }

  AvatarTypes AvatarType = AvatarTypes::None;
  bool PlusButtonsOn = false;
  bool AvatarShown = true;
  int32_t AboveSortingOrder = 0;
  bool Interactable = true;
  std::shared_ptr<platform::engine::RectTransform> SoftCurrencyIcon;
  std::shared_ptr<platform::engine::RectTransform> HardCurrencyIcon;
  std::shared_ptr<platform::engine::RectTransform> LevelIcon;
  std::shared_ptr<platform::engine::RectTransform> RankIcon;

 private:
  PlayerInfoWidget _playerInfo;
};

}  // namespace game::ui
