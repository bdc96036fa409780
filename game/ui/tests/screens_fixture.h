#pragma once
// The screens tests' fixture: the screens rig over the real popup machinery,
// with subscribers that log the page layer's switches.
#include <memory>
#include <vector>

#include "game/ui/testing/screens_test_rig.h"

namespace game::ui {

class Screens : public testing::UiTest {
 protected:
  // Subscribers of the active type log what they see of both pages.
  void WatchSwitches(const std::shared_ptr<IScreenPageData>& a, const std::shared_ptr<IScreenPageData>& b) {
    subscriptions.push_back(rig.layer->ActivePageType().Subscribe([this, a, b](ScreenPageType type) {
      log.push_back("now " + ToString(type) + ", previous " + ToString(rig.layer->PrevActivePageType()) + ", " +
                    ToString(a->PageType()) + (a->IsActive().Value() ? " on" : " off") + ", " + ToString(b->PageType()) +
                    (b->IsActive().Value() ? " on" : " off"));
    }));
    log.clear();
  }
  ~Screens() override {
    for (const auto& subscription : subscriptions) subscription->Dispose();
  }

  testing::ScreensRig rig{log};
  std::vector<platform::DisposablePtr> subscriptions;
};

}  // namespace game::ui
