// The radar mini-game as the bait-throwing state plays it: the conductor
// over the real field, marker, targets, booster panel, probability and
// result, with views that report at once, on a later frame, never, or throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/user_inventory.h"
#include "platform/async/cancellation.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar {
namespace {
namespace si = game::stand_ins;
namespace ps = game::player_state;
namespace sb = game::services::balancing;
using platform::engine::Random;
using testing::FakeRadarBalancing;
using testing::Lure;
using Log = std::vector<std::string>;

// How a fake view answers its model.
enum class Answer { AtOnce, LaterFrame, Never, Throw };

// The radar built by hand from its real parts, the way its scene installer
// wires them, with a second target whenever a test asks for one.
class Conductor : public ::testing::Test, protected testing::Frames {
 protected:
  Conductor() {
    balancing->layout->_fieldSize = {-40, 60, 10, 2};
    balancing->layout->_markerSpeed = 60;
    balancing->layout->_defaultMarkerPosition = -40;
    balancing->unlock->boosters = 1;
    // The target at angle 0 once the lure is known.
    Random::Script place({36.0 / 92, 0});
    lures->SetActiveLure(Lure(4));
    lures->SetInitialized(true);
    collection = std::make_shared<TargetsCollectionModel>(targetsData, lures, std::make_shared<TargetFactory>(
        fieldData, upgrades, boostersData, balancing, host, std::make_shared<testing::FakeRodBoosters>()));
    collection->StopTimers();  // as the bait-throwing state does before the game
    Follow();
  }
  ~Conductor() override {
    for (auto& subscription : subscriptions) subscription->Dispose();
    collection->Dispose();
  }

  void Count(int32_t successfulFishings) { testing::CountFishings(*inventory, successfulFishings); }
  TargetComposite First() const { return *targetsData->TryGetTarget(0); }
  // One more target at `angle` with the default zones; its view confirms at once.
  void AddTarget(float angle, int16_t fish) {
    auto data = std::make_shared<TargetData>(static_cast<int32_t>(targetsData->Targets().Count()));
    auto model = std::make_shared<TargetModel>(data, fieldData, boostersData, std::make_shared<testing::FakeTimer>(), upgrades,
                                               balancing->common, std::make_shared<testing::FakeRodBoosters>());
    model->TrackLure(*Lure(fish));
    data->SetPosition({angle, 0});
    subscriptions.push_back(model->OnShot.Add(platform::Action([target = model.get()] { target->ReportShootConfirmed(); })));
    targetsData->AddTarget({model, data});
  }
  std::shared_ptr<RadarSystem> Radar() {
    if (!radar)
      radar = std::make_shared<RadarSystem>(unlock, field, boosters, marker, collection, targetsData, calculator, result,
                                            balancing);
    return radar;
  }
  // Plays one game to its end with the given shots, in frames; false when it did not end.
  std::optional<MinigameResult> Played(platform::async::Task<MinigameResult>& game, int frames = 600) {
    if (!engine.StepUntil([&] { return game.IsCompleted(); }, frames)) return std::nullopt;
    return game.Result();
  }
  std::string Shown() const {
    std::string shown;
    for (const auto& [name, property] : std::vector<std::pair<const char*, const ReadOnlyProperty<bool>*>>{
             {"field", &fieldData->Shown()}, {"marker", &markerData->Shown()}, {"target", &First().Data->Shown()},
             {"boosters", &boostersData->Shown()}})
      if (property->Value()) shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }

  Answer fieldAnswer = Answer::AtOnce;
  Answer shotAnswer = Answer::AtOnce;
  Log order;

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<ps::UserInventory> inventory = testing::MakeInventory();
  std::shared_ptr<RadarUnlockData> unlock = std::make_shared<RadarUnlockData>();
  RadarUnlockModel unlockModel{unlock, inventory, balancing};
  std::shared_ptr<RadarBoostersUnlockData> boostersUnlock = std::make_shared<RadarBoostersUnlockData>();
  RadarBoostersUnlockModel boostersUnlockModel{boostersUnlock, inventory, balancing};
  std::shared_ptr<RadarBoostersData> boostersData = std::make_shared<RadarBoostersData>();
  std::shared_ptr<RadarBoostersModel> boosters =
      std::make_shared<RadarBoostersModel>(boostersData, std::make_shared<testing::FakeBoosters>(), boostersUnlock);
  std::shared_ptr<FieldData> fieldData = std::make_shared<FieldData>();
  std::shared_ptr<FieldModel> field = std::make_shared<FieldModel>(fieldData, balancing);
  std::shared_ptr<MarkerData> markerData = std::make_shared<MarkerData>();
  std::shared_ptr<MarkerModel> marker = std::make_shared<MarkerModel>(markerData, fieldData, balancing, balancing);
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<RadarLuresData> lures = std::make_shared<RadarLuresData>();
  std::shared_ptr<TargetsCollectionData> targetsData = std::make_shared<TargetsCollectionData>();
  std::shared_ptr<TargetsCollectionModel> collection;
  std::shared_ptr<ProbabilityCalculator> calculator = std::make_shared<ProbabilityCalculator>(markerData, targetsData, balancing);
  std::shared_ptr<RadarResultData> resultData = std::make_shared<RadarResultData>();
  std::shared_ptr<RadarResultModel> result = std::make_shared<RadarResultModel>(resultData);
  std::shared_ptr<RadarSystem> radar;
  std::vector<platform::DisposablePtr> subscriptions;

 private:
  // The presenters: each logs what it is told and answers as asked.
  void Follow() {
    const auto log = [this](const char* name, const ReadOnlyProperty<bool>& shown) {
      subscriptions.push_back(shown.Skip(1).Subscribe([this, name](bool on) { order.push_back(std::string(name) + (on ? "+" : "-")); }));
    };
    log("boosters", boostersData->Shown());
    log("marker", markerData->Shown());
    log("target", First().Data->Shown());
    log("field", fieldData->Shown());
    subscriptions.push_back(fieldData->Shown().Subscribe([this](bool shown) {
      if (shown) Respond(fieldAnswer, [this] { field->ReportShown(); });
    }));
    subscriptions.push_back(First().Data->Shown().Subscribe([this](bool shown) {
      if (shown) First().Model->ReportWorldPosition({1, 2, 3}, {2, 2, 2});
    }));
    subscriptions.push_back(First().Model->OnShot.Add(platform::Action([this] {
      order.push_back("shot");
      Respond(shotAnswer, [this] { First().Model->ReportShootConfirmed(); });
    })));
  }
  void Respond(Answer answer, std::function<void()> report) {
    switch (answer) {
      case Answer::AtOnce: report(); break;
      case Answer::LaterFrame: host->DelayedCall(0.1f, std::move(report)); break;
      case Answer::Never: break;
      case Answer::Throw: throw platform::InvalidOperationException("the view is broken");
    }
  }
};

TEST_F(Conductor, ALockedRadarAnswersAtOnceWithTheFirstTargetAtTheZonesMinimum) {
  balancing->unlock->radar = 5;
  RadarUnlockModel locked(unlock, inventory, balancing);
  resultData->SetResult({9, 9, {9, 9, 9}, {}, {}});
  auto game = Radar()->PlayMinigameAsync(platform::async::CancellationToken::None());
  ASSERT_TRUE(game.IsCompletedSuccessfully());
  EXPECT_EQ(game.Result(), (MinigameResult{4, 0, {0.5f, RadarResultType::Great}}));
  EXPECT_EQ(resultData->Result().Value(), MinigameResult{});  // reset, locked or not
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(order.empty());

  // Without targets: fish 1 at index 0.
  auto empty = std::make_shared<TargetsCollectionData>();
  RadarSystem bare(unlock, field, boosters, marker, collection, empty, calculator, result, balancing);
  EXPECT_EQ(bare.PlayMinigameAsync({}).Result(), (MinigameResult{1, 0, {0.5f, RadarResultType::Great}}));
  Count(5);
  platform::async::CancellationTokenSource stop;
  auto playing = bare.PlayMinigameAsync(stop.Token());
  EXPECT_FALSE(playing.IsCompleted());  // unlocked: it plays
  stop.Cancel();
  engine.Step(2);
  EXPECT_TRUE(playing.IsCompletedSuccessfully());
}

TEST_F(Conductor, AShotEndsTheSweepAtTheTargetAndShowsAndHidesInOrder) {
  Count(1);  // boosters open
  fieldAnswer = Answer::LaterFrame;
  First().Model->UpdateProbability({0.1f, RadarResultType::Nice});
  auto game = Radar()->PlayMinigameAsync({});
  EXPECT_EQ(First().Data->ProbabilityResult().Value(), ProbabilityResult{});  // reset at the start
  EXPECT_EQ(Shown(), "field marker target boosters");
  // Once the field has appeared (0.1 s) the marker sweeps from -40 at 60
  // degrees a second towards the target at 0.
  Seconds(0.1 + 2.0 / 3);
  Radar()->Shoot();
  const auto played = Played(game);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(played->FishId, 4);
  EXPECT_EQ(played->TargetIndex, 0);
  EXPECT_EQ(played->TargetWorldPosition, (Vector3{1, 2, 3}));
  EXPECT_EQ(played->TargetWorldScale, (Vector3{2, 2, 2}));
  EXPECT_GE(played->ProbabilityResult.Probability, 0.6875f);  // within a degree of its centre
  EXPECT_EQ(played->ProbabilityResult, First().Data->ProbabilityResult().Value());
  EXPECT_EQ(order, (Log{"boosters+", "marker+", "target+", "field+", "boosters-", "shot", "marker-", "target-", "field-"}));
  EXPECT_EQ(Shown(), "");
}

TEST_F(Conductor, ValidationsDecideTheShotAndOnlyTheLastOneHolds) {
  auto game = Radar()->PlayMinigameAsync({});
  engine.Step(2);
  int asked = 0;
  Radar()->AddShootValidation([&] {
    ++asked;
    return true;
  });
  Radar()->AddShootValidation([&] { return false; });  // replaces the first
  Radar()->Shoot();
  const float before = markerData->Position().Value();
  engine.Step(5);
  EXPECT_FALSE(game.IsCompleted());
  EXPECT_NE(markerData->Position().Value(), before);  // still sweeping
  EXPECT_EQ(asked, 0);
  Radar()->RemoveShootValidation();
  Radar()->Shoot();
  EXPECT_TRUE(Played(game).has_value());
}

TEST_F(Conductor, AShotWhileTheFieldStillAppearsIsLost) {
  fieldAnswer = Answer::LaterFrame;
  auto game = Radar()->PlayMinigameAsync({});
  Radar()->Shoot();
  engine.Step(30);
  EXPECT_FALSE(game.IsCompleted());
  Radar()->Shoot();
  EXPECT_TRUE(Played(game, 5).has_value());
}

TEST_F(Conductor, ViewsThatNeverReportHoldTheGameTenSecondsEach) {
  fieldAnswer = Answer::Never;
  shotAnswer = Answer::Never;
  auto game = Radar()->PlayMinigameAsync({});
  Seconds(9.9);
  Radar()->Shoot();  // the field has not appeared yet: lost
  Seconds(0.2);
  Radar()->Shoot();
  EXPECT_FALSE(Played(game, 590).has_value());
  EXPECT_TRUE(Played(game, 20).has_value());
}

TEST_F(Conductor, ACancelledGameCompletesEmptyWithEverythingHidden) {
  Count(1);
  platform::async::CancellationTokenSource cancel;
  auto game = Radar()->PlayMinigameAsync(cancel.Token());
  engine.Step(10);
  cancel.Cancel();
  const auto played = Played(game, 3);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(*played, MinigameResult{});
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(std::count(order.begin(), order.end(), "shot"), 0);
}

TEST_F(Conductor, AnotherFailureHidesTheRadarAndReachesTheCaller) {
  shotAnswer = Answer::Throw;
  auto game = Radar()->PlayMinigameAsync({});
  engine.Step(2);
  Radar()->Shoot();
  engine.Step(2);
  ASSERT_TRUE(game.IsCompleted());
  EXPECT_THROW(game.Result(), platform::InvalidOperationException);
  EXPECT_EQ(Shown(), "");
}

TEST_F(Conductor, OnEqualProbabilitiesTheEarlierTargetIsShot) {
  AddTarget(0, 7);  // index 1, where the first one is
  auto game = Radar()->PlayMinigameAsync({});
  engine.Step(2);
  Radar()->Shoot();
  const auto played = Played(game);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(played->TargetIndex, 0);
  EXPECT_EQ(played->FishId, 4);

  AddTarget(-40, 8);  // index 2, under the marker's start
  game = Radar()->PlayMinigameAsync({});
  Radar()->Shoot();
  const auto nearer = Played(game);
  ASSERT_TRUE(nearer.has_value());
  EXPECT_EQ(nearer->FishId, 8);
}

}  // namespace
}  // namespace game::fishing::radar
