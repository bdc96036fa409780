/*
 * Writes ready-made texts and models into the card's widgets and turns button clicks into events
 * for whoever listens. Awake links the buttons to the events and OnDestroy unlinks them, while the
 * 3D model is loaded with each SetViewData and unloaded when the card is disabled. Cloning takes
 * two steps: the copy constructor takes over the source's widget pointers, then OnCloned redirects
 * them to the copy's own widgets.
 */
#include "game/features/collections/fish_card/fish_demonstration_view.h"

#include <utility>

#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/stars_list_controller.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections {

namespace engine = platform::engine;

namespace {

// The model keeps its own materials once it is in: the card shows every fish
// as caught. Holds the render, not the card, which may close meanwhile.
platform::async::Task<> LoadFishModel(std::shared_ptr<cards_menu::Lure3dItemRender> render, player_state::LureCardPtr card) {
  auto loading = render->Load(std::move(card), cards_menu::PresentationType::Demonstration);
  co_await loading;
  render->SetLocked(false);
}

}  // namespace

// Leaves out the events and _buttonListeners, so they start empty in the copy. A new layout field
// has to be added both here and in OnCloned.
FishDemonstrationView::FishDemonstrationView(const FishDemonstrationView& other)
    : BaseViewController(other),
      _canvas(other._canvas),
      _3dItemRender(other._3dItemRender),
      _fishName(other._fishName),
      _locationName(other._locationName),
      _starsText(other._starsText),
      _bestLength(other._bestLength),
      _bestWeight(other._bestWeight),
      _bestScore(other._bestScore),
      _catchCount(other._catchCount),
      _rewardsText(other._rewardsText),
      _rarityTag(other._rarityTag),
      _starsList(other._starsList),
      _ruler(other._ruler),
      _rewardsGroup(other._rewardsGroup),
      _rewardIcon(other._rewardIcon),
      _nextButton(other._nextButton),
      _previousButton(other._previousButton),
      _goToLureButton(other._goToLureButton),
      _claimButton(other._claimButton),
      _closeButton(other._closeButton) {}

void FishDemonstrationView::Awake() {
  const std::pair<std::shared_ptr<platform::ui::Button>*, platform::Event<>*> buttons[] = {
      {&_nextButton, &_onNextFishClicked}, {&_previousButton, &_onPreviousFishClicked}, {&_claimButton, &_onClaimClicked},
      {&_goToLureButton, &_onGoToLureClicked}, {&_closeButton, &_onCloseClicked}};
  for (const auto& entry : buttons) {
    // The closure takes the event's address, not entry, which refers to an array that is gone when
    // Awake returns. The events are members, so the address holds for as long as the view does.
    platform::Event<>* event = entry.second;
    // A button the layout leaves out is skipped, and its event then never fires from this view.
    if (*entry.first) _buttonListeners.push_back((*entry.first)->onClick.Add([event] { event->Invoke(); }));
  }
}

void FishDemonstrationView::OnDisable() {
  if (_3dItemRender) _3dItemRender->UnloadItem();
}

void FishDemonstrationView::OnDestroy() {
  for (auto& listener : std::exchange(_buttonListeners, {}))
    if (listener) listener->Dispose();
}

// Without a star row the count is 0; the presenter passes it on into the stars text.
int32_t FishDemonstrationView::MaxStars() const { return _starsList ? _starsList->MaxStars() : 0; }

int32_t FishDemonstrationView::SortingOrder() const { return _canvas ? _canvas->sortingOrder() : 0; }

// Uses the widgets without null checks, so the layout must have set each of them before the first
// call.
void FishDemonstrationView::SetViewData(const FishDemonstrationViewData& viewData) {
  _fishName->SetText(viewData.FishName);
  _locationName->SetText(viewData.LocationName);
  _rarityTag->UpdateModel(viewData.Rarity);
  _starsList->UpdateModel(viewData.StarsData);
  _starsText->SetText(viewData.StarsText);
  _ruler->SetPoints(viewData.RulerPoints);
  _bestLength->SetText(viewData.BestLenght);
  _bestWeight->SetText(viewData.BestWeight);
  _bestScore->SetText(viewData.BestScore);
  _catchCount->SetText(viewData.FishCount);
  // Card and render are passed by value into the coroutine, so the load does not depend on
  // viewData, which is a local of the presenter's Populate.
  LoadFishModel(_3dItemRender, viewData.LureCard).Forget();
}

// Claim and lure buttons exclude each other. (true, "50") shows claim with its line, (true,
// nullopt) claim alone, and (false, "50") only the lure button.
void FishDemonstrationView::SetButton(bool claimIsActive, const std::optional<std::string>& rewardText) {
  _claimButton->SetInteractable(true);
  const bool withReward = claimIsActive && rewardText && !rewardText->empty();
  _rewardsGroup->SetActive(withReward);
  if (withReward) _rewardsText->SetText(*rewardText);
  _claimButton->gameObject().SetActive(claimIsActive);
  _goToLureButton->gameObject().SetActive(!claimIsActive);
}

void FishDemonstrationView::ToggleClaimInteractability(bool value) { _claimButton->SetInteractable(value); }

// A field missed here would keep pointing at the source card's widget, so the copy would write its
// texts there.
void FishDemonstrationView::OnCloned(const engine::CloneMap& map) {
  BaseViewController::OnCloned(map);
  map.Remap(_canvas);
  map.Remap(_3dItemRender);
  for (auto* text : {&_fishName, &_locationName, &_starsText, &_bestLength, &_bestWeight, &_bestScore, &_catchCount, &_rewardsText})
    map.Remap(*text);
  map.Remap(_rarityTag);
  map.Remap(_starsList);
  map.Remap(_ruler);
  map.Remap(_rewardsGroup);
  map.Remap(_rewardIcon);
  for (auto* button : {&_nextButton, &_previousButton, &_goToLureButton, &_claimButton, &_closeButton}) map.Remap(*button);
}

}  // namespace game::features::collections
