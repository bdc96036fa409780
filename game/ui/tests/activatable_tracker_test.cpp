// The activatable tracker: an element stays on while any owner wants it, is
// switched off by the last owner leaving (or by an untrack it never had),
// and the clean-all walk stops at the first failing element and passes it on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ui/activatables/activatable_tracker_service.h"
#include "platform/di/di_container.h"

namespace game::ui {
namespace {

class RecordingElement final : public IActivatable {
 public:
  void Activate() override {
    ++activations;
    on = true;
  }
  void Deactivate() override {
    ++deactivations;
    if (onDeactivate) onDeactivate();
    on = false;
  }
  bool on = false;
  int activations = 0;
  int deactivations = 0;
  std::function<void()> onDeactivate;
};

ActivatableOwner Owner() { return std::make_shared<int>(0); }

class ActivatableTracker : public ::testing::Test {
 protected:
  ActivatableTrackerService tracker;
  std::shared_ptr<RecordingElement> element = std::make_shared<RecordingElement>();
  ActivatableOwner a = Owner();
  ActivatableOwner b = Owner();
};

TEST_F(ActivatableTracker, AnElementStaysOnUntilItsLastOwnerLetsGo) {
  tracker.TrackActivatable(element, a);
  tracker.TrackActivatable(element, b);
  EXPECT_EQ(element->activations, 2) << "switched on at every track";
  EXPECT_EQ(tracker.GetOwners(element), (ActivatableOwners{a, b}));

  tracker.UntrackActivatable(element, a);
  EXPECT_TRUE(element->on);
  EXPECT_EQ(element->deactivations, 0);
  EXPECT_EQ(tracker.GetOwners(element), (ActivatableOwners{b}));

  tracker.UntrackActivatable(element, b);
  EXPECT_FALSE(element->on);
  EXPECT_EQ(element->deactivations, 1);
  // Kept with no owner: a clean-all still reaches it.
  EXPECT_EQ(tracker.GetOwners(element), ActivatableOwners{});
  EXPECT_EQ(tracker.GetTrackingItems(), (std::vector<std::shared_ptr<IActivatable>>{element}));

  // An owner counts once however often it tracks; another owner object of
  // equal contents is another owner.
  tracker.TrackActivatable(element, a);
  tracker.TrackActivatable(element, a);
  tracker.UntrackActivatable(element, Owner());
  EXPECT_TRUE(element->on);
  tracker.UntrackActivatable(element, a);
  EXPECT_FALSE(element->on);
  EXPECT_EQ(tracker.GetTrackingItems().size(), 1u);
}

TEST_F(ActivatableTracker, AnElementNeverTrackedIsSwitchedOffAndNotRecorded) {
  tracker.UntrackActivatable(element, a);
  EXPECT_EQ(element->deactivations, 1);
  EXPECT_EQ(tracker.GetOwners(element), std::nullopt);
  tracker.CleanTracking(element);
  EXPECT_EQ(element->deactivations, 2);
  EXPECT_EQ(tracker.GetOwners(element), std::nullopt);
  EXPECT_TRUE(tracker.GetTrackingItems().empty());

  // Cleaning a tracked one forgets its owners, so one untrack no longer
  // keeps it on for the others.
  tracker.TrackActivatable(element, a);
  tracker.TrackActivatable(element, b);
  tracker.CleanTracking(element);
  EXPECT_FALSE(element->on);
  EXPECT_EQ(tracker.GetOwners(element), ActivatableOwners{});
}

TEST_F(ActivatableTracker, CleanAllStopsAtTheFirstFailureAndPassesItOn) {
  auto first = std::make_shared<RecordingElement>();
  auto failing = std::make_shared<RecordingElement>();
  auto last = std::make_shared<RecordingElement>();
  failing->onDeactivate = [] { throw std::runtime_error("the element is gone"); };
  for (const auto& item : {first, failing, last}) tracker.TrackActivatable(item, a);

  try {
    CleanAll(tracker);
    FAIL() << "the element's failure is passed on";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "the element is gone");
  }
  EXPECT_FALSE(first->on);
  EXPECT_EQ(tracker.GetOwners(failing), ActivatableOwners{}) << "its owners went before its switch failed";
  EXPECT_TRUE(last->on) << "the walk ends at the failure";
  EXPECT_EQ(tracker.GetOwners(last), (ActivatableOwners{a}));

  // The tracker is usable after the failure, and an element that tracks
  // another while being switched off does not upset a later walk, which
  // does not reach the newcomer.
  auto newcomer = std::make_shared<RecordingElement>();
  failing->onDeactivate = [&] { tracker.TrackActivatable(newcomer, b); };
  CleanAll(tracker);
  EXPECT_FALSE(last->on);
  EXPECT_EQ(last->deactivations, 1);
  EXPECT_TRUE(newcomer->on);
  EXPECT_EQ(tracker.GetTrackingItems(),
            (std::vector<std::shared_ptr<IActivatable>>{first, failing, last, newcomer}));
}

TEST_F(ActivatableTracker, TheInstallerBindsOneServiceUnderBothFaces) {
  auto container = std::make_shared<platform::di::DiContainer>("scene");
  container->Install<ActivatableTrackerServiceInstaller>();
  const auto service = container->Resolve<IActivatableTrackerService>();
  const auto manager = container->Resolve<IActivatableTrackerManager>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(dynamic_cast<ActivatableTrackerService*>(service.get()), dynamic_cast<ActivatableTrackerService*>(manager.get()));
  EXPECT_EQ(container->Resolve<IActivatableTrackerService>(), service);
  EXPECT_FALSE(container->HasBinding<ActivatableTrackerService>()) << "seen only through its faces";

  service->TrackActivatable(element, a);
  EXPECT_EQ(manager->GetOwners(element), (ActivatableOwners{a}));
}

}  // namespace
}  // namespace game::ui
