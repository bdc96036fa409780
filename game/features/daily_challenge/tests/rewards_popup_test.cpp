// The daily challenge reward popup on its headless layout: what it shows for
// each kind of prize, and the claim: refresh, then flights or the chest
// opening, then the reward reported claimed exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_installer.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/fishing/states/daily_challenge_reward_model_face.h"
#include "game/fishing/strategy_ids.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/item_consts.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/networking/game_session.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "game/ui/testing/recording_flights.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/log.h"
#include "platform/async/task.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {
namespace {

namespace ps = player_state;
namespace sm = state_machine;
namespace da = services::dynamic_assets;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using Orvendal::Logger::CapturingLogWriter;

// Replaces the picture loading completely, which is why the base class can be given null
// collaborators. Each sprite is named from the numbers of its key as type/id, so a test can tell
// from the name which item's picture was put on screen.
class ItemSprites final : public da::ItemSpriteProvider {
 public:
  ItemSprites() : da::ItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  platform::async::Task<da::SpritePtr> GetAssetAsync(ItemTypeItemId key) override {
    // Recorded before the failure check, so a request that fails is still listed.
    asked.push_back(key);
    if (fail) throw std::runtime_error("no picture");
    co_return std::make_shared<platform::engine::Sprite>(std::to_string(static_cast<int>(key.ItemType)) + "/" +
                                                             std::to_string(key.ItemId),
                                                         platform::engine::Vector2{1, 1});
  }
  std::vector<ItemTypeItemId> asked;
  bool fail = false;
};

// The refresh waits for the test; its success writes the granted items.
class HeldRefresh final : public fishing::IDailyChallengeRewardModel {
 public:
  explicit HeldRefresh(std::shared_ptr<DailyChallengeRewardData> data) : data(std::move(data)) {}
  // Each call makes a new completion source and drops the one before it, so only the latest
  // refresh can be finished by the test.
  platform::async::Task<> UpdateDailyChallengeRewards() override {
    ++refreshes;
    pending.emplace();
    return pending->Task();
  }
  // Empty because these tests count claims on the shared reward model's event, not here.
  void ClaimReward() override {}
  // The data is written before the task completes, since whatever resumes after the refresh reads
  // the prizes from the data. Grant and Fail both need a refresh to have been requested first;
  // until then pending is empty and must not be dereferenced.
  void Grant(std::vector<ItemValue> granted) {
    data->SetRewards(std::move(granted));
    pending->SetResult();
  }
  // Leaves the data as it was, so the pending prizes are still there when the presenter sees the
  // failure.
  void Fail() { pending->SetException(std::make_exception_ptr(std::runtime_error("refresh failed"))); }
  std::shared_ptr<DailyChallengeRewardData> data;
  std::optional<platform::async::TaskCompletionSource<void>> pending;
  int refreshes = 0;
};

// The arguments of one ChestReceived call, kept together so that a test can check each of them
// after the popup has moved on.
struct ReceivedChest {
  int16_t chestId;
  ps::ChestRewards rewards;
  ps::ChestSource source;
  std::optional<sm::FishingGameStates> returnState;
  int32_t price;
  ps::ChestOpenSource openSource;
};

// Records only the overload that takes a chest id. The one taking ChestData does nothing, so a
// hand-over by that route would leave the list empty and fail the chest test.
class RecordingChests final : public ps::IChestRewardModel {
 public:
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  void RewardClaimed() override {}
  void ChestReceived(int16_t chestId, ps::ChestRewards rewards, ps::ChestSource source, std::optional<sm::FishingGameStates> state,
                     int32_t price, ps::ChestOpenSource openSource) override {
    received.push_back({chestId, std::move(rewards), source, state, price, openSource});
  }
  void ChestReceived(const ps::ChestData&, ps::ChestRewards, ps::ChestSource, std::optional<sm::FishingGameStates>, int32_t,
                     ps::ChestOpenSource) override {}
  platform::async::Task<> DoubleAndStoreReward() override { co_return; }
  std::vector<ReceivedChest> received;
};

// Keeps the places it is given and moves nothing, so a test reads the number the popup asked for
// without depending on the tween's own parts.
class RecordingPlaceTween final : public DailyChallengeViewPlaceTween {
 public:
  void SetPlacePositionWithOutAnimation(int32_t place) override { placed.push_back(place); }
  std::vector<int32_t> placed;
};

// Runs the real presenter and view against recording collaborators. The members are initialised in
// the order they are declared, so the presenter has to stay below everything passed to it, and the
// held refresh below the data it writes.
class RewardPopupTest : public ::testing::Test {
 protected:
  RewardPopupTest() {
    captured = CapturingLogWriter::InstallGlobal();
    view = BuildDailyChallengeRewardPopupLayout();
    // Swaps the layout's tween for the recording one before the presenter ever starts; Tween()
    // relies on this for its cast.
    view->_dailyChallengeViewPlaceTween = platform::engine::GameObject::Create("Tween", &view->transform())->AddComponent<RecordingPlaceTween>();
    view->Construct(std::make_shared<services::localisation::LocalisationDataProvider>(
        nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr));
    // The count comes from the event that the reward model raises, so it measures what the rest of
    // the game would hear of a claim.
    rewardModel->OnRewardClaimed.Add([this] { ++claims; });
    // Gives the state machine a known state to go back to; the chest test expects to find it as
    // the return state of the opening.
    stateMachine->SetBackFromScreenState(sm::FishingGameStates::PreFishingCeremonies);
  }
  ~RewardPopupTest() override {
    // The time scale is global and the chest test sets it to 0, so it is put back here even when a
    // test ends early on a failed assertion.
    platform::engine::Time::SetTimeScale(1);
    Orvendal::Logger::Log::SetLogger(nullptr);
  }
  // Fills the data as a waiting reward, with type and count taken from the first prize. The list
  // must not be empty, because front() on an empty vector is undefined. The chest id is separate
  // and stays 0 unless given, so a test that follows it through has to pass it.
  void Pend(int32_t place, std::vector<ItemValue> prizes, int16_t chestId = 0) {
    data->SetPlace(place);
    data->SetRewards(prizes);
    data->SetRewardType(prizes.front().Type);
    data->SetRewardCount(prizes.front().Value);
    data->SetChestId(chestId);
  }
  // Starting alone is not enough: the popup appears only after its picture has loaded, and the
  // single frame lets that work finish.
  void Open() {
    presenter->Start(std::make_shared<sm::BasicStateCallbacks>(), view);
    engine.Step(1);
  }
  // The assertion sits in a helper, so a refused click records a failure and leaves only the
  // helper; the calling test goes on. The frame afterwards lets the claim run up to the held
  // refresh.
  void Claim() {
    ASSERT_TRUE(view->_claimButton->Click());
    engine.Step(1);
  }
  // The static cast is valid only because the constructor put a RecordingPlaceTween into this
  // field.
  RecordingPlaceTween& Tween() { return static_cast<RecordingPlaceTween&>(*view->_dailyChallengeViewPlaceTween); }
  bool Shown() const { return view->gameObject().activeSelf(); }

  // Declared first, so the in-memory preferences are in place before any other member is built and
  // are removed after all of them are gone.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  platform::engine::FrameDriver engine;
  std::shared_ptr<CapturingLogWriter> captured;
  std::shared_ptr<DailyChallengeRewardData> data = std::make_shared<DailyChallengeRewardData>();
  std::shared_ptr<HeldRefresh> refresh = std::make_shared<HeldRefresh>(data);
  std::shared_ptr<ItemSprites> sprites = std::make_shared<ItemSprites>();
  std::shared_ptr<ui::testing::RecordingFlights> flights = std::make_shared<ui::testing::RecordingFlights>();
  std::shared_ptr<ps::RewardModel> rewardModel = std::make_shared<ps::RewardModel>();
  std::shared_ptr<RecordingChests> chests = std::make_shared<RecordingChests>();
  std::shared_ptr<ps::IChestRewardModelEvents> chestEvents = std::make_shared<ps::IChestRewardModelEvents>();
  std::shared_ptr<sm::FishingGameStateMachine> stateMachine = std::make_shared<sm::FishingGameStateMachine>();
  std::shared_ptr<DailyChallengeRewardPopupPresenter> presenter = std::make_shared<DailyChallengeRewardPopupPresenter>(
      data, refresh, sprites, flights, rewardModel, chests, chestEvents, stateMachine);
  std::shared_ptr<DailyChallengeRewardPopupView> view;
  int claims = 0;
};

// One popup is opened three times, so each opening must also undo what the previous prize left
// visible.
TEST_F(RewardPopupTest, TheStartShowsThePlaceAndThePrizeByItsKind) {
  struct Case {
    const char* name;
    int32_t place;
    std::vector<ItemValue> prizes;
    bool chest;
    std::string amount;
  };
  // The first prize alone decides the kind: the chest row also holds currency but shows the chest.
  // A count of 500 is written as "x500", while a single booster shows no amount at all.
  const Case cases[] = {
      {"a chest", 2, {{ItemType::Chests, 4, 1}, {ItemType::Currency, 1, 50}}, true, ""},
      {"500 soft", 3, {{ItemType::Currency, 1, 500}}, false, "x500"},
      {"one booster", 4, {{ItemType::Boosters, 2, 1}}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pend(c.place, c.prizes);
    Open();
    ASSERT_TRUE(Shown());
    // Looks at the last recorded place, since the list keeps growing from case to case.
    EXPECT_EQ(Tween().placed.back(), c.place);
    EXPECT_EQ(view->_chestContainer->activeSelf(), c.chest);
    EXPECT_EQ(view->_nonChestRewardsContainer->activeSelf(), !c.chest);
    const auto& picture = c.chest ? view->GetChestImage() : view->GetRewardImage();
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->name(),
              std::to_string(static_cast<int>(c.prizes.front().Type)) + "/" + std::to_string(c.prizes.front().Id));
    if (!c.chest) {
      EXPECT_EQ(view->_rewardCountText->text(), c.amount);
    }
    // Leaves the state and hides the view, so that the next case cannot pass its visibility check
    // on a popup still open from this one.
    presenter->Exit();
    view->Hide(true);
  }
  EXPECT_EQ(view->_congratulationsTitleText->text(), "Congratulations!");
  EXPECT_EQ(view->_dailyChallengeDescriptionText->text(), "Daily Challenge is finished!!");
  EXPECT_EQ(view->_claimButtonText->text(), "Claim!");
}

TEST_F(RewardPopupTest, AFailedPictureLoadNeverShowsThePopup) {
  Pend(3, {{ItemType::Currency, 1, 500}});
  sprites->fail = true;
  Open();
  EXPECT_FALSE(Shown());
  // The load's exception stays in the start task, where the caller can see it, instead of being
  // lost with the popup that never opened.
  EXPECT_TRUE(presenter->StartTask().IsFaulted());
  EXPECT_TRUE(presenter->StartTask().Exception());
}

TEST_F(RewardPopupTest, ItemsFlyFromTheItemPictureInOrderThenTheRewardIsClaimedOnce) {
  Pend(3, {{ItemType::Currency, 1, 500}});
  Open();
  Claim();
  // At this point the refresh is still held, so a locked input with no flight and no claim shows
  // that the presenter waits for the server.
  EXPECT_TRUE(view->InputLocked()) << "loading while the server refreshes";
  EXPECT_TRUE(flights->flights.empty());
  EXPECT_EQ(claims, 0);

  // One prize was pending and three are granted, so three flights mean that the claim uses the
  // refreshed data and not the prizes shown at the start.
  const std::vector<ItemValue> granted{{ItemType::Currency, 1, 500}, {ItemType::Currency, 2, 20}, {ItemType::Boosters, 3, 2}};
  refresh->Grant(granted);
  engine.Step(1);
  ASSERT_EQ(flights->flights.size(), 3u);
  // The flights are given the RectTransform of the picture on screen, so comparing pointers shows
  // that all three leave from that picture.
  const auto* from = view->GetRewardImage()->gameObject().GetComponent<platform::engine::RectTransform>().get();
  for (size_t i = 0; i < granted.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& flight = flights->flights[i];
    EXPECT_EQ(flight.ItemPrototype, from);
    EXPECT_EQ(flight.EffectConfigVariant, services::balancing::FlyToResourceGroupEffectVariant::ProgressionPopup);
    EXPECT_TRUE(flight.TryUseIconOverride);
  }
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(view->InputLocked());
  EXPECT_TRUE(chests->received.empty());
}

// Covers the chest path from hand-over to claim. Two separate events end it: real time hides the
// popup, and the chest opening's own event reports the reward claimed. Neither may stand in for
// the other.
TEST_F(RewardPopupTest, AChestGoesToTheOpeningThePopupHidesAfterHalfASecondOfRealTimeAndTheClaimWaitsForTheOpening) {
  Pend(2, {{ItemType::Chests, 4, 1}}, 4);
  Open();
  Claim();
  const std::vector<ItemValue> granted{{ItemType::Chests, 4, 1}, {ItemType::Currency, 1, 300}};
  // Engine time stands still: only real time hides the popup.
  platform::engine::Time::SetTimeScale(0);
  refresh->Grant(granted);
  engine.Step(1);
  ASSERT_EQ(chests->received.size(), 1u);
  const auto& chest = chests->received[0];
  EXPECT_EQ(chest.chestId, 4);
  // The whole granted list goes along with the chest, the 300 currency included; that is why no
  // flight is started for the currency below.
  EXPECT_EQ(chest.rewards, granted);
  EXPECT_EQ(chest.source, ps::ChestSource::DailyChallengeChest);
  EXPECT_EQ(chest.returnState, sm::FishingGameStates::PreFishingCeremonies);
  EXPECT_EQ(chest.price, 0);
  EXPECT_EQ(chest.openSource, ps::ChestOpenSource::General);
  EXPECT_TRUE(flights->flights.empty());

  // Twenty frames of 0.02 s make 0.4 s and the ten that follow bring it to 0.6 s, so the half
  // second passes within the second batch. Both checks keep a margin of about 0.1 s and do not
  // depend on one exact frame.
  engine.Step(20, 0.02f);
  EXPECT_TRUE(Shown()) << "0.4 s";
  engine.Step(10, 0.02f);
  EXPECT_FALSE(Shown()) << "0.6 s";
  EXPECT_EQ(claims, 0) << "the opening is still on screen";

  // Raised by the test in place of the chest opening, to mark that the player has finished with
  // it.
  chestEvents->OnRewardClaimed();
  EXPECT_EQ(claims, 1);
  chestEvents->OnRewardClaimed();
  EXPECT_EQ(claims, 1) << "the handler removed itself";
}

TEST_F(RewardPopupTest, AFailedRefreshHidesThePopupAtOnceAndClaimsNothing) {
  // Uses an item prize, so an attempt to go on after the failure would show up as a flight or a
  // claim.
  Pend(3, {{ItemType::Currency, 1, 500}});
  Open();
  Claim();
  refresh->Fail();
  engine.Step(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(view->InputLocked());
  EXPECT_TRUE(flights->flights.empty());
  EXPECT_EQ(claims, 0);
  EXPECT_TRUE(presenter->ClaimTask().IsFaulted()) << "the failure is passed on";
  EXPECT_TRUE(presenter->ClaimTask().Exception());
}

TEST_F(RewardPopupTest, AClaimPressedAfterTheStateEndedDoesNothing) {
  Pend(3, {{ItemType::Currency, 1, 500}});
  Open();
  presenter->Exit();
  // Pressed directly and not through Claim(), which would demand that the button accept the click.
  // Here only the result counts: no refresh may be requested, whether or not the button still
  // responds.
  view->_claimButton->Click();
  engine.Step(1);
  EXPECT_EQ(refresh->refreshes, 0);
}

TEST_F(RewardPopupTest, TheInstallerServesThePresenterUnderItsStateIdAndTheViewForItsPopup) {
  // Binds each collaborator that the fixture otherwise passes to the presenter's constructor, plus
  // what the view and the popup provider take from the container. The fixture's objects are reused
  // as instances.
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<IDailyChallengeRewardData>().FromInstance(data);
  container->Bind<fishing::IDailyChallengeRewardModel>().FromInstance(refresh);
  container->Bind<da::ItemSpriteProvider>().FromInstance(sprites);
  container->Bind<ui::IUiItemsFlyMechanicsService>().FromInstance(flights);
  container->Bind<ps::IRewardModel>().FromInstance(rewardModel);
  container->Bind<ps::IChestRewardModel>().FromInstance(chests);
  container->Bind<ps::IChestRewardModelEvents>().FromInstance(chestEvents);
  container->Bind<sm::FishingGameStateMachine>().FromInstance(stateMachine);
  container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr));
  container->Bind<networking::GameSessionData>().AsSingle();
  auto pool = platform::engine::GameObject::Create("Pool");
  container->Bind<platform::engine::Transform>().WithId("Pool").FromInstance(platform::engine::SharedOf(pool->transform()));
  auto holder = platform::engine::GameObject::Create("Installers");
  auto installer = holder->AddComponent<DailyChallengeRewardPopupInstaller>();
  // The view has to be set before InstallInto, because the installer reads it from this field when
  // it makes its bindings.
  installer->_dailyChallengeRewardPopupView = BuildDailyChallengeRewardPopupLayout();
  installer->InstallInto(*container);
  container->ResolveRoots();

  const auto state = container->Resolve<ui::IPopupState>(fishing::strategy_ids::DailyChallengeReward.value);
  // Resolving by state id and by type must give the same object; two presenters would each keep
  // their own state for one popup.
  EXPECT_EQ(state, std::static_pointer_cast<ui::IPopupState>(container->Resolve<DailyChallengeRewardPopupPresenter>()));
  const auto providers = container->ResolveAll<ui::IPopupProvider>();
  ASSERT_EQ(providers.size(), 1u);
  EXPECT_EQ(providers[0]->PopupId(), static_cast<int>(ui::QuellbayPopups::DailyChallengeReward));
  const auto popup = std::dynamic_pointer_cast<DailyChallengeRewardPopupView>(providers[0]->Provide());
  // Compares pointers: the provider must serve the installer's own view, not a copy of it.
  ASSERT_EQ(popup, installer->_dailyChallengeRewardPopupView);
  EXPECT_EQ(popup->_claimButtonText->text(), "Claim!") << "injected by the container that serves it";
  container->Disposables().LateDispose();
}

}  // namespace
}  // namespace game::features::daily_challenge
