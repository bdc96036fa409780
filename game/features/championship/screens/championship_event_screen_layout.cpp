/*
 * Builds the championship screen's object tree in code and connects its parts. Small helpers
 * create a named object with a rect and put components on it; LayOutChampionshipEventScreen
 * assembles them under a root and hands the resulting views to the installer's fields. The banner
 * builder is separate, because it also works on an object that already exists. Registration ties
 * the screen to a popup address, and the tree is built when the registered function is called with
 * designer values.
 */
#include "game/features/championship/screens/championship_event_screen_layout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/championship/championship_views.h"
#include "game/features/championship/screens/championship_banner_view.h"
#include "game/features/championship/screens/championships_rewards_tournament.h"
#include "game/features/championship/screens/championships_view_installer.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_layout.h"
#include "game/ui/popup_service.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

constexpr int32_t DefaultMultiTargets = 3;

// The part helpers below go through this one, so their objects have a RectTransform from the
// start, and later code can fetch it without creating it.
std::shared_ptr<RectTransform> Rect(const std::string& name, Transform* parent, Vector2 size, Vector2 at, bool active = true) {
  auto object = GameObject::Create(name, parent);
  auto rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  object->SetActive(active);
  return rect;
}

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
  return Rect(name, parent, size, at)->gameObject().AddComponent<T>();
}

std::shared_ptr<widgets::Button> ImageButton(const std::string& name, Transform* parent, Vector2 size, Vector2 at) {
  auto rect = Rect(name, parent, size, at);
  rect->gameObject().AddComponent<widgets::Image>();
  return rect->gameObject().AddComponent<widgets::Button>();
}

// The positions of the inner parts are relative to the card, so moving the card by its own
// position carries them along.
std::shared_ptr<ChampionshipTargetView> Target(const std::string& name, Transform* parent, Vector2 at) {
  auto view = PartOn<ChampionshipTargetView>(name, parent, {260, 320}, at);
  auto* on = &view->transform();
  view->_button = ImageButton("Button", on, {260, 320}, {0, 0});
  view->_fishIcon = PartOn<widgets::Image>("FishIcon", on, {200, 200}, {0, 40});
  view->_fishName = PartOn<widgets::Text>("FishName", on, {240, 40}, {0, -90});
  view->_locaitonName = PartOn<widgets::Text>("LocationName", on, {240, 30}, {0, -125});
  view->_fishPoints = PartOn<widgets::Text>("FishPoints", on, {240, 40}, {0, 140});
  return view;
}

std::shared_ptr<ChampionshipTargetsContainerView> Container(const std::string& name, Transform* parent, int32_t targets) {
  auto container = PartOn<ChampionshipTargetsContainerView>(name, parent, {900, 340}, {0, 0});
  const float step = 290;
  // Centres the row on the container. Three targets start at -290 and stand at -290, 0 and 290;
  // two stand at -145 and 145; one stands at 0. Cards are 260 wide, so a step of 290 leaves gaps
  // of 30. Three cards span 840 of the container's 900 units, while four would span 1130 and reach
  // past it. A count of zero or less gives an empty container.
  const float first = -step * static_cast<float>(targets - 1) / 2;
  for (int32_t i = 0; i < targets; ++i)
    container->Targets.push_back(
        Target("Target" + std::to_string(i), &container->transform(), {first + step * static_cast<float>(i), 0}));
  return container;
}

std::shared_ptr<ChampionshipBannerView> Banner(const std::string& name, Transform* parent, Vector2 at) {
  auto rect = Rect(name, parent, {420, 120}, at);
  rect->gameObject().AddComponent<widgets::Image>();
  // The button is added before the builder runs, which then finds and uses it instead of adding
  // its own.
  rect->gameObject().AddComponent<widgets::Button>();
  return BuildChampionshipBannerView(rect->gameObject());
}

// The shared list with its row templates and the holder the pools fill.
void LayOutLeaderboard(ChampionshipPlayersView& players, ChampionshipsViewInstaller& installer) {
  // One built list serves two owners: the players view gets the list itself, the installer gets
  // the row templates and the parent for pooled rows.
  auto list = daily_challenge::BuildDailyChallengeListLayout(players.gameObject());
  players.List = list.List;
  installer._playerItemPrototype = list.PlayerItemTemplate;
  installer._placeItemPrototype = list.PlaceItemTemplate;
  installer._pool = list.PoolParent;
}

}  // namespace

std::shared_ptr<ChampionshipsView> LayOutChampionshipEventScreen(GameObject& root, const nlohmann::json& designerValues) {
  // The default holds when the designer values are not an object or lack the key; {"multiTargets":
  // 5} gives five cards in the multi container.
  int32_t multiTargets = DefaultMultiTargets;
  if (designerValues.is_object() && designerValues.contains("multiTargets"))
    multiTargets = platform::assets::DesignerValue<int32_t>(designerValues, "multiTargets");
  if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
  auto* at = &root.transform();
  auto view = root.AddComponent<ChampionshipsView>();
  root.AddComponent<widgets::Canvas>();
  PartOn<widgets::Image>("Background", at, {1920, 1080}, {0, 0});
  view->_closeButton = ImageButton("CloseButton", at, {100, 100}, {880, 470});
  view->_hintButton = ImageButton("HintButton", at, {80, 80}, {760, 470});

  auto installer = root.AddComponent<ChampionshipsViewInstaller>();
  installer->_baseView = view;

  auto targets = PartOn<ChampionshipMultiTargetsView>("Targets", at, {900, 360}, {-420, 180});
  targets->_singleContainer = Container("SingleContainer", &targets->transform(), 1);
  targets->_multiContainer = Container("MultiContainer", &targets->transform(), multiTargets);
  // Both containers sit at the same place in the same parent and are created active, so one has to
  // be switched off to keep their cards from overlapping. The multi container is the one left on.
  targets->_singleContainer->gameObject().SetActive(false);
  installer->_multiTargetsView = targets;

  auto players = PartOn<ChampionshipPlayersView>("Players", at, {800, 760}, {480, -80});
  installer->_playersView = players;
  LayOutLeaderboard(*players, *installer);

  auto tabs = PartOn<ChampionshipTabsView>("Tabs", at, {900, 140}, {-420, 430});
  // The screen's only tab here is a banner of the same kind as the hub's, made by the same
  // builder.
  tabs->Tabs.push_back(Banner("MainTab", &tabs->transform(), {0, 0}));
  installer->_tabsView = tabs;
  installer->_competitionTimer = PartOn<CompetitionTimerView>("CompetitionTimer", at, {300, 60}, {0, 470});

  auto tutorial = PartOn<ChampionshipTutorialView>("Tutorial", at, {1920, 1080}, {0, 0});
  tutorial->_targetsText = PartOn<widgets::Text>("TargetsHint", &tutorial->transform(), {600, 80}, {-420, -60});
  tutorial->_leaderboardText = PartOn<widgets::Text>("LeaderboardHint", &tutorial->transform(), {600, 80}, {480, 360});
  // The rects belong to the hint texts themselves, so moving a rect moves its text.
  tutorial->TargetsRect = tutorial->_targetsText->gameObject().GetComponent<RectTransform>();
  tutorial->LeaderboardRect = tutorial->_leaderboardText->gameObject().GetComponent<RectTransform>();
  // The tutorial spans the same area as the background and starts hidden, so the layout alone does
  // not show its hints.
  tutorial->gameObject().SetActive(false);
  installer->_tutorialView = tutorial;

  // The context component comes last, when the installer and the views it refers to are already in
  // place.
  root.AddComponent<engine::GameObjectContextComponent>();
  return view;
}

// Accepts a bare object or one prepared by the caller: an existing rect or button is reused and a
// missing one is added. The texts are created anew on each call, so a second call on the same
// object would double them.
std::shared_ptr<ChampionshipBannerView> BuildChampionshipBannerView(GameObject& object) {
  if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
  auto banner = object.AddComponent<ChampionshipBannerView>();
  auto* on = &object.transform();
  banner->_button = object.GetComponent<widgets::Button>();
  if (!banner->_button) banner->_button = object.AddComponent<widgets::Button>();
  banner->_tournamentText = PartOn<widgets::Text>("TournamentText", on, {300, 40}, {0, 30});
  banner->_placeText = PartOn<widgets::Text>("PlaceText", on, {80, 60}, {-170, 0});
  banner->_timeText = PartOn<widgets::Text>("TimeText", on, {300, 40}, {0, -30});
  banner->_startsText = PartOn<widgets::Text>("StartsText", on, {300, 40}, {0, -30});
  // The starts text has the same size and position as the time text, so it is hidden to leave the
  // countdown readable.
  banner->_startsText->gameObject().SetActive(false);
  return banner;
}

std::shared_ptr<GameObject> MakeChampionshipEventScreenTemplate(const nlohmann::json& designerValues) {
  auto root = GameObject::CreateTemplate(ChampionshipEventScreenName);
  LayOutChampionshipEventScreen(*root, designerValues);
  // The root is switched off only after the layout is complete, so the template is handed over
  // inactive while its parts keep their own active flags.
  root->SetActive(false);
  return root;
}

void RegisterChampionshipPopupTemplates() {
  RegisterChampionshipsRewardsTournamentTemplate();
  // Nothing of the event screen is built at this point. The function stored under the address does
  // so when called, with the values it is given then.
  platform::assets::Addressables::RegisterTemplate(ui::PopupTemplateAddress(ChampionshipEventScreenName),
                                                   [](const nlohmann::json& values) {
                                                     return MakeChampionshipEventScreenTemplate(values);
                                                   });
}

}  // namespace game::features::championship
