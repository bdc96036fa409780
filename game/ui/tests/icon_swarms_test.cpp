// Swarms of fly icons: the spawners dress each icon with its reward's
// picture, and the sequence mover starts the swarms a pause apart and
// reports once when all have arrived, an empty swarm included.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/icon_spawners.h"
#include "game/ui/rewards_claim/sequence_mover.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using engine::GameObject;
using player_state::BoosterTypeEnum;
using player_state::CurrencyItemType;

constexpr float kFrame = 0.01f;

class CurrencySprites final : public player_state::ICurrenciesIconSettings {
 public:
  player_state::SpritePtr GetCurrenciesSprite(CurrencyItemType type) const override {
    asked.push_back(type);
    return sprite;
  }
  player_state::SpritePtr sprite = std::make_shared<engine::Sprite>("soft", engine::Vector2{8, 8});
  // Mutable because the getter that records the request is const. The list shows how often the
  // picture was asked for as well as which one.
  mutable std::vector<CurrencyItemType> asked;
};
class BoosterGlows final : public player_state::IBoosterIconSettings {
 public:
  player_state::MaterialPtr GetHighlightMaterial(BoosterTypeEnum) const override { return glow; }
  player_state::MaterialPtr glow = std::make_shared<engine::Material>("glow");
};
// Answers when the test completes the load.
class PendingBoosterSprites final : public BoostersIconsSpawner::SpriteSource {
 public:
  platform::async::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(services::dynamic_assets::BoosterSpriteKey key) override {
    // The key is noted before the wait, so a test can check the request while the picture is still
    // loading.
    keys.push_back(key);
    co_return co_await load.Task();
  }
  void Dispose() override {}
  platform::async::TaskCompletionSource<std::shared_ptr<engine::Sprite>> load;
  std::vector<services::dynamic_assets::BoosterSpriteKey> keys;
};

class IconSwarms : public testing::UiTest {
 protected:
  IconSwarms() {
    parent = GameObject::Create("Panels");
    parent->AddComponent<engine::RectTransform>();
    // The pools need their factories before anything is spawned. A group and an icon each carry
    // the component that the spawners and the mover work with.
    groups->Configure([] {
      auto object = GameObject::Create("Group");
      object->AddComponent<engine::RectTransform>();
      object->AddComponent<FlyIconGroup>();
      return object;
    });
    icons->Configure([] {
      auto object = GameObject::Create("Icon");
      object->AddComponent<engine::RectTransform>();
      auto icon = object->AddComponent<FlyIcon>();
      // The picture and the glow are separate child objects, because a plain currency icon shows
      // the first and leaves the second without a material.
      icon->icon = GameObject::Create("Picture", &object->transform())->AddComponent<platform::ui::Image>();
      icon->highlight = GameObject::Create("Glow", &object->transform())->AddComponent<platform::ui::Image>();
      return object;
    });
  }
  FlyData To(engine::Vector3 target, std::vector<double>* arrivals = nullptr) {
    FlyData data;
    data.Target = target;
    // The first number is the flight time and the third the gap between icons of one swarm, so
    // three icons land 0.2, 0.25 and 0.3 seconds after their swarm leaves.
    data.FlySettings = {0.2f, EasingFunctions::Linear, 0.05f, 1};
    // The callback keeps a bare pointer to the caller's list, so that list must outlive the
    // flight.
    if (arrivals) data.OnEachFinished = [this, arrivals](const UiObject&) { arrivals->push_back(engine::Time::time() - start); };
    // The mover has to count the landings through the callback for each icon. Calling this one
    // fails the test.
    data.OnAllFinished = [] { ADD_FAILURE() << "the mover counts the arrivals itself"; };
    return data;
  }
  std::vector<UiObject> Spawn(int count) { return IconsSpawner::CreateIcons(parent->transform(), {}, count, *groups, icons)->Icons(); }
  // At most 500 frames of 0.01 are run, five seconds of engine time, so a callback that never
  // comes ends in a failed assertion and not in an endless loop.
  bool StepUntil(const std::function<bool()>& done) { return engine.StepUntil(done, 500, kFrame); }
  // Rounding matters: a quotient such as 0.3 / 0.01 can come out just under 30 in floating point,
  // and truncating it would lose a frame.
  void StepFor(float seconds) { engine.Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  UiObject parent;
  std::shared_ptr<FlyIconGroupPool> groups = std::make_shared<FlyIconGroupPool>();
  std::shared_ptr<CurrenciesIconPool> icons = std::make_shared<CurrenciesIconPool>();
  double start = engine::Time::time();
};

TEST_F(IconSwarms, SwarmsLeaveAPauseApartAndTheEndIsReportedOnceAfterTheLastArrival) {
  std::vector<double> first, second;
  int finished = 0;
  SequenceMover::Groups swarms;
  swarms.emplace_back(To({100, 0, 0}, &first), Spawn(2));
  swarms.emplace_back(To({0, 100, 0}, &second), Spawn(3));
  // Set after spawning and right before the move, so the recorded times count from the launch.
  start = engine::Time::time();
  SequenceMover().Move(std::move(swarms), 0.1f, {}, [&] {
    ++finished;
    // Checked inside the callback, because a report sent too early would look the same once the
    // remaining icons had landed.
    EXPECT_EQ(second.size(), 3u);
  });
  ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
  // The extra time gives a second report the chance to appear before the count is checked.
  StepFor(0.3f);
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_NEAR(first[0], 0.2, kFrame * 1.5);
  EXPECT_NEAR(second[0], 0.3, kFrame * 1.5) << "the second swarm leaves the pause after the first";
  // The last icon of the second swarm lands after the pause, two gaps and the flight: 0.1 + 2 *
  // 0.05 + 0.2 = 0.4. The tolerance is one and a half frames, since landings are noticed only on a
  // frame.
  EXPECT_NEAR(second[2], 0.4, kFrame * 1.5);
}

TEST_F(IconSwarms, ASwarmOfNoIconsCountsAsArrived) {
  struct Row {
    const char* Name;
    std::vector<int> Counts;
  };
  // An empty swarm has no icon whose landing could be counted, so it must not leave the mover
  // waiting. The rows put it alone, before and after a real swarm.
  for (const auto& row : std::vector<Row>{{"alone", {0}}, {"first", {0, 2}}, {"last", {2, 0}}}) {
    SCOPED_TRACE(row.Name);
    int finished = 0;
    SequenceMover::Groups swarms;
    for (const auto count : row.Counts) swarms.emplace_back(To({50, 0, 0}), Spawn(count));
    SequenceMover().Move(std::move(swarms), 0.1f, {}, [&] { ++finished; });
    ASSERT_TRUE(StepUntil([&] { return finished > 0; }));
    StepFor(0.5f);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(IconSwarms, ACancelledPauseStopsTheLaterSwarmsAndTheEndIsNeverReported) {
  std::vector<double> first, second;
  int finished = 0;
  platform::async::CancellationTokenSource reset;
  SequenceMover::Groups swarms;
  swarms.emplace_back(To({100, 0, 0}, &first), Spawn(1));
  swarms.emplace_back(To({0, 100, 0}, &second), Spawn(1));
  SequenceMover().Move(std::move(swarms), 0.1f, reset.Token(), [&] { ++finished; });
  // At 0.05 seconds the first icon is still on its 0.2 second flight and the 0.1 second pause is
  // still running, so the cancel hits the wait and not the flight.
  StepFor(0.05f);
  reset.Cancel();
  StepFor(0.5f);
  EXPECT_EQ(first.size(), 1u) << "a swarm in the air still lands";
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(unhandled.empty()) << "a cancelled pause is quiet";
}

TEST_F(IconSwarms, TheCurrencySpawnerPlacesTheGroupAndShowsTheCurrencyOnEveryIcon) {
  CurrencySprites sprites;
  const auto group = CurrenciesIconsSpawner::Spawn(parent->transform(), {40, 30, 0}, 3, *groups, icons, CurrencyItemType::Soft, sprites);
  EXPECT_EQ(group->transform().parent(), &parent->transform());
  EXPECT_EQ(group->transform().position(), (engine::Vector3{40, 30, 0}));
  ASSERT_EQ(group->Icons().size(), 3u);
  for (const auto& icon : group->Icons()) {
    EXPECT_EQ(icon->transform().parent(), &group->transform());
    EXPECT_EQ(icon->GetComponent<FlyIcon>()->icon->sprite(), sprites.sprite);
    EXPECT_FALSE(icon->GetComponent<FlyIcon>()->highlight->material);
  }
  // One request serves all three icons; the sprite is looked up once for the group and not for
  // each icon.
  EXPECT_THAT(sprites.asked, ::testing::ElementsAre(CurrencyItemType::Soft));
}

TEST_F(IconSwarms, TheBoosterSpawnerHandsTheGroupOutAtOnceAndDressesItsIconsWhenThePictureLoads) {
  auto sprites = std::make_shared<PendingBoosterSprites>();
  auto glows = std::make_shared<BoosterGlows>();
  const auto group =
      BoostersIconsSpawner::Spawn(parent->transform(), {}, 2, *groups, icons, BoosterTypeEnum::Sonar, sprites, glows);
  ASSERT_EQ(group->Icons().size(), 2u);
  // The group is already usable while the load is pending, but its icons have no picture yet, so a
  // caller must not rely on one at this point.
  EXPECT_FALSE(group->Icons()[0]->GetComponent<FlyIcon>()->icon->sprite());
  ASSERT_EQ(sprites->keys.size(), 1u);
  EXPECT_EQ(sprites->keys[0], (services::dynamic_assets::BoosterSpriteKey{BoosterTypeEnum::Sonar,
                                                                          services::dynamic_assets::BoosterVariant::Default}));
  const auto sonar = std::make_shared<engine::Sprite>("sonar", engine::Vector2{8, 8});
  sprites->load.SetResult(sonar);
  // One frame lets the waiting spawner pick up the loaded sprite. Picture and glow are then both
  // in place on each icon.
  engine.Step();
  for (const auto& icon : group->Icons()) {
    EXPECT_EQ(icon->GetComponent<FlyIcon>()->icon->sprite(), sonar);
    EXPECT_EQ(icon->GetComponent<FlyIcon>()->highlight->material, glows->glow);
  }
}

}  // namespace
}  // namespace game::ui
