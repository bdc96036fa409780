// The championship screen: where it leaves to as the championship and its
// reward change, what the targets show and where a press on one leads, the
// leaderboard handed to the shared list, the main tab's countdown, and the
// popup's real layout as the first championship lesson looks into it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/features/championship/championship_views.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/championship/screens/championship_banner_view.h"
#include "game/features/championship/screens/championship_event_screen_layout.h"
#include "game/features/championship/screens/championship_presenters.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/features/championship/screens/championship_screen_presenters.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/features/championship/tests/screens_doubles.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/item_consts.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {
namespace {

using services::app_services::IVibrationSystem;
using services::app_services::testing::RecordingVibrationSystem;

using Op = Orvendal::Logger::CapturingLogWriter::Op;
using T = ui::ScreenPageType;
using testing::ScreensTest;
namespace dc = daily_challenge;
namespace engine = platform::engine;

// Built with the storage provider alone. The countdown tests format their expected text through
// the same object that the tab uses, so they don't depend on the wording of the format.
std::shared_ptr<services::localisation::LocalisationDataProvider> Localisation() {
  return std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
}

// Hands the view over through the presenter interface, which is the moment a presenter starts to
// follow its data. The presenter is taken by reference, so the caller keeps it alive as long as
// the view uses it.
template <class P, class V>
void Bind(P& presenter, const std::shared_ptr<V>& view) {
  static_cast<ui::IPresenter&>(presenter).SetView(view->AsPopup());
}

struct ShownPopup {
  ui::QuellbayPopups Id;
  std::shared_ptr<const ui::FishingPopupNavigation> Navigation;
  std::any Model;
};
// Keeps each request and opens nothing. It returns null, so a presenter under test gets no popup
// to hold on to.
class RecordingNavigator final : public ui::IQbPopupNavigator {
 public:
  std::shared_ptr<ui::IPopup> ShowPopup(ui::QuellbayPopups id, std::shared_ptr<const ui::FishingPopupNavigation> navigation,
                                        const std::any& model) override {
    shown.push_back({id, std::move(navigation), model});
    return nullptr;
  }
  void BindCustomNavigation(const std::shared_ptr<ui::IPopup>&, std::shared_ptr<const ui::FishingPopupNavigation>) override {}
  std::vector<ShownPopup> shown;
};

// ---- Root: where the screen leaves to.

class RootTest : public ScreensTest {
 protected:
  // The page is activated before binding because the presenter may leave it during Bind. The hint
  // button is made by hand, as the view built here comes without the layout's children.
  void Open() {
    layer->ActivatePage(T::Championships);
    view = MakeView<ChampionshipsView>("ChampionshipEventScreen");
    view->_hintButton = MakeView<platform::ui::Button>("Hint", &view->transform());
    Bind(presenter, view);
  }
  std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
  // Takes the navigator declared just above and the data, page layer and texts of the base
  // fixture, which are ready earlier because a base class is built first.
  ChampionshipsRootPresenter presenter{data, layer, navigator, texts};
  std::shared_ptr<ChampionshipsView> view;
};

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct OpeningCase {
  const char* name;
  ChampionshipStatus status;
  bool reward;
  T page;
};
// Joining the parameter interface to RootTest lets the table below reuse its Open and its members.
class OpeningTheScreen : public RootTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTheScreen, GoesWhereTheChampionshipAndItsRewardSay) {
  // Status and reward are set before Open, so the page asserted is the one chosen while the
  // presenter binds and not a reaction to a later change.
  SetStatus(GetParam().status);
  if (GetParam().reward) GiveReward();
  Open();
  EXPECT_EQ(ActivePage(), GetParam().page);
}

// The reward is decisive: with one, both a running and a completed championship lead to the
// rewards page. Without one, only InProgress keeps the screen open, and Completed, Pending and
// Empty lead to the main page.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningTheScreen,
    ::testing::Values(OpeningCase{"RunningWithoutRewardStays", ChampionshipStatus::InProgress, false, T::Championships},
                      OpeningCase{"RunningWithRewardToRewards", ChampionshipStatus::InProgress, true, T::ChampionshipsRewards},
                      OpeningCase{"CompletedWithRewardToRewards", ChampionshipStatus::Completed, true, T::ChampionshipsRewards},
                      OpeningCase{"CompletedToMain", ChampionshipStatus::Completed, false, T::MainGame},
                      OpeningCase{"PendingToMain", ChampionshipStatus::Pending, false, T::MainGame},
                      OpeningCase{"EmptyToMain", ChampionshipStatus::Empty, false, T::MainGame}),
    [](const auto& info) { return std::string(info.param.name); });

// As the page framework does: leaving the page hides the screen.
TEST_F(RootTest, AScreenThatLeavesAsItOpensKeepsNoSubscription) {
  // A completed championship with a reward makes the presenter leave during Bind, which is the
  // case under test.
  SetStatus(ChampionshipStatus::Completed);
  GiveReward();
  layer->ActivatePage(T::Championships);
  view = MakeView<ChampionshipsView>("ChampionshipEventScreen");
  // Subscribed before Bind, so the view is hidden in the middle of SetView. A presenter that added
  // a subscription after that point would miss the close and go on following the data.
  auto hideOnLeave = layer->ActivePageType().Subscribe([this](T page) {
    if (page != T::Championships && view) view->Hide();
  });
  Bind(presenter, view);
  ASSERT_EQ(ActivePage(), T::ChampionshipsRewards);
  EXPECT_FALSE(view->gameObject().activeSelf());

  // The cards page is neither of the pages that this presenter leads to. Each change below would
  // move an open screen away, so staying here shows that nothing is subscribed any more.
  layer->ActivatePage(T::CardsMenu);
  data->SetChampionshipResult(std::nullopt);
  SetStatus(ChampionshipStatus::Pending);
  GiveReward();
  EXPECT_EQ(ActivePage(), T::CardsMenu) << "the closed screen follows nothing";
  // The callback captures the fixture, whose page layer outlives this body, so it is taken off
  // before the test ends.
  hideOnLeave->Dispose();
}

TEST_F(RootTest, LeavesWhileShownAndStopsListeningOnceClosed) {
  SetStatus(ChampionshipStatus::InProgress);
  Open();
  GiveReward();
  EXPECT_EQ(ActivePage(), T::ChampionshipsRewards) << "a reward arriving while shown";

  // The reward has just moved the page, so it is put back first. Otherwise the later checks could
  // not tell a screen that ignores the data from one that had already left.
  layer->ActivatePage(T::Championships);
  view->Hide();
  data->SetChampionshipResult(std::nullopt);
  // Completed without a reward would lead an open screen to the main page, which makes it a change
  // that a leftover subscription could not hide.
  SetStatus(ChampionshipStatus::Completed);
  EXPECT_EQ(ActivePage(), T::Championships) << "a closed screen no longer follows the data";
  // Raises the view's event directly, with no button involved, to show that the presenter's
  // handler is gone from it as well.
  view->OnClosePressed();
  EXPECT_EQ(ActivePage(), T::Championships) << "nor its close button";
}

TEST_F(RootTest, CloseGoesToTheMainPageAndTheHintShowsBelowTheHintButton) {
  SetStatus(ChampionshipStatus::InProgress);
  Open();
  auto rect = view->HintButtonRect();
  // A known size makes the offset checkable: 80 by 40 has halves of 40 and 20, and the popup is
  // expected at the button's position less those halves.
  rect->SetSizeDelta({80, 40});
  const auto at = rect->position();
  view->OnHintPressed();
  ASSERT_EQ(navigator->shown.size(), 1u);
  const auto& shown = navigator->shown.front();
  EXPECT_EQ(shown.Id, ui::QuellbayPopups::Positioned);
  // These settings put the hint over the screen without side effects: there are no states to
  // return to, other popups stay on the stack when it shows and when it closes, and the game's
  // state does not switch.
  EXPECT_FALSE(shown.Navigation->ReturnBackStates().has_value());
  EXPECT_FALSE(shown.Navigation->ClearPopupStackOnShow());
  EXPECT_FALSE(shown.Navigation->ClearPopupStackOnClose());
  EXPECT_TRUE(shown.Navigation->SkipStateSwitching());
  // any_cast needs the exact type and throws for another one, so a navigator call with a wrong
  // model fails here.
  const auto model = std::any_cast<ui::PositionedPopupModel>(shown.Model);
  EXPECT_EQ(model.Text, "Catch the targets");
  EXPECT_TRUE(model.BackIsActive);
  EXPECT_FLOAT_EQ(model.PositionModel.Position.x, at.x - 40);
  EXPECT_FLOAT_EQ(model.PositionModel.Position.y, at.y - 20);
  EXPECT_EQ(model.PositionModel.CustomDirection, ui::PositionedPopupDirection::Bottom);
  EXPECT_FLOAT_EQ(model.PositionModel.BackAlpha, 0.7f);

  view->OnClosePressed();
  EXPECT_EQ(ActivePage(), T::MainGame);
}

// ---- Targets.

class FixedEquipped final : public player_state::IEquippedLureCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<player_state::LureCardPtr>& EquippedLure() const override {
    return lure;
  }
  platform::reactive::ReactiveProperty<player_state::LureCardPtr> lure{nullptr};
};
// A dictionary that the test fills. A fish whose id is not added counts as having no lure card.
class HeldLures final : public player_state::ILureCardsData {
 public:
  const player_state::LureCardDictionary& Lures() const override { return lures; }
  platform::reactive::ReactiveDictionary<int16_t, player_state::LureCardPtr> lures;
};
// Builds the load data from the two ids alone, so no catalogue of assets is needed for a target to
// get a picture task.
class OnePicturePlace final : public services::dynamic_assets::ILureCardAddressablesLoadDataProvider {
 public:
  services::dynamic_assets::BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool) const override {
    return {"Area" + std::to_string(locationId), "lure_" + std::to_string(fishId)};
  }
};
// Records which lure the cards menu was asked to open on. An empty value means that nothing was
// asked for, which is what a press on the equipped lure must leave behind.
class RequestedLure final : public ui::ILuresMenuModel {
 public:
  void SetRequestedItemId(std::optional<int16_t> itemId) override { requested = itemId; }
  std::optional<int16_t> requested;
};
// Keeps the targets and draws nothing, so a test can read their fields and call their OnClick
// directly.
class KeptTargets final : public ChampionshipMultiTargetsView {
 public:
  void SetData(const std::vector<ChampionshipTargetItemVData>& given) override { targets = given; }
  std::vector<ChampionshipTargetItemVData> targets;
};

// Only the id, the name and the location differ between lures, and the rest is filler that the
// constructor needs.
player_state::LureCardPtr Lure(int16_t id, std::string name, std::string location) {
  return std::make_shared<player_state::LureCardData>(id, id, player_state::ItemRarity{}, "", std::move(name), "", "", false,
                                                      false, 1, 2, nullptr, 1, "1", std::move(location),
                                                      player_state::LureUpgradeInfo{}, player_state::LureStatsRange{},
                                                      player_state::LureHighScoresInfo{}, player_state::LureFishingZoneInfo{});
}

class TargetsTest : public ScreensTest {
 protected:
  // Three fish cover three cases: 5 has a card and is equipped, 7 has a card only, and 9 has
  // neither card nor stats. The stats list 7 before 5 on purpose, so taking them by position would
  // give wrong points.
  TargetsTest() {
    auto championship = Running();
    championship.ChampionshipInfo.FishesId = std::make_shared<const std::vector<int16_t>>(std::vector<int16_t>{5, 7, 9});
    championship.PlayerFishStats = std::make_shared<const std::vector<ChampionshipFishStats>>(
        std::vector<ChampionshipFishStats>{{7, 40}, {5, 120}});
    data->SetCurrentChampionship(championship);
    lures->lures.Add(5, Lure(5, "Spinner", "Lake"));
    lures->lures.Add(7, Lure(7, "Wobbler", "River"));
    // Equips the very card object held in the dictionary, and falls back to null if it is not
    // there.
    equipped->lure.SetValue(lures->lures.Find(5) ? *lures->lures.Find(5) : nullptr);
    menuModels->SetInstance(menuModel);
    layer->ActivatePage(T::Championships);
  }
  std::shared_ptr<FixedEquipped> equipped = std::make_shared<FixedEquipped>();
  std::shared_ptr<HeldLures> lures = std::make_shared<HeldLures>();
  std::shared_ptr<RequestedLure> menuModel = std::make_shared<RequestedLure>();
  // Created empty along with the members and given its menu model in the constructor body, before
  // a press can look for it.
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<ui::ILuresMenuModel>> menuModels =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<ui::ILuresMenuModel>>();
  // Shared with the entry system inside the presenter, so the test can read whether a press
  // enabled the cards menu's entry.
  std::shared_ptr<ui::LuresMenuViewEntryData> luresEntry = std::make_shared<ui::LuresMenuViewEntryData>();
  ChampionshipMultiTargetsPresenter presenter{data,
                                              equipped,
                                              lures,
                                              std::make_shared<OnePicturePlace>(),
                                              std::make_shared<services::dynamic_assets::AddressableSpriteFactory>(nullptr, nullptr),
                                              layer,
                                              menuModels,
                                              std::make_shared<ui::LuresMenuViewEntrySystem>(luresEntry)};
};

TEST_F(TargetsTest, TargetsFollowTheChampionshipAndPressesLeadToTheMainPageOrTheLure) {
  auto view = MakeView<KeptTargets>("Targets");
  Bind(presenter, view);
  ASSERT_EQ(view->targets.size(), 3u);
  // This reference points into view->targets and stays valid only as long as SetData is not called
  // again.
  const auto& spinner = view->targets[0];
  EXPECT_EQ(spinner.FishId, 5);
  EXPECT_EQ(spinner.FishName, "Spinner");
  EXPECT_EQ(spinner.FishLocation, "Lake");
  EXPECT_EQ(spinner.FishPoints, 120) << "the stats entry of that fish, wherever it stands";
  // Fish 7 stands second among the targets and first in the stats. The 40 points show that the two
  // lists are matched by fish id.
  EXPECT_EQ(view->targets[1].FishPoints, 40);
  EXPECT_TRUE(spinner.FishIcon.IsValid());

  // Fish 9 still gets a target, with its id as the name, zero points and no picture task. The
  // missing card is written to the log once and does not stop the others.
  const auto& unknown = view->targets[2];
  EXPECT_EQ(unknown.FishName, "9") << "a fish without a lure card shows its id";
  EXPECT_EQ(unknown.FishPoints, 0);
  EXPECT_FALSE(unknown.FishIcon.IsValid());
  const auto errors = Lines(Op::Error);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "ChampionshipMultiTargetsPresenter target 9 has no lure card"), 1);

  // Fish 5 matches the equipped lure, so there is nothing to pick: the press goes straight to the
  // main page and requests no lure.
  spinner.OnClick();
  EXPECT_EQ(ActivePage(), T::MainGame) << "the equipped lure: back to fishing with it";
  EXPECT_FALSE(menuModel->requested.has_value());

  // Fish 7 is held but not equipped. The press asks the menu for lure 7, enables the menu's entry
  // and switches to the cards page.
  view->targets[1].OnClick();
  EXPECT_EQ(menuModel->requested, std::optional<int16_t>(7));
  EXPECT_EQ(ActivePage(), T::CardsMenu);
  EXPECT_TRUE(luresEntry->State().Value().Enabled);
}

class TargetViewsTest : public ScreensTest {
 protected:
  // Connects by hand the parts that the real layout would supply. All the views share one
  // placeholder sprite, so a test can recognise it by its pointer.
  std::shared_ptr<ChampionshipTargetView> TargetView(engine::Transform* parent, const std::string& name) {
    auto view = MakeView<ChampionshipTargetView>(name, parent);
    view->_fishIcon = MakeView<platform::ui::Image>("Icon", &view->transform());
    view->_fishName = MakeView<platform::ui::Text>("Name", &view->transform());
    view->_fishPoints = MakeView<platform::ui::Text>("Points", &view->transform());
    view->_loadSprite = placeholder;
    return view;
  }
  // Makes a container with a fixed number of slots and names them by index, so Container("Multi",
  // 2) holds Multi0 and Multi1.
  std::shared_ptr<ChampionshipTargetsContainerView> Container(const std::string& name, int targets) {
    auto container = MakeView<ChampionshipTargetsContainerView>(name);
    for (int i = 0; i < targets; ++i) container->Targets.push_back(TargetView(&container->transform(), name + std::to_string(i)));
    return container;
  }
  // Name and points follow from the id, so a drawn value tells which target it came from: id 2
  // gives "Fish2" and 20 points. The picture and the click are left unset.
  static ChampionshipTargetItemVData Target(int32_t id) {
    ChampionshipTargetItemVData target;
    target.FishId = id;
    target.FishName = "Fish" + std::to_string(id);
    target.FishPoints = id * 10;
    return target;
  }
  std::shared_ptr<engine::Sprite> placeholder = std::make_shared<engine::Sprite>("sprite", engine::Vector2{10, 10});
};

TEST_F(TargetViewsTest, OneTargetUsesTheSingleContainerAndSurplusTargetsAreReported) {
  auto view = MakeView<ChampionshipMultiTargetsView>("Targets");
  view->_singleContainer = Container("Single", 1);
  view->_multiContainer = Container("Multi", 2);

  // The number of targets chooses the container: exactly one goes to the single container, and
  // more go to the multi container while the other is hidden.
  view->SetData({Target(1)});
  EXPECT_TRUE(view->_singleContainer->gameObject().activeSelf());
  EXPECT_FALSE(view->_multiContainer->gameObject().activeSelf());
  EXPECT_EQ(view->_singleContainer->Targets[0]->_fishName->text(), "Fish1");

  // Three targets meet two slots. The first two are drawn, and the surplus is reported once in the
  // log and once to the crash reporter, with no exception thrown at the caller.
  view->SetData({Target(1), Target(2), Target(3)});
  EXPECT_FALSE(view->_singleContainer->gameObject().activeSelf());
  EXPECT_TRUE(view->_multiContainer->gameObject().activeSelf());
  EXPECT_EQ(view->_multiContainer->Targets[1]->_fishPoints->text(), "20");
  const std::string line = "Unexpected amount of championship targets, expected: 2, received: 3";
  EXPECT_EQ(Lines(Op::Error), std::vector<std::string>{line});
  ASSERT_EQ(crashes->Exceptions().size(), 1u);
  EXPECT_NE(crashes->Exceptions().front().text.find(line), std::string::npos);

  // Going to a single target and back must leave the second slot of the multi container visible.
  view->SetData({Target(4)});
  view->SetData({Target(5), Target(6)});
  EXPECT_TRUE(view->_multiContainer->Targets[1]->gameObject().activeSelf());
  // Called on the container itself, because one target given to the outer view would go to the
  // single container and never reach these slots.
  view->_multiContainer->SetData({Target(7)});
  EXPECT_FALSE(view->_multiContainer->Targets[1]->gameObject().activeSelf()) << "a view without a target is hidden";
}

TEST_F(TargetViewsTest, APressCountsOnlyOnceThePictureHasLoaded) {
  auto view = TargetView(nullptr, "Target");
  // One view takes both passes. The placeholder check in the second one also shows that new data
  // replaces the picture loaded in the first.
  for (const bool loads : {true, false}) {
    SCOPED_TRACE(loads ? "loaded" : "failed");
    platform::async::TaskCompletionSource<std::shared_ptr<engine::Sprite>> picture;
    int presses = 0;
    auto target = Target(3);
    // The task is still pending here, so the press below arrives before the picture and must not
    // count.
    target.FishIcon = picture.Task();
    target.OnClick = [&presses] { ++presses; };
    view->SetData(target);
    EXPECT_EQ(view->_fishIcon->sprite(), placeholder);
    view->Press();
    EXPECT_EQ(presses, 0) << "before the picture";
    const auto loaded = std::make_shared<engine::Sprite>("sprite", engine::Vector2{10, 10});
    // A null sprite stands for a load that ended without a picture. The placeholder then stays and
    // presses remain without effect.
    picture.TrySetResult(loads ? loaded : nullptr);
    // Gives the view a frame to go on after the picture's task has completed.
    engine.Step();
    view->Press();
    EXPECT_EQ(presses, loads ? 1 : 0);
    EXPECT_EQ(view->_fishIcon->sprite(), loads ? loaded : placeholder);
  }
}

// ---- Leaderboard.

struct ListCall {
  dc::DailyChallengeLeaderboardItem player;
  std::vector<dc::DailyChallengeLeaderboardItem> items;
  std::vector<dc::DailyChallengeRewardItem> rewards;
  int32_t previous;
  bool scroll;
};
// Replaces the shared list and records the arguments of each draw. The coroutine finishes without
// waiting, so a draw has no animation to sit through.
class RecordingList final : public dc::DailyChallengeListView {
 public:
  platform::async::Task<> UpdateLeaderboard(dc::DailyChallengeLeaderboardItem player,
                                            std::vector<dc::DailyChallengeLeaderboardItem> items,
                                            std::vector<dc::DailyChallengeRewardItem> rewards, int32_t previousPlayerPlace,
                                            bool scrollToPos) override {
    calls.push_back({std::move(player), std::move(items), std::move(rewards), previousPlayerPlace, scrollToPos});
    co_return;
  }
  std::vector<ListCall> calls;
};
// Hands out one sprite per id and serves as both the avatar and the flag provider, with separate
// maps so that equal ids don't mix.
class NumberedSprites final : public ui::IAvatarProvider, public ui::IFlagProvider {
 public:
  platform::engine::Routine Preload() override { return {}; }
  std::shared_ptr<engine::Sprite> GetAvatar(int32_t id) override { return Of(avatars, id); }
  std::shared_ptr<engine::Sprite> GetFlag(int32_t id) override { return Of(flags, id); }
  std::shared_ptr<engine::Sprite> GetAltFlag(int32_t) override { return nullptr; }
  std::map<int32_t, std::shared_ptr<engine::Sprite>> avatars, flags;

 private:
  static std::shared_ptr<engine::Sprite> Of(std::map<int32_t, std::shared_ptr<engine::Sprite>>& sprites, int32_t id) {
    // Looking up a new id inserts a null entry, which is filled on the next line. A repeated id
    // returns the same sprite, and as all of them are named "sprite", tests tell them apart by
    // pointer.
    auto& sprite = sprites[id];
    if (!sprite) sprite = std::make_shared<engine::Sprite>("sprite", engine::Vector2{10, 10});
    return sprite;
  }
};

// Builds a board that is already ranked: index i has score 1000 - i * 100, avatar 10 + i and flag
// 20 + i. Index 2 thus has 800, 12 and 22. A playerIndex of -1 matches no entry and gives a board
// without the player.
LeaderboardList Board(int playerIndex, int entries) {
  auto list = std::make_shared<std::vector<ChampionshipScore>>();
  for (int i = 0; i < entries; ++i) {
    ChampionshipScore score;
    score.PlayerId = i;
    score.UserInfo.Name = i == playerIndex ? "me" : "bot" + std::to_string(i);
    score.UserInfo.Avatar = 10 + i;
    score.UserInfo.Flag = 20 + i;
    score.Score = 1000 - i * 100;
    score.IsPlayerScore = i == playerIndex;
    list->push_back(score);
  }
  return list;
}

class PlayersTest : public ScreensTest {
 protected:
  PlayersTest() {
    auto championship = Running();
    auto prize = [](int32_t value) {
      ItemValue item;
      item.Id = 1;
      item.Value = value;
      return item;
    };
    // Two prizes for boards of five entries, so there are places without a prize.
    championship.ChampionshipInfo.Prizes =
        std::make_shared<const std::vector<ItemValue>>(std::vector<ItemValue>{prize(500), prize(200)});
    data->SetCurrentChampionship(championship);
    view = MakeView<ChampionshipPlayersView>("Players");
    list = MakeView<RecordingList>("List", &view->transform());
    view->List = list;
  }
  std::shared_ptr<NumberedSprites> sprites = std::make_shared<NumberedSprites>();
  // The one sprites object is passed twice, once for avatars and once for flags.
  ChampionshipPlayersPresenter presenter{data, leaderboard, sprites, sprites};
  std::shared_ptr<ChampionshipPlayersView> view;
  std::shared_ptr<RecordingList> list;
};

TEST_F(PlayersTest, ThePlayerThirdIsDrawnAtPlaceThreeScrolledToOnTheFirstDrawOnly) {
  // The board is there before binding, so the first draw comes from Bind and not from a later
  // change.
  leaderboard->leaderboard.SetValue(Board(2, 5));
  Bind(presenter, view);
  engine.Step();
  ASSERT_EQ(list->calls.size(), 1u);
  const auto& first = list->calls[0];
  EXPECT_EQ(first.player.Name, "me");
  // The player stands at index 2 and places count from 1, which gives 3.
  EXPECT_EQ(first.player.Place, 3);
  EXPECT_EQ(first.player.Score, 800);
  // Avatar id 12 is 10 + 2. Comparing pointers shows that the sprite was requested for the
  // player's own id.
  EXPECT_EQ(first.player.Avatar, sprites->avatars[12]);
  EXPECT_EQ(first.player.Country, sprites->flags[22]);
  ASSERT_EQ(first.items.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(first.items[i].Place, i + 1);
  ASSERT_EQ(first.rewards.size(), 2u);
  EXPECT_EQ(first.rewards[0].Reward.Value, 500);
  // On the first draw there is no earlier place to move from, and -1 says so.
  EXPECT_EQ(first.previous, -1);
  EXPECT_TRUE(first.scroll);
  const auto debug = Lines(Op::Debug);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "ChampionshipPlayersPresenter DrawLeaderboard received new leaderboard 3 / 5"),
            debug.end());

  // The player moves from index 2 to index 0. The draw follows as the value is set, with no engine
  // step in between.
  leaderboard->leaderboard.SetValue(Board(0, 5));
  ASSERT_EQ(list->calls.size(), 2u);
  EXPECT_EQ(list->calls[1].player.Place, 1);
  EXPECT_FALSE(list->calls[1].scroll) << "later draws keep the scroll where it is";
}

TEST_F(PlayersTest, AnAbsentBoardWarnsAndABoardWithoutThePlayerIsAnErrorNeitherDrawn) {
  // Bound while the leaderboard still has no value, which can happen before data arrives, so it is
  // a warning only.
  Bind(presenter, view);
  EXPECT_EQ(Lines(Op::Warning), std::vector<std::string>{"ChampionshipPlayersPresenter DrawLeaderboard received empty leaderboard"});
  // A board exists but no entry is marked as the player's. That counts as an error, yet it is only
  // logged: nothing is drawn and no exception escapes.
  leaderboard->leaderboard.SetValue(Board(-1, 3));
  EXPECT_EQ(Lines(Op::Error).size(), 1u);
  EXPECT_TRUE(list->calls.empty());
  EXPECT_TRUE(unhandled.empty());
}

// ---- Main tab.

class TabsTest : public ScreensTest {
 protected:
  // The tab gets its localisation and texts by hand, and is then put into Tabs, where the
  // presenter looks for it.
  TabsTest() {
    view = MakeView<ChampionshipTabsView>("Tabs");
    tab = MakeView<ChampionshipBannerView>("MainTab", &view->transform());
    tab->_timeText = MakeView<platform::ui::Text>("Time", &tab->transform());
    tab->_tournamentText = MakeView<platform::ui::Text>("Name", &tab->transform());
    tab->Construct(localisation, texts);
    view->Tabs.push_back(tab);
  }
  std::string Time() const { return tab->_timeText->text(); }
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation = Localisation();
  std::shared_ptr<platform::async::CancellationTokenSource> global = std::make_shared<platform::async::CancellationTokenSource>();
  // The countdown has two ways to end, the presenter's own Dispose and this global token, and each
  // has a test below.
  ChampionshipTabsPresenter presenter{data, global};
  std::shared_ptr<ChampionshipTabsView> view;
  std::shared_ptr<ChampionshipBannerView> tab;
};

TEST_F(TabsTest, TheMainTabCountsDownWithThePrefixToZeroAndStopsWithTheView) {
  // The championship has 90 seconds left at this moment.
  data->SetCurrentChampionship(Running(1000, 90));
  Bind(presenter, view);
  EXPECT_EQ(tab->_tournamentText->text(), "Spring Cup");
  EXPECT_EQ(Time(), "Endsin: " + localisation->GetLocalisedTimeTwoValuesFormat(90));
  // Time passes on the fake clock, while the engine step runs the loop that reads it. Both are
  // needed, and after 30 of the 90 seconds the text shows 60.
  clock->Advance(platform::TimeSpan::FromSeconds(30));
  engine.Step();
  EXPECT_EQ(Time(), "Endsin: " + localisation->GetLocalisedTimeTwoValuesFormat(60));
  // 105 seconds have now passed out of 90. The remainder would be -15, but the text stops at zero.
  clock->Advance(platform::TimeSpan::FromSeconds(75));
  engine.Step();
  EXPECT_EQ(Time(), "Endsin: " + localisation->GetLocalisedTimeTwoValuesFormat(0)) << "past the finish";

  presenter.Dispose();
  // A loop that was still running would write the time again within the next two frames, so a text
  // that stays empty proves that it ended.
  tab->_timeText->SetText("");
  engine.Step(2);
  EXPECT_EQ(Time(), "") << "the loop ended with the presenter";
}

TEST_F(TabsTest, TheGlobalCancellationEndsTheLoop) {
  data->SetCurrentChampionship(Running(1000, 90));
  Bind(presenter, view);
  // Cancelling must stop the loop quietly: the text stays blank and the cancellation does not
  // surface as an unhandled error.
  global->Cancel();
  tab->_timeText->SetText("");
  engine.Step(2);
  EXPECT_EQ(Time(), "");
  EXPECT_TRUE(unhandled.empty());
}

// ---- The real popup.

class NoLayoutSprites final : public ui::LayoutSpriteController::ILayoutSpriteProvider {
 public:
  using Asset = std::pair<std::shared_ptr<engine::Sprite>, services::dynamic_assets::LayoutDefinition>;
  platform::async::Task<std::shared_ptr<Asset>> GetAssetAsync(
      std::pair<std::string, ui::LayoutSpriteController::ItemTypeItemId>) override {
    return platform::async::Task<std::shared_ptr<Asset>>::FromResult(nullptr);
  }
  void Dispose() override {}
};

TEST_F(ScreensTest, TheLessonFindsItsSubViewsOnTheRealPopup) {
  const auto prefab = MakeChampionshipEventScreenTemplate({});
  // The template is copied as the game would do it, and the checks below look for references that
  // still point into the template and not into the copy.
  auto copy = engine::Instantiate(*prefab);
  // What the project's container gives the popup's views.
  auto container = std::make_shared<platform::di::DiContainer>();
  ui::testing::CardViewServices cards{{}};
  cards.Bind(*container);
  container->Bind<IVibrationSystem>().FromInstance(
      std::static_pointer_cast<IVibrationSystem>(std::make_shared<RecordingVibrationSystem>()));
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(std::make_shared<platform::async::CancellationTokenSource>());
  container->Bind<ui::LayoutSpriteController::ILayoutSpriteProvider>().FromInstance(
      std::static_pointer_cast<ui::LayoutSpriteController::ILayoutSpriteProvider>(std::make_shared<NoLayoutSprites>()));
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(Localisation());
  // Runs once all the bindings are in place, because the views receive their dependencies from
  // this container, and before the copy is activated.
  copy->GetComponent<engine::GameObjectContextComponent>()->RunUnder(container);
  const auto popup = copy->GetComponent<ChampionshipsView>()->AsPopup();
  using Mvpd = ui::MvpdStaticExtensions;
  // Asked for by popup id, the lookup returns the root popup itself. The calls by type below look
  // for the views inside it.
  EXPECT_EQ(Mvpd::TryGetSubView(popup, ui::QuellbayPopups::Championships, std::nullopt, std::nullopt), popup);
  EXPECT_NE(Mvpd::TryGetSubView<ChampionshipMultiTargetsView>(popup), nullptr);
  const auto players = Mvpd::TryGetSubView<ChampionshipPlayersView>(popup);
  ASSERT_NE(players, nullptr);
  ASSERT_NE(players->List, nullptr);
  // A list outside the copy's hierarchy would mean that cloning kept the template's reference, and
  // rows would be drawn where the player can't see them.
  EXPECT_TRUE(players->List->transform().IsChildOf(copy->transform())) << "the copy's own list";
  copy->SetActive(true);
  // The board drawn into the popup's own list from its pools.
  ChampionshipPlayersPresenter drawing{data, leaderboard, std::make_shared<NumberedSprites>(), std::make_shared<NumberedSprites>()};
  data->SetCurrentChampionship(Running());
  leaderboard->leaderboard.SetValue(Board(2, 5));
  Bind(drawing, players);
  // Forty frames leave the real list time to build its rows, unlike the recording list, which
  // finishes at once.
  engine.Step(40);
  // Five entries with the player at index 2 give five place markers but only four opponent rows.
  EXPECT_EQ(players->List->PlaceItems().size(), 5u);
  EXPECT_EQ(players->List->PlayerItems().size(), 4u) << "every opponent has a row; the player has its own";
  EXPECT_EQ(Lines(Op::Error), std::vector<std::string>{});
  EXPECT_NE(Mvpd::TryGetSubView<ChampionshipTutorialView>(popup), nullptr);
  const auto tabs = Mvpd::TryGetSubView<ChampionshipTabsView>(popup);
  ASSERT_NE(tabs, nullptr);
  ASSERT_FALSE(tabs->Tabs.empty());
  // Compares addresses of the root transforms, so a tab with the same name in another tree would
  // not pass.
  EXPECT_EQ(&tabs->Tabs[0]->gameObject().transform().root(), &copy->transform()) << "the copy's own tab";
  EXPECT_NE(Mvpd::TryGetSubView<CompetitionTimerView>(popup), nullptr);

  const auto root = copy->GetComponent<ChampionshipsView>();
  int closes = 0, hints = 0;
  // The real buttons are pressed here, while the earlier tests raise the view's events themselves.
  // Together they cover the way from a button to the presenter.
  root->OnClosePressed += [&closes] { ++closes; };
  root->OnHintPressed += [&hints] { ++hints; };
  root->_closeButton->Click();
  root->_hintButton->Click();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(hints, 1);
  // The hint's position is taken from this rect, so it must belong to the hint button and not to
  // some parent.
  EXPECT_EQ(&root->HintButtonRect()->gameObject(), &root->_hintButton->gameObject());
  engine::Object::Destroy(copy);
  engine.Step();
}

}  // namespace
}  // namespace game::features::championship

namespace game::features::championship {
namespace {

// The work is done by the compiler: naming the installer for the whole presenter list instantiates
// it, and the assertions demand that the two banner presenters can be constructed. A constructor
// that stops fitting breaks the build, so nothing is left to check at run time.
TEST(ChampionshipPresentersList, EveryPresenterCanBeBuiltFromItsStatedDependencies) {
  ChampionshipsInstaller<ChampionshipPresenters> installer;
  static_assert(platform::di::detail::kConstructible<ChampionshipBannerPresenter>);
  static_assert(platform::di::detail::kConstructible<ChampionshipBannerRedDotPresenter>);
  SUCCEED();
}

}  // namespace
}  // namespace game::features::championship
