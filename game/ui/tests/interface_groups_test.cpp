/*
 * Shows and hides a group of objects and checks that those already in the wanted state are left
 * alone. It also checks which items a composite switches when its source list grows later, and
 * that a transform's wrapper toggles that object and not its parent. A counting component records
 * enable and disable callbacks, while a plain on/off item keeps the last call it received. Tests
 * that use engine objects create the frame driver before them.
 */
#include "game/ui/interface_groups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/activatable_wrappers.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::ui {
namespace {

using platform::engine::GameObject;

// Counts how often an object's own active flag is written.
class ActivationCounter final : public platform::engine::Component {
 public:
  void OnEnable() override { ++enabled; }
  void OnDisable() override { ++disabled; }
  int enabled = 0;
  int disabled = 0;
};

TEST(InterfaceGroups, ShowAndHideTouchOnlyTheItemsThatDiffer) {
  platform::engine::FrameDriver engine;
  auto shown = GameObject::Create("Hud");
  auto hidden = GameObject::Create("Menus");
  // Switched off before its counter is attached, so the counter starts at zero and the single
  // enable seen later comes from Show.
  hidden->SetActive(false);
  auto shownCounter = shown->AddComponent<ActivationCounter>();
  auto hiddenCounter = hidden->AddComponent<ActivationCounter>();
  engine.Step();
  UiPrefabInterfaceGroup group(std::make_shared<BaseInterfaceGroup::GameObjects>(BaseInterfaceGroup::GameObjects{shown, hidden}));
  // Attaching a component to an active object may already have counted an enable, so the
  // comparison is with this baseline and not with zero.
  const int before = shownCounter->enabled + shownCounter->disabled;

  group.Show();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_EQ(shownCounter->enabled + shownCounter->disabled, before);
  EXPECT_EQ(hiddenCounter->enabled, 1);

  group.Hide();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  // Both objects are already inactive, so the count of disables stays at one.
  group.Hide();
  EXPECT_EQ(shownCounter->disabled, 1);
}

class Switch final : public IActivatable {
 public:
  void Activate() override { on = true; }
  void Deactivate() override { on = false; }
  bool on = false;
};

TEST(ActivatableWrappers, ACompositeOverASharedListSwitchesWhatTheListHoldsAtTheCall) {
  auto first = std::make_shared<Switch>();
  auto list = std::make_shared<CompositeActivatebleWrapper::Items>(CompositeActivatebleWrapper::Items{first});
  CompositeActivatebleWrapper overList(list);
  // Dereferencing hands over the items themselves, so this composite holds only `first`, while the
  // one above keeps the shared list and sees `later` once it is added.
  CompositeActivatebleWrapper overArray(*list);
  auto later = std::make_shared<Switch>();
  list->push_back(later);

  overList.Activate();
  EXPECT_TRUE(first->on);
  EXPECT_TRUE(later->on);
  // Only `first` is switched off. `later` stays on because it joined the shared list after this
  // composite was built.
  overArray.Deactivate();
  EXPECT_FALSE(first->on);
  EXPECT_TRUE(later->on);
}

TEST(ActivatableWrappers, AWrapperOfATransformSwitchesItsObject) {
  platform::engine::FrameDriver engine;
  auto parent = GameObject::Create("Panel");
  auto child = GameObject::Create("Button", &parent->transform());
  ActivatableMonoWrapper wrapper(child->transform());
  wrapper.Deactivate();
  EXPECT_FALSE(child->activeSelf());
  EXPECT_TRUE(parent->activeSelf());
  wrapper.Activate();
  EXPECT_TRUE(child->activeSelf());
}

}  // namespace
}  // namespace game::ui
