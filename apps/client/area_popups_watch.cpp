/*
 * Finds the new-area announcement and the area selector in the popup stack and presses one button
 * in each. An update handles the announcement first and the selector second, so an area id stored
 * by the first step is already there if the selector opens within the same frame. That id stays in
 * announced_ until a selector press is taken. Each step has its own pressed flag, which blocks
 * further presses until a frame finds that popup gone.
 */
#include "apps/client/area_popups_watch.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "apps/client/screen_checks.h"
#include "game/features/reward_screens/areas/area_button_view.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/popup_convenience.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace client {

namespace {

namespace rs = game::features::reward_screens;

// Null while there is no project context; both steps then take their popup for gone and clear its
// pressed flag.
std::shared_ptr<platform::di::DiContainer> ProjectContainer() {
  auto* project = platform::engine::ProjectContextComponent::Instance();
  return project ? project->Container() : nullptr;
}

template <class TView>
std::shared_ptr<TView> ShownPopup(platform::di::DiContainer& container) {
  // A missing popup stack counts as no popup, and a view that is in the stack but not shown also
  // comes back as null, so callers test a single pointer.
  const auto popups = container.TryResolve<game::ui::IPopupStackManager>();
  auto view = popups ? game::ui::IPopupStackExtensions::GetFirstOrDefault<TView>(*popups) : nullptr;
  return Shown(view.get()) ? view : nullptr;
}

// The selector's button of the area, or null.
std::shared_ptr<rs::AreaButtonView> ButtonOf(const rs::AreaSelectorView& selector, int32_t areaId) {
  for (const auto& button : selector.AreaButtons())
    if (button && button->Model() && button->Model()->AreaId == areaId) return button;
  return nullptr;
}

// The area whose shown name is `name`, as the announcement names it.
std::optional<int32_t> AreaNamed(platform::di::DiContainer& container, const std::string& name) {
  const auto balancing = container.TryResolve<game::services::balancing::GameBalancingProvider>();
  const auto localisation = container.TryResolve<game::services::localisation::LocalisationDataProvider>();
  if (!balancing || !localisation) return std::nullopt;
  // The id is found by comparing the text with each area's localised name in turn. If two areas
  // share a name, the first one wins.
  for (const auto& [id, sprite] : balancing->GetAllAreas())
    if (localisation->GetLocalisedLocationName(id) == name) return id;
  return std::nullopt;
}

}  // namespace

void AreaPopupsWatch::Update() {
  Announcement();
  Selector();
}

void AreaPopupsWatch::Announcement() {
  const auto container = ProjectContainer();
  const auto view = container ? ShownPopup<rs::NewAreaRewardsPopupView>(*container) : nullptr;
  if (!view) {
    announcementPressed_ = false;
    return;
  }
  // Pressable only once the server has confirmed the showing.
  if (announcementPressed_ || !Live(view->_openButton.get())) return;
  // Without a label the name is empty. An id that cannot be found is printed as "?", and the
  // button is pressed all the same.
  const std::string name = view->_areaName ? view->_areaName->text() : std::string();
  const std::optional<int32_t> areaId = AreaNamed(*container, name);
  // Printed first: the press opens the selector at once.
  player_.Line(fmt::format("  area {} \"{}\" announced, reported", areaId ? std::to_string(*areaId) : "?", EscapeControl(name)));
  // The flag takes Click's result, so a press that was not taken is tried again next frame. A
  // taken press overwrites announced_ even with an empty id, which drops any older area and makes
  // the selector stay in the current one.
  announcementPressed_ = view->_openButton->Click();
  if (announcementPressed_) announced_ = areaId;
}

void AreaPopupsWatch::Selector() {
  const auto container = ProjectContainer();
  const auto view = container ? ShownPopup<rs::AreaSelectorView>(*container) : nullptr;
  if (!view) {
    selectorPressed_ = false;
    return;
  }
  if (selectorPressed_ || !view->CanBeHidden()) return;
  const auto inventory = container->TryResolve<game::player_state::UserInventory>();
  if (!inventory) return;
  const int32_t current = inventory->GetCurrentLocation();
  auto target = announced_ ? ButtonOf(*view, *announced_) : nullptr;
  // An announced area that cannot be played yet is dropped here, which leads to the current area's
  // button below.
  if (target && target->Model()->Mode != rs::AreaButtonMode::Available) target.reset();
  // Worked out before the fallback, while a non-null target can only be the announced area's
  // button, so announced_ is known to hold a value. With current area 3, an announced 5 gives
  // true, while an announced 3 gives false and prints "stayed".
  const bool switching = target && *announced_ != current;
  if (!target) target = ButtonOf(*view, current);
  if (!target || !Live(target->_locationButton.get())) return;
  selectorPressed_ = target->_locationButton->Click();
  if (!selectorPressed_) return;
  // Reached only after a taken press; until then the announced area is kept for the next try.
  announced_.reset();
  player_.Line(switching ? fmt::format("  area selector: switched to area {}", target->Model()->AreaId)
                         : fmt::format("  area selector: stayed in area {}", current));
}

}  // namespace client
