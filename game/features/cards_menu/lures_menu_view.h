#pragma once
// The lures tab's view as its presenters drive it: the card carousel, the
// selected lure, the equip and upgrade buttons, the level bar above them and
// the player's presses. Headless it keeps what it was told.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

// A card of the carousel and the record it shows.
class LureCardView : public platform::engine::Component {
 public:
  player_state::LureCardPtr BaseCardData;
};

// The player's level bar; the end of its level-up animation is announced.
class LevelProgressBarView : public platform::engine::Component {
 public:
  LevelProgressBarView() = default;
  // A copy (Instantiate) starts with no listeners.
  LevelProgressBarView(const LevelProgressBarView& other) : Component(other) {}
  platform::Event<> LvlUpAnimationEnded;
};

class LuresMenuView : public ui::BaseViewController {
 public:
  LuresMenuView() = default;
  // A copy (Instantiate) starts with no listeners.
  LuresMenuView(const LuresMenuView& other)
      : BaseViewController(other),
        UpgradeButton(other.UpgradeButton),
        LevelProgressBar(other.LevelProgressBar),
        CardViews(other.CardViews),
        CardList(other.CardList),
        EquipButton(other.EquipButton),
        LeftArrowHint(other.LeftArrowHint),
        RightArrowHint(other.RightArrowHint),
        InfoArea(other.InfoArea),
        FishArea(other.FishArea),
        InfoButton(other.InfoButton),
        InfoButtonMask(other.InfoButtonMask),
        RodsRedDotTarget(other.RodsRedDotTarget) {}

  // The lure id, and a token that ends with the press's purchase.
  platform::Event<int16_t, platform::async::CancellationToken> OnUpgradeButtonPressed;
  // The carousel came to rest on another lure.
  platform::Event<int16_t> OnLureSelected;
  platform::Event<> OnEquipLure;
  platform::Event<> OnInfoButtonClick;
  platform::Event<> OnLocationsShown;
  platform::Event<> OnCloseButtonPressed;
  platform::Event<> OnRodsMenuTogglePressed;

  // Scrolls the carousel straight to card number `localId`.
  virtual void JumpToItem(int32_t localId) { CurrentItem = localId; }
  // Unloads the lure model on show.
  virtual void ClearCurrentRenderItem() { RenderItemShown = false; }
  virtual platform::async::Task<void> SelectLureAsync(player_state::LureCardPtr lure) {
    SelectedLure = std::move(lure);
    RenderItemShown = true;
    co_return;
  }
  // Stops quietly once `token` is cancelled.
  virtual platform::async::Task<void> SelectLureAsync(player_state::LureCardPtr lure, platform::async::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    co_await SelectLureAsync(std::move(lure));
  }

  // The carousel: rebuilt with card `startIndex` in front, one card added at
  // the end, removed, or redrawn in place by item id.
  virtual platform::async::Task<void> SetCardsListAsync(std::vector<player_state::LureCardPtr> cards, int32_t startIndex) {
    ShownCards = std::move(cards);
    JumpToItem(startIndex);
    co_return;
  }
  virtual platform::async::Task<void> AddCardAsync(player_state::LureCardPtr card) {
    ShownCards.push_back(std::move(card));
    co_return;
  }
  virtual platform::async::Task<void> RemoveCardAsync(player_state::LureCardPtr card) {
    if (const auto at = IndexOf(card->ItemId)) ShownCards.erase(ShownCards.begin() + *at);
    co_return;
  }
  virtual platform::async::Task<void> UpdateCardAsync(player_state::LureCardPtr card) {
    if (const auto at = IndexOf(card->ItemId)) ShownCards[*at] = card;
    if (SelectedLure && SelectedLure->ItemId == card->ItemId) SelectedLure = card;
    co_return;
  }
  virtual void FreeCardList() { ShownCards.clear(); }

  // Hidden in an area still locked.
  virtual void SetButtonsGroupActiveness(bool active) { ButtonsGroupActive = active; }
  virtual void SetInteractable(bool interactable) { Interactable = interactable; }
  // While an equip or upgrade runs.
  virtual void LockButtons() { ButtonsLocked = true; }
  virtual void UnlockButtons() { ButtonsLocked = false; }
  virtual void SetLureIsEquipable(bool equipable) { LureIsEquipable = equipable; }
  virtual void SetHasEnoughCards(bool enough) { HasEnoughCards = enough; }
  virtual void SetCanPurchaseUpgrade(bool can) { CanPurchaseUpgrade = can; }
  virtual void PlayUpgradeSound() { ++UpgradeSoundsPlayed; }
  // A heavy haptic.
  virtual void PlayVibration() { ++VibrationsPlayed; }
  virtual void HideHints() { HintsShown = false; }
  // None when there is no such card.
  virtual std::shared_ptr<LureCardView> GetLureCardView(int32_t localId) const {
    if (localId < 0 || static_cast<size_t>(localId) >= CardViews.size()) return nullptr;
    return CardViews[static_cast<size_t>(localId)];
  }
  virtual void LockScroll() { ScrollLocked = true; }
  virtual void UnLockScroll() { ScrollLocked = false; }

  // Editor-set.
  std::shared_ptr<platform::ui::Button> UpgradeButton;
  std::shared_ptr<LevelProgressBarView> LevelProgressBar;
  std::vector<std::shared_ptr<LureCardView>> CardViews;
  // What the tab's guided tour points at; the two arrow-hint anchors are
  // left empty by the tab.
  std::shared_ptr<platform::engine::RectTransform> CardList;
  std::shared_ptr<platform::ui::Button> EquipButton;
  std::shared_ptr<platform::engine::RectTransform> LeftArrowHint;
  std::shared_ptr<platform::engine::RectTransform> RightArrowHint;
  std::shared_ptr<platform::engine::RectTransform> InfoArea;
  std::shared_ptr<platform::engine::RectTransform> FishArea;
  std::shared_ptr<platform::ui::Button> InfoButton;
  std::shared_ptr<platform::engine::RectTransform> InfoButtonMask;
  // Where the rods toggle's red dot sits.
  std::shared_ptr<platform::engine::RectTransform> RodsRedDotTarget;

  int32_t CurrentItem = 0;
  bool RenderItemShown = false;
  bool ScrollLocked = false;
  player_state::LureCardPtr SelectedLure;
  std::vector<player_state::LureCardPtr> ShownCards;
  bool ButtonsGroupActive = true;
  bool Interactable = true;
  bool ButtonsLocked = false;
  bool LureIsEquipable = false;
  bool HasEnoughCards = false;
  bool CanPurchaseUpgrade = false;
  bool HintsShown = true;
  int UpgradeSoundsPlayed = 0;
  int VibrationsPlayed = 0;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseViewController::OnCloned(map);
    map.Remap(UpgradeButton);
    map.Remap(LevelProgressBar);
    for (auto& card : CardViews) map.Remap(card);
    map.Remap(CardList);
    map.Remap(EquipButton);
    map.Remap(LeftArrowHint);
    map.Remap(RightArrowHint);
    map.Remap(InfoArea);
    map.Remap(FishArea);
    map.Remap(InfoButton);
    map.Remap(InfoButtonMask);
    map.Remap(RodsRedDotTarget);
  }

 private:
  std::optional<size_t> IndexOf(int16_t itemId) const {
    for (size_t i = 0; i < ShownCards.size(); ++i)
      if (ShownCards[i]->ItemId == itemId) return i;
    return std::nullopt;
  }
};

}  // namespace game::features::cards_menu
