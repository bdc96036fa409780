#pragma once
// The strip at the top of the main screen: soft and hard currency with a
// plus button beside each, the player's avatar block (one player-info
// widget per avatar variant) and the stars bar. One scene view, kept
// current from the inventory's change events and shared by every screen
// that shows it over its own canvas, switches its avatar variant, locks its
// plus buttons or asks where its icons are as targets of flying rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/main_screen/player_info_controller.h"
#include "game/ui/main_screen/stars_bar.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "shared_model/enums/item_type.h"

namespace platform::ui {
class Button;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class LayoutGroup;
class Text;
}  // namespace platform::ui
namespace game::networking {
class LocalUserData;
}
namespace game::player_state {
class UserInventory;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::ui {

// None: no avatar variant is shown, the bar shows currencies only.
enum class AvatarTypes : int32_t { None = 0, Default = 1 };

class ResourcesModelViewController final : public BaseViewController,
                                           public IResourceGroupFlyTargets,
                                           public platform::ui::IAnimationEventReceiver {
 public:
  using AvatarTypes = ui::AvatarTypes;
  using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
  using BaseViewController::Show;

  static constexpr const char* _animHide = "Hide";
  static constexpr const char* NoAvatarSetupError = "No Avatar setup!";
  static constexpr const char* BadAvatarsConfigurationError = "Bad Avatars configuration!";
  static constexpr const char* AnimatedHideDisabledWarning = "Resources Group View animated Hide is disabled";

  // One avatar variant of the bar.
  struct Avatar {
    AvatarTypes AvatarType = AvatarTypes::None;
    std::shared_ptr<platform::engine::GameObject> Root;
    std::shared_ptr<PlayerInfoController> PlayerInfo;
    // Where flying experience lands.
    std::shared_ptr<platform::engine::RectTransform> LevelIcon;
  };

  ResourcesModelViewController();
  // A copy (Instantiate) keeps the scene references; it starts with no
  // listeners, no services and no override.
  ResourcesModelViewController(const ResourcesModelViewController& other);
  ~ResourcesModelViewController() override;

  // Editor-set.
  std::vector<Avatar> _avatars;
  std::shared_ptr<platform::ui::Text> _softCurrency;
  std::shared_ptr<platform::ui::Text> _hardCurrency;
  std::shared_ptr<platform::ui::Button> _softCurrencyPlusButton;
  std::shared_ptr<platform::ui::Button> _hardCurrencyPlusButton;
  std::shared_ptr<platform::engine::RectTransform> _softCurrencyIcon;
  std::shared_ptr<platform::engine::RectTransform> _hardCurrencyIcon;
  std::shared_ptr<platform::ui::LayoutGroup> _softCurrencyLayout;
  std::shared_ptr<platform::ui::LayoutGroup> _hardCurrencyLayout;
  std::shared_ptr<StarsBar> _starsBar;
  std::shared_ptr<platform::engine::GameObject> _avatarsRoot;
  bool _updateStarsOnEnable = false;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<platform::ui::Animator> _animator;

  // Both plus buttons name the currencies tab.
  platform::Event<ShopCategory> PlusButtonClicked;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The experience page is any view whose Show opens it.
  void SetUp(std::shared_ptr<player_state::UserInventory> userInventory,
             std::shared_ptr<networking::LocalUserData> localUserData,
             std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
             std::shared_ptr<BaseViewController> expTutorialScreenController);

  // Every avatar variant's widget as one, made on first use.
  IPlayerInfoController& multiplyPlayerInfo() const;
  const std::shared_ptr<ui::StarsBar>& GetStarsBar() const { return _starsBar; }

  void ShowAvatar(bool show);
  void ShowStars(bool show);
  // Shows the variant of that type and hides the others; None hides all.
  void SetAvatarType(AvatarTypes avatarType);
  AvatarTypes CurrentAvatarType() const { return _currentAvatarType; }

  void Show() override;
  // Shown in its own canvas above `aboveSortingOrder`; its buttons act only
  // when `interactable`.
  void Show(int32_t aboveSortingOrder, bool interactable);
  // Always at once; an animated hide is refused with a warning.
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;
  void Deactivate() override;
  void OverrideSortingOrder(int32_t order);
  void RemoveSortingOrderOverride();
  bool SortingOverridden() const { return _sortingOverriden; }
  void TogglePlusButtons(bool value);

  // The hard-currency icon for Hard, the soft one for any other currency.
  platform::engine::RectTransform* GetCurrencyIcon(CurrencyItemType currency) const;
  platform::engine::Vector3 GetCurrencyIconPosition(CurrencyItemType currency) const;
  // The first entry of that type, or none.
  const Avatar* GetAvatar(AvatarTypes type) const;
  // The current variant's level icon, or none.
  platform::engine::RectTransform* GetLevelIcon() const;
  // With no current variant to measure, the bar's own position and a warning.
  platform::engine::Vector3 GetLevelIconPosition() const;
  platform::engine::Transform* GetRankIcon() const;
  platform::engine::Vector3 GetRankIconPosition() const;

  // The show animation's end: the bar is shown.
  void OnShowAnimationComplete();
  // The hide animation's end.
  void OnHideAnimationComplete();
  void OnAnimationEvent(std::string_view functionName) override;

  // Fly targets.
  platform::engine::RectTransform* SoftCurrencyIcon() const override { return _softCurrencyIcon.get(); }
  platform::engine::RectTransform* HardCurrencyIcon() const override { return _hardCurrencyIcon.get(); }
  platform::engine::RectTransform* PlayerInfoRect() const override;

 protected:
  void StartShowAnimation() override;
  void StartHideAnimation(bool skipAnimation) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void FillAndSubscribe();
  void Unsubscribe();
  void OnSoftCurrencyChanged(int32_t amount);
  void OnHardCurrencyChanged(int32_t amount);
  void OnXpChanged(int32_t xp);
  void OnLevelChanged(int32_t level);
  void OnRankChanged(int32_t rank);
  void OnAvatarChanged(int32_t avatarId);
  void OnNameChanged(const std::string& name);
  void OnPlusButtonClicked();
  void ShowExpTutorialScreen();
  void SetCurrencyText(const std::shared_ptr<platform::ui::Text>& text,
                       const std::shared_ptr<platform::ui::LayoutGroup>& layout, int32_t amount);
  // The bar's own place, for icons it cannot measure.
  platform::engine::Vector3 OwnPosition() const;
  // A frame after a deactivation the layouts' horizontal pivots go back to
  // where the layout expects them.
  static platform::engine::Routine RepairPivots(std::weak_ptr<ResourcesModelViewController> bar);

  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<platform::ui::GraphicRaycaster> _graphicRaycaster;
  bool _sortingOverriden = false;
  bool _hadCanvas = false;
  bool _originalOverrideSorting = false;
  int32_t _originalSortingOrder = 0;
  AvatarTypes _currentAvatarType = AvatarTypes::None;
  mutable std::shared_ptr<IPlayerInfoController> _multiplyPlayerInfoController;

  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<BaseViewController> _expTutorialScreenController;

  bool _started = false;
  bool _subscribed = false;
  std::vector<platform::DisposablePtr> _stateSubscriptions;
};

}  // namespace game::ui
