// The radar's unlocks, chance booster and active lure, its target, and the
// target splashes.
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
#include "game/stand_ins/startup_services.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/game_object.h"
#include "platform/ui/render_quality.h"

namespace game::fishing::radar {
namespace {

namespace si = game::stand_ins;
namespace ps = game::player_state;
using testing::BoosterTypeEnum;
using ::Common::Base::Types::Enums::DuelStateEnum;
using ::Common::Base::Types::Enums::ItemType;
using platform::engine::Random;
using testing::FakeRadarBalancing;
using testing::FakeRodBoosters;
using testing::FakeTimer;
using testing::Lure;

class Unlocks : public ::testing::Test, protected testing::Frames {
 protected:
  void Count(int32_t successfulFishings) {
    testing::CountFishings(*inventory, successfulFishings);
  }
  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<ps::UserInventory> inventory = testing::MakeInventory();
  std::shared_ptr<RadarUnlockData> radarUnlock = std::make_shared<RadarUnlockData>();
  std::shared_ptr<RadarBoostersUnlockData> boostersUnlock = std::make_shared<RadarBoostersUnlockData>();
};

TEST_F(Unlocks, AThresholdOfZeroOpensTheRadarAtOnceButThePanelOnlyWithTheCounter) {
  RadarUnlockModel radar(radarUnlock, inventory, balancing);
  RadarBoostersUnlockModel boosters(boostersUnlock, inventory, balancing);
  EXPECT_EQ(radarUnlock->UnlockItem(), (ItemTypeItemId{ItemType::Counter, 2}));
  EXPECT_TRUE(radarUnlock->Unlocked().Value());
  EXPECT_FALSE(boostersUnlock->Unlocked().Value());
  Count(0);
  EXPECT_TRUE(boostersUnlock->Unlocked().Value());
}

TEST_F(Unlocks, TheCounterUnlocksAtItsThresholdAndFallsBackBelowIt) {
  balancing->unlock->radar = 3;
  balancing->unlock->boosters = 5;
  RadarUnlockModel radar(radarUnlock, inventory, balancing);
  RadarBoostersUnlockModel boosters(boostersUnlock, inventory, balancing);
  struct Row {
    int32_t count;
    bool radar, boosters;
  };
  for (const auto& row : std::vector<Row>{{2, false, false}, {3, true, false}, {5, true, true}, {4, true, false}}) {
    SCOPED_TRACE(row.count);
    Count(row.count);
    EXPECT_EQ(radarUnlock->Unlocked().Value(), row.radar);
    EXPECT_EQ(boostersUnlock->Unlocked().Value(), row.boosters);
  }
  radar.Dispose();
  Count(0);
  EXPECT_TRUE(radarUnlock->Unlocked().Value());
}

TEST_F(Unlocks, ThePanelShowsOnlyWhileUnlockedAndTheBoosterReadsAsItIsAlready) {
  auto service = std::make_shared<testing::FakeBoosters>();
  service->chance = true;  // bought before the scene was made
  auto data = std::make_shared<RadarBoostersData>();
  balancing->unlock->boosters = 1;
  RadarBoostersUnlockModel unlock(boostersUnlock, inventory, balancing);
  RadarBoostersModel boosters(data, service, boostersUnlock);
  EXPECT_TRUE(data->ChanceBoosterActivated().Value());

  boosters.Show();
  EXPECT_FALSE(data->Shown().Value());
  Count(1);
  boosters.Show();
  EXPECT_TRUE(data->Shown().Value());
  boosters.Hide();
  EXPECT_FALSE(data->Shown().Value());

  service->OnBoosterUpdated(player_state::testing::Booster(BoosterTypeEnum::Weight, false));
  EXPECT_TRUE(data->ChanceBoosterActivated().Value());
  service->OnBoosterUpdated(player_state::testing::Booster(BoosterTypeEnum::Chance, false));
  EXPECT_FALSE(data->ChanceBoosterActivated().Value());
  boosters.Dispose();
  service->OnBoosterUpdated(player_state::testing::Booster(BoosterTypeEnum::Chance, true));
  EXPECT_FALSE(data->ChanceBoosterActivated().Value());
}

class ActiveLure : public ::testing::Test, protected testing::Frames {
 protected:
  void Duel(bool running) {
    duel->CurrentDuelState.SetValue(running ? DuelStateEnum::Started : DuelStateEnum::Finished);
    engine.Step(1);  // the duel flag follows the state at the next frame
  }
  void Select(int16_t lure) { duel->PlayerModel->SelectLure(lure); }
  std::unique_ptr<RadarLuresModel> Make() {
    return std::make_unique<RadarLuresModel>(data, equipped, std::make_shared<testing::FakeLureCards>(), duel);
  }
  int16_t Active() const { return data->ActiveLure().Value() ? data->ActiveLure().Value()->ItemId : 0; }

  std::shared_ptr<RadarLuresData> data = std::make_shared<RadarLuresData>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equipped = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<ps::DuelStateModel> duel = testing::MakeDuel();
};

TEST_F(ActiveLure, TheDuelsChoiceReplacesTheEquippedLureUntilTheDuelEnds) {
  equipped->Lure.SetValue(Lure(4));
  auto model = Make();
  EXPECT_TRUE(data->Initialized().Value());
  EXPECT_EQ(Active(), 4);
  equipped->Lure.SetValue(Lure(5));
  EXPECT_EQ(Active(), 5);

  Select(9);  // chosen before the duel: not followed yet
  EXPECT_EQ(Active(), 5);
  Duel(true);
  EXPECT_EQ(Active(), 9);
  Select(0);  // no choice keeps the lure before
  EXPECT_EQ(Active(), 9);
  Select(7);
  EXPECT_EQ(Active(), 7);
  equipped->Lure.SetValue(Lure(6));  // the last change wins
  EXPECT_EQ(Active(), 6);
  Duel(false);
  EXPECT_EQ(Active(), 6);
  Select(8);
  EXPECT_EQ(Active(), 6);
}

TEST_F(ActiveLure, ADuelUnderWayWhenTheModelIsMadeIsFollowedAtOnce) {
  equipped->Lure.SetValue(Lure(4));
  Select(3);
  Duel(true);
  auto model = Make();
  EXPECT_EQ(Active(), 3);
  Duel(false);
  EXPECT_EQ(Active(), 4);
}

class Target : public ::testing::Test, protected testing::Frames {
 public:
  Target() { balancing->layout->_fieldSize = {-40, 60, 10, 2}; }
  TargetModel& Model() {
    if (!model)
      model = std::make_shared<TargetModel>(data, fieldData, boostersData, timer, upgrades, balancing->common, rodBoosters);
    return *model;
  }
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
  Random::Script draws({0.5, 0.25});
  Model().TrackLure(*Lure(4));
  EXPECT_EQ(data->FishId(), 4);
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{8, 16, 2}));
  EXPECT_TRUE(timer->starts.empty());  // no field yet
  MakeField();
  ASSERT_EQ(draws.Draws().size(), 2u);
  EXPECT_EQ(draws.Draws()[0], (platform::RandomScript::Draw{false, -36, 56}));
  EXPECT_EQ(draws.Draws()[1], (platform::RandomScript::Draw{false, 0, 10}));
  EXPECT_FLOAT_EQ(data->Position().x, 10);
  EXPECT_FLOAT_EQ(data->Position().y, 2.5f);
  EXPECT_FLOAT_EQ(data->RelativePosition().x, 70.0f / 120);
  EXPECT_FLOAT_EQ(data->RelativePosition().y, 0.25f);
  EXPECT_EQ(timer->starts, (std::vector<float>{5}));

  // The same lure again changes nothing: no draw, no restart.
  Model().TrackLure(*Lure(4, 30));
  EXPECT_EQ(draws.Draws().size(), 2u);
  EXPECT_EQ(timer->starts.size(), 1u);
  EXPECT_EQ(data->TargetSize().Value().ZoneDiameter, 8);
}

TEST_F(Target, AnUpgradeWidensTheZoneAtOnceButNotTheMarginsOfNewPlaces) {
  MakeField();
  Random::Script draws({0, 0, 1, 1});
  Model().TrackLure(*Lure(4));
  upgrades->OnCardLureUpgraded(Lure(5, 40));  // another lure
  EXPECT_EQ(data->TargetSize().Value().ZoneDiameter, 8);
  upgrades->OnCardLureUpgraded(Lure(4, 40, 50, 3));
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{40, 50, 3}));
  Model().GenerateNewPosition();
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
  boostersData->SetChanceBoosterActivated(false);
  boostersData->SetChanceBoosterActivated(true);
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{12, 16, 2}));
  boostersData->SetChanceBoosterActivated(false);
  EXPECT_EQ(data->TargetSize().Value(), (TargetSize{8, 16, 2}));
}

TEST_F(Target, AZoneWiderThanTheFieldDrawsBetweenItsReversedBounds) {
  MakeField();
  for (const double unit : {0.0, 0.3, 1.0}) {
    SCOPED_TRACE(unit);
    Random::Script draws({unit, 0});
    data = std::make_shared<TargetData>(0);
    model.reset();
    Model().TrackLure(*Lure(4, 120));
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
    if (confirmAtOnce) Model().ReportShootConfirmed();
  }));
  EXPECT_TRUE(Model().ShootAsync().IsCompletedSuccessfully());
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
      ITargetModel& model = test.Model();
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
  EXPECT_EQ(factory->made, 1);
  EXPECT_TRUE(collectionData->Initialized().Value());
  EXPECT_EQ(data->FishId(), 0);  // the lures are not known yet
  lures->SetInitialized(true);
  EXPECT_EQ(data->FishId(), 3);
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

// A splash view on an object of its own, with particles below it.
struct SplashView {
  explicit SplashView(int32_t index, float offset = 0) {
    view = object->AddComponent<TargetSplashView>();
    view->_targetIndex = index;
    view->_verticalOffset = offset;
    view->_particleSystem = object->AddComponent<platform::ui::ParticleSystem>();
    view->_splashObject = platform::engine::GameObject::Create("splash", &object->transform());
    child = platform::engine::GameObject::Create("drops", &object->transform())->AddComponent<platform::ui::ParticleSystem>();
  }
  std::shared_ptr<platform::engine::GameObject> object = platform::engine::GameObject::Create("view");
  std::shared_ptr<TargetSplashView> view;
  std::shared_ptr<platform::ui::ParticleSystem> child;
};

class FakeSplashFactory final : public TargetSplashFactory {
 public:
  explicit FakeSplashFactory(platform::di::DiContainer& container)
      : TargetSplashFactory(container, std::make_shared<TargetSplashPathGetter>()) {}
  platform::async::Task<std::shared_ptr<TargetSplashView>> Create(TargetSplashLoadData data) override {
    EXPECT_FALSE(data.InjectGlobally());
    return made.Task();
  }
  platform::async::TaskCompletionSource<std::shared_ptr<TargetSplashView>> made;
};

class Splashes : public ::testing::Test, protected testing::Frames {
 protected:
  Splashes() {
    for (int32_t index = 0; index < 2; ++index) {
      auto target = std::make_shared<TargetData>(index);
      targets->AddTarget({nullptr, target});
    }
    Place(0, {0.25f, 0.5f});
    Place(1, {0.75f, 1});
  }
  void Place(size_t index, Vector2 relative) {
    std::static_pointer_cast<TargetData>(targets->Targets()[index].Data)->SetRelativePosition(relative);
  }

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<TargetsCollectionData> targets = std::make_shared<TargetsCollectionData>();
  std::shared_ptr<TargetSplashData> data = std::make_shared<TargetSplashData>();
  std::shared_ptr<EngineSyncedTimer> timer = std::make_shared<EngineSyncedTimer>(host);
  std::shared_ptr<TargetSplashModel> model = std::make_shared<TargetSplashModel>(data, targets, timer, balancing);
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::shared_ptr<CastArea> castArea = ::game::fishing::testing::UnitCastArea();
};

TEST_F(Splashes, TheSceneSplashShowsItsObjectOnlyOutsideTheMiniGameAndAtTheOldPlace) {
  auto factory = std::make_shared<FakeSplashFactory>(*container);
  SceneTargetSplashPresenter scene(model, data, factory, castArea);
  SplashView sceneView(1, 0.5f);
  SplashView fieldView(0);
  fieldView.object->transform().SetPosition({7, 8, 9});
  RadarFieldTargetSplashPresenter field(model, data, fieldView.view);

  model->Start();
  Seconds(3);  // fired at 2 s while the scene's view was still loading: it skipped
  EXPECT_EQ(sceneView.view->_particleSystem->playCount, 0);
  EXPECT_EQ(fieldView.view->_particleSystem->playCount, 1);
  factory->made.TrySetResult(sceneView.view);
  engine.Step(1);

  Place(1, {0, 0});  // moved after the snapshot
  model->SetDisplayMode(DisplayMode::Minigame);
  Seconds(2);
  EXPECT_EQ(sceneView.view->_particleSystem->playCount, 1);
  EXPECT_EQ(sceneView.child->playCount, 1);
  EXPECT_FALSE(sceneView.view->_splashObject->activeSelf());
  // Its old place on the cast area, raised by the view's offset.
  EXPECT_EQ(sceneView.object->transform().position(), (Vector3{0.75f, 0.5f, 1}));
  EXPECT_TRUE(fieldView.view->_splashObject->activeSelf());
  EXPECT_EQ(fieldView.object->transform().position(), (Vector3{7, 8, 9}));

  model->SetDisplayMode(DisplayMode::Normal);
  Seconds(2);
  EXPECT_EQ(sceneView.view->_particleSystem->playCount, 2);
  EXPECT_TRUE(sceneView.view->_splashObject->activeSelf());
  EXPECT_EQ(sceneView.object->transform().position(), (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(fieldView.view->_particleSystem->playCount, 3);

  model->Stop();
  Seconds(10);
  EXPECT_EQ(fieldView.view->_particleSystem->playCount, 3);
}

TEST_F(Splashes, EqualBoundsFireAtAFixedIntervalAndAViewPastTheSnapshotOnlyWarns) {
  auto log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  balancing->splash->_timeRange = {1, 1};
  SplashView lost(2);
  RadarFieldTargetSplashPresenter presenter(model, data, lost.view);
  int fired = 0;
  auto counting = model->OnSplashTriggered.Add(platform::Action([&] { ++fired; }));
  model->Start();
  Seconds(0.5);
  EXPECT_EQ(fired, 0);
  for (int second = 1; second <= 3; ++second) {
    Seconds(1);
    EXPECT_EQ(fired, second);
  }
  EXPECT_EQ(lost.view->_particleSystem->playCount, 0);
  EXPECT_EQ(log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
            (std::vector<std::string>(3, "There's no target with index 2")));
  counting->Dispose();
}

}  // namespace
}  // namespace game::fishing::radar
