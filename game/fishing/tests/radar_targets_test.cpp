// The radar's target: its placement, zones, chance booster, timer and shot,
// and the collection that tracks the active lure (the unlocks and the active
// lure: radar_unlocks_test.cpp; the splashes: radar_splashes_test.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/fishing/tests/scene_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/boosters.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/game_object.h"
#include "platform/ui/render_quality.h"

namespace game::fishing::radar {
namespace {

namespace ps = game::player_state;
using platform::engine::Random;
using testing::FakeRadarBalancing;
using testing::FakeRodBoosters;
using testing::FakeTimer;
using testing::Lure;

// Fixture for one target model over real data objects and faked services. Access is public because
// the collection test's local Factory, which does not derive from this class, reaches Model(),
// model and data through a reference.
class Target : public ::testing::Test, protected testing::Frames {
 public:
  Target() { balancing->layout->_fieldSize = {-40, 60, 10, 2}; }
  TargetModel& Model() {
    // Built on first use, over whatever `data` holds at that moment. A test that replaces `data`
    // must also reset `model`, or the old model keeps writing to the old data.
    if (!model)
      model = std::make_shared<TargetModel>(data, fieldData, boostersData, timer, upgrades, balancing->common, rodBoosters);
    return *model;
  }
  // Constructing the field model is what makes the field known through fieldData. A target that
  // already tracks a lure is placed at that moment; with the field made first, TrackLure places it
  // directly.
  void MakeField() { field = std::make_shared<FieldModel>(fieldData, balancing); }

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<FieldData> fieldData = std::make_shared<FieldData>();
  std::shared_ptr<FieldModel> field;
  std::shared_ptr<RadarBoostersData> boostersData = std::make_shared<RadarBoostersData>();
  std::shared_ptr<FakeTimer> timer = std::make_shared<FakeTimer>();
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<FakeRodBoosters> rodBoosters = std::make_shared<FakeRodBoosters>();
  std::shared_ptr<TargetData> data = std::make_shared<TargetData>(0);
  std::shared_ptr<TargetModel> model;
};

TEST_F(Target, ALureIsPlacedOnceTheFieldIsKnownWithinItsZonesMargins) {
  // A placement takes two draws, x and then y, each scripted as a fraction of its range.
  Random::Script draws({0.5, 0.25});
  Model().TrackLure(*Lure(4));
  EXPECT_EQ(data->FishId(), 4);
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{8, 16, 2}));
  EXPECT_TRUE(timer->starts.empty());  // no field yet
  MakeField();
  ASSERT_EQ(draws.Draws().size(), 2u);
  // Half the zone of 8 is kept clear at both ends: -40 + 4 = -36 and 60 - 4 = 56. The vertical
  // range 0 to 10 has no such margin. The fractions then give x = -36 + 0.5 * 92 = 10 and y = 0.25
  // * 10 = 2.5.
  EXPECT_EQ(draws.Draws()[0], (platform::RandomScript::Draw{false, -36, 56}));
  EXPECT_EQ(draws.Draws()[1], (platform::RandomScript::Draw{false, 0, 10}));
  EXPECT_FLOAT_EQ(data->Position().x, 10);
  EXPECT_FLOAT_EQ(data->Position().y, 2.5f);
  // 70/120 fits a span from -60 to 60, symmetric about zero: (10 + 60) / 120. Measured over the
  // field's own -40 to 60 it would be 50/100.
  EXPECT_FLOAT_EQ(data->RelativePosition().x, 70.0f / 120);
  EXPECT_FLOAT_EQ(data->RelativePosition().y, 0.25f);
  EXPECT_EQ(timer->starts, (std::vector<float>{5}));

  // The same lure again changes nothing: no draw, no restart.
  Model().TrackLure(*Lure(4, 30));
  EXPECT_EQ(draws.Draws().size(), 2u);
  EXPECT_EQ(timer->starts.size(), 1u);
  // The second card had id 4 but a zone of 30, so a lure is recognised by its id and the new width
  // is not picked up here. Changed widths arrive through OnCardLureUpgraded.
  EXPECT_EQ(data->TargetSize().Value().ZoneDiameter, 8);
}

TEST_F(Target, AnUpgradeWidensTheZoneAtOnceButNotTheMarginsOfNewPlaces) {
  MakeField();
  // Two draws for the first placement and two for the one forced by GenerateNewPosition.
  Random::Script draws({0, 0, 1, 1});
  Model().TrackLure(*Lure(4));
  upgrades->OnCardLureUpgraded(Lure(5, 40));  // another lure
  EXPECT_EQ(data->TargetSize().Value().ZoneDiameter, 8);
  upgrades->OnCardLureUpgraded(Lure(4, 40, 50, 3));
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{40, 50, 3}));
  Model().GenerateNewPosition();
  // Index 2 being the new placement's x draw shows that the upgrade itself drew nothing. The
  // margin is still 4, from the zone of 8 the lure was tracked with; a zone of 40 would have given
  // -20 to 40.
  EXPECT_EQ(draws.Draws()[2], (platform::RandomScript::Draw{false, -36, 56}));
  EXPECT_FLOAT_EQ(data->Position().x, 56);
}

TEST_F(Target, TheChanceBoosterWidensOnlyTheZoneAndOnlyWithTheHandlesEffect) {
  MakeField();
  Random::Script draws(std::vector<double>(8, 0.5));
  boostersData->SetChanceBoosterActivated(true);
  Model().TrackLure(*Lure(4));
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{8, 16, 2}));  // the handle has no Chance effect
  rodBoosters->effect = 1.5f;
  // The fake's effect is a plain field that notifies nobody, so the booster flag is switched off
  // and on to make the model work out the size again.
  boostersData->SetChanceBoosterActivated(false);
  boostersData->SetChanceBoosterActivated(true);
  // 8 * 1.5 = 12 for the zone, while the zero zone and the dead zone keep their 16 and 2.
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{12, 16, 2}));
  boostersData->SetChanceBoosterActivated(false);
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{8, 16, 2}));
}

TEST_F(Target, AZoneWiderThanTheFieldDrawsBetweenItsReversedBounds) {
  MakeField();
  for (const double unit : {0.0, 0.3, 1.0}) {
    SCOPED_TRACE(unit);
    Random::Script draws({unit, 0});
    // Both are renewed on each pass, since a model already tracking lure 4 would ignore the same
    // id and make no draw.
    data = std::make_shared<TargetData>(0);
    model.reset();
    Model().TrackLure(*Lure(4, 120));
    // Half of 120 is 60, so the bounds cross: -40 + 60 = 20 and 60 - 60 = 0. They reach the random
    // source in that order, and the position must still land between 0 and 20.
    EXPECT_EQ(draws.Draws()[0], (platform::RandomScript::Draw{false, 20, 0}));
    EXPECT_GE(data->Position().x, 0);
    EXPECT_LE(data->Position().x, 20);
  }
}

TEST_F(Target, ATimerExpiryMovesTheTargetAndRestartsTheTimer) {
  MakeField();
  Random::Script draws({0, 0, 1, 1});
  Model().TrackLure(*Lure(4));
  EXPECT_FLOAT_EQ(data->Position().x, -36);
  // Raised by hand, as the fake timer measures no time. The remaining draws of 1 put the target at
  // the far ends, x = 56 and y = 10.
  timer->TimeIsUp();
  EXPECT_FLOAT_EQ(data->Position().x, 56);
  EXPECT_FLOAT_EQ(data->RelativePosition().y, 1);
  EXPECT_EQ(timer->starts, (std::vector<float>{5, 5}));
  Model().StopTimer();
  EXPECT_EQ(timer->stops, 1);
}

TEST_F(Target, AShotCompletesAtAConfirmationFromInsideOnShotOrAfterTenSeconds) {
  int shots = 0;
  bool confirmAtOnce = true;
  auto presenter = Model().OnShot.Add(platform::Action([&] {
    ++shots;
    // This runs while ShootAsync is still raising OnShot. The model must therefore be ready for
    // the confirmation before it raises the event, or the answer would be lost and the shot would
    // last until its time-out.
    if (confirmAtOnce) Model().ReportShootConfirmed();
  }));
  EXPECT_TRUE(Model().ShootAsync().IsCompletedSuccessfully());
  // Half of the first shot's ten seconds. Had its time-out survived the confirmation, it would
  // fire about five seconds into the second shot and complete it early.
  Seconds(5);

  confirmAtOnce = false;
  auto late = Model().ShootAsync();
  Seconds(9.9);  // the first shot's time-out is gone; this one has its own
  EXPECT_FALSE(late.IsCompleted());
  Seconds(0.2);
  EXPECT_TRUE(late.IsCompletedSuccessfully());
  EXPECT_EQ(shots, 2);

  auto confirmed = Model().ShootAsync();
  Seconds(1);
  Model().ReportShootConfirmed();
  EXPECT_TRUE(confirmed.IsCompletedSuccessfully());
  // The handler captures this test's locals by reference, so it is detached before they go out of
  // scope.
  presenter->Dispose();
}

TEST_F(Target, TheCollectionTracksTheActiveLureOnceTheLuresAreKnown) {
  MakeField();
  Random::Script draws(std::vector<double>(8, 0.5));
  struct Factory final : ITargetFactory {
    explicit Factory(Target& test) : test(test) {}
    TargetComposite Create(int32_t index) override {
      ++made;
      EXPECT_EQ(index, 0);
      // Called before test.model is read below, because this call is what creates the model.
      ITargetModel& model = test.Model();
      // The pointer shares ownership with the fixture's model, so the collection and the test work
      // on the same object.
      return {std::shared_ptr<ITargetModel>(test.model, &model), test.data};
    }
    Target& test;
    int made = 0;
  };
  auto factory = std::make_shared<Factory>(*this);
  auto collectionData = std::make_shared<TargetsCollectionData>();
  auto lures = std::make_shared<RadarLuresData>();
  lures->SetActiveLure(Lure(3));
  TargetsCollectionModel collection(collectionData, lures, factory);
  // The constructor creates its target and reports itself initialized without waiting for the
  // lures; only the tracking waits for them.
  EXPECT_EQ(factory->made, 1);
  EXPECT_TRUE(collectionData->Initialized().Value());
  EXPECT_EQ(data->FishId(), 0);  // the lures are not known yet
  lures->SetInitialized(true);
  EXPECT_EQ(data->FishId(), 3);
  // Losing the active lure does not clear the target, which keeps the last fish until another lure
  // arrives.
  lures->SetActiveLure(nullptr);
  EXPECT_EQ(data->FishId(), 3);
  lures->SetActiveLure(Lure(6));
  EXPECT_EQ(data->FishId(), 6);

  collection.ShowAll();
  EXPECT_TRUE(data->Shown().Value());
  collection.HideAll();
  EXPECT_FALSE(data->Shown().Value());
  collection.StopTimers();
  EXPECT_EQ(timer->stops, 1);
}

}  // namespace
}  // namespace game::fishing::radar
