#pragma once
// The lures tab's popup view: the card carousel, the selected lure as a
// turning 3D model with its name, statistics and best catch, the equip and
// upgrade buttons with their hints, the info, locations, rods-tab and close
// buttons, the currency bar and an input blocker for server flows. It holds
// no game logic: it shows what its presenter gives it and raises events for
// the presenter, the lessons and the analytics.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/cards_menu/carousel/lure_card_list_view.h"
#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/cards_menu/item3d/item_3d_rotator.h"
#include "game/features/cards_menu/lures/lures_menu_hints_view.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
class FishingGameUiAudioSystem;
}
namespace game::player_state {
class UserInventory;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class ButtonEffects;
class IHintService;
class LevelProgressBar;
class ResourcesModelViewController;
}  // namespace game::ui

namespace game::features::cards_menu {

class ButtonBlocker;
class FishParametersView;
class LureInfoPopup;
class UpgradeButtonController;

class LuresMenuView : public ui::BaseAsyncView {
 public:
  static constexpr const char* LuresPressedTrigger = "LuresPressed";
  static constexpr const char* StatsUpdateCancelledWarning = "The previous fish stats update was cancelled";

  LuresMenuView();
  // A copy (Instantiate) keeps the elements; it starts with no listeners.
  LuresMenuView(const LuresMenuView& other);
  ~LuresMenuView() override;

  // The carousel position of the selected lure, and a token that ends with the press.
  platform::Event<int32_t, platform::async::CancellationToken> OnUpgradeButtonPressed;
  // The carousel came to rest on another lure.
  platform::Event<int16_t> OnLureSelected;
  platform::Event<> OnEquipLure;
  platform::Event<> OnInfoButtonClick;
  // The selected lure's item id.
  platform::Event<int16_t> OnFishInfoButtonPressed;
  platform::Event<int16_t> OnFishBeginDrag;
  platform::Event<> OnCloseButtonPressed;
  platform::Event<> OnLocationsShown;
  platform::Event<> OnRodsMenuTogglePressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<player_state::UserInventory> inventory,
                 std::shared_ptr<fishing::FishingGameUiAudioSystem> uiAudio,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibration,
                 std::shared_ptr<ui::IHintService> hintService,
                 std::shared_ptr<ui::ResourcesModelViewController> resourcesBar);

  using BaseViewController::Hide;
  void Show() override;
  void Hide(bool skipAnimation) override;

  // The carousel.
  virtual platform::async::Task<> SetCardsListAsync(std::vector<player_state::LureCardPtr> cards, int32_t selectedLureLocalId);
  virtual platform::async::Task<> AddCardAsync(player_state::LureCardPtr card);
  // Every record of the card's item goes.
  virtual platform::async::Task<> RemoveCardAsync(player_state::LureCardPtr card);
  virtual platform::async::Task<> UpdateCardAsync(player_state::LureCardPtr card);
  virtual void FreeCardList();
  // The carousel's records in carousel order.
  const std::vector<player_state::LureCardPtr>& LureCards() const { return _lureCards; }
  // None when there is no such card.
  std::shared_ptr<ui::LureCardView> GetLureCardView(int32_t localId) const;
  // The cards on screen, for the lessons that lift them over a shadow.
  std::vector<std::shared_ptr<ui::BaseCardView>> CardViews() const;
  // No animation and no event.
  virtual void JumpToItem(int32_t localId);
  void SetSelectedItemLocalIdx(int32_t localIdx);
  int32_t SelectedItemLocalIdx() const { return _selectedItemLocalIdx; }
  virtual void LockScroll();
  virtual void UnLockScroll();
  bool ScrollLocked() const;

  // Selection and details. Without a token the pass is never cancelled; a
  // failure of the 3D load reaches the caller.
  virtual platform::async::Task<> SelectLureAsync(player_state::LureCardPtr lure,
                                                  std::optional<platform::async::CancellationToken> token = std::nullopt);
  platform::async::Task<> SetItemDescriptionAsync(player_state::LureCardPtr lureCard, bool animate);
  platform::async::Task<> UpdateFishParameterValuesAsync(player_state::LureCardPtr lureCard, bool animate,
                                                         platform::async::CancellationToken token);
  void UpdateButtonInfo(const player_state::LureCardData& lure);
  virtual void SetLureIsEquipable(bool equipable);
  virtual void SetHasEnoughCards(bool enough);
  virtual void SetCanPurchaseUpgrade(bool can);
  virtual void SetInteractable(bool interactable);
  virtual void SetButtonsGroupActiveness(bool active);
  // For server flows: the carousel, equip and upgrade, the plus buttons and
  // the blocker.
  virtual void LockButtons();
  virtual void UnlockButtons();
  bool ButtonsLocked() const { return _allButtonsLocked; }
  virtual void PlayUpgradeSound();
  // A heavy haptic.
  virtual void PlayVibration();
  virtual void ClearCurrentRenderItem();
  platform::async::Task<> SetCurrentRenderItemAsync(player_state::LureCardPtr lure);
  platform::async::Task<> RestoreCurrentRenderItem();
  // Bound to a control of the layout: raises the analytics event and shows
  // the selected card's details.
  void ShowCurrentLureInfo();
  virtual void HideHints();
  int CanvasSortingOrder() const;

  // Editor-set, and read by the lessons and the analytics.
  std::shared_ptr<cards_menu::Item3dRotator> Item3dRotator;
  std::shared_ptr<platform::ui::Button> InfoTutorialButton;
  std::shared_ptr<platform::engine::RectTransform> InfoButtonMask;
  std::shared_ptr<platform::ui::Button> EquipButton;
  // The player's level bar; the lessons wait for the end of its level-up.
  std::shared_ptr<ui::LevelProgressBar> LevelProgressBar;
  std::shared_ptr<cards_menu::Lure3dItemRender> Lure3dItemRender;
  std::shared_ptr<cards_menu::LureCardListView> LureCardListView;
  std::shared_ptr<platform::engine::RectTransform> FishRenderMask;
  std::shared_ptr<platform::engine::RectTransform> InfoUiMask;
  std::shared_ptr<platform::ui::Button> UpgradeButton;
  std::shared_ptr<platform::engine::RectTransform> RodsRedDotTarget;
  // The carousel's area and its two edges, where the lessons point.
  std::shared_ptr<platform::engine::RectTransform> CardList;
  std::shared_ptr<platform::engine::RectTransform> LeftArrowHintPosition;
  std::shared_ptr<platform::engine::RectTransform> RightArrowHintPosition;
  // Made over the locations button's object when constructed.
  std::shared_ptr<ui::IActivatableUiElement> LocationButton;

  // Editor-set.
  std::shared_ptr<FishParametersView> _fishParametersView;
  std::shared_ptr<ui::ButtonEffects> _equipButtonEffects;
  std::shared_ptr<LuresMenuHintsView> _hintsView;
  std::shared_ptr<LureInfoPopup> _lureInfoPopup;
  std::shared_ptr<platform::ui::Animator> _tabToggleGroupAnimator;
  std::shared_ptr<platform::ui::Toggle> _rodsToggle;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _locationsButton;
  // The control bound to ShowCurrentLureInfo; none leaves it unbound.
  std::shared_ptr<platform::ui::Button> _showLureInfoButton;
  std::shared_ptr<platform::engine::GameObject> _buttonsGroup;
  std::shared_ptr<UpgradeButtonController> _upgradeButtonController;
  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<ButtonBlocker> _buttonBlocker;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void SelectItem(int32_t idx, const player_state::LureCardPtr& data);
  void EquipLure();
  void UpgradeButtonPressed();
  void DisposeUpgradeButtonToken();
  void OnBeginDrag();
  void OnCarouselDragBegin();
  void OnCarouselDragEnd();
  void RefreshEquipButton();
  void RefreshUpgradeButton();
  void SetDeltaBadges();
  int16_t SelectedItemId() const;
  player_state::LureCardPtr SelectedRecord() const;
  void CancelDescriptionUpdate();

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<fishing::FishingGameUiAudioSystem> _uiAudio;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibration;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;

  std::vector<player_state::LureCardPtr> _lureCards;
  int32_t _selectedItemLocalIdx = 0;
  int32_t _lureUpgradeHintLevel = 0;
  bool _allButtonsLocked = false;
  bool _lureEquipable = false;
  bool _hasEnoughCards = false;
  bool _isInteractable = false;
  bool _canPurchaseUpgrade = false;
  std::shared_ptr<platform::async::CancellationTokenSource> _cardUpdateCancellationTokenSource;
  std::shared_ptr<platform::async::CancellationTokenSource> _cardUpgradeCancellationTokenSource;
  std::vector<platform::DisposablePtr> _elementSubscriptions;
};

}  // namespace game::features::cards_menu
