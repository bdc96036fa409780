// The championship rewards popup over the real championship data and page
// registry, with the server claim, the claim flows, the chest opening and
// the flights recorded: the reward's picture and amount, the claim lock,
// the three presentations with when the popup hides and the main page
// comes, and the claims that present nothing.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/screens/championships_rewards_tournament.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/features/championship/tests/rewards_screen_doubles.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/recording_flights.h"
#include "game/ui/testing/screens_test_rig.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/task.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {
namespace {

namespace engine = platform::engine;
namespace async = platform::async;
namespace da = services::dynamic_assets;
namespace ps = player_state;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using P = ui::QuellbayPopups;
using T = ui::ScreenPageType;

// These builders fix the item id and leave the amount or the id to the case. Soft is always id 1
// and Booster id 3, which are the last numbers in the expected picture names "item 1:1" and "item
// 10:3".
ItemValue Soft(int32_t amount) { return ItemValue(ItemType::Currency, 1, amount); }
ItemValue Booster(int32_t amount) { return ItemValue(ItemType::Boosters, 3, amount); }
ItemValue Chest(int16_t id) { return ItemValue(ItemType::Chests, id, 1); }
ItemValue Rod(int16_t id) { return ItemValue(ItemType::Rod, id, 1); }

using testing::Avatars;
using testing::ChestBalancing;
using testing::ChestSprites;
using testing::Inventory;
using testing::ItemSprites;
using testing::RewardsSystem;
// Turns a list into one string so that a single comparison covers type, id, amount and order, and
// a failure prints readably. Rewards are parted by a space, and Soft(30) ends in ":1x30".
std::string Text(const std::vector<ItemValue>& rewards) {
  std::string out;
  for (const auto& r : rewards)
    out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(r.Type)) + ":" + std::to_string(r.Id) + "x" +
           std::to_string(r.Value);
  return out;
}
// A missing sprite gives an empty name, which lets the hidden reflection be compared with the
// empty string in the case table.
std::string NameOf(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name() : ""; }

// Stands in for the claim flow and leaves its ending to the test: the task from Show stays pending
// until the test completes done.
class ClaimFlows final : public ps::IRewardsClaimSystem {
 public:
  async::Task<void> Show(ps::RewardList rewards, ps::FlowInput inputData) override {
    shown.push_back(rewards);
    // The input may be null, and then the origin is recorded as null too.
    from = inputData ? inputData->From : nullptr;
    // A new source for each call, because a completed one would make the next flow end at once.
    done = std::make_shared<async::TaskCompletionSource<void>>();
    return done->Task();
  }
  std::vector<ps::RewardList> shown;
  ps::RewardOrigin from;
  std::shared_ptr<async::TaskCompletionSource<void>> done;
};

// The data, the page layer, the view and the presenter are the real ones. The server, the flows,
// the chests and the flights are doubles, so a test sets each outcome and reads what was asked
// for.
class RewardsScreen : public ui::testing::UiTest {
 protected:
  // Both pages are registered before one is activated, and the flights are put into their provider
  // before a presenter can ask for them.
  RewardsScreen() {
    layer->AddPage(std::make_shared<ui::testing::TestPage>(T::MainGame));
    layer->AddPage(std::make_shared<ui::testing::TestPage>(T::ChampionshipsRewards));
    layer->ActivatePage(T::ChampionshipsRewards);
    flyProvider->SetInstance(flights);
    view = engine::Instantiate(*BuildChampionshipsRewardsTournamentLayout())->GetComponent<ChampionshipsRewardsTournamentView>();
    // No container runs here, so the view gets its token by hand. The installer test at the end
    // takes the container's way instead.
    view->Construct(lifetime);
  }
  // The presenter goes first, while the view it is bound to still exists. The check avoids
  // destroying a view twice, and the extra step gives the engine a frame after the destruction.
  ~RewardsScreen() override {
    presenter.reset();
    if (view && !view->IsDestroyed()) engine::Object::Destroy(&view->gameObject());
    engine.Step();
  }

  // The result is stored before the presenter receives the view, so that binding finds it. Passing
  // no reward gives a result that fails validation.
  void Open(std::optional<ItemValue> reward, uint16_t place = 3, int32_t score = 740) {
    ChampionshipResult result;
    result.EventId = 2;
    result.Place = place;
    result.Score = score;
    result.Reward = reward;
    data->SetChampionshipResult(result);
    view->Show();
    static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
  }
  // Open, wait out the lock, press claim.
  void Claim(ItemValue predicted) {
    // An ASSERT leaves only this helper and not the test that called it, so after a failed press
    // the caller's later checks still run.
    Open(predicted);
    StepSeconds(1.5f);
    ASSERT_TRUE(view->_claimButton->Click());
  }
  // Counts 60 frames to a second. Adding a half before the cut to int rounds to the nearest frame,
  // so 1.45 seconds is 87 frames and 0.1 seconds is 6, even if the float product falls just short.
  void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5f)); }
  bool Shown() const { return view->gameObject().activeSelf(); }
  T Page() const { return layer->ActivePageType().Value(); }

  platform::sdk::ScopedCrashReporter crashes;
  std::shared_ptr<async::CancellationTokenSource> lifetime = std::make_shared<async::CancellationTokenSource>();
  std::shared_ptr<ChampionshipData> data = std::make_shared<ChampionshipData>();
  std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
  std::shared_ptr<ps::testing::FakeChestRewardModel> chests = std::make_shared<ps::testing::FakeChestRewardModel>();
  std::shared_ptr<ui::ScreenDataLayer> layer = std::make_shared<ui::ScreenDataLayer>();
  std::shared_ptr<ui::testing::RecordingFlights> flights = std::make_shared<ui::testing::RecordingFlights>();
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<ui::IUiItemsFlyMechanicsService>> flyProvider =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<ui::IUiItemsFlyMechanicsService>>();
  std::shared_ptr<RewardsSystem> server = std::make_shared<RewardsSystem>();
  std::shared_ptr<ClaimFlows> claimFlows = std::make_shared<ClaimFlows>();
  // Declared after everything it takes, as members are initialised in order of declaration. The
  // one chests double fills two of the constructor's places.
  std::shared_ptr<ChampionshipsRewardsTournamentPresenter> presenter = std::make_shared<ChampionshipsRewardsTournamentPresenter>(
      data, inventory, std::make_shared<Avatars>(), std::make_shared<ItemSprites>(), std::make_shared<ChestSprites>(), chests,
      chests, layer, flyProvider, server, std::make_shared<ChestBalancing>(), claimFlows, lifetime);
  std::shared_ptr<ChampionshipsRewardsTournamentView> view;
};

TEST_F(RewardsScreen, ShowsThePlayersResultAndTheRewardsPicture) {
  struct Case {
    ItemValue reward;
    std::string amount;
    std::string picture;
    std::string reflection;  // empty: hidden
  };
  // Only the currency shows an amount here. The chest has two pictures of its own, number 0 for
  // the reward and number 3 for the reflection, and the other rewards hide the reflection.
  for (const Case& c : std::vector<Case>{{Soft(5000), "5000", "item 1:1", ""},
                                         {Booster(1), "", "item 10:3", ""},
                                         {Chest(12), "", "chest_12 0", "chest_12 3"}}) {
    SCOPED_TRACE(c.picture);
    inventory->avatar = 6;
    Open(c.reward, 4, 1250);
    // The reward's picture is read after a frame has passed. The avatar needs no frame, as the
    // next test reads it straight after binding.
    engine.Step();
    EXPECT_EQ(view->_placeText->text(), "4");
    EXPECT_EQ(view->_pointsText->text(), "1250");
    EXPECT_EQ(NameOf(view->_avatarImage->sprite()), "avatar 6");
    EXPECT_EQ(view->_amountText->text(), c.amount);
    EXPECT_TRUE(view->_rewardImage->enabled());
    EXPECT_EQ(NameOf(view->_rewardImage->sprite()), c.picture);
    EXPECT_EQ(view->_rewardReflection->gameObject().activeSelf(), !c.reflection.empty());
    EXPECT_EQ(NameOf(view->_rewardReflection->sprite()), c.reflection);
    // One view serves all the cases, so it is closed before the next Open shows it again.
    view->Hide(true);
  }
}

// The inventory's avatar is left untouched here, unlike in the test above, and picture 1 is what
// the popup shows.
TEST_F(RewardsScreen, APlayerWithoutAnAvatarShowsTheFirst) {
  Open(Soft(10));
  EXPECT_EQ(NameOf(view->_avatarImage->sprite()), "avatar 1");
}

TEST_F(RewardsScreen, ClaimIsLockedForTheFirstSecondAndAHalf) {
  Open(Soft(50));
  // 87 frames fall short of the 90 that make up the lock, so the press is refused. Six more bring
  // the count to 93, past the lock.
  StepSeconds(1.45f);
  EXPECT_TRUE(view->InputLocked());
  EXPECT_FALSE(view->_claimButton->Click());
  StepSeconds(0.1f);
  EXPECT_FALSE(view->InputLocked());
  EXPECT_TRUE(view->_claimButton->Click());
  // One call and not two: the refused press never reached the server. The lock that follows keeps
  // a second press from claiming again while the answer is pending.
  EXPECT_EQ(server->calls, 1);
  EXPECT_TRUE(view->InputLocked()) << "locked again while the server answers";
}

// Validation fails in two ways, with no result at all or with a result without a reward. Each
// writes one error line and one crash report, and the lock is never lifted.
TEST_F(RewardsScreen, AResultThatFailsValidationKeepsTheClaimDisabled) {
  struct Case {
    bool withResult;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{{false, "Champ result is null"}, {true, "Champ result reward is null"}}) {
    SCOPED_TRACE(c.error);
    // Both logs outlive a pass of the loop, and the exact counts below would fail on the lines of
    // the case before.
    crashes->Clear();
    engineLog->Clear();
    if (c.withResult) {
      Open(std::nullopt);
    } else {
      // Open always stores a result, so the case without one repeats its steps by hand.
      data->SetChampionshipResult(std::nullopt);
      view->Show();
      static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
    }
    // Two seconds are longer than the normal lock, so input that is still locked comes from the
    // failed validation and not from the timer.
    StepSeconds(2);
    EXPECT_TRUE(view->InputLocked());
    EXPECT_EQ(engineLog->Texts(engine::LogType::Error), std::vector<std::string>{c.error});
    ASSERT_EQ(crashes->Exceptions().size(), 1u);
    EXPECT_NE(crashes->Exceptions()[0].text.find(c.error), std::string::npos);
    view->Hide(true);
  }
}

// The predicted reward is what the popup shows and the granted list is what the server answers.
// Each case must use exactly one presentation, hide the popup and end on the main page.
TEST_F(RewardsScreen, EachGrantedRewardTakesItsPresentation) {
  enum class Path { Chest, Flow, Flight };
  struct Case {
    const char* name;
    ItemValue predicted;
    std::vector<ItemValue> granted;
    Path path;
  };
  // In the last case the granted list holds no chest, yet the chest opens. The prediction alone is
  // enough for that path, and chest id 12 can only have come from it.
  for (const Case& c : std::vector<Case>{{"currency", Soft(500), {Soft(500), Booster(2)}, Path::Flow},
                                         {"booster", Booster(2), {Booster(2)}, Path::Flow},
                                         {"rod", Rod(7), {Rod(7)}, Path::Flight},
                                         {"chest", Chest(12), {Chest(12), Soft(30)}, Path::Chest},
                                         {"predicted chest, other first", Chest(12), {Soft(30), Rod(7)}, Path::Chest}}) {
    SCOPED_TRACE(c.name);
    // The recorders and the active page carry over from the previous case, so they are put back
    // before the next claim.
    chests->received.clear();
    claimFlows->shown.clear();
    flights->flights.clear();
    layer->ActivatePage(T::ChampionshipsRewards);
    Claim(c.predicted);
    // The press has only started the claim. The presentation is chosen after this answer, and the
    // step below lets the waiting code go on.
    server->answer->SetResult(c.granted);
    engine.Step();
    EXPECT_EQ(chests->received.size(), c.path == Path::Chest ? 1u : 0u);
    EXPECT_EQ(claimFlows->shown.size(), c.path == Path::Flow ? 1u : 0u);
    EXPECT_EQ(flights->flights.size(), c.path == Path::Flight ? 1u : 0u);
    if (c.path == Path::Chest) {
      const auto& received = chests->received.at(0);
      EXPECT_EQ(received.chestId, 12);
      EXPECT_EQ(Text(received.rewards), Text(c.granted));
      EXPECT_EQ(received.source, ps::ChestSource::DailyChallengeChest);
      EXPECT_EQ(received.state, state_machine::FishingGameStates::PreFishingCeremonies);
      EXPECT_EQ(received.price, 0);
      EXPECT_EQ(received.openSource, ps::ChestOpenSource::General);
      // The main page waits for the chest to be claimed, so without this call the checks at the
      // end of the loop would find the rewards page.
      chests->RewardClaimed();
    } else if (c.path == Path::Flow) {
      EXPECT_EQ(Text(claimFlows->shown.at(0)), Text(c.granted));
      // The flow starts from the popup's reward image, so the popup must stay shown until the
      // flow's task completes.
      EXPECT_EQ(claimFlows->from, view->GetRewardImage());
      EXPECT_TRUE(Shown()) << "the flow plays over the screen";
      EXPECT_EQ(Page(), T::ChampionshipsRewards);
      claimFlows->done->SetResult();
    } else {
      const auto& flight = flights->flights.at(0);
      EXPECT_EQ(flight.ItemPrototype, view->GetRewardImage().get());
      EXPECT_EQ(flight.EffectConfigVariant, services::balancing::FlyToResourceGroupEffectVariant::Default);
      EXPECT_TRUE(flight.TryUseIconOverride);
      EXPECT_FALSE(Shown()) << "hidden without waiting for the flight";
    }
    // A second covers the half-second delay with which the chest path hides the popup.
    StepSeconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Page(), T::MainGame);
    EXPECT_TRUE(unhandled.empty());
  }
}

// Two separate waits: the popup hides on a timer, while the page change depends on the claim event
// alone.
TEST_F(RewardsScreen, AChestHidesHalfASecondLaterAndTheMainPageWaitsForTheChestsClaim) {
  Claim(Chest(12));
  server->answer->SetResult(std::vector<ItemValue>{Chest(12)});
  // 27 frames lie before the half second of 30 frames and the popup is still there. Six more make
  // 33, and it is gone.
  StepSeconds(0.45f);
  EXPECT_TRUE(Shown());
  StepSeconds(0.1f);
  EXPECT_FALSE(Shown());
  // Five idle seconds show that no timeout moves the page on.
  StepSeconds(5);
  EXPECT_EQ(Page(), T::ChampionshipsRewards);
  chests->RewardClaimed();
  engine.Step(2);
  EXPECT_EQ(Page(), T::MainGame);
  // A second claim must find no handler left, or each later chest opened elsewhere would pull the
  // player to the main page again.
  chests->RewardClaimed();
  EXPECT_EQ(chests->OnRewardClaimed.HasSubscribers(), false) << "the claim handler removed itself";
}

TEST_F(RewardsScreen, ClosingTheApplicationAbandonsTheChestWait) {
  Claim(Chest(12));
  server->answer->SetResult(std::vector<ItemValue>{Chest(12)});
  StepSeconds(1);
  // The presenter was built with this token. Cancelling it has to end the wait and remove the
  // handler, so the claim raised afterwards changes no page.
  lifetime->Cancel();
  StepSeconds(1);
  EXPECT_FALSE(chests->OnRewardClaimed.HasSubscribers()) << "the claim handler went with the wait";
  chests->RewardClaimed();
  engine.Step(2);
  EXPECT_EQ(Page(), T::ChampionshipsRewards);
  EXPECT_TRUE(unhandled.empty()) << "a cancelled claim is quiet";
}

// An empty answer and a failed one both have to let the player out of the popup. The failure also
// goes on to the error sink, so closing does not swallow it.
TEST_F(RewardsScreen, AClaimThatPresentsNothingClosesToTheMainPage) {
  struct Case {
    const char* name;
    bool fails;
  };
  for (const Case& c : std::vector<Case>{{"empty granted list", false}, {"failed claim", true}}) {
    SCOPED_TRACE(c.name);
    unhandled.clear();
    layer->ActivatePage(T::ChampionshipsRewards);
    Claim(Soft(100));
    if (c.fails) {
      server->answer->SetException(std::make_exception_ptr(platform::InvalidOperationException("no result")));
    } else {
      server->answer->SetResult(std::vector<ItemValue>{});
    }
    engine.Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Page(), T::MainGame);
    EXPECT_TRUE(claimFlows->shown.empty());
    EXPECT_TRUE(flights->flights.empty());
    EXPECT_EQ(unhandled.size(), c.fails ? 1u : 0u) << "a failure still reaches the error sink";
    // The result stays for the next entry.
    EXPECT_TRUE(IChampionshipDataUtils::RewardAvailable(*data));
  }
}

TEST_F(RewardsScreen, TheLayoutsInstallerRegistersTheViewForItsPopup) {
  auto container = std::make_shared<platform::di::DiContainer>("project");
  // The view takes this token when it is constructed, so it is bound before the context runs under
  // the container.
  container->Bind<async::CancellationTokenSource>().FromInstance(lifetime);
  auto copy = engine::Instantiate(*BuildChampionshipsRewardsTournamentLayout());
  copy->GetComponent<engine::GameObjectContextComponent>()->RunUnder(container);
  const auto popupView = copy->GetComponent<ChampionshipsRewardsTournamentView>();
  EXPECT_EQ(ui::MvpdStaticExtensions::TryGetSubView(popupView->AsPopup(), P::ChampionshipsRewardsTournament, std::nullopt,
                                                    std::nullopt),
            popupView->AsPopup());
  int claims = 0;
  // The listener is added before the copy is activated, so the count covers the very first press.
  auto counted = popupView->OnClaim.Add([&claims] { ++claims; });
  copy->SetActive(true);
  EXPECT_TRUE(popupView->_claimButton->Click());
  EXPECT_EQ(claims, 1) << "the button raises the claim once the popup wakes";
  counted->Dispose();
  // The fixture's destructor destroys only its own view, so this second copy is removed here.
  engine::Object::Destroy(copy.get());
}

}  // namespace
}  // namespace game::features::championship
