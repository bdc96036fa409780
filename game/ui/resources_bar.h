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
  virtual void RestoreUpdateMode() { Automatic = false; }
  bool Automatic = false;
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
  std::shared_ptr<platform::engine::RectTransform> SoftCurrencyIcon;
  std::shared_ptr<platform::engine::RectTransform> HardCurrencyIcon;
  std::shared_ptr<platform::engine::RectTransform> LevelIcon;

 private:
  PlayerInfoWidget _playerInfo;
};

}  // namespace game::ui
