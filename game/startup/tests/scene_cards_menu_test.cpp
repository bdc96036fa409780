// The cards menu in the location scene: its ways in and the tab each opens
// on, the requests that reach the scene's models, and the objects a new
// scene makes afresh.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/models/lure_menu_model.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/page_systems.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace cm = features::cards_menu;
using P = ui::QuellbayPopups;
using ui::ScreenPageType;

class SceneCardsMenu : public SceneInstallers {
 public:
  // The scene past its load, resting in the hub's ceremonies, where the
  // screens may change.
  void LoadToTheHub() {
    StartProject();
    // The card lists as start-up fetches them: every lure and rod of the
    // shipped rows, the player's rods 1 and 2 at level 1, rod 1 equipped in
    // area 1.
    namespace Enums = ::Common::Base::Types::Enums;
    std::vector<::Common::Protocol::Data::RodInfoDTO> owned(2);
    for (int16_t rod : {1, 2}) {
      auto& info = owned[static_cast<size_t>(rod - 1)];
      info.Id = rod;
      info.RodParameters.emplace();
      for (auto type : {Enums::RodParameterType::Power, Enums::RodParameterType::Speed, Enums::RodParameterType::Combo,
                        Enums::RodParameterType::BoosterBonus})
        (*info.RodParameters)[type] = 1;
    }
    Project()->Resolve<player_state::UserInventory>()->UpdateItemCount({Enums::ItemType::LocationRod, 1}, 1);
    auto rodsFetched = Project()->Resolve<features::cards::RodCardsSystem>()->InitialiseRodsAsync(owned);
    auto luresFetched = Project()->Resolve<player_state::ICardsSystem>()->FetchCards();
    ASSERT_TRUE(engine.StepUntil([&] { return rodsFetched.IsCompleted() && luresFetched.IsCompleted(); }, 30));
    Project()->Resolve<AppEventsData>()->OnAdditionalDataGot.Trigger();
    // The round leaves its start when the entering screen has been seen.
    Project()->Resolve<player_state::PlayerStateModel>()->GameEnteringScreenShown.SetValue(false);
    Load();
    using S = state_machine::FishingGameStates;
    auto machine = Scene()->Resolve<state_machine::FishingGameStateMachine>();
    Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
    Project()->Resolve<player_state::PlayerStateModel>()->GameEnteringScreenShown.SetValue(true);
    ASSERT_TRUE(engine.StepUntil([&] { return machine->State() == S::PreFishingCeremonies; }, 60));
    // The fixture's catalogue has no rod models: the round's start fails to
    // load the equipped rod's, and nothing else may fail.
    unhandled.clear();
    exceptionsBefore = engineLog->Texts(platform::engine::LogType::Exception).size();
  }
  // The quest screen open on its page (a bare view stands in for the screen
  // until the quest events feature brings its own), then `go` from it and
  // the screen closed, which runs the page's way out.
  void FromTheQuestScreen(const std::function<void(features::quest_events::QuestEventsPageSystem&)>& go) {
    auto object = platform::engine::GameObject::Create("QuestEventScreen");
    object->AddComponent<platform::engine::RectTransform>();
    auto screen = object->AddComponent<ui::testing::TestView>();
    Get<ui::IQbPopupService>()->Providers()[P::QuestEvents] =
        std::make_shared<ui::testing::GivenProvider>(P::QuestEvents, screen->AsPopup());
    Get<ui::IScreensModel>()->ActivatePage(ScreenPageType::QuestEvents);
    auto quests = Get<features::quest_events::QuestEventsPageSystem>();
    quests->ShowQuestEventsScreen();
    engine.Step(2);
    ASSERT_NE(ui::detail::FirstOpen(*Get<ui::IQbPopupService>(), P::QuestEvents), nullptr);
    go(*quests);
  }
  // As the area selector's lures button of `area` does.
  void FromTheAreaSelector(int16_t area) {
    Get<ui::CardMenuSharedData>()->SetRequestedLocation(area);
    Get<ui::AreaSelectorViewEntrySystem>()->HideAreaSelectorWithoutAnimation();
    Get<ui::IScreensModel>()->ActivatePage(ScreenPageType::CardsMenu);
    Get<ui::LuresMenuViewEntrySystem>()->Deactivate();
    Get<ui::LuresMenuViewEntrySystem>()->Activate();
  }
  // The rod selector opened from the hub, its rods button pressed once the
  // wheel shows the rod it opened on.
  void FromTheRodSelector() {
    Get<ui::RodSelectorViewEntrySystem>()->ShowRodSelector();
    const auto wheel = Get<features::rod_selector::RodSelectorView>();
    ASSERT_TRUE(engine.StepUntil([&] { return wheel->SelectedRod() != nullptr && !wheel->IsAnimating(); }, 600));
    ASSERT_TRUE(wheel->RodsButton()->Click());
  }
  std::shared_ptr<cm::LuresMenuView> LuresTab() const {
    return ui::CastView<cm::LuresMenuView>(ui::detail::FirstOpen(*Get<ui::IQbPopupService>(), P::LuresMenu));
  }
  std::shared_ptr<ui::IPopup> RodsTab() const { return ui::detail::FirstOpen(*Get<ui::IQbPopupService>(), P::RodsMenu); }
  template <class T>
  std::shared_ptr<T> Get() const {
    return Scene()->Resolve<T>();
  }
  // The tab whose popup is open: "lures", "rods", "none" or "both".
  std::string OpenTab() const {
    auto popups = Get<ui::IQbPopupService>();
    const bool lures = ui::detail::FirstOpen(*popups, P::LuresMenu) != nullptr;
    const bool rods = ui::detail::FirstOpen(*popups, P::RodsMenu) != nullptr;
    return lures && rods ? "both" : lures ? "lures" : rods ? "rods" : "none";
  }
  // The faults since the hub was reached, but the rod models' loads: the
  // fixture's catalogue holds no rod model.
  std::vector<std::string> NewExceptions() const {
    auto texts = engineLog->Texts(platform::engine::LogType::Exception);
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(exceptionsBefore, texts.size())));
    for (const auto& error : unhandled) texts.push_back("unhandled: " + MessageOf(error));
    std::erase_if(texts, [](const std::string& text) { return text.find(NoRodModel) != std::string::npos; });
    return texts;
  }
  static constexpr const char* NoRodModel = "No Location found for Key=Assets/DynamicAssets/Rods/";

  size_t exceptionsBefore = 0;
};

struct Way {
  const char* name;
  std::function<void(SceneCardsMenu&)> open;
  const char* tab;
  std::optional<int16_t> lure, rod;  // selected in the open tab
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class WaysIn : public SceneCardsMenu, public ::testing::WithParamInterface<Way> {};

// Each way into the menu opens it on its tab alone (a way to the rods tab
// leaves the lures entry the page enables first disabled); a way that names
// a lure or a rod has it selected there by the scene's own models.
TEST_P(WaysIn, OpenTheMenuOnTheirTab) {
  const Way& way = GetParam();
  LoadToTheHub();
  try {
    way.open(*this);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the way in threw: " << e.what();
  }
  engine.Step(3);
  EXPECT_EQ(OpenTab(), way.tab);
  EXPECT_EQ(Get<ui::LuresMenuViewEntryData>()->State().Value().Enabled, std::string(way.tab) == "lures");
  EXPECT_EQ(Get<ui::RodsMenuViewEntryData>()->State().Value().Enabled, std::string(way.tab) == "rods");
  if (way.lure) {
    EXPECT_EQ(Get<cm::LureMenuData>()->SelectedLureId().Value(), *way.lure);
  }
  if (way.rod) {
    const auto rods = Get<cm::RodsMenuData>();
    const auto& cards = rods->Cards().Value();
    const auto at = static_cast<size_t>(rods->SelectedRodLocalId().Value());
    ASSERT_LT(at, cards.size());
    EXPECT_EQ(cards[at]->ItemId, *way.rod);
  }
  EXPECT_EQ(NewExceptions(), std::vector<std::string>{});
  // A location change leaves with the tab open.
  Unload();
  EXPECT_EQ(NewExceptions(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    SceneCardsMenu, WaysIn,
    ::testing::Values(
        Way{"HubLuresButton",
            [](SceneCardsMenu& t) {
              t.Get<ui::IScreensModel>()->ActivatePage(ScreenPageType::CardsMenu);
              t.Get<ui::LuresMenuViewEntrySystem>()->Activate();
            },
            "lures", std::nullopt, std::nullopt},
        Way{"AreaSelector", [](SceneCardsMenu& t) { t.FromTheAreaSelector(1); }, "lures", std::nullopt, std::nullopt},
        Way{"QuestLure", [](SceneCardsMenu& t) { t.FromTheQuestScreen([](auto& quests) { quests.GoToLureScreen(int16_t{3}); }); },
            "lures", int16_t{3}, std::nullopt},
        Way{"QuestRod", [](SceneCardsMenu& t) { t.FromTheQuestScreen([](auto& quests) { quests.GoToRodScreen(2); }); }, "rods",
            std::nullopt, int16_t{2}},
        Way{"RodSelectorRodsButton", [](SceneCardsMenu& t) { t.FromTheRodSelector(); }, "rods", std::nullopt, int16_t{1}}),
    [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });


// The area asked for by the area selector holds for both tabs, across tab
// switches, until a tab returns to the main page; the next opening shows the
// player's area again.
TEST_F(SceneCardsMenu, TheAreaSelectorsAreaHoldsForBothTabsUntilTheMainPage) {
  LoadToTheHub();
  const auto lures = Get<cm::LureMenuData>();
  const auto rods = Get<cm::RodsMenuData>();
  FromTheAreaSelector(2);
  engine.Step(3);
  ASSERT_EQ(OpenTab(), "lures");
  EXPECT_EQ(lures->Location(), 2);

  LuresTab()->OnRodsMenuTogglePressed();
  engine.Step(3);
  ASSERT_EQ(OpenTab(), "rods");
  EXPECT_EQ(rods->Location(), 2);
  const auto tabs = ui::MvpdStaticExtensions::TryGetSubView<cm::CardsMenuTabsView>(RodsTab());
  ASSERT_NE(tabs, nullptr);
  tabs->OnLuresMenuTogglePressed();
  engine.Step(3);
  ASSERT_EQ(OpenTab(), "lures");
  EXPECT_EQ(lures->Location(), 2) << "the switch back keeps the area";

  LuresTab()->OnCloseButtonPressed();
  engine.Step(3);
  EXPECT_EQ(OpenTab(), "none");
  EXPECT_FALSE(Get<ui::CardMenuSharedData>()->RequestedActiveLocation().has_value());
  Get<ui::IScreensModel>()->ActivatePage(ScreenPageType::CardsMenu);
  Get<ui::RodsMenuViewEntrySystem>()->Activate();
  engine.Step(3);
  ASSERT_EQ(OpenTab(), "rods");
  EXPECT_EQ(rods->Location(), 1);
  EXPECT_EQ(NewExceptions(), std::vector<std::string>{});
}

// Every cards menu object lives with the location scene: a new scene (a
// location change reloads it) makes each afresh, at its initial values, and
// the cross-scene face of the lures model follows to the new one.
TEST_F(SceneCardsMenu, ANewSceneMakesEveryCardsMenuObjectAfresh) {
  const auto instances = [this] {
    return std::vector<std::shared_ptr<void>>{
        Get<ui::CardMenuSharedData>(),    Get<cm::LureMenuData>(),          Get<cm::RodsMenuData>(),
        Get<cm::RodsMenuVData>(),         Get<cm::LureMenuModel>(),         Get<cm::RodMenuModel>(),
        Get<cm::RodsMenuVSystem>(),       Get<cm::CardsMenuTutorialData>(), Get<cm::CardsMenuTutorialSystem>()};
  };
  LoadToTheHub();
  FromTheAreaSelector(2);
  engine.Step(3);
  ASSERT_EQ(Get<cm::LureMenuData>()->Location(), 2);
  Get<cm::CardsMenuTutorialSystem>()->PassUpgradeRodPartTutorialFirstStep();
  const auto before = instances();
  const auto crossScene = Project()->Resolve<Quellbay::Utils::ICrossSceneProvider<ui::ILuresMenuModel>>();
  EXPECT_EQ(crossScene->Instance(), Get<cm::LureMenuModel>());
  // The tutorial's data and system are the scene's alone.
  EXPECT_FALSE(Project()->HasBinding<cm::CardsMenuTutorialData>());
  EXPECT_FALSE(Project()->HasBinding<cm::CardsMenuTutorialSystem>());

  Unload();
  LoadToTheHub();
  const auto after = instances();
  for (size_t i = 0; i < after.size(); ++i) EXPECT_NE(after[i], before[i]) << "object " << i << " outlived its scene";
  EXPECT_FALSE(Get<ui::CardMenuSharedData>()->RequestedActiveLocation().has_value());
  EXPECT_EQ(Get<cm::CardsMenuTutorialData>()->UpgradeRodPartTutorialStep().Value(), 0);
  EXPECT_EQ(crossScene->Instance(), Get<cm::LureMenuModel>());
}

}  // namespace
}  // namespace game::startup::testing
