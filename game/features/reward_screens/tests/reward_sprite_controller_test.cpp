// The reward picture: which atlas sprite stands for each item, and that a
// failure or a stale load never leaves a wrong picture showing.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "game/features/reward_screens/claim_flows/reward_sprite_controller.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {
namespace {

namespace engine = platform::engine;
using services::balancing::testing::Rows;
using services::dynamic_assets::AssetIdentifier;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using SpriteTask = platform::async::Task<std::shared_ptr<engine::Sprite>>;

// Each request waits until the test answers it.
class HeldAtlas final : public RewardSpriteController::AtlasSpriteProvider {
 public:
  struct Request {
    AssetIdentifier key;
    platform::async::TaskCompletionSource<std::shared_ptr<engine::Sprite>> source;
  };
  // The caller gets a pending task, and its source stays in requests under the index of arrival. A
  // test can then finish loads in an order other than the one they were asked in.
  SpriteTask GetAssetAsync(AssetIdentifier key) override {
    requests.push_back({std::move(key), {}});
    return requests.back().source.Task();
  }
  void Dispose() override {}
  // A deque keeps references to earlier requests valid when another is pushed, which a vector
  // would not.
  std::deque<Request> requests;
};

// Builds a view over the held atlas, with small balancing tables behind it. A test calls
// AssignData, then finishes the load through Answer or fails it by hand, and looks at the icon,
// the object's active flag and the crash reports.
class RewardSpriteTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // Only chest 1 and booster 1 have rows. Their SpriteId values are the asset names expected
    // later, and chest 99 is missing so that its lookup fails.
    Load({{"ChestGSI", Rows({{"1", {{"Type", "DuelReward"}, {"Rarity", "Rare"}, {"LocationId", 1}, {"SpriteId", "chest_rare"}}}})},
          {"BoosterGSI", Rows({{"1", {{"SpriteId", "booster_one"}}}})}});
    Facade();
    object = engine::GameObject::Create("RewardSprite");
    view = object->AddComponent<RewardSpriteController>();
    view->_rewardIcon = object->AddComponent<platform::ui::Image>();
    view->Construct(atlas);
  }

  // Completes the request at that index with a sprite named after the asset asked for, then steps
  // one frame so the waiting view can react before the caller checks it.
  std::shared_ptr<engine::Sprite> Answer(size_t index) {
    auto sprite = std::make_shared<engine::Sprite>(atlas->requests[index].key.Asset, engine::Vector2{1, 1});
    atlas->requests[index].source.SetResult(sprite);
    frames.Step(1);
    return sprite;
  }

  platform::sdk::ScopedCrashReporter reports;
  engine::FrameDriver frames;
  std::shared_ptr<HeldAtlas> atlas = std::make_shared<HeldAtlas>();
  std::shared_ptr<engine::GameObject> object;
  std::shared_ptr<RewardSpriteController> view;
};

TEST_F(RewardSpriteTest, EachRewardKindNamesItsSpriteAndAtlas) {
  struct Case {
    ItemValue item;
    std::string asset;
    std::string atlas;
  };
  // Chests and boosters take their names from the tables, so chest 1 gives chest_rare. The two rod
  // parts share id 7 but expect different icons, so the picture has to follow the item type there.
  const Case cases[] = {
      {{ItemType::Currency, 2, 10}, "Hard", "Sprites/Currencies"},
      {{ItemType::Currency, 4, 1}, "Pearl", "Sprites/Currencies"},
      {{ItemType::PoleRodPart, 7, 1}, "rod_part_power_icon", "Sprites/RodPartsBig"},
      {{ItemType::LineRodPart, 7, 1}, "rod_part_combo_icon", "Sprites/RodPartsBig"},
      {{ItemType::Chests, 1, 1}, "chest_rare", "Sprites/ChestsWithReflections"},
      {{ItemType::Boosters, 1, 2}, "booster_one", "Sprites/Boosters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asset);
    // The same view serves all the cases, so each assignment also has to replace the picture left
    // by the one before.
    view->AssignData(c.item);
    ASSERT_FALSE(atlas->requests.empty());
    EXPECT_EQ(atlas->requests.back().key, AssetIdentifier(c.asset, {c.atlas}));
    const auto sprite = Answer(atlas->requests.size() - 1);
    EXPECT_EQ(view->_rewardIcon->sprite(), sprite);
    EXPECT_TRUE(object->activeSelf());
  }
  EXPECT_TRUE(reports->Exceptions().empty());
}

TEST_F(RewardSpriteTest, ItemsWithoutAPictureHideTheViewAndReportWhy) {
  struct Case {
    ItemValue item;
    std::string error;  // the exception's name, and its message when given
    std::string message;
  };
  const Case cases[] = {
      {{ItemType::Lure, 7, 1}, "InvalidOperationException", "Can not produce reward sprite for item Lure 7"},
      {{ItemType::LocationRod, 1, 1}, "ArgumentOutOfRangeException", ""},
      {{ItemType::None, 0, 1}, "ArgumentOutOfRangeException", ""},
      {{ItemType::Chests, 99, 1}, "KeyNotFoundException", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error + " " + c.message);
    // Cleared for each case, because exactly one report per item is expected below.
    reports->Clear();
    // The previous case left the object hidden. Without this, the check for a hidden view would
    // pass even if AssignData did nothing.
    object->SetActive(true);
    view->AssignData(c.item);
    frames.Step(1);
    EXPECT_FALSE(object->activeSelf());
    const auto recorded = reports->Exceptions();
    ASSERT_EQ(recorded.size(), 1u);
    // Rethrown to read the name and message. An exception that is not a platform one escapes the
    // catch and fails the test.
    try {
      std::rethrow_exception(recorded[0].exception);
    } catch (const platform::Exception& e) {
      EXPECT_EQ(e.name(), c.error);
      // An empty message in the table means that just the exception's name is compared.
      if (!c.message.empty()) {
        EXPECT_EQ(e.Message(), c.message);
      }
    }
  }
  // These items fail before any load is asked for, unlike the missing atlas sprite in the next
  // test.
  EXPECT_TRUE(atlas->requests.empty());
}

TEST_F(RewardSpriteTest, ASpriteNoAtlasHoldsHidesTheView) {
  view->AssignData({ItemType::Currency, 1, 5});
  // Here the item does have a sprite name, and the failure arrives later through the task. The
  // view must hide and report once in this case too.
  atlas->requests[0].source.TrySetException(std::make_exception_ptr(
      platform::KeyNotFoundException("Was not able to load asset [Soft] from [Sprites/Currencies]")));
  frames.Step(1);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(reports->Exceptions().size(), 1u);
}

TEST_F(RewardSpriteTest, OnlyTheNewestModelsPictureIsShown) {
  view->AssignData({ItemType::Currency, 1, 5});
  view->AssignData({ItemType::Currency, 2, 5});
  const auto second = Answer(1);
  // The older load finishes last: request 1 is answered with its sprite, then request 0. The view
  // has to drop the late result and keep the sprite of request 1.
  Answer(0);
  EXPECT_EQ(view->_rewardIcon->sprite(), second);
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(RewardSpriteTest, ClearingDuringALoadKeepsTheViewHidden) {
  view->AssignData({ItemType::Currency, 1, 5});
  // Clearing does not withdraw the request, so the answer below still arrives and has to be
  // ignored.
  view->ClearData();
  Answer(0);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(view->_rewardIcon->sprite(), nullptr);
}

}  // namespace
}  // namespace game::features::reward_screens

namespace game::features::reward_screens {
namespace {

TEST_F(RewardSpriteTest, ALoadFinishingAfterTheViewWentTouchesNothing) {
  view->AssignData({ItemType::Currency, 1, 5});
  engine::Object::Destroy(object);
  // Gives the destruction a frame to take effect before the load finishes. The test's shared
  // pointers keep the view's memory alive, so its icon can still be read afterwards.
  frames.Step(1);
  Answer(0);
  EXPECT_EQ(view->_rewardIcon->sprite(), nullptr);
  EXPECT_TRUE(reports->Exceptions().empty());
}

}  // namespace
}  // namespace game::features::reward_screens
