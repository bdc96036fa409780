// The duel result screens as the catalogue lays them out: which screen the
// decorator forwards to, the badge ceremony and the claim that cuts it
// short, the chest and currency rows, the Simple table and claim decoration,
// and on the Master screen the won or lost choice, the rank roll, the bonus
// layer, the double-chest ad button and the icons sprayed on claim.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/screens/opponent_status_panel.h"
#include "game/features/duels/screens/duel_result_screen_layouts.h"
#include "game/features/duels/screens/duel_result_screen_view_decorator.h"
#include "game/features/duels/screens/master_duel_participant_card.h"
#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/ads/ads_service.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/daily_challenge_doubles.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"

namespace game::features::duels::screens {
namespace {

namespace engine = platform::engine;
namespace ads = game::services::ads;
namespace ps = game::player_state;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::DuelType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using platform::async::Task;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

// Builds the Simple and Master result screens from their layouts, feeds them one shared duel and
// hand-driven doubles, and reads back what they show as engine frames pass. The duel starts as a
// win for the player; a test changes its rewards, catches, winner or daily challenge stats, then
// creates a screen, calls AssignData and, where needed, Show. SimpleScreen and MasterScreen do the
// wiring by hand and go through Serve, which has to run before AssignData because that call
// already writes to the badge. The doubles belong to the fixture, so what they recorded carries
// over when a test creates several screens in a loop.
constexpr int64_t PlayerId = 1;
// Written to FinishData.WinnerId to turn the fixture's default win into a loss.
constexpr int64_t BotId = 2;
// The one lure on offer. Both points processors and the duel's own list carry it, and Catch files
// its entries under it.
constexpr int16_t Lure = 7;

// An inventory backed by a plain map that tests fill before the screen reads it.
class Inventory final : public ps::IUserInventoryReader {
 public:
  int32_t GetAvatarId() const override { return 0; }
  bool TryGetItemAmount(const ps::ItemTypeItemId& id, int32_t& value) const override {
    return TryGetItemAmount(id.ItemType, id.ItemId, value);
  }
  // A missing key returns false and leaves value untouched, while a stored zero returns true, so
  // "none recorded" and "zero owned" stay distinct.
  bool TryGetItemAmount(ps::ItemType type, int16_t id, int32_t& value) const override {
    const auto found = items.find({type, id});
    if (found == items.end()) return false;
    value = found->second;
    return true;
  }
  // Amounts here are answered through TryGetItemAmount alone. The three reactive getters hand out
  // null, so a screen path that starts to follow live values needs a real view from this double
  // first.
  std::shared_ptr<ps::ItemValueView> GetReactive(const ps::ItemTypeItemId&) override { return nullptr; }
  std::shared_ptr<ps::ItemValueView> GetReactiveType(ps::ItemType) override { return nullptr; }
  std::shared_ptr<ps::ItemValueDictionary> GetReactiveTypeDictionary(ps::ItemType) override { return nullptr; }
  std::map<std::pair<ps::ItemType, int16_t>, int32_t> items;
};

// Adds nothing to the interface. It exists so that a test can raise OnRewardClaimed itself,
// without a chest model.
class ChestRewardEvents final : public ps::IChestRewardModelEvents {};

// Every ad can be shown and is watched to the end unless told otherwise.
class GivenAds final : public ads::IAdsService {
 public:
  Task<> Initialise() override { return Task<>::CompletedTask(); }
  // Notes the placement before answering, so an empty list proves that no check was made. The task
  // is already completed, which leaves the caller nothing to wait for.
  Task<ads::AdAvailabilityState> CheckAvailableAsync(const ads::AdPlacement& placement, platform::async::CancellationToken,
                                                     bool) override {
    checked.push_back(placement.Id);
    return Task<ads::AdAvailabilityState>::FromResult(availability);
  }
  // Interstitials fail and leave the shows counter alone, so that counter stands for rewarded ads
  // only.
  Task<ads::AdShowState> ShowInterstitialAsync(const ads::AdPlacement&, platform::async::CancellationToken) override {
    return Task<ads::AdShowState>::FromResult(ads::AdShowState::Failed);
  }
  // Counts the show before giving its outcome, so a canceled ad counts as well as a watched one.
  Task<ads::AdShowState> ShowRewardedAsync(const ads::AdPlacement&, platform::async::CancellationToken) override {
    ++shows;
    return Task<ads::AdShowState>::FromResult(outcome);
  }
  std::shared_ptr<const ads::RenewTimeProperty> GetTimeToAdsRenew(const ads::AdPlacement&) override { return nullptr; }
  void LaunchTestSuite() override {}

  // This and the outcome below are read at the moment of each call, so a test can change them
  // between two clicks on the same screen.
  ads::AdAvailabilityState availability = ads::AdAvailabilityState::Available;
  ads::AdShowState outcome = ads::AdShowState::Completed;
  std::vector<std::string> checked;
  int shows = 0;
};

// Makes a participant whose two constructor dependencies are null; its state comes from
// UpdateWithData here and from AddPoints later. Id, name and rank vary, the other values are
// fixed.
std::shared_ptr<BotDuelParticipantModel> Side(int64_t id, const std::string& name, int32_t rank) {
  auto model = std::make_shared<BotDuelParticipantModel>(nullptr, nullptr);
  model->UpdateWithData(id, name, rank, {}, 1, 1);
  return model;
}

class ResultScreensTest : public ui::testing::UiTest {
 protected:
  // The steps build on each other: the type is Simple when the points are initialised, and only
  // then are the processors fetched as SimplePointsProcessor and given their lure. The Master
  // screen tests keep this Simple duel too, since the composite chooses by the winner and not by
  // the duel type.
  ResultScreensTest() {
    duel = std::make_shared<ps::DuelStateModel>(player, bot, std::make_shared<ps::testing::FakeGameRulesBalancing>());
    duel->DuelType = DuelType::Simple;
    duel->InitializePoints();
    for (const auto& side : {player, bot}) side->GetPointsAs<SimplePointsProcessor>()->SetAvailableLures({Lure}, 1);
    duel->AvailableLures = std::vector<int16_t>{Lure};
    duel->FinishData.WinnerId = PlayerId;
  }

  // Adds count separate entries of equal points, not one entry with a sum. With the Simple table
  // that means one row per entry, and equal entries tie for the best catch.
  void Catch(const std::shared_ptr<BotDuelParticipantModel>& side, int32_t points, int count = 1) {
    for (int i = 0; i < count; ++i) side->AddPoints(PointsEntry(Lure, 1, points, BoosterTypeEnum::None, false));
  }

  // The base screen's services; the badge sits on the screen's badge place.
  void Serve(BaseDuelResultScreenView& screen) {
    screen.Construct(dailyChallenge, stats, tutorial, inventory, screensData, chestEvents, nullptr, coroutines);
    // The badge's place is looked up by its path under the screen, so a layout that renames either
    // part breaks here before any test body runs.
    auto* place = screen.transform().Find(std::string("DailyChallengeButton/") + DailyChallengeBadgePlace);
    auto badge = place->gameObject().AddComponent<ui::testing::RecordingDailyChallengeBadge>();
    // The layers are added by name so that the badge's place can be shown through a layer weight;
    // the ceremony test reads the weight of DCMedium back by the same name.
    badge->Animator()->AddLayer("DCLong");
    badge->Animator()->AddLayer("DCMedium");
    // The recording badge has to be in place before AssignData, which may already hand it data, as
    // the daily challenge reward test shows.
    screen._dailyChallengeBadgeView = badge;
  }

  // The JSON values override layout fields; {"_rowsCount", 4}, for example, gives the points table
  // four rows. A call creates a new screen and leaves earlier ones alive in objects.
  std::shared_ptr<SimpleDuelResultScreenView> SimpleScreen(const nlohmann::json& values = nlohmann::json::object()) {
    objects.push_back(engine::Instantiate(*MakeSimpleDuelResultScreenLayout(values)));
    auto screen = objects.back()->GetComponent<SimpleDuelResultScreenView>();
    Serve(*screen);
    // Both panels receive the same duel, from which each takes its own side and the winner.
    for (const auto& info : {screen->_playerInfo, screen->_opponentInfo}) info->Construct(nullptr, duel);
    return screen;
  }

  // Wires the won and the lost screen alike, because the composite may turn to either one when the
  // winner changes. It gets the duel itself for that choice, apart from the later AssignData.
  std::shared_ptr<CompositeDuelResultScreenView> MasterScreen() {
    objects.push_back(engine::Instantiate(*MakeMasterDuelResultScreenLayout(nlohmann::json::object())));
    auto composite = objects.back()->GetComponent<CompositeDuelResultScreenView>();
    composite->Construct(duel);
    for (const auto& inner : {composite->_wonResultScreen, composite->_lostResultScreen}) {
      // An unchecked cast: it relies on the Master layout putting a DuelResultScreenView in both
      // places.
      auto screen = std::static_pointer_cast<DuelResultScreenView>(inner);
      Serve(*screen);
      // Hands over the ads service that the double-chest button asks for availability and shows.
      screen->Initialize(adsService);
      // The presentation needs the bar and the fly targets for the icons sprayed on claim.
      screen->_resultPresentation->Construct(resourcesBar, targets, coroutines);
      for (const auto& card : {screen->_playerModelViewController, screen->_opponentModelViewController})
        card->Construct(nullptr, duel, nullptr, nullptr, nullptr);
    }
    return composite;
  }

  // Unchecked, so pass it only the inner screens of a composite from MasterScreen.
  static DuelResultScreenView& Inner(BaseDuelResultScreenView& screen) { return static_cast<DuelResultScreenView&>(screen); }
  // Unchecked as well. It holds because Serve has put a recording badge on the screen, so call it
  // only on screens that went through Serve.
  static ui::testing::RecordingDailyChallengeBadge& Badge(const BaseDuelResultScreenView& screen) {
    return static_cast<ui::testing::RecordingDailyChallengeBadge&>(*screen.DailyChallengeBadgeView());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  // Counts 60 frames to a second, cuts off the fraction and adds one frame so that the wait does
  // not fall short. For example, 0.25 gives 15 + 1 = 16 frames.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }

  // The rank of 215 is the one after the duel; the rank test derives the number shown at first by
  // taking the change off it.
  std::shared_ptr<BotDuelParticipantModel> player = Side(PlayerId, "Ada", 215);
  std::shared_ptr<BotDuelParticipantModel> bot = Side(BotId, "Bot Ryn", 1200);
  // Filled in the constructor's body, when the two participants above already exist.
  std::shared_ptr<ps::DuelStateModel> duel;
  std::shared_ptr<ui::testing::FakeDailyChallengeData> dailyChallenge = std::make_shared<ui::testing::FakeDailyChallengeData>();
  std::shared_ptr<ui::testing::FakeDailyChallengePlayerStats> stats = std::make_shared<ui::testing::FakeDailyChallengePlayerStats>();
  std::shared_ptr<ui::testing::FakeDailyChallengeTutorialSystem> tutorial =
      std::make_shared<ui::testing::FakeDailyChallengeTutorialSystem>();
  std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
  // Shares the log of the UiTest base, which is built before these members are initialised.
  std::shared_ptr<ui::testing::RecordingScreensData> screensData = std::make_shared<ui::testing::RecordingScreensData>(log);
  std::shared_ptr<ChestRewardEvents> chestEvents = std::make_shared<ChestRewardEvents>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<GivenAds> adsService = std::make_shared<GivenAds>();
  std::shared_ptr<ui::ResourcesModelViewController> resourcesBar = ui::testing::MakeCurrenciesBar();
  // Builds three fly targets under one provider. They start inactive, so a target found active
  // later tells that icons were sent to it.
  std::shared_ptr<ui::HardSoftCurrenciesTargetProvider> targets = [] {
    auto provider = engine::GameObject::Create("Targets")->AddComponent<ui::HardSoftCurrenciesTargetProvider>();
    // Pairs the address of a provider field with its object's name, so one loop body can create
    // the object and fill the field.
    for (auto [rect, name] : {std::pair{&provider->SoftCurrency, "Soft"}, {&provider->HardCurrency, "Hard"}, {&provider->Rank, "Rank"}}) {
      auto object = engine::GameObject::Create(name, &provider->transform());
      object->SetActive(false);
      *rect = object->AddComponent<engine::RectTransform>();
    }
    return provider;
  }();
  // Owns the screens for the whole test. Helpers and tests hold plain references into them, so an
  // object must not be dropped while a test still uses it.
  std::vector<std::shared_ptr<engine::GameObject>> objects;
};

// Writes its name and the call into a list shared by both stubs, so one comparison covers which
// screen was called and in what order. The list is held by reference and has to outlive the stub.
class ScreenStub final : public IDuelResultScreenView {
 public:
  explicit ScreenStub(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
  void AssignData(std::shared_ptr<ps::DuelStateModel>) override { _log.push_back(_name + " assign"); }
  void Show() override { _log.push_back(_name + " show"); }
  void Hide() override { _log.push_back(_name + " hide"); }
  void ClearData() override { _log.push_back(_name + " clear"); }
  float CloseAnimationDuration() const override { return 0; }
  std::shared_ptr<IDuelResultChestView> Chest() override { return nullptr; }
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override { return nullptr; }

 private:
  std::vector<std::string>& _log;
  std::string _name;
};

// The decorator reads the type from the duel at each call, so the test steers it by changing that
// field between calls.
TEST_F(ResultScreensTest, TheDecoratorForwardsByDuelTypeKeepsTheLastScreenWhileNoneAndBeforeAnyTypeWritesAnErrorLine) {
  std::vector<std::string> calls;
  auto simple = std::make_shared<ScreenStub>(calls, "simple");
  auto master = std::make_shared<ScreenStub>(calls, "master");
  DuelResultScreenViewDecorator decorator(duel, {{DuelType::Simple, simple}, {DuelType::Master, master}});
  std::vector<std::string> claims;
  decorator.ClaimButtonClicked.Add([&claims] { claims.push_back("claim"); });

  // With no type seen yet there is no last screen to fall back on, so Show reaches neither stub
  // and leaves exactly one error line.
  duel->DuelType = DuelType::None;
  decorator.Show();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Lines(ui::testing::CapturingLogWriter::Op::Error).size(), 1u);

  duel->DuelType = DuelType::Master;
  decorator.Show();
  // None keeps the Master screen in use, so Hide lands there. The next real type, Simple, then
  // takes over.
  duel->DuelType = DuelType::None;
  decorator.Hide();
  duel->DuelType = DuelType::Simple;
  decorator.AssignData(duel);
  EXPECT_EQ(calls, (std::vector<std::string>{"master show", "master hide", "simple assign"}));

  // Only the screen in use speaks for the decorator.
  master->ClaimButtonClicked();
  simple->ClaimButtonClicked();
  EXPECT_EQ(claims, std::vector<std::string>{"claim"});
}

// One reward of 5 hard currency and no chest: the hard row alone may show.
TEST_F(ResultScreensTest, ChestAndCurrencyRowsFollowTheRewards) {
  duel->FinishData.Rewards = {ItemValue{ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard), 5}};
  auto composite = MasterScreen();
  auto& won = Inner(*composite->_wonResultScreen);
  composite->AssignData(duel);
  composite->Show();
  // Leaves time for an ad check to happen, so the empty list below means that none was made and
  // not that it was still to come.
  Frames(2);
  EXPECT_FALSE(won._chest->gameObject().activeSelf());
  EXPECT_FALSE(won._rewardsController->_softEntryModel->gameObject().activeSelf());
  EXPECT_TRUE(won._rewardsController->_hardEntryModel->gameObject().activeSelf());
  // No chest, nothing to double.
  EXPECT_FALSE(won._adButton->gameObject().activeSelf());
  // The ads button is null without a chest, so callers have to test it before use.
  EXPECT_EQ(won.AdsButton(), nullptr);
  EXPECT_TRUE(adsService->checked.empty());
}

TEST_F(ResultScreensTest, TheCeremonyCountsTheBadgeAndLeavesUnchangedScoresAndPlacesAlone) {
  struct Case {
    const char* name;
    // Place comes before score here, while the stats container below is filled with the score
    // first. Keep the two orders apart when adding a case.
    int32_t cachedPlace, cachedScore, currentPlace, currentScore;
    bool pointsChanged;
    bool placeTrigger;
  };
  // "same" keeps place 3 and score 100, so neither animation may start. "better" goes from place 3
  // to 2 and from 100 to 140 points, so both must.
  for (const Case& c : {Case{"same", 3, 100, 3, 100, false, false}, Case{"better", 3, 100, 2, 140, true, true}}) {
    SCOPED_TRACE(c.name);
    stats->cached = ui::DailyChallengePlayerStatsContainer{{c.cachedScore}, c.cachedPlace};
    stats->current = ui::DailyChallengePlayerStatsContainer{{c.currentScore}, c.currentPlace};
    auto screen = SimpleScreen();
    auto& badge = Badge(*screen);
    screen->AssignData(duel);
    screen->Show();
    // The call list spans both cases, so the newest entry is the one that belongs to this screen.
    EXPECT_EQ(tutorial->calls.back(), "arm start");
    // Latched frame by frame, because the animator's flag may be down again by the time the loop
    // ends.
    bool sawPointsChanged = false;
    // At 60 frames to a second this gives the ceremony five seconds to run to its end.
    for (int frame = 0; frame < 300; ++frame) {
      engine.Step();
      sawPointsChanged = sawPointsChanged || badge.Animator()->GetBool(BaseDuelResultScreenView::PointsChanged);
      // The stand-in roll ends when asked for.
      if (!badge.tween.rolls.empty() && frame % 10 == 0) badge.tween.CounterCompleted();
    }
    // One roll is expected in either case: 3 to 3 when nothing changed, 3 to 2 when the place
    // improved. The unchanged place is still rolled but sets off no trigger.
    EXPECT_EQ(badge.tween.rolls, (std::vector<std::pair<int32_t, int32_t>>{{c.cachedPlace, c.currentPlace}}));
    EXPECT_EQ(sawPointsChanged, c.pointsChanged);
    const auto& triggers = badge.Animator()->TriggerHistory();
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), BaseDuelResultScreenView::PlaceChanged) > 0, c.placeTrigger);
    EXPECT_EQ(badge.cachedScore, c.cachedScore);
    EXPECT_EQ(badge.score, c.currentScore);
    // Medium below the first place.
    EXPECT_EQ(badge.Animator()->GetLayerWeight(badge.Animator()->GetLayerIndex("DCMedium")), 1.0f);
  }
}

TEST_F(ResultScreensTest, AClaimDuringThePointsFlightEndsTheCeremonyAfterItWithoutRollingThePlace) {
  // The same improvement as the "better" case above, which would roll the place from 3 to 2 if
  // nobody claimed.
  stats->cached = ui::DailyChallengePlayerStatsContainer{{100}, 3};
  stats->current = ui::DailyChallengePlayerStatsContainer{{140}, 2};
  auto screen = SimpleScreen();
  auto& badge = Badge(*screen);
  std::vector<std::string> claims;
  screen->ClaimButtonClicked.Add([&claims] { claims.push_back("claim"); });
  screen->AssignData(duel);
  screen->Show();
  // Past the badge's show and the totals: the point icons are on their way.
  Seconds(2.1f);
  // Guards the timing. Were no icon in the air at this moment, the checks below could pass without
  // testing a claim during the flight.
  ASSERT_FALSE(screen->_visualItemMover->GetMovingIcons().empty());
  EXPECT_TRUE(screen->_claimButton->Click());
  EXPECT_EQ(claims, std::vector<std::string>{"claim"});
  // Both buttons go dead with the first press, so one showing cannot send a second claim.
  EXPECT_FALSE(screen->_claimButton->interactable());
  EXPECT_FALSE(screen->_dailyChallengeButton->interactable());
  Seconds(3);
  // Neither the place nor the scores reached the badge: the list is empty and both optionals were
  // never filled.
  EXPECT_TRUE(badge.tween.rolls.empty());
  EXPECT_FALSE(badge.cachedScore.has_value());
  EXPECT_FALSE(badge.score.has_value());
}

TEST_F(ResultScreensTest, ADailyChallengeRewardShowsItsPopupAndArmsTheVictoryLessonOnlyWhenTheChestRewardIsClaimed) {
  // This item marks a waiting reward and moves the screen from the usual ceremony to the reward
  // path.
  inventory->items[{ItemType::Personal, static_cast<int16_t>(PersonalItemType::DailyChallengeRewardAvailable)}] = 1;
  // Fourth place with 300 points becomes first with 320, so each number tells whether it came from
  // the cached or the current stats.
  stats->cached = ui::DailyChallengePlayerStatsContainer{{300}, 4};
  stats->current = ui::DailyChallengePlayerStatsContainer{{320}, 1};
  auto screen = SimpleScreen();
  auto& badge = Badge(*screen);
  screen->AssignData(duel);
  // The victory data: first place with the cached score.
  ASSERT_TRUE(badge.data.has_value());
  EXPECT_EQ(badge.data->place, 1);
  EXPECT_EQ(badge.data->score, 300);
  // Show brings the score up to date, from the cached 300 to the current 320. Unlike the ceremony,
  // this path arms no tutorial yet.
  screen->Show();
  EXPECT_TRUE(tutorial->calls.empty());
  EXPECT_EQ(badge.data->score, 320);
  // Raised twice on purpose: the lesson must be armed at the first claim and not again at the
  // second.
  chestEvents->OnRewardClaimed();
  chestEvents->OnRewardClaimed();
  EXPECT_EQ(tutorial->calls, std::vector<std::string>{"arm victory"});
}

TEST_F(ResultScreensTest, TheSimpleTableFillsTheRowsItHasAndSaysWhenCatchesDoNotFit) {
  // Three catches against four rows leave the player one empty row, while the bot's five leave one
  // catch without a row.
  Catch(player, 50, 3);
  Catch(bot, 40, 5);
  duel->FinishData.WinnerId = BotId;
  auto screen = SimpleScreen({{"_rowsCount", 4}});
  // AssignData alone fills the table and sets the win or loss decoration, so the test needs
  // neither Show nor any frames.
  screen->AssignData(duel);
  EXPECT_EQ(Lines(ui::testing::CapturingLogWriter::Op::Error), std::vector<std::string>{PointsTableView::TooManyFishes});
  const auto& rows = screen->_pointsTable->_pointsRows;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(rows[i]->gameObject().activeSelf());
    // Row numbers are shown from 1, while the index starts at 0.
    EXPECT_EQ(rows[i]->_rowNumber->text(), std::to_string(i + 1));
    EXPECT_EQ(rows[i]->_opponentPoints->_points->text(), "40");
  }
  // Index 3 lies past the player's three catches. The row stays visible for the bot's sake, so the
  // player's half must read 0 with no best mark and no boosters.
  const auto& fourth = *rows[3]->_playerPoints;
  EXPECT_EQ(fourth._points->text(), "0");
  EXPECT_FALSE(fourth._bestRoot->activeSelf());
  for (const auto& item : fourth._boosterList->_items) EXPECT_FALSE(item->gameObject().activeSelf());
  // The first catch is the player's best.
  EXPECT_TRUE(rows[0]->_playerPoints->_bestRoot->activeSelf());

  // The bot won, so the lost button shows and the winning mark sits on the opponent's panel.
  EXPECT_TRUE(screen->_lostClaimButton->activeSelf());
  EXPECT_FALSE(screen->_winClaimButton->activeSelf());
  EXPECT_TRUE(screen->_opponentInfo->_winningObject->activeSelf());
  EXPECT_FALSE(screen->_playerInfo->_winningObject->activeSelf());
  EXPECT_FALSE(screen->_rewardsController->gameObject().activeSelf());
}

TEST_F(ResultScreensTest, TheMasterScreenFollowsTheResultAtEachCall) {
  auto composite = MasterScreen();
  composite->AssignData(duel);
  composite->Show();
  EXPECT_TRUE(composite->_wonResultScreen->gameObject().activeSelf());
  EXPECT_FALSE(composite->_lostResultScreen->gameObject().activeSelf());
  EXPECT_EQ(composite->Chest(), composite->_wonResultScreen->Chest());
  // Changes the winner with no new AssignData or Show. The composite must read the duel again
  // instead of keeping its earlier choice.
  duel->FinishData.WinnerId = BotId;
  EXPECT_EQ(composite->Chest(), composite->_lostResultScreen->Chest());
}

TEST_F(ResultScreensTest, TheRankRollsOnThePlayersCardAtTheRevealsEventsAndRankIconsFlyOnlyForAGain) {
  struct Case {
    const char* name;
    std::vector<ItemValue> rewards;
    int32_t delta;
    const char* counting;
    bool rankIcons;
  };
  const auto rank = [](int32_t value) { return ItemValue{ItemType::Personal, static_cast<int16_t>(PersonalItemType::Rank), value}; };
  // The gain runs first and is the one case that switches the rank target on, hence the reset at
  // the end of the loop body.
  for (const Case& c : {Case{"gain", {rank(15)}, 15, "+", true}, Case{"none", {}, 0, "", false},
                        Case{"loss", {rank(-20)}, -20, "-", false}}) {
    SCOPED_TRACE(c.name);
    duel->FinishData.Rewards = c.rewards;
    auto composite = MasterScreen();
    auto& won = Inner(*composite->_wonResultScreen);
    auto& card = *won._playerModelViewController;
    composite->AssignData(duel);
    composite->Show();
    EXPECT_EQ(card.RankDelta, c.delta);
    // The model already holds the final 215, so the card first shows the rank before the duel: 200
    // for +15, 215 for no change and 235 for -20.
    EXPECT_EQ(card._rank->text(), std::to_string(215 - c.delta));
    EXPECT_EQ(card._rankDelta->text(), "0");
    // The reveal's delta step: the change counts up (or down) from 0.
    Seconds(0.8f);
    // Lands inside the count, where the text is partway to its end value. The exact number depends
    // on the frame, so just its sign is looked at.
    Seconds(0.25f);
    const std::string counted = card._rankDelta->text();
    // A gain must carry its plus while counting and the other two must not; the minus of the loss
    // is checked with the full text below.
    EXPECT_EQ(counted.substr(0, 1) == "+", std::string(c.counting) == "+");
    Seconds(0.5f);
    // A plus is added from 1 upwards: 15 reads "+15", 0 reads "0" and -20 reads "-20".
    EXPECT_EQ(card._rankDelta->text(), c.delta >= 1 ? "+" + std::to_string(c.delta) : std::to_string(c.delta));
    // The applied step counts the rank to its own value.
    Seconds(1.0f);
    EXPECT_EQ(card._rank->text(), "215");
    // The opponent's card keeps its rank.
    EXPECT_EQ(won._opponentModelViewController->_rankDelta->text(), "0");

    EXPECT_TRUE(won._claimButton->Click());
    // Long enough for the icons to set off and short enough that they are still in the air.
    Seconds(0.4f);
    EXPECT_EQ(targets->Rank->gameObject().activeSelf(), c.rankIcons);
    EXPECT_EQ(!won._resultPresentation->_rankMover->GetMovingIcons().empty(), c.rankIcons);
    Seconds(3);
    // The targets outlive this screen. Left active by the gain, the rank target would make the
    // next case look as if icons had flown.
    targets->Rank->gameObject().SetActive(false);
  }
}

TEST_F(ResultScreensTest, TheBonusLayerHidesTheBonusUnlessItIsShown) {
  auto card = MakeView<MasterDuelResultParticipantController>("Card");
  auto animator = card->gameObject().AddComponent<platform::ui::Animator>();
  animator->AddLayer("HideBonus");
  // The toggle is not handed the animator; sharing one game object is the link between them.
  auto toggle = card->gameObject().AddComponent<BonusCardAnimationToggle>();
  // The layer works in reverse: weight 1 hides the bonus and weight 0 lets it show.
  toggle->SetBonusEnabled(false);
  EXPECT_EQ(animator->GetLayerWeight(BonusCardAnimationToggle::HideBonusLayer), 1.0f);
  toggle->SetBonusEnabled(true);
  EXPECT_EQ(animator->GetLayerWeight(BonusCardAnimationToggle::HideBonusLayer), 0.0f);
}

TEST_F(ResultScreensTest, AWatchedDoubleChestAdTurnsItsButtonOffForGoodAndAFailedOneLeavesItUsable) {
  // The chest must be there before the screen gets its data, since without one there is no ads
  // button to test.
  duel->FinishData.Chest = std::make_shared<ps::ChestData>();
  auto composite = MasterScreen();
  auto& won = Inner(*composite->_wonResultScreen);
  int watched = 0;
  // Listens on the composite, so the test also covers the passing on of the inner screen's event.
  composite->AdButtonClicked.Add([&watched] { ++watched; });
  composite->AssignData(duel);
  composite->Show();
  Frames(1);
  ASSERT_NE(won.AdsButton(), nullptr);
  EXPECT_EQ(adsService->checked, std::vector<std::string>{ads::AdvertisementPlacements::DoubleDuelChest.Id});
  ASSERT_TRUE(won._adButton->interactable());

  // A canceled ad gives nothing, so the watched event stays silent and the button can be pressed
  // again.
  adsService->outcome = ads::AdShowState::Canceled;
  EXPECT_TRUE(won._adButton->Click());
  Frames(2);
  EXPECT_EQ(watched, 0);
  EXPECT_TRUE(won._adButton->interactable());
  EXPECT_TRUE(won._claimBackgroundCommon->activeSelf());

  adsService->outcome = ads::AdShowState::Completed;
  EXPECT_TRUE(won._adButton->Click());
  Frames(2);
  EXPECT_EQ(watched, 1);
  EXPECT_FALSE(won._adButton->interactable());
  EXPECT_FALSE(won._claimBackgroundCommon->activeSelf());
  // Losing the ad button must not take the plain claim with it.
  EXPECT_TRUE(won._claimButton->interactable());
  // Goes straight to the controller, past the disabled button, to show that the refusal does not
  // hang on the button's state alone.
  auto again = AdsButtonController::InteractAsync(won.AdsButton());
  Frames(1);
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_FALSE(again.Result());
  // The canceled and the completed show; the third request never reached the ads service.
  EXPECT_EQ(adsService->shows, 2);
}

}  // namespace
}  // namespace game::features::duels::screens
