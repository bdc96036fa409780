// The application's page systems over their entries and the screens data
// service's popup chains, over the real popup machinery.
#include <gtest/gtest.h>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/page_systems.h"
#include "game/ui/screens_data_service.h"
#include "game/ui/tests/screens_fixture.h"
#include "game/ui/view_entry_systems.h"

namespace game::ui {
namespace {

using testing::Log;
using testing::TestView;
using P = QuellbayPopups;
using T = ScreenPageType;
using Op = testing::CapturingLogWriter::Op;

// The application's three pages over their entries, with views for the
// popups their systems open.
class PageSystems : public Screens {
 protected:
  // Binds the rig's own layer and popup service as instances, so the pages and systems the
  // container builds work on the objects the tests drive and inspect.
  PageSystems() {
    container->Bind<IScreenDataLayer, ScreenDataLayer>().To<ScreenDataLayer>().FromInstance(rig.layer);
    container->Bind<IQbPopupService>().To<QbPopupService>().FromInstance(rig.service);
    using Mvpd = MvpdStaticExtensions;
    Mvpd::BindPageDataAndSystemFromFactory<GeneralPageSystem, GeneralScreenPageData>(*container, false, false);
    Mvpd::BindPageDataAndSystemFromFactory<MainGameScreenPageSystem, MainGameScreenPageData>(*container, false, false);
    Mvpd::BindPageDataAndSystemFromFactory<StartupScreenPageSystem, StartupScreenPageData>(*container, false, false);
    BindEntries<BoostersRewardsClaimViewEntryData, RewardsClaimViewEntryData, CurrenciesRewardsClaimViewEntryData,
                SingleCardRewardsClaimViewEntryData, MultipleCardsRewardsClaimViewEntryData, ChestRewardsClaimViewEntryData,
                LoaderViewEntryData, StartButtonsViewEntryData, AreaSelectorViewEntryData, AreaRewardViewEntryData,
                DailyChallengeViewEntryData, PlayerSettingsViewEntryData, ChestSlotsViewEntryData, RodSelectorViewEntryData,
                RateUsViewEntryData>();
    // Each popup opened in the tests below needs a view here, kept in the map and handed to the
    // rig under the same id.
    for (P id : {P::Settings, P::NewAreaRewards, P::RewardsClaim, P::BoostersRewardsClaim, P::ChestSlots}) {
      views[id] = MakeView<TestView>(ToString(id));
      rig.popups.Provide(id, views[id]);
    }
    // Comes after the bindings and the views, since building the roots brings the page systems to
    // life. What that logs is dropped, so each test starts from an empty log.
    container->ResolveRoots();
    log.clear();
  }
  // The fold expands to one bind call for each type, from left to right.
  template <class... TData>
  void BindEntries() {
    (MvpdStaticExtensions::BindViewEntryData<TData>(*container, false), ...);
  }
  // Tests resolve an entry anew for every write and count on getting the same object the page's
  // system listens to. A fresh object for each resolve would leave the writes unseen.
  template <class TData>
  std::shared_ptr<TData> Entry() {
    return container->Resolve<TData>();
  }

  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::map<P, std::shared_ptr<TestView>> views;
};

// Both requests are written while no page is active and must log nothing. Main game is then
// entered twice with Startup in between, which gives two popups times two activations, four show
// lines, and none from Startup. The area reward comes first each time although its entry was
// written second, so the order does not follow the writes.
TEST_F(PageSystems, AnInactivePageShowsItsRequestsWhenActivatedAndAgainAtEachActivation) {
  Entry<PlayerSettingsViewEntryData>()->WriteState().SetValue({true, false});
  Entry<AreaRewardViewEntryData>()->WriteState().SetValue({true, true});
  EXPECT_EQ(log, Log{});
  rig.layer->ActivatePage(T::MainGame);
  rig.layer->ActivatePage(T::Startup);
  rig.layer->ActivatePage(T::MainGame);
  std::vector<std::string> shown;
  // Only the show requests are compared; the lines the views and the service add around them would
  // tie the test to the popup machinery's details.
  for (const auto& line : log)
    if (line.starts_with("show ")) shown.push_back(line);
  EXPECT_EQ(shown, (Log{"show NewAreaRewards -", "show Settings -", "show NewAreaRewards -", "show Settings -"}));
  // Leaving the main page left its popups on screen.
  EXPECT_TRUE(views[P::Settings]->gameObject().activeSelf());
}

TEST_F(PageSystems, TheGeneralPageFollowsItsEntriesOnEveryPage) {
  auto generic = Entry<RewardsClaimViewEntryData>();
  // No page has been activated in this test, yet the request is served. The first show is not
  // checked here, so its lines are cleared.
  generic->WriteState().SetValue({true});
  log.clear();
  // Enabled again while open: the open one closes at once, a new one shows.
  generic->WriteState().SetValueAndForceNotify({true});
  // The hide has to finish before the new show begins, or two claims would overlap. The engine is
  // never stepped here, so the whole sequence runs inside the forced notification.
  EXPECT_EQ(log, (Log{"RewardsClaim StartHide", "RewardsClaim Close (inactive)", "current popup \"\"",
                      "show RewardsClaim - skip", "RewardsClaim StartShow", "RewardsClaim Show (active)",
                      "current popup \"RewardsClaim\""}));
  // With another page active, the general page's boosters entry still has its say: after true and
  // then false the view must be inactive, again without a step.
  rig.layer->ActivatePage(T::Startup);
  Entry<BoostersRewardsClaimViewEntryData>()->WriteState().SetValue({true});
  Entry<BoostersRewardsClaimViewEntryData>()->WriteState().SetValue({false});
  EXPECT_FALSE(views[P::BoostersRewardsClaim]->gameObject().activeSelf());
}

// Enabling the entry shows the popup with a state to return to, and disabling it hides the view at
// once.
TEST_F(PageSystems, ChestSlotsReturnTheMachineToTheCeremonies) {
  rig.layer->ActivatePage(T::MainGame);
  Entry<ChestSlotsViewEntryData>()->WriteState().SetValue({true});
  // An assert, because the next line indexes the first element.
  ASSERT_EQ(rig.recording->Shown.size(), 1u);
  EXPECT_EQ(rig.recording->Shown[0].Navigation.ReturnBackStates, state_machine::FishingGameStates::PreFishingCeremonies);
  Entry<ChestSlotsViewEntryData>()->WriteState().SetValue({false});
  EXPECT_FALSE(views[P::ChestSlots]->gameObject().activeSelf());
}

// A chain's popups, each a view that closes when the test hides it.
class ScreensService : public Screens {
 protected:
  ScreensService() {
    for (P id : {P::Settings, P::Profile, P::Survey, P::DailyChallengeReward}) {
      views[id] = MakeView<TestView>(ToString(id));
      rig.popups.Provide(id, views[id]);
    }
  }
  // Nothing is shown until the service calls the returned function. The back state is the
  // service's choice for each call and is passed on untouched, which lets the chain test see what
  // every popup was given.
  ScreensDataService::PopupProvider Provider(P id) {
    return [this, id](std::optional<state_machine::FishingGameStates> back) {
      return IQbPopupNavigatorUtils::SetupAndShowIPopup(*rig.service, id, back);
    };
  }
  // Must stay above the service: members are built in declaration order and the service's
  // initializer reads this pointer.
  std::shared_ptr<ScreensData> data = std::make_shared<ScreensData>(std::make_shared<ChestRewardViewEntryData>());
  ScreensDataService service{data, rig.service};
  std::map<P, std::shared_ptr<TestView>> views;
};

// Neither the initial value nor one published with a false flag shows anything. The true one shows
// a single popup, and its place, 3, travels in the popup's model.
TEST_F(ScreensService, TheDailyChallengeRewardShowsForEachPublishedRewardWithItsPlace) {
  EXPECT_TRUE(rig.recording->Shown.empty());
  data->UpdateDailyChallengeReward(std::make_shared<ScreenDataParams<DailyChallengeRewardPopupParams>>(false));
  EXPECT_TRUE(rig.recording->Shown.empty());
  data->UpdateDailyChallengeReward(
      std::make_shared<ScreenDataParams<DailyChallengeRewardPopupParams>>(true, DailyChallengeRewardPopupParams{3}));
  ASSERT_EQ(rig.recording->Shown.size(), 1u);
  EXPECT_EQ(rig.recording->Shown[0].Id, P::DailyChallengeReward);
  EXPECT_EQ(rig.recording->Shown[0].Navigation.ReturnBackStates, state_machine::FishingGameStates::PreFishingCeremonies);
  // The cast throws when the model holds any other type, so this line checks the type as well as
  // the value.
  EXPECT_EQ(std::any_cast<DailyChallengeRewardPopupParams>(rig.recording->Shown[0].Model).Place, 3);
}

// The first chain holds the slot for three popups while the second waits. Within a chain each
// popup but the last returns to Screen, and the last returns to the state the caller gave:
// Settings and Profile get Screen, Survey gets ReadyToFishing.
TEST_F(ScreensService, ChainsRunOneAtATimeWithScreenBetweenAndAFailureFreesTheSlot) {
  auto first = service.ShowPopupConcurrently(state_machine::FishingGameStates::ReadyToFishing,
                                             {Provider(P::Settings), Provider(P::Profile), Provider(P::Survey)});
  auto second = service.ShowPopupConcurrently({Provider(P::DailyChallengeReward)});
  auto shown = [this] {
    std::vector<std::string> out;
    for (const auto& s : rig.recording->Shown)
      out.push_back(ToString(s.Id) + " " + (s.Navigation.ReturnBackStates ? state_machine::ToString(*s.Navigation.ReturnBackStates) : "-"));
    return out;
  };
  EXPECT_EQ(shown(), (Log{"Settings Screen"}));
  // A hide lets the chain move on, but only over the following frames, hence the steps before the
  // next popup is expected.
  views[P::Settings]->Hide(true);
  engine.Step(2);
  views[P::Profile]->Hide(true);
  engine.Step(2);
  EXPECT_EQ(shown(), (Log{"Settings Screen", "Profile Screen", "Survey ReadyToFishing"}));
  views[P::Survey]->Hide(true);
  engine.Step(2);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  // The waiting chain starts once the first completes. Its single popup is also its last, and its
  // caller gave no state, so a dash is printed.
  EXPECT_EQ(shown().back(), "DailyChallengeReward -");

  // Queued behind the second chain, which is still on screen, so the throw happens later and not
  // in this call.
  auto failing = service.ShowPopupConcurrently(
      {[](std::optional<state_machine::FishingGameStates>) -> std::shared_ptr<IPopup> { throw std::runtime_error("no view"); }});
  auto after = service.ShowPopupConcurrently({});
  // One hide releases everything left: the second chain ends, the failing one faults, and the
  // empty one behind it gets the slot and completes with nothing to show.
  views[P::DailyChallengeReward]->Hide(true);
  engine.Step(2);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(failing.IsFaulted());
  EXPECT_TRUE(after.IsCompletedSuccessfully());
  // The one exception is logged at two levels and still reaches the caller as a faulted task.
  EXPECT_EQ(Lines(Op::Error), (Log{"ShowPopupAsync Exception caught: no view", "ShowPopupConcurrently Exception caught: no view"}));
  failing.Forget();
}

}  // namespace
}  // namespace game::ui
