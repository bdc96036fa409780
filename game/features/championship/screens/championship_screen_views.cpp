/*
 * Implements the popup's views, which pass button presses out and put ready-made data on their
 * widgets. Targets go from the multi-targets view to one of two containers and from there to one
 * view per slot, which loads its picture asynchronously. The views are made to be cloned from a
 * template: a copy constructor takes over the source's widget pointers, and OnCloned then
 * redirects them to the copy's own widgets. OnCloned therefore has to run before a copy's Awake,
 * which subscribes to the buttons.
 */
#include "game/features/championship/championship_views.h"
#include "game/features/championship/screens/championship_screen_views.h"

#include "game/features/championship/screens/championship_banner_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "libs/game_utils/log_utils.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {

// The button subscriptions are not copied; they belong to the source, and the copy makes its own
// in Awake.
ChampionshipsView::ChampionshipsView(const ChampionshipsView& other)
    : ui::BaseViewController(other), _closeButton(other._closeButton), _hintButton(other._hintButton) {}

void ChampionshipsView::Awake() {
  ui::BaseViewController::Awake();
  if (_closeButton) _buttonSubscriptions.push_back(_closeButton->onClick.Add([this] { OnClosePressed(); }));
  if (_hintButton) _buttonSubscriptions.push_back(_hintButton->onClick.Add([this] { OnHintPressed(); }));
}

// Null without a hint button or without a RectTransform on it; the caller has to check.
std::shared_ptr<platform::engine::RectTransform> ChampionshipsView::HintButtonRect() const {
  return _hintButton ? _hintButton->gameObject().GetComponent<platform::engine::RectTransform>() : nullptr;
}

// A new widget field must be added both here and in the copy constructor, or the copy would lack
// it or keep using the source's widget.
void ChampionshipsView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_closeButton);
  map.Remap(_hintButton);
}

// The alive flag, generation and click action are left out on purpose of independence: with a
// shared flag, destroying one view would mark the other as dead.
ChampionshipTargetView::ChampionshipTargetView(const ChampionshipTargetView& other)
    : ui::BaseViewController(other),
      _fishIcon(other._fishIcon),
      _fishName(other._fishName),
      _locaitonName(other._locaitonName),
      _fishPoints(other._fishPoints),
      _loadSprite(other._loadSprite),
      _button(other._button) {}

// Tells loads still waiting that the view is gone; they check the flag before touching a member.
ChampionshipTargetView::~ChampionshipTargetView() { *_alive = false; }

void ChampionshipTargetView::Awake() {
  ui::BaseViewController::Awake();
  if (_button) _buttonSubscription = _button->onClick.Add([this] { Press(); });
}

// The texts change at once, and the loading sprite stands in until the picture arrives. Can be
// called again at any time: the raised generation makes earlier loads outdated.
void ChampionshipTargetView::SetData(ChampionshipTargetItemVData target) {
  if (_fishName) _fishName->SetText(target.FishName);
  if (_locaitonName) _locaitonName->SetText(target.FishLocation);
  if (_fishPoints) _fishPoints->SetText(std::to_string(target.FishPoints));
  if (_fishIcon) _fishIcon->SetSprite(_loadSprite);
  // Dropped so that a press during loading doesn't run the previous target's action.
  _clickAction = nullptr;
  LoadIcon(std::move(target), ++_generation).Forget();
}

platform::async::Task<> ChampionshipTargetView::LoadIcon(ChampionshipTargetItemVData target, uint64_t generation) {
  // Taken before the first suspension, since the view may be destroyed during the wait and its
  // members are then off limits.
  const std::weak_ptr<bool> alive = _alive;
  std::shared_ptr<platform::engine::Sprite> sprite;
  if (target.FishIcon.IsValid()) sprite = co_await target.FishIcon;
  const auto live = alive.lock();
  // The order matters: the generation is a member and may be read only after the flag shows the
  // view alive. If SetData ran twice, the load with generation 1 finds 2 here and gives up, even
  // if its picture arrives last.
  if (!live || !*live || generation != _generation || !sprite) co_return;
  if (_fishIcon) _fishIcon->SetSprite(std::move(sprite));
  // Set together with the picture, so a press has no effect before that.
  _clickAction = std::move(target.OnClick);
}

void ChampionshipTargetView::Press() {
  if (_clickAction) _clickAction();
}

// The loading sprite is not remapped and stays shared with the source.
void ChampionshipTargetView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_fishIcon);
  map.Remap(_fishName);
  map.Remap(_locaitonName);
  map.Remap(_fishPoints);
  map.Remap(_button);
}

ChampionshipTargetsContainerView::ChampionshipTargetsContainerView(const ChampionshipTargetsContainerView& other)
    : ui::BaseViewController(other), Targets(other.Targets) {}

// Fills the slots in order and switches off the rest. With 3 slots, 2 targets leave the third
// hidden, while 4 targets are reported and the fourth is not shown.
void ChampionshipTargetsContainerView::SetData(const std::vector<ChampionshipTargetItemVData>& targets) {
  const size_t slots = Targets.size();
  if (targets.size() > slots)
    Quellbay::Utils::LogUtils::LogConsoleAndCrashReporter("Unexpected amount of championship targets, expected: " +
                                                          std::to_string(slots) +
                                                          ", received: " + std::to_string(targets.size()));
  for (size_t i = 0; i < slots; ++i) {
    const auto& view = Targets[i];
    if (!view) continue;
    if (i < targets.size()) {
      view->Activate();
      view->SetData(targets[i]);
    } else {
      view->Deactivate();
    }
  }
}

void ChampionshipTargetsContainerView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  // Iterates by reference, so the vector's own pointers are replaced.
  for (auto& target : Targets) map.Remap(target);
}

ChampionshipMultiTargetsView::ChampionshipMultiTargetsView(const ChampionshipMultiTargetsView& other)
    : ui::BaseViewController(other), _singleContainer(other._singleContainer), _multiContainer(other._multiContainer) {}

// Exactly one target uses the single container; 0, 2 or more use the multi one. With 0 it is shown
// with its slots switched off.
void ChampionshipMultiTargetsView::SetData(const std::vector<ChampionshipTargetItemVData>& targets) {
  const bool single = targets.size() == 1;
  const auto& shown = single ? _singleContainer : _multiContainer;
  const auto& hidden = single ? _multiContainer : _singleContainer;
  if (shown) {
    // Filled before it is activated, so it doesn't appear with old contents.
    shown->SetData(targets);
    shown->Activate();
  }
  if (hidden) hidden->Deactivate();
}

void ChampionshipMultiTargetsView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_singleContainer);
  map.Remap(_multiContainer);
}

// Shares the source's list until OnCloned redirects it.
ChampionshipPlayersView::ChampionshipPlayersView(const ChampionshipPlayersView& other)
    : ui::BaseViewController(other), List(other.List) {}

void ChampionshipPlayersView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(List);
}

ChampionshipTabsView::ChampionshipTabsView(const ChampionshipTabsView& other) : ui::BaseViewController(other), Tabs(other.Tabs) {}

// Each tab is redirected in place, so the first one stays the main tab in the copy.
void ChampionshipTabsView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  for (auto& tab : Tabs) map.Remap(tab);
}

}  // namespace game::features::championship

namespace game::features::championship {

// The text is kept in a field as well, so it can be read back even when there is no text widget.
void ChampionshipTutorialView::SetTargetsHintText(const std::string& text) {
  TargetsHintText = text;
  if (_targetsText) _targetsText->SetText(text);
}

void ChampionshipTutorialView::SetLeaderboardHintText(const std::string& text) {
  LeaderboardHintText = text;
  if (_leaderboardText) _leaderboardText->SetText(text);
}

// Switches the text objects themselves and records both states, whether or not the widgets exist.
// The two hints are independent, so both or neither may be shown.
void ChampionshipTutorialView::SetHintsVisibility(bool targets, bool leaderboard) {
  TargetsHintShown = targets;
  LeaderboardHintShown = leaderboard;
  if (_targetsText) _targetsText->gameObject().SetActive(targets);
  if (_leaderboardText) _leaderboardText->gameObject().SetActive(leaderboard);
}

// The two rects are redirected along with the texts, or the copy would point at areas of the
// source's layout.
void ChampionshipTutorialView::OnCloned(const platform::engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(TargetsRect);
  map.Remap(LeaderboardRect);
  map.Remap(_targetsText);
  map.Remap(_leaderboardText);
}

}  // namespace game::features::championship
