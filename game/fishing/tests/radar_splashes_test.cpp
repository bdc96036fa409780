// The target splashes: the scene splash outside the mini-game and the
// splashes' timing.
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

using testing::FakeRadarBalancing;

// A splash view on an object of its own, with particles below it.
struct SplashView {
  // The object is made by its member initialiser, which runs before this body although it is
  // declared below it. The second particle system sits on a child, to show whether playing the
  // view's own system also plays those beneath it.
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

// Hands out a load that stays pending until a test completes made, so a splash can fire before the
// scene's view has arrived. Calls share that one source, so they would all receive the same view.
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

// Two targets with known places, a splash model on the real timer and a unit cast area. The frames
// come from the base class, whose host the timer needs.
class Splashes : public ::testing::Test, protected testing::Frames {
 protected:
  Splashes() {
    for (int32_t index = 0; index < 2; ++index) {
      auto target = std::make_shared<TargetData>(index);
      // The target's model is null: the splashes under test work from the data alone.
      targets->AddTarget({nullptr, target});
    }
    Place(0, {0.25f, 0.5f});
    Place(1, {0.75f, 1});
  }
  // Moves a target directly. The cast is sound because the constructor fills the collection with
  // TargetData only.
  void Place(size_t index, Vector2 relative) {
    std::static_pointer_cast<TargetData>(targets->Targets()[index].Data)->SetRelativePosition(relative);
  }

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<TargetsCollectionData> targets = std::make_shared<TargetsCollectionData>();
  std::shared_ptr<TargetSplashData> data = std::make_shared<TargetSplashData>();
  std::shared_ptr<EngineSyncedTimer> timer = std::make_shared<EngineSyncedTimer>(host);
  // Built from the members above it. Members are initialised in the order of declaration, so
  // moving this line up would pass pointers that are not yet constructed.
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
  // The view arrives at 3 s. The splash missed at 2 s is not made up for, which is why the scene's
  // count stays one behind the field's to the end.
  factory->made.TrySetResult(sceneView.view);
  engine.Step(1);

  Place(1, {0, 0});  // moved after the snapshot
  // In the mini-game the scene's splash still plays and still moves to its place, but its splash
  // object is hidden. The field's view keeps its own object visible.
  model->SetDisplayMode(DisplayMode::Minigame);
  // The second splash falls at 4 s, inside this stretch from 3 s to 5 s.
  Seconds(2);
  EXPECT_EQ(sceneView.view->_particleSystem->playCount, 1);
  EXPECT_EQ(sceneView.child->playCount, 1);
  EXPECT_FALSE(sceneView.view->_splashObject->activeSelf());
  // Its old place on the cast area, raised by the view's offset.
  EXPECT_EQ(sceneView.object->transform().position(), (Vector3{0.75f, 0.5f, 1}));
  EXPECT_TRUE(fieldView.view->_splashObject->activeSelf());
  // The field's view stays where it was put, while the scene's was moved to its target: relative
  // (0.75, 1) becomes x 0.75 and z 1, with the offset 0.5 as height.
  EXPECT_EQ(fieldView.object->transform().position(), (Vector3{7, 8, 9}));

  model->SetDisplayMode(DisplayMode::Normal);
  Seconds(2);
  EXPECT_EQ(sceneView.view->_particleSystem->playCount, 2);
  EXPECT_TRUE(sceneView.view->_splashObject->activeSelf());
  // By this splash, the third, the snapshot has caught up with the move to (0, 0), leaving only
  // the offset as height.
  EXPECT_EQ(sceneView.object->transform().position(), (Vector3{0, 0.5f, 0}));
  EXPECT_EQ(fieldView.view->_particleSystem->playCount, 3);

  model->Stop();
  // Long enough for several more splashes at the interval seen above, so the unchanged count shows
  // that Stop ends the timing.
  Seconds(10);
  EXPECT_EQ(fieldView.view->_particleSystem->playCount, 3);
}

TEST_F(Splashes, EqualBoundsFireAtAFixedIntervalAndAViewPastTheSnapshotOnlyWarns) {
  auto log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  // With both bounds at 1 the interval drawn at random can only be 1 s.
  balancing->splash->_timeRange = {1, 1};
  // The fixture has targets 0 and 1, so index 2 is the first one past the end.
  SplashView lost(2);
  RadarFieldTargetSplashPresenter presenter(model, data, lost.view);
  int fired = 0;
  auto counting = model->OnSplashTriggered.Add(platform::Action([&] { ++fired; }));
  model->Start();
  // Moves the checks to 1.5, 2.5 and 3.5 s, halfway between splashes, so a frame's rounding cannot
  // change a count.
  Seconds(0.5);
  EXPECT_EQ(fired, 0);
  for (int second = 1; second <= 3; ++second) {
    Seconds(1);
    EXPECT_EQ(fired, second);
  }
  EXPECT_EQ(lost.view->_particleSystem->playCount, 0);
  // One warning for each of the three splashes: the view with no target is skipped each time and
  // does not stop the timer or the event.
  EXPECT_EQ(log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
            (std::vector<std::string>(3, "There's no target with index 2")));
  // The handler refers to the local fired, while the model belongs to the fixture and outlives
  // this body, so the subscription must end here.
  counting->Dispose();
}

}  // namespace
}  // namespace game::fishing::radar
