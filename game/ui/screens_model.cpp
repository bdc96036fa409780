/*
 * Keeps one page per type and moves the active state between them. ActivatePage leaves the old
 * page, publishes the new type and then enters the new page; RemovePage drops a page and, if it
 * was the active one, returns to the previous page through ActivatePage. The history is a single
 * step deep, so going back twice is not possible. ScreensModel logs a request and passes it on,
 * and the name helpers serve log and exception texts.
 */
#include "game/ui/screens_model.h"

#include "libs/foundation/log.h"
#include "platform/system/type_name.h"

namespace game::ui {

using Orvendal::Logger::Log;

std::string ToString(ScreenPageType type) {
  switch (type) {
    case ScreenPageType::None: return "None";
    case ScreenPageType::General: return "General";
    case ScreenPageType::Startup: return "Startup";
    case ScreenPageType::MainGame: return "MainGame";
    case ScreenPageType::FishAlbum: return "FishAlbum";
    case ScreenPageType::CardsMenu: return "CardsMenu";
    case ScreenPageType::ShopMenu: return "ShopMenu";
    case ScreenPageType::QuestEvents: return "QuestEvents";
    case ScreenPageType::Championships: return "Championships";
    case ScreenPageType::ChampionshipsRewards: return "ChampionshipsRewards";
  }
  // A value outside the listed cases is given as its number, so a log line still identifies it.
  return std::to_string(static_cast<int32_t>(type));
}

namespace detail {

std::string ShortTypeName(const std::type_info& type) {
  std::string name = platform::DemangledName(type);
  // The last component outside any template argument list.
  int depth = 0;
  // Ends just past the last `::` at depth zero: in `a::B<c::D>` it becomes 3, which gives
  // `B<c::D>`. A name without `::` is returned whole.
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

void ThrowNoEntryWithState(const std::type_info& state) {
  throw platform::KeyNotFoundException("Page has no View Entry Data with state <" + ShortTypeName(state) + ">");
}

}  // namespace detail

void ScreenPageDataBase::SetActive(bool value) {
  // The flag changes before the hook runs, so the hooks already work with the new state. They run
  // on each call, even when the value is the same as before.
  IsActiveInternal.SetValue(value);
  if (value)
    OnActivate();
  else
    OnDeactivate();
}

ScreenDataLayer::ScreenDataLayer(const std::vector<std::shared_ptr<IScreenPageData>>& pages) {
  for (const auto& page : pages) AddPage(page);
}

void ScreenDataLayer::AddPage(std::shared_ptr<IScreenPageData> pageData) {
  // Read before the move below empties the pointer. A page of a type already present takes the
  // place of the earlier one.
  const auto type = pageData->PageType();
  _pages[type] = std::move(pageData);
}

std::shared_ptr<IScreenPageData> ScreenDataLayer::FindPage(ScreenPageType pageType) const {
  auto found = _pages.find(pageType);
  if (found == _pages.end()) throw platform::KeyNotFoundException("The given key '" + ToString(pageType) + "' was not present in the dictionary.");
  return found->second;
}

void ScreenDataLayer::ActivatePage(ScreenPageType pageType) {
  if (pageType == _activePageType.Get()) {
    Log::Warn("Trying to activate already active page. Skipping. Active page is {0}", ToString(_activePageType.Get()));
    return;
  }
  // Looked up before anything changes, so an unknown type throws while the current page is still
  // active.
  auto next = _pages.find(pageType);
  if (next == _pages.end()) throw PageIsNotAddedException(pageType);
  // An owning copy, since leaving the old page and publishing the type run other code that might
  // remove this page before it is entered.
  auto page = next->second;
  _prevActivePageType = _activePageType.Get();
  // A page removed while active is gone from the registry: nothing to leave.
  if (auto previous = _pages.find(_prevActivePageType); previous != _pages.end()) previous->second->SetActive(false);
  _activePageType.SetValue(pageType);
  page->SetActive(true);
}

void ScreenDataLayer::RemovePage(ScreenPageType pageType) {
  auto found = _pages.find(pageType);
  if (found == _pages.end()) return;
  auto page = found->second;
  page->SetRemoved();
  _pages.erase(found);
  // Forgets a removed page as the way back, so a later removal of the active page does not try to
  // return to it.
  if (pageType == _prevActivePageType) _prevActivePageType = ScreenPageType::None;
  if (pageType != _activePageType.Get()) return;
  // The scene's page systems remove their pages while the scene's container
  // is disposed; with nothing to go back to, that must not throw.
  if (!_pages.contains(_prevActivePageType)) {
    Log::Warn("Removed the active page {0} with no previous page to return to; no page is activated",
              ToString(pageType));
    return;
  }
  // Makes the removed type the previous one. After going from A to B and removing B, A is active
  // and B is recorded but not registered, so removing A next ends in the branch above.
  ActivatePage(_prevActivePageType);
}

void ScreensModel::ActivatePage(ScreenPageType pageType) {
  Log::Debug("[{0}] [{1}] {2}", "ScreensModel", "ActivatePage", ToString(pageType));
  _screenDataLayer->ActivatePage(pageType);
}

}  // namespace game::ui
