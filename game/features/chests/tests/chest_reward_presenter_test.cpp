// The chest opening presenter: what it hands the view for the oldest queued
// chest, the doublings-left label, the double-by-ad flow with its failures,
// and the claim when the popup starts to hide.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_reward_presenter.h"
#include "game/features/chests/tests/chest_cards_doubles.h"
#include "game/player_state/testing/boosters.h"
#include "game/services/ads/testing/ads_service_double.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/scene_mono_controller.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/custom_date.h"
#include "platform/async/error_sink.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace game::features::chests {
namespace {

namespace ads = services::ads;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemValue;
using Orvendal::Common::CustomDate;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// Stands in for the reward model and keeps two tallies, one for claims and one for requests to
// store a doubling. The calls that announce or deliver a chest do nothing, so a nonzero tally can
// only come from the two calls that count.
class ClaimsAndDoublings final : public player_state::IChestRewardModel {
 public:
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  void RewardClaimed() override { ++claims; }
  void ChestReceived(int16_t, player_state::ChestRewards, player_state::ChestSource, std::optional<state_machine::FishingGameStates>,
                     int32_t, player_state::ChestOpenSource) override {}
  void ChestReceived(const player_state::ChestData&, player_state::ChestRewards, player_state::ChestSource,
                     std::optional<state_machine::FishingGameStates>, int32_t, player_state::ChestOpenSource) override {}
  // The request is counted before the failure is raised, so a refused store still leaves stores at
  // 1 and a test can tell "asked and refused" from "never asked".
  Task<> DoubleAndStoreReward() override {
    ++stores;
    if (storeFailure) std::rethrow_exception(storeFailure);
    co_return;
  }
  int claims = 0;
  int stores = 0;
  std::exception_ptr storeFailure;
};

// The availability check answers at once; the ad plays until the test ends it.
class PendingAds final : public ads::testing::AdsServiceDouble {
 public:
  // Keeps the analytics flag of each check in call order, so the list shows both how many checks
  // ran and which of them reported. It answers from the available field, which a test may change
  // between opening the popup and pressing the button.
  Task<ads::AdAvailabilityState> CheckAvailableAsync(const ads::AdPlacement&, platform::async::CancellationToken,
                                                     bool sendAnalytics) override {
    checks.push_back(sendAnalytics);
    co_return available;
  }
  // Each show replaces the completion source, so a test must press the button first and set the
  // result afterwards. A result set earlier would go to the source that this call throws away, and
  // the new ad would stay pending.
  Task<ads::AdShowState> ShowRewardedAsync(const ads::AdPlacement&, platform::async::CancellationToken) override {
    ++shows;
    show = TaskCompletionSource<ads::AdShowState>();
    co_return co_await show.Task();
  }
  ads::AdAvailabilityState available = ads::AdAvailabilityState::Available;
  std::vector<bool> checks;
  int shows = 0;
  TaskCompletionSource<ads::AdShowState> show;
};

class Limits final : public ads::IAdsLimitService {
 public:
  // A placement other than the chest doubling one fails the test but still gets an answer, so the
  // flow runs on to its end. An empty left becomes Unlimited, while 0 stays 0 and means that no
  // doubling remains. Nothing here lowers left after an ad.
  int32_t GetAvailableLimit(const ads::AdPlacement& placement) override {
    if (placement != ads::AdvertisementPlacements::DoubleChest) ADD_FAILURE() << placement.ToString();
    return left.value_or(Unlimited);
  }
  const std::map<int32_t, ads::ShopItemsLimits>& GetLimits() override { return shopItems; }
  const std::function<void()>& ShopItemsLimitsUpdated() const override { return updated; }
  void SetShopItemsLimitsUpdated(std::function<void()> callback) override { updated = std::move(callback); }
  // None: the placement has no limit.
  std::optional<int32_t> left = 3;
  std::map<int32_t, ads::ShopItemsLimits> shopItems;
  std::function<void()> updated;
};

// Keeps the visibility requests in order, so a test can check both that the scene was hidden and
// that it was shown again later.
class SceneVisibility final : public ui::ISceneMonoController {
 public:
  void SetGameSceneVisibility(bool visible) override { calls.push_back(visible); }
  std::vector<bool> calls;
};

// The opening screen with the presenter's settings recorded.
class RecordingChestRewardView final : public ChestRewardView {
 public:
  // The panel data is kept and not passed to the base view, because the fixture adds this view to
  // a bare object and assigns none of its panels or labels.
  void UpdateLureCardPanel(player_state::LureCardPtr lure) override { _lure = std::move(lure); }
  void UpdateBoostersData(std::vector<player_state::BoosterDataPtr> boosters) override { _boosters = std::move(boosters); }
  // Unlike the other setters recorded here, this one also runs the base behaviour before noting
  // the value.
  void SetDoubleButtonVisible(bool visible) override {
    ChestRewardView::SetDoubleButtonVisible(visible);
    _doubleButtonVisible = visible;
  }
  void SetDoubleButtonInteractable(bool interactable) override { _doubleButtonInteractable = interactable; }
  void SetAdsAvailableText(const std::string& text) override { _adsAvailableText = text; }

  const player_state::LureCardPtr& Lure() const { return _lure; }
  const std::vector<player_state::BoosterDataPtr>& BoostersData() const { return _boosters; }
  bool DoubleButtonVisible() const { return _doubleButtonVisible; }
  bool DoubleButtonInteractable() const { return _doubleButtonInteractable; }
  const std::string& AdsAvailableText() const { return _adsAvailableText; }

 private:
  player_state::LureCardPtr _lure;
  std::vector<player_state::BoosterDataPtr> _boosters;
  // Both flags start false, so a test that expects true proves that the presenter made the call.
  bool _doubleButtonVisible = false;
  bool _doubleButtonInteractable = false;
  std::string _adsAvailableText;
};

// Starts with a space because the count is put directly in front of it: 3 gives "3 doublings
// left".
constexpr const char* DoublesLeft = " doublings left";
constexpr const char* DoublesRenew = "Doubles renew\nin ";

// Wires a real presenter, chest queue and localisation provider to doubles for the model, the ads,
// the limits and the scene. A test normally fills the queue, calls Present and then acts through
// the view or the ad's completion source.
class ChestRewardPresenterTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    using services::balancing::testing::Rows;
    // The localised texts have to be loaded before a test presents a chest, since the expected
    // labels are built from these two rows.
    Load({{"TutorialFishingGSI", Rows({{"153", {{"Text", {{"EN", DoublesLeft}}}}}, {"154", {{"Text", {{"EN", DoublesRenew}}}}}})}});
    // Collects errors that reach the global sink, so a test can assert that an abandoned flow
    // ended without one. The callback holds this, which is why TearDown has to clear it.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
    auto viewObject = platform::engine::GameObject::Create("ChestReward");
    viewObject->AddComponent<platform::engine::RectTransform>();
    view = viewObject->AddComponent<RecordingChestRewardView>();
    auto lockObject = platform::engine::GameObject::Create("InputLock");
    lockObject->AddComponent<platform::engine::RectTransform>();
    lock = lockObject->AddComponent<ui::InputLockController>();
    // The lock starts inactive, so finding it active after a press shows that the presenter
    // switched it on.
    lockObject->SetActive(false);
    boosters->boosters[player_state::BoosterTypeEnum::Weight] =
        std::make_shared<player_state::BoosterData>(player_state::testing::Booster(player_state::BoosterTypeEnum::Weight, false));
    // The card id 4 is what the panel test later expects to find in the view's lure.
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(4));
    chests->UpdateSortData({8, 2, 1.f, 2});
    localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
        nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
    presenter = std::make_shared<ChestRewardPresenter>(
        chests, model, std::make_shared<testing::CardsOfRewards>(), std::make_shared<testing::CardItems>(),
        std::make_shared<testing::RodCards>(), scene, equipped, boosters, ads, limits,
        localisation, lock, std::make_shared<ChestRevealRandom>());
  }
  // The presenter goes first, while the error sink and the balancing data are still in place, so
  // an error raised during disposal is still collected. The null check is needed because one test
  // disposes and drops the presenter itself.
  void TearDown() override {
    if (presenter) presenter->Dispose();
    presenter.reset();
    platform::async::SetErrorSink({});
    BalancingTest::TearDown();
  }

  // Every chest gets the same id and source, so tests differ only in their rewards and in the
  // doubles' settings. The doubling feature is on unless a caller turns it off.
  void Queue(player_state::ChestRewards rewards, bool hasDoubleFeature = true) {
    chests->AddChest("Chest2", std::move(rewards), player_state::ChestOpenSource::General, std::nullopt, hasDoubleFeature);
  }
  // Binding alone is not the end of the opening: the frame step afterwards gives asynchronous work
  // and per-frame updates a chance to run before the test looks at the view.
  void Present() {
    static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
    engine.Step();
  }
  // Needs a presented chest, because the view's data is dereferenced without a check and is null
  // when the queue was empty. The amounts are read from the cards at the time of the call, so a
  // later doubling shows up in a new call.
  std::vector<int32_t> ShownAmounts() const {
    std::vector<int32_t> amounts;
    for (const auto& card : view->Data()->Cards) amounts.push_back(card->Amount.Value());
    return amounts;
  }
  // Presses the double button and ends the ad as `state`.
  void DoubleBy(::game::services::ads::AdShowState state) {
    // The press must come first, since it creates the completion source that the next line
    // completes. The availability check answers without waiting, so the ad is already pending when
    // the press returns.
    view->OnAdsPressed();
    ads->show.SetResult(state);
    engine.Step();
  }
  std::vector<std::string> Errors() const { return gameLog->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  // Declared after clock because members are initialised in declaration order and this one is
  // built from it.
  platform::ScopedDeviceClock clockScope{clock};
  platform::engine::ScopedLogCapture console;
  platform::sdk::ScopedCrashReporter crashes;
  // Preferences live in memory, so nothing a test stores reaches the next one.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> gameLog = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  std::vector<std::exception_ptr> unhandled;

  std::shared_ptr<ChestRewardData> chests = std::make_shared<ChestRewardData>();
  std::shared_ptr<ClaimsAndDoublings> model = std::make_shared<ClaimsAndDoublings>();
  std::shared_ptr<SceneVisibility> scene = std::make_shared<SceneVisibility>();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equipped =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<player_state::testing::FakeBoostersService> boosters = std::make_shared<player_state::testing::FakeBoostersService>();
  std::shared_ptr<PendingAds> ads = std::make_shared<PendingAds>();
  std::shared_ptr<Limits> limits = std::make_shared<Limits>();
  std::shared_ptr<RecordingChestRewardView> view;
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<ChestRewardPresenter> presenter;
};

TEST_F(ChestRewardPresenterTest, WithNoQueuedChestNothingIsShownOrClaimed) {
  Present();
  EXPECT_FALSE(view->Data());
  EXPECT_TRUE(scene->calls.empty());
  // Hiding normally claims the chest, so this checks that a popup without data skips the claim.
  view->Hide(true);
  EXPECT_EQ(model->claims, 0);
}

TEST_F(ChestRewardPresenterTest, TheViewGetsTheChestsCardsThePanelsDataAndAnEnabledDoubleButton) {
  // The two entries for currency 1 become a single card in the place of the first: 100 + 50 gives
  // 150, followed by the 3 cards of item 5. The view therefore gets two cards for three rewards.
  Queue({ItemValue(ItemType::Currency, 1, 100), ItemValue(ItemType::Card, 5, 3), ItemValue(ItemType::Currency, 1, 50)});
  Present();
  ASSERT_TRUE(view->Data());
  EXPECT_EQ(view->Data()->ChestId, "Chest2");
  EXPECT_EQ(ShownAmounts(), (std::vector<int32_t>{150, 3}));
  // Presenting hides the game scene exactly once; the view's own request further down is what
  // brings it back.
  EXPECT_EQ(scene->calls, std::vector<bool>{false});
  ASSERT_TRUE(view->Lure());
  EXPECT_EQ(view->Lure()->ItemId, 4);
  EXPECT_EQ(view->BoostersData().size(), 1u);
  EXPECT_TRUE(view->DoubleButtonVisible());
  EXPECT_TRUE(view->DoubleButtonInteractable());
  EXPECT_EQ(ads->checks, std::vector<bool>{false}) << "the opening's check sends no analytics";
  EXPECT_EQ(view->AdsAvailableText(), std::string("3") + DoublesLeft);
  view->OnShowSceneRequested();
  EXPECT_EQ(scene->calls, (std::vector<bool>{false, true}));
}

TEST_F(ChestRewardPresenterTest, TheDoubleButtonStaysDisabledWithoutAnAdOrADoublingLeft) {
  struct Row {
    const char* Name;
    ::game::services::ads::AdAvailabilityState Available;
    std::optional<int32_t> Left;
    bool Interactable;
  };
  // The button needs both an ad and a doubling left. The rows take away one condition at a time,
  // and the last shows that a missing limit counts as permission, not as zero.
  const std::vector<Row> rows{{"ad and doublings", ::game::services::ads::AdAvailabilityState::Available, 1, true},
                              {"no ad", ::game::services::ads::AdAvailabilityState::Unavailable, 3, false},
                              {"none left", ::game::services::ads::AdAvailabilityState::Available, 0, false},
                              {"no limit entry", ::game::services::ads::AdAvailabilityState::Available, std::nullopt, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    ads->available = row.Available;
    limits->left = row.Left;
    Queue({ItemValue(ItemType::Currency, 1, 10)});
    Present();
    EXPECT_EQ(view->DoubleButtonInteractable(), row.Interactable);
    // With no limit the fake returns Unlimited, and the label is expected to begin with "100" in
    // that case.
    if (!row.Left) {
      EXPECT_EQ(view->AdsAvailableText().substr(0, 3), "100");
    }
    view->Hide(true);
    // Resets the recorded flag by hand, so a true left over from one row cannot satisfy the next
    // one that expects true.
    view->SetDoubleButtonInteractable(false);
  }
}

TEST_F(ChestRewardPresenterTest, WithNoDoublingLeftTheLabelCountsDownToTheRenewalEveryFrame) {
  limits->left = 0;
  // The renewal lies 3700 seconds ahead, which is 1 hour, 1 minute and 40 seconds. It is set
  // before presenting, so the first label already shows the full remaining time.
  ads->RenewTime->SetValue(CustomDate::DateTimeFromSeconds(CustomDate::Now() + 3700));
  Queue({ItemValue(ItemType::Currency, 1, 10)});
  Present();
  const auto first = view->AdsAvailableText();
  // The expected label is the localised text without its line break, followed by the remaining
  // time in the two-value format.
  EXPECT_EQ(first, "Doubles renewin " + localisation->GetLocalisedTimeTwoValuesFormat(3700));
  // 3700 - 120 leaves 3580 seconds, or 59 minutes and 40 seconds. The remaining time drops below
  // an hour, so the text has to change.
  clock->Advance(platform::TimeSpan::FromSeconds(120));
  engine.Step();
  EXPECT_NE(view->AdsAvailableText(), first) << "the countdown moves with the clock";
  EXPECT_FALSE(view->DoubleButtonInteractable());
  view->Hide(true);
  const auto afterHide = view->AdsAvailableText();
  // Time moves on and a frame runs after the hide, so a countdown that was still subscribed would
  // rewrite the label here.
  clock->Advance(platform::TimeSpan::FromSeconds(120));
  engine.Step();
  EXPECT_EQ(view->AdsAvailableText(), afterHide) << "the countdown ends when the popup starts to hide";
}

TEST_F(ChestRewardPresenterTest, ACompletedAdDoublesEveryAmountOnceAndAsksTheServerToStoreIt) {
  Queue({ItemValue(ItemType::Currency, 1, 100), ItemValue(ItemType::Card, 5, 3)});
  Present();
  // Pressed directly instead of through DoubleBy, because the lock and the disabled button must be
  // seen while the ad is still pending.
  view->OnAdsPressed();
  EXPECT_TRUE(lock->IsActive()) << "the whole screen blocks input while the ad runs";
  EXPECT_FALSE(view->DoubleButtonInteractable());
  ads->show.SetResult(::game::services::ads::AdShowState::Completed);
  engine.Step();
  EXPECT_EQ(ShownAmounts(), (std::vector<int32_t>{200, 6}));
  EXPECT_EQ(model->stores, 1);
  // The count goes from 3 to 2 although the limits fake still answers 3, so the label reflects the
  // doubling just used and not a fresh value from the fake.
  EXPECT_EQ(view->AdsAvailableText(), std::string("2") + DoublesLeft);
  EXPECT_FALSE(lock->IsActive());
  EXPECT_FALSE(view->DoubleButtonInteractable()) << "one doubling per chest";
  // The opening checks quietly and the press checks again with analytics; the finished ad adds no
  // third check.
  EXPECT_EQ(ads->checks, (std::vector<bool>{false, true}));
  EXPECT_TRUE(crashes->Exceptions().empty());
}

TEST_F(ChestRewardPresenterTest, AnAdThatIsNotWatchedDoublesNothingAndReleasesTheLock) {
  struct Row {
    const char* Name;
    ::game::services::ads::AdAvailabilityState Available;
    ::game::services::ads::AdShowState Shown;
    std::string Message;
  };
  const std::vector<Row> rows{
      {"unavailable", ::game::services::ads::AdAvailabilityState::Unavailable, ::game::services::ads::AdShowState::Completed, "Ads for DoubleChest placement is unavailable"},
      {"cancelled", ::game::services::ads::AdAvailabilityState::Available, ::game::services::ads::AdShowState::Canceled,
       "Ads watch status for DoubleChest placement is Canceled"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    // Reports from the previous row are dropped, so the count of one below belongs to this row
    // alone.
    crashes->Clear();
    Queue({ItemValue(ItemType::Currency, 1, 100)});
    Present();
    // Changed only after presenting, so the opening still saw an ad and the failure comes from the
    // second check, made by the press.
    ads->available = row.Available;
    view->OnAdsPressed();
    // Without an available ad no show starts, so there is nothing to complete and the row's Shown
    // value goes unused.
    if (row.Available == ::game::services::ads::AdAvailabilityState::Available) ads->show.SetResult(row.Shown);
    engine.Step();
    EXPECT_EQ(ShownAmounts(), std::vector<int32_t>{100});
    EXPECT_EQ(model->stores, 0);
    EXPECT_FALSE(lock->IsActive());
    ASSERT_EQ(crashes->Exceptions().size(), 1u);
    EXPECT_NE(crashes->Exceptions()[0].text.find(row.Message), std::string::npos) << crashes->Exceptions()[0].text;
    EXPECT_FALSE(Errors().empty());
    view->Hide(true);
    // Puts the ad back so that the next row's opening finds one before that row sets its own
    // state.
    ads->available = ::game::services::ads::AdAvailabilityState::Available;
  }
}

TEST_F(ChestRewardPresenterTest, ARefusedStoreShowsTheUndoubledAmountsAndTheCountAgain) {
  // The ad itself completes in this test; only the request to store the doubled reward fails.
  model->storeFailure = std::make_exception_ptr(platform::InvalidOperationException("refused"));
  Queue({ItemValue(ItemType::Currency, 1, 100), ItemValue(ItemType::Card, 5, 3)});
  Present();
  const auto label = view->AdsAvailableText();
  DoubleBy(::game::services::ads::AdShowState::Completed);
  EXPECT_EQ(model->stores, 1);
  // Doubling would have given 200 and 6, so 100 and 3 show that a refused store leaves no doubled
  // amount on the cards. The label likewise returns to the count it had before the press.
  EXPECT_EQ(ShownAmounts(), (std::vector<int32_t>{100, 3}));
  EXPECT_EQ(view->AdsAvailableText(), label);
  EXPECT_EQ(crashes->Exceptions().size(), 1u);
  EXPECT_FALSE(lock->IsActive());
}

TEST_F(ChestRewardPresenterTest, APresenterDisposedWhileTheAdPlaysDoublesNothingAndReleasesTheLock) {
  Queue({ItemValue(ItemType::Currency, 1, 100)});
  Present();
  view->OnAdsPressed();
  // Keeps the view data alive past the presenter, so the amounts can still be read once the
  // presenter is gone.
  const auto data = presenter->LastViewData();
  presenter->Dispose();
  presenter.reset();
  // The ad finishes after its presenter was disposed and released. The resumed flow must neither
  // double nor store, must still release the lock, and must leave no error in the sink.
  ads->show.SetResult(::game::services::ads::AdShowState::Completed);
  engine.Step();
  EXPECT_EQ(data->Cards[0]->Amount.Value(), 100);
  EXPECT_EQ(model->stores, 0);
  EXPECT_FALSE(lock->IsActive());
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(ChestRewardPresenterTest, HidingThePopupClaimsThePresentedChestOnce) {
  Queue({ItemValue(ItemType::Currency, 1, 100)});
  Present();
  view->Hide(true);
  EXPECT_EQ(model->claims, 1);
  // A press after the hide must not start an ad, since by then the chest has been claimed.
  view->OnAdsPressed();
  EXPECT_EQ(ads->shows, 0) << "the hidden view's button is detached";
  EXPECT_FALSE(lock->IsActive());
}

}  // namespace
}  // namespace game::features::chests
