// The lures and rods red-dot badges and the image that loads an item picture
// with its layout.
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/toolkit/ui_utils.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "game/ui/widgets/red_dot_badges.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace async = platform::async;

// Lets the base class make and keep the dots and adds a record of each request, so tests can check
// where a badge asked for its dot and with which model.
class RecordingRedDotService final : public testing::KeepingRedDotService {
 public:
  struct Mark {
    // Not owned. It is kept to be compared with the target's address.
    engine::RectTransform* rect;
    engine::Vector2 delta;
    std::shared_ptr<ui::RedDotModel> model;
    std::shared_ptr<ui::IRedDotController> dot;
  };
  std::shared_ptr<ui::IRedDotController> MarkObject(std::shared_ptr<ui::RedDotModel> model, engine::RectTransform* rect,
                                                    engine::Vector2 delta) override {
    // The base call comes first because the dot it returns is part of the record. That same dot
    // goes to the badge, so a test and the badge look at one object.
    auto dot = KeepingRedDotService::MarkObject(model, rect, delta);
    marks.push_back({rect, delta, model, dot});
    return dot;
  }
  std::vector<Mark> marks;
};

// Lures whose id is in the set can be upgraded.
using AffordableLures = player_state::testing::FakeCardsUpgradeSystem;

class Badges : public testing::UiTest {
 protected:
  std::shared_ptr<RecordingRedDotService> service = std::make_shared<RecordingRedDotService>();
  std::shared_ptr<engine::GameObject> button = engine::GameObject::Create("LuresButton");
  // A raw pointer into the component that button holds, valid as long as button lives. It is
  // initialised from button, so the order of these two members matters.
  engine::RectTransform* target = button->AddComponent<engine::RectTransform>().get();

  // Expects a single mark on the target, placed at the top-right corner plus delta. For delta {4,
  // -2} that is center.x + extents.x + 4 and center.y + extents.y - 2. The count is asserted
  // first, since front() on an empty vector is undefined.
  void ExpectMarkedOnce(engine::Vector2 delta) {
    ASSERT_EQ(service->marks.size(), 1u);
    const auto& mark = service->marks.front();
    EXPECT_EQ(mark.rect, target);
    // The offset is taken from the target's top-right corner.
    const auto bounds = UiUtils::GetBounds(*target);
    EXPECT_FLOAT_EQ(mark.delta.x, bounds.center.x + bounds.extents().x + delta.x);
    EXPECT_FLOAT_EQ(mark.delta.y, bounds.center.y + bounds.extents().y + delta.y);
    ASSERT_TRUE(mark.model);
    EXPECT_EQ(mark.model->ShakeType, ui::RedDotAnimatingShakeType::Manual);
  }
  // Takes the dot as an argument because a disposed badge no longer returns it from Dot(). Callers
  // have to fetch it beforehand.
  void ExpectDespawnedOnce(const std::shared_ptr<ui::IRedDotController>& dot) {
    ASSERT_EQ(service->despawned.size(), 1u);
    EXPECT_EQ(service->despawned.front(), dot);
    EXPECT_FALSE(testing::Fake(dot).Active);
  }
};

class LuresBadge : public Badges {
 protected:
  LuresBadge() {
    // The amount stored under the CurrentLocation item is the id of the location, so the player is
    // at location 3. Lures added for another id must not affect the badge.
    inventory->Items[player_state::UserInventory::PersonalId(player_state::PersonalItemType::CurrentLocation)] = 3;
  }
  // Changes the location's data only. The badge is not told, so it has to be made afterwards or be
  // given the lures through CheckRedDot.
  void AddLure(int32_t location, int16_t id) {
    locationLures->Of(location).Set(id, player_state::testing::MakeLureCard(id, 1, {}, location));
  }
  // Uses whatever the members hold at the time of the call, so a test that replaces the service or
  // the lure data must do so first. The offset {4, -2} is the one that ExpectMarkedOnce is later
  // given.
  std::unique_ptr<LuresRedDotController> Make() {
    return std::make_unique<LuresRedDotController>(playerState, upgrades, locationLures, service, target, engine::Vector2{4, -2});
  }

  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  // Takes the inventory, so it has to be declared after it. The constructor body then sets the
  // location in that same inventory, before a test can call Make.
  std::shared_ptr<player_state::PlayerStateModel> playerState =
      std::make_shared<player_state::PlayerStateModel>(inventory, nullptr, nullptr);
  std::shared_ptr<AffordableLures> upgrades = std::make_shared<AffordableLures>();
  std::shared_ptr<player_state::testing::FakeLocationLureCardsData> locationLures =
      std::make_shared<player_state::testing::FakeLocationLureCardsData>();
};

TEST_F(LuresBadge, DecidesFromTheCurrentLocationsLuresWhenMade) {
  struct Row {
    std::string name;
    std::vector<std::pair<int32_t, int16_t>> lures;
    bool shown;
  };
  // Only lure 12 can be upgraded. Lures 10 and 11 at location 3 therefore give no dot, 10 and 12
  // give one, and 12 at location 4 gives none because the player is at 3.
  for (const auto& row : std::vector<Row>{{"no lures", {}, false},
                                          {"none affordable", {{3, 10}, {3, 11}}, false},
                                          {"one affordable here", {{3, 10}, {3, 12}}, true},
                                          {"affordable elsewhere only", {{3, 10}, {4, 12}}, false}}) {
    SCOPED_TRACE(row.name);
    // Service and lure data are new for each row. Otherwise the marks would add up and fail the
    // check for a single one, and lures of earlier rows would still be at location 3.
    service = std::make_shared<RecordingRedDotService>();
    locationLures = std::make_shared<player_state::testing::FakeLocationLureCardsData>();
    upgrades->affordable = {12};
    for (const auto& [location, id] : row.lures) AddLure(location, id);
    auto badge = Make();
    ExpectMarkedOnce({4, -2});
    EXPECT_EQ(badge->Dot()->Shown(), row.shown);
    if (!row.shown) {
      EXPECT_FALSE(testing::Fake(badge->Dot()).Active);  // made deactivated
    }
  }
}

TEST_F(LuresBadge, FollowsOnlyWhatItIsTold) {
  auto badge = Make();
  // Keeps the dot alive and within reach, as Dot() returns null once the badge is disposed.
  const auto dot = badge->Dot();
  EXPECT_FALSE(dot->Shown());
  // Lure 10 becomes affordable and is added at the current location, yet the dot stays hidden: the
  // badge does not watch this data. It takes the new state only when CheckRedDot is called with
  // the lures.
  upgrades->affordable = {10};
  AddLure(3, 10);
  EXPECT_FALSE(dot->Shown());
  badge->CheckRedDot(locationLures->GetLocationLures(3));
  EXPECT_TRUE(dot->Shown());
  // Sets the dot directly from the flag. Here false hides it even though an affordable lure is
  // still present.
  badge->OnRodRequiresAttention(false);
  EXPECT_FALSE(dot->Shown());
  badge->OnRodRequiresAttention(true);
  EXPECT_TRUE(dot->Shown());
  // Deactivate and Activate switch the dot as a whole, which is checked through the fake's Active
  // and not through Shown().
  badge->Deactivate();
  EXPECT_FALSE(testing::Fake(dot).Active);
  badge->Activate();
  EXPECT_TRUE(testing::Fake(dot).Active);

  badge->Dispose();
  ExpectDespawnedOnce(dot);
  EXPECT_EQ(badge->Dot(), nullptr);
  // Calls after disposal must do nothing: no second despawn, no access to the dot the badge has
  // let go of, and no reactivation by Activate.
  badge->Dispose();
  badge->OnRodRequiresAttention(false);
  badge->Activate();
  EXPECT_EQ(service->despawned.size(), 1u);
  EXPECT_FALSE(testing::Fake(dot).Active);
}

class RodsBadge : public Badges {
 protected:
  std::shared_ptr<player_state::testing::FakeRodCardsRedDotSystem> system =
      std::make_shared<player_state::testing::FakeRodCardsRedDotSystem>();
};

TEST_F(RodsBadge, ShowsWhileEitherSetHasRods) {
  struct Row {
    std::string name;
    std::vector<int16_t> newRods;
    std::vector<int16_t> upgradeable;
    bool shown;
  };
  // Either set alone is enough, so the dot is hidden only when both are empty.
  for (const auto& row : std::vector<Row>{{"both empty", {}, {}, false},
                                          {"new only", {1}, {}, true},
                                          {"upgradeable only", {}, {2}, true},
                                          {"both", {1}, {2, 3}, true}}) {
    SCOPED_TRACE(row.name);
    service = std::make_shared<RecordingRedDotService>();
    system = std::make_shared<player_state::testing::FakeRodCardsRedDotSystem>();
    for (auto id : row.newRods) system->Add(system->NewRods, id);
    for (auto id : row.upgradeable) system->Add(system->Upgradeable, id);
    // Made without an offset, which counts as {0, 0}: the dot sits right on the target's top-right
    // corner.
    RodsRedDotController badge(system, service, target);
    ExpectMarkedOnce({0, 0});
    EXPECT_EQ(badge.Dot()->Shown(), row.shown);
  }
}

TEST_F(RodsBadge, FollowsChangesUntilDisposed) {
  system->Add(system->Upgradeable, 2);
  auto badge = std::make_unique<RodsRedDotController>(system, service, target, engine::Vector2{1, 1});
  const auto dot = badge->Dot();
  EXPECT_TRUE(dot->Shown());
  system->Remove(system->Upgradeable, 2);
  EXPECT_FALSE(dot->Shown());
  system->Add(system->NewRods, 5);
  EXPECT_TRUE(dot->Shown());
  // Both sets now hold a rod, 5 in NewRods and 7 in Upgradeable. Emptying NewRods must leave the
  // dot on because of 7, so the badge has to look at both sets on each change and not just at the
  // one that changed.
  system->Add(system->Upgradeable, 7);
  system->NewRods.SetValue({});
  EXPECT_TRUE(dot->Shown());
  system->Upgradeable.SetValue({});
  EXPECT_FALSE(dot->Shown());

  badge->Dispose();
  ExpectDespawnedOnce(dot);
  // The set changes from empty to filled, which would show the dot if the badge were still
  // subscribed.
  system->Add(system->Upgradeable, 8);
  EXPECT_FALSE(dot->Shown());
  badge->Dispose();
  EXPECT_EQ(service->despawned.size(), 1u);
}

// Destroying the badge has to do the work of Dispose: despawn the dot once and end both
// subscriptions. Otherwise the two Add calls below would reach a badge that no longer exists.
TEST_F(RodsBadge, ABadgeDroppedWithoutDisposalStopsListening) {
  auto badge = std::make_unique<RodsRedDotController>(system, service, target);
  const auto dot = badge->Dot();
  badge.reset();
  ExpectDespawnedOnce(dot);
  system->Add(system->NewRods, 1);
  system->Add(system->Upgradeable, 2);
  EXPECT_FALSE(dot->Shown());
}

// Hands out tasks that stay open until the test completes them through pending, so a test decides
// when a load ends, in which order and with what result.
class FakeLayoutSprites final : public LayoutSpriteController::ILayoutSpriteProvider {
 public:
  using Asset = std::pair<std::shared_ptr<engine::Sprite>, services::dynamic_assets::LayoutDefinition>;
  async::Task<std::shared_ptr<Asset>> GetAssetAsync(std::pair<std::string, LayoutSpriteController::ItemTypeItemId> key) override {
    // Records only the name of the layout set. The item part of the key is ignored, so tests using
    // this fake do not check it.
    keys.push_back(key.first);
    pending.emplace_back();
    return pending.back().Task();
  }
  void Dispose() override {}
  std::vector<std::string> keys;
  // One entry per request, oldest first. A list never moves its elements, so adding a request
  // leaves the earlier sources where they are.
  std::list<async::TaskCompletionSource<std::shared_ptr<Asset>>> pending;
};

class LayoutSprite : public testing::UiTest {
 protected:
  // Fills the controller's fields by hand and calls Setup before any test asks for a sprite.
  // "DailyRewardsLayouts" is the set used when a call names none.
  LayoutSprite() {
    controller->_layoutDefinitions = "DailyRewardsLayouts";
    controller->_image = imageObject->AddComponent<platform::ui::Image>();
    controller->_imageContainer = imageObject->AddComponent<engine::RectTransform>();
    controller->Setup(provider);
  }
  std::shared_ptr<engine::GameObject> root = engine::GameObject::Create("Reward");
  // A child of root, so destroying root takes the image object with it.
  std::shared_ptr<engine::GameObject> imageObject = engine::GameObject::Create("Image", &root->transform());
  std::shared_ptr<LayoutSpriteController> controller = root->AddComponent<LayoutSpriteController>();
  std::shared_ptr<FakeLayoutSprites> provider = std::make_shared<FakeLayoutSprites>();
  LayoutSpriteController::ItemTypeItemId item{::Common::Base::Types::Enums::ItemType::Currency, int16_t{2}};
};

TEST_F(LayoutSprite, SetsTheSpriteAndPlacesItsFrameFromTheLayout) {
  controller->SetSpriteWithLayout(item);
  // The second call names its own set, which replaces the default for that request alone. Both
  // loads stay open, and the image has no sprite until one of them ends.
  controller->SetSpriteWithLayout(item, std::string("ShopLayouts"));
  EXPECT_EQ(provider->keys, (std::vector<std::string>{"DailyRewardsLayouts", "ShopLayouts"}));
  EXPECT_EQ(controller->_image->sprite(), nullptr);

  services::dynamic_assets::LayoutDefinition layout;
  layout.Repository = "currency";
  // The values differ from field to field, so a swapped assignment, such as pivot for anchor,
  // shows up in the checks below.
  layout.Layout.AnchoredPosition = {12, -7, 0};
  layout.Layout.RotationEuler = {0, 0, 90};
  layout.Layout.SizeDelta = {64, 32};
  layout.Layout.Scale = {2, 2, 1};
  layout.Layout.Pivot = {0, 1};
  layout.Layout.AnchorMin = {0.25f, 0};
  layout.Layout.AnchorMax = {0.75f, 1};
  const auto sprite = std::make_shared<engine::Sprite>("coins", engine::Vector2{1, 1});
  provider->pending.front().SetResult(std::make_shared<FakeLayoutSprites::Asset>(sprite, layout));

  EXPECT_EQ(controller->_image->sprite(), sprite);
  const auto& rect = *controller->_imageContainer;
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 12);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -7);
  EXPECT_NEAR(rect.localEulerAngles().z, 90, 1e-3);
  EXPECT_FLOAT_EQ(rect.sizeDelta().x, 64);
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, 32);
  EXPECT_FLOAT_EQ(rect.localScale().x, 2);
  EXPECT_FLOAT_EQ(rect.pivot().y, 1);
  EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(rect.anchorMax().x, 0.75f);
  // The second load ends without an asset. This must neither clear the sprite set by the first
  // load nor raise a fault.
  provider->pending.back().SetResult(nullptr);
  EXPECT_EQ(controller->_image->sprite(), sprite);
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(LayoutSprite, AFailedLoadLeavesTheImageAsItWas) {
  const auto before = std::make_shared<engine::Sprite>("placeholder", engine::Vector2{1, 1});
  controller->_image->SetSprite(before);
  controller->_imageContainer->SetSizeDelta({10, 10});
  controller->SetSpriteWithLayout(item);
  // SetSpriteWithLayout has long returned when the load fails, so the exception cannot reach its
  // caller. It arrives once in unhandled, and sprite and size keep their earlier values.
  provider->pending.front().SetException(std::make_exception_ptr(platform::KeyNotFoundException("no pack")));
  EXPECT_EQ(controller->_image->sprite(), before);
  EXPECT_FLOAT_EQ(controller->_imageContainer->sizeDelta().x, 10);
  EXPECT_EQ(unhandled.size(), 1u);
}

TEST_F(LayoutSprite, ALoadThatEndsAfterTheControllerIsGoneStillLandsSafely) {
  controller->SetSpriteWithLayout(item);
  // Holds the image beyond the destruction of its object, so that the late result can still be
  // observed.
  const auto image = controller->_image;
  // Destroy needs the pointer, so it comes before the resets, and a frame is run to carry it out.
  // The resets then drop the test's own references, leaving the open load to keep whatever it
  // still writes to.
  engine::Object::Destroy(root.get());
  engine.Step();
  controller.reset();
  root.reset();
  const auto sprite = std::make_shared<engine::Sprite>("coins", engine::Vector2{1, 1});
  provider->pending.front().SetResult(std::make_shared<FakeLayoutSprites::Asset>(sprite, services::dynamic_assets::LayoutDefinition{}));
  EXPECT_EQ(image->sprite(), sprite);
}

}  // namespace
}  // namespace game::ui
