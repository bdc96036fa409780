/*
 * Builds the object tree of each card view in code: parts are created as named children and the
 * view's fields are pointed at them. Three of the four builders go through BuildBase first and
 * then add their own parts under the same object; the simple rod card is put together directly.
 * Parts that mark a state, such as the glow, the shade, the arrow and the lock, start inactive.
 * Each builder works on an object the caller passes in and returns the view component it added
 * there.
 */
#include "game/ui/cards/card_view_layouts.h"

#include "game/ui/cards/clickable_card_controller.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/cards/simple_rod_card_view.h"
#include "game/ui/main_screen/lure_card_vfx_controller.h"
#include "game/ui/widgets/simple_progress_bar.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace {

namespace engine = platform::engine;

// The rectangle is added here so that callers can fetch it without a null check, as the progress
// bar and its fill do.
std::shared_ptr<engine::GameObject> Child(engine::Transform& parent, std::string name) {
  auto child = engine::GameObject::Create(std::move(name), &parent);
  child->AddComponent<engine::RectTransform>();
  return child;
}

template <class TWidget>
std::shared_ptr<TWidget> Part(engine::Transform& parent, std::string name) {
  return Child(parent, std::move(name))->AddComponent<TWidget>();
}

// The parts every card has, on `card` and under it.
template <class TView>
std::shared_ptr<TView> BuildBase(engine::GameObject& card, const CardViewLayout& layout) {
  auto rect = card.GetComponent<engine::RectTransform>();
  // A card that already has a rectangle keeps it; only its size is overwritten.
  if (!rect) rect = card.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(layout.Size);
  card.AddComponent<ClickableCardController>();
  auto view = card.AddComponent<TView>();
  view->_canvasGroup = card.AddComponent<platform::ui::CanvasGroup>();
  auto& at = card.transform();
  view->_bgRarityImage = Part<platform::ui::Image>(at, "Background");
  // One image for each name, in list order: the default list gives a single "Frame", and an empty
  // list leaves the view without frame images.
  for (const auto& frame : layout.RarityFrames) view->_rarityImages.push_back(Part<platform::ui::Image>(at, frame));
  view->_cardIcon = Part<platform::ui::Image>(at, "Icon");
  view->_nameText = Part<platform::ui::Text>(at, "Name");
  view->_rarityText = Part<platform::ui::Text>(at, "Rarity");
  view->_selectedGlowRoot = Child(at, "Glow");
  view->_selectedGlowRoot->SetActive(false);
  return view;
}

// An inactive shade with the card's picture.
template <class TView>
void BuildShade(TView& view) {
  view._upgradeShade = Child(view.transform(), "UpgradeShade");
  // The icon hangs under the shade, not under the card, so switching the shade off hides both.
  view._upgradeShadeIcon = Part<platform::ui::Image>(view._upgradeShade->transform(), "ShadeIcon");
  view._upgradeShade->SetActive(false);
}

}  // namespace

std::shared_ptr<LureCardView> BuildLureCardView(engine::GameObject& card, const CardViewLayout& layout) {
  auto view = BuildBase<LureCardView>(card, layout);
  auto& at = card.transform();
  view->_locationText = Part<platform::ui::Text>(at, "Location");
  view->_levelText = Part<platform::ui::Text>(at, "Level");
  view->_amountText = Part<platform::ui::Text>(at, "Amount");
  view->_progressText = Part<platform::ui::Text>(at, "Progress");
  view->_upgradeArrow = Child(at, "UpgradeArrow");
  view->_upgradeArrow->SetActive(false);
  auto bar = Child(at, "ProgressBar");
  bar->GetComponent<engine::RectTransform>()->SetSizeDelta(layout.ProgressBarSize);
  view->_progressbarController = bar->AddComponent<SimpleUiProgressbarController>();
  auto fill = Child(bar->transform(), "Fill")->GetComponent<engine::RectTransform>();
  // Anchors at (0, 0) and (1, 1) tie the fill's corners to the bar's, so it follows whatever
  // ProgressBarSize the layout gives.
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  view->_progressbarController->_fill = fill;
  BuildShade(*view);
  // The effect takes the same size as the bar, so a layout that changes ProgressBarSize changes
  // both together.
  view->_lureCardVFXController = BuildLureCardVFXLayout(at, layout.ProgressBarSize);
  return view;
}

std::shared_ptr<RodCardView> BuildRodCardView(engine::GameObject& card, const CardViewLayout& layout) {
  auto view = BuildBase<RodCardView>(card, layout);
  // The layout's ProgressBarSize has no effect on this card, which has no bar.
  view->_amountText = Part<platform::ui::Text>(card.transform(), "Amount");
  BuildShade(*view);
  return view;
}

std::shared_ptr<RodCardCompactView> BuildRodCardCompactView(engine::GameObject& card, const CardViewLayout& layout) {
  auto view = BuildBase<RodCardCompactView>(card, layout);
  auto& at = card.transform();
  view->_lockedIcon = Child(at, "LockedIcon");
  view->_lockedIcon->SetActive(false);
  view->_favoriteToggle = Part<platform::ui::Toggle>(at, "Favorite");
  // The animator sits on the card's own object, beside the view, and not on a child.
  view->_selectedAnimator = card.AddComponent<platform::ui::Animator>();
  return view;
}

std::shared_ptr<SimpleRodCardView> BuildSimpleRodCardView(engine::GameObject& card) {
  // There is no layout to apply, so an existing rectangle keeps its size. This card also gets no
  // tap receiver and no canvas group.
  if (!card.GetComponent<engine::RectTransform>()) card.AddComponent<engine::RectTransform>();
  auto view = card.AddComponent<SimpleRodCardView>();
  view->_rarityIcon = Part<platform::ui::Image>(card.transform(), "Rarity");
  view->_rodIcon = Part<platform::ui::Image>(card.transform(), "Icon");
  return view;
}

}  // namespace game::ui
