// The hub's own mechanics: the rod and hook set-ups and the interface's
// show, each over its own parts (the stand-ins: ready_to_fishing_fixture.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {
namespace {

// The rod set-up keeps the last rod that was not null, while the hook set-up does nothing as long
// as the provider holds none. The test separates the two by loading a rod and then taking it away.
TEST(HubMechanics, TheRodIsSetUpFromTheLastRodThatLoaded) {
  Log log;
  auto provider = std::make_shared<game::fishing::testing::TestRodProvider>();
  auto object = platform::engine::GameObject::Create("Camera");
  auto camera = object->AddComponent<CameraAnimatorController>();
  camera->_animator = object->AddComponent<platform::ui::Animator>();
  // The animator is given a state besides Idle, so that reaching Idle is a change the callback
  // below can log.
  camera->_animator->AddState("Start");
  camera->_animator->AddState(CameraAnimatorController::Idle);
  camera->_animator->AddTransition("Start", CameraAnimatorController::Idle, CameraAnimatorController::Idle);
  auto idle = camera->_animator->OnStateEnter.Add([&](int32_t state) {
    if (state == CameraAnimatorController::IdleInt) log.push_back("Camera.Idle");
  });
  ReadyToFishingRodSetup rodSetup(camera, std::make_shared<ResetRecordingMechanics>(),
                                  std::make_shared<game::fishing::testing::StillRodMoveStrategy>(), provider);
  ReadyToFishingHookSetup hookSetup(provider);
  // No rod has loaded yet, so both set-ups must return without logging a step.
  rodSetup.SetupRod();
  hookSetup.SetupHook();
  EXPECT_EQ(log, Log{});

  provider->Rod.SetValue(std::make_shared<FakeRod>(log, "first"));
  // The provider is empty again at this point, yet the set-up below still runs its whole sequence
  // on "first".
  provider->Rod.SetValue(nullptr);
  rodSetup.SetupRod();
  EXPECT_EQ(log, (Log{"Line.Initialize", "Line.EndsAtHook", "Line.NoStomach", "Idle", "RotateToIdentityPosition",
                      "MoveToZeroLocation", "Animator on", "Animator locked", "Camera.Idle", "Deform 0"}));
  log.clear();
  hookSetup.SetupHook();
  EXPECT_EQ(log, Log{});
  // The expected log holds the hook's four steps only, so the arrival of a second rod does not by
  // itself repeat the rod set-up.
  provider->Rod.SetValue(std::make_shared<FakeRod>(log, "second"));
  hookSetup.SetupHook();
  EXPECT_EQ(log, (Log{"FollowLastRing", "LureShown", "ResetLureRotation", "TrackNothing"}));
  idle->Dispose();
}

// The bar starts with no avatar, its plus buttons off and the level bar in manual mode, so the
// checks after Activate see real changes and not defaults. Deactivate then has to undo them,
// including the level bar's mode.
TEST(HubMechanics, TheHubInterfaceShowsAndHidesAsAWhole) {
  ui::testing::LevelTableStore levels;
  auto bar = ui::testing::MakeResourcesBar();
  auto& level = ui::testing::DefaultLevelBar(*bar);
  level._manualUpdate = true;  // as the scene leaves it
  bar->SetAvatarType(ui::AvatarTypes::None);
  bar->TogglePlusButtons(false);
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<FakeChestSlotsPanel>();
  ReadyToFishingInterfaceShowMechanics mechanics(bar, gameInterface, chestSlots, std::make_shared<OpenPopups>());
  mechanics.Activate();
  EXPECT_TRUE(bar->_avatars[0].Root->activeSelf());
  EXPECT_TRUE(bar->_softCurrencyPlusButton->interactable());
  EXPECT_FALSE(level._manualUpdate);
  EXPECT_TRUE(gameInterface->gameObject().activeSelf());
  EXPECT_TRUE(game::fishing::testing::Shown(*gameInterface->StartFishingButton));
  EXPECT_TRUE(chestSlots->Shown);
  mechanics.Deactivate();
  EXPECT_TRUE(level._manualUpdate) << "back to the mode it found";
  EXPECT_FALSE(bar->gameObject().activeSelf());
  EXPECT_FALSE(gameInterface->gameObject().activeSelf());
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->StartFishingButton));
  EXPECT_FALSE(chestSlots->Shown);
}

}  // namespace
}  // namespace game::fishing::testing::ready_to_fishing
