// The hub's championship banner and its red dot, over a real state machine
// whose hub state the test enters and leaves, the real hub interface and a
// red-dot service that keeps its dots.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/features/championship/championships_pages.h"
#include "game/features/championship/screens/championship_banner_presenters.h"
#include "game/features/championship/screens/championship_banner_view.h"
#include "game/features/championship/screens/championship_event_screen_layout.h"
#include "game/features/championship/tests/screens_doubles.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/duel_faces.h"
#include "game/ui/red_dots/red_dot_controller.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {
namespace {

using S = state_machine::FishingGameStates;
using Tr = state_machine::FishingGameTriggers;
using T = ui::ScreenPageType;
using testing::ScreensTest;
namespace engine = platform::engine;

template <class I>
using Provider = Quellbay::Utils::CrossSceneProvider<I>;

// The providers get a hub and a state machine before any presenter exists, and each test calls
// MakeBanner or MakeDot at the moment it needs. That lets a test choose whether the presenter
// finds a championship already running or sees it start.
class BannerTest : public ScreensTest {
 protected:
  BannerTest() {
    interfaces->SetInstance(NewHub());
    ToCeremonies(*machine);
    machines->SetInstance(machine);
  }
  // Presenters are disposed in the destructor body, while the providers and models they were given
  // are still alive. A test may make just one of them, hence the null checks.
  ~BannerTest() override {
    if (banner) banner->Dispose();
    if (dot) dot->Dispose();
  }

  std::shared_ptr<fishing::FishingGameInterfaceController> NewHub() {
    auto hub = fishing::BuildFishingGameInterface(nullptr);
    // The hub itself on screen: what the banner decides is only its own object.
    for (auto* at = &hub->_championshipsButton->transform(); at; at = at->parent()) at->gameObject().SetActive(true);
    auto view = BuildChampionshipBannerView(hub->_championshipsButton->gameObject());
    view->Construct(localisation, texts);
    // A size of 300 by 100 puts half the width and half the height at 150 and 50, the offsets the
    // dot test expects.
    view->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
    // The banner starts hidden, so a shown one later can only come from the presenter under test.
    view->Hide();
    return hub;
  }
  // Looks the banner up in the provider's current hub at each call, so after a swap it returns the
  // new hub's view. It needs a hub: with a null instance the call would go through a null pointer.
  std::shared_ptr<ChampionshipBannerView> Banner() const {
    return std::dynamic_pointer_cast<ChampionshipBannerView>(interfaces->Instance()->GetChampionshipsBanner());
  }
  void MakeBanner() {
    banner = std::make_shared<ChampionshipBannerPresenter>(leaderboard, data, layer, machines, interfaces, global, ceremonies);
  }
  // The dot service is handed over here and not in the constructor, so a test can first replace
  // redDots with a service of its own. A second call stands for a restart, and the earlier
  // presenter must be disposed before it.
  void MakeDot() {
    dotServices->SetInstance(redDots);
    dot = std::make_shared<ChampionshipBannerRedDotPresenter>(dotServices, entry, interfaces, data);
  }
  static void ToCeremonies(state_machine::FishingGameStateMachine& on) {
    on.Fire(Tr::StartGame);
    on.Fire(Tr::StartGame);
  }
  // The trigger depends on where the machine stands: out of the ceremonies on a first entry, and
  // out of the cast's mini-game on a later one. The ASSERT leaves only this helper when it fails,
  // so the test itself goes on.
  static void EnterHub(state_machine::FishingGameStateMachine& on) {
    on.Fire(on.State() == S::PreFishingCeremonies ? Tr::PreFishingCeremoniesCompleted : Tr::CancelBaitThrowingGame);
    ASSERT_EQ(on.State(), S::ReadyToFishing);
  }
  void EnterHub() { EnterHub(*machine); }
  // Out of the hub state into the cast's mini-game.
  void Cast() { machine->Fire(Tr::StartBaitThrowingGame); }
  // A presenter that already listens gets the championship before the place becomes 4. The default
  // hour gives the 3540 seconds that the casting test reads after 60 have passed.
  void StartChampionship(int64_t id = 1000, double secondsLeft = 3600) {
    data->SetCurrentChampionship(Running(id, secondsLeft));
    leaderboard->position.SetValue(4);
  }

  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<Provider<fishing::FishingGameInterfaceController>> interfaces =
      std::make_shared<Provider<fishing::FishingGameInterfaceController>>();
  std::shared_ptr<state_machine::FishingGameStateMachine> machine = std::make_shared<state_machine::FishingGameStateMachine>();
  std::shared_ptr<Provider<state_machine::FishingGameStateMachine>> machines =
      std::make_shared<Provider<state_machine::FishingGameStateMachine>>();
  std::shared_ptr<platform::async::CancellationTokenSource> global = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<player_state::DuelStateModel> duel = std::make_shared<player_state::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  // Holds the same duel model as the member above, so setting its IsDuelUiActive in a test reaches
  // the banner presenter through the ceremonies data. The duel must stay declared first, since
  // members are initialised in declaration order.
  std::shared_ptr<fishing::GameCeremoniesData> ceremonies = std::make_shared<fishing::GameCeremoniesData>(
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), duel,
      std::make_shared<Provider<ui::IDuelFlowManager>>());
  std::shared_ptr<ui::testing::KeepingRedDotService> redDots = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<Provider<ui::IRedDotService>> dotServices = std::make_shared<Provider<ui::IRedDotService>>();
  std::shared_ptr<ChampionshipsViewEntryData> entry = std::make_shared<ChampionshipsViewEntryData>();
  std::shared_ptr<ChampionshipBannerPresenter> banner;
  std::shared_ptr<ChampionshipBannerRedDotPresenter> dot;
};

TEST_F(BannerTest, AChampionshipStartingInTheHubShowsTheBannerUntilItsFinishPasses) {
  MakeBanner();
  EnterHub();
  EXPECT_FALSE(Banner()->IsShown());
  // The run lasts 3 seconds: after 2 the banner reads 1 second left, and after 2 more the clock
  // stands at 4, past the finish.
  StartChampionship(1000, 3);
  ASSERT_TRUE(Banner()->IsShown());
  EXPECT_EQ(Banner()->_tournamentText->text(), "Spring Cup");
  EXPECT_EQ(Banner()->_placeText->text(), "4");
  EXPECT_EQ(Banner()->_timeText->text(), localisation->GetLocalisedTimeTwoValuesFormat(3)) << "no prefix on the hub";

  leaderboard->position.SetValue(2);
  EXPECT_EQ(Banner()->_placeText->text(), "4") << "the place is the one of the banner's set-up";
  clock->Advance(platform::TimeSpan::FromSeconds(2));
  engine.Step();
  EXPECT_EQ(Banner()->_timeText->text(), localisation->GetLocalisedTimeTwoValuesFormat(1));
  EXPECT_TRUE(Banner()->IsShown());
  clock->Advance(platform::TimeSpan::FromSeconds(2));
  engine.Step();
  EXPECT_FALSE(Banner()->IsShown()) << "past the finish";

  // Calling the view's handler directly skips the button, so nothing but the missing hook keeps
  // the page closed.
  Banner()->OnBannerClick();
  EXPECT_NE(ActivePage(), T::Championships) << "a hidden banner is unhooked";
}

TEST_F(BannerTest, CastingHidesTheBannerAndReturningShowsItWithAFreshLoopAndItsPress) {
  StartChampionship();
  MakeBanner();
  EnterHub();
  ASSERT_TRUE(Banner()->IsShown());
  Cast();
  EXPECT_FALSE(Banner()->IsShown());
  // The emptied text is a marker: a loop still running would write the remaining time over it at
  // the next step.
  Banner()->_timeText->SetText("");
  engine.Step();
  EXPECT_EQ(Banner()->_timeText->text(), "") << "no loop outside the hub";

  EnterHub();
  ASSERT_TRUE(Banner()->IsShown());
  Banner()->_timeText->SetText("");
  clock->Advance(platform::TimeSpan::FromSeconds(60));
  engine.Step();
  EXPECT_EQ(Banner()->_timeText->text(), localisation->GetLocalisedTimeTwoValuesFormat(3540));
  Banner()->_button->Click();
  EXPECT_EQ(ActivePage(), T::Championships);
  // Back to the main page, otherwise the second click would find the championships page already
  // active and prove nothing.
  layer->ActivatePage(T::MainGame);
  Banner()->_button->Click();
  EXPECT_EQ(ActivePage(), T::Championships) << "one handler after two entries";
}

TEST_F(BannerTest, ANewMachineTakesTheHooksFromTheOldOne) {
  MakeBanner();
  auto next = std::make_shared<state_machine::FishingGameStateMachine>();
  ToCeremonies(*next);
  machines->SetInstance(next);
  StartChampionship();
  EnterHub();
  EXPECT_FALSE(Banner()->IsShown()) << "the old machine is no longer followed";
  EnterHub(*next);
  EXPECT_TRUE(Banner()->IsShown());
}

// duel says whether the duel's UI is up when the reward arrives. leaveFirst says whether the
// player casts before it ends, and is read only when duel is true.
struct RewardCase {
  const char* name;
  bool duel;
  bool leaveFirst;
};
class RewardInTheHub : public BannerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardInTheHub, OpensTheRewardsPageOnceNoDuelHoldsItInThisHubVisitOrTheNext) {
  const auto& c = GetParam();
  layer->ActivatePage(T::MainGame);
  MakeBanner();
  EnterHub();
  duel->IsDuelUiActive.SetValue(c.duel);
  GiveReward();
  if (!c.duel) {
    EXPECT_EQ(ActivePage(), T::ChampionshipsRewards) << "at once";
    return;
  }
  engine.Step(3);
  EXPECT_EQ(ActivePage(), T::MainGame) << "not during the duel";
  if (c.leaveFirst) Cast();
  duel->IsDuelUiActive.SetValue(false);
  engine.Step(2);
  if (!c.leaveFirst) {
    EXPECT_EQ(ActivePage(), T::ChampionshipsRewards) << "after the duel";
    return;
  }
  EXPECT_EQ(ActivePage(), T::MainGame) << "the hub was left first";
  EnterHub();
  EXPECT_EQ(ActivePage(), T::ChampionshipsRewards) << "the next entry";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardInTheHub,
                         ::testing::Values(RewardCase{"InTheHub", false, false}, RewardCase{"DuringADuel", true, false},
                                           RewardCase{"HubLeftFirst", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerTest, TheDotMarksEachNewChampionshipUntilItsScreenIsShown) {
  MakeDot();
  interfaces->SetInstance(NewHub());
  // The id is stored as two 32-bit halves. This one has 7 above and a lower half with its top bit
  // set, which reads as -1698898192 as a signed int, so rejoining the halves without care for the
  // sign would lose the 7 and the restart below would bring the dot back.
  const int64_t id = (int64_t{7} << 32) | 0x9ABCDEF0;
  StartChampionship(id);
  ASSERT_EQ(redDots->dots.size(), 1u);
  auto& first = *redDots->dots[0];
  EXPECT_TRUE(ui::testing::Visible(first));
  EXPECT_EQ(first.parent, Banner()->gameObject().GetComponent<engine::RectTransform>().get());
  EXPECT_FLOAT_EQ(first.delta.x, 150);
  EXPECT_FLOAT_EQ(first.delta.y, 50);
  ASSERT_NE(first.model, nullptr);
  EXPECT_EQ(first.model->ShakeType, ui::RedDotAnimatingShakeType::Loop);
  EXPECT_EQ(first.model->Amount, -1);

  entry->WriteState().SetValue({true});
  EXPECT_FALSE(first.Active);
  EXPECT_EQ(redDots->despawned.size(), 1u);
  auto& stored = platform::storage::PreferencesHolder::Current();
  EXPECT_EQ(stored.GetInt("LastChampPrefsId1"), static_cast<int32_t>(0x9ABCDEF0u));
  EXPECT_EQ(stored.GetInt("LastChampPrefsId2"), 7);

  // A restart: the same championship brings no dot back.
  dot->Dispose();
  MakeDot();
  // The screen counts as closed again, so only the stored id can hold the dot back. The service
  // keeps despawned dots in its list, which is why the size stays 1 and does not fall to 0.
  entry->WriteState().SetValue({false});
  interfaces->SetInstance(NewHub());
  EXPECT_EQ(redDots->dots.size(), 1u);

  StartChampionship(id + 1);
  EXPECT_EQ(redDots->dots.size(), 2u) << "the next championship";
}

TEST_F(BannerTest, ANewHubInterfaceDropsAShownDotAndDecidesAgain) {
  MakeDot();
  interfaces->SetInstance(NewHub());
  StartChampionship();
  ASSERT_EQ(redDots->dots.size(), 1u);
  interfaces->SetInstance(NewHub());
  EXPECT_EQ(redDots->despawned.size(), 1u) << "the old interface's dot";
  ASSERT_EQ(redDots->dots.size(), 2u);
  EXPECT_EQ(redDots->dots[1]->parent, Banner()->gameObject().GetComponent<engine::RectTransform>().get());

  entry->WriteState().SetValue({true});
  EXPECT_EQ(redDots->despawned.size(), 2u) << "the screen still removes the new one";

  interfaces->SetInstance(nullptr);
  // An id not seen before would bring a dot if the presenter still listened to the data.
  data->SetCurrentChampionship(Running(2000));
  EXPECT_EQ(redDots->dots.size(), 2u) << "no interface, no subscriptions";
}

// The dots live in the scene's pool: when the player moves to another area,
// the shown dot's object goes with the old scene before the new hub arrives.
class PooledDots final : public ui::testing::KeepingRedDotService {
 public:
  // Makes a real controller on an object of its own, which the test can destroy. The base method
  // is not called, so these dots are counted in pooled and not in dots.
  std::shared_ptr<ui::IRedDotController> DotSpawnAndTrack() override {
    pooled.push_back(engine::GameObject::Create("RedDot")->AddComponent<ui::RedDotController>());
    return pooled.back();
  }
  std::vector<std::shared_ptr<ui::RedDotController>> pooled;
};

TEST_F(BannerTest, ADotWhoseObjectWentWithTheOldSceneIsDroppedWhenTheNextHubArrives) {
  const auto pooled = std::make_shared<PooledDots>();
  redDots = pooled;
  MakeDot();
  interfaces->SetInstance(NewHub());
  StartChampionship();
  ASSERT_EQ(pooled->pooled.size(), 1u);
  // The shared pointers still hold the controller after this, while its object is gone. The
  // presenter must notice that on the next hub and drop the dot without despawning it.
  engine::Object::DestroyImmediate(&pooled->pooled.front()->gameObject());
  EXPECT_NO_THROW(interfaces->SetInstance(NewHub()));
  EXPECT_TRUE(pooled->despawned.empty()) << "nothing of the old scene goes back to a pool";
  EXPECT_EQ(pooled->pooled.size(), 2u) << "the new hub's banner gets its dot";
}

}  // namespace
}  // namespace game::features::championship
