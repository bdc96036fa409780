/*
 * Tests two base classes for state strategies: one keeps the callbacks of its latest start and
 * then announces it, the other also holds a popup and can put its shown and closed calls off to
 * the next frame. Small subclasses expose or record what arrives. The delayed calls need the
 * coroutine host given to Construct, and they run when the frame driver is stepped.
 */
#include "game/state_machine/base_game_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/state_machine/state_callbacks.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"

namespace game::state_machine {
namespace {

class Strategy final : public BaseGameState<BasicStateCallbacks> {
 public:
  const std::shared_ptr<BasicStateCallbacks>& Callbacks() const { return _callbacks; }
};

TEST(BaseGameState, EachStartReplacesTheCallbacksAndAnnouncesItself) {
  Strategy strategy;
  int started = 0;
  std::shared_ptr<BasicStateCallbacks> seen;
  strategy.OnStarted += [&] {
    ++started;
    // Copied during the announcement itself, so the check after the second start shows what a
    // listener finds at that moment.
    seen = strategy.Callbacks();
  };
  auto first = std::make_shared<BasicStateCallbacks>();
  auto second = std::make_shared<BasicStateCallbacks>();
  strategy.Start(first);
  strategy.Start(second);
  EXPECT_EQ(started, 2);
  // The new callbacks are in place when the announcement comes.
  EXPECT_EQ(seen, second);
}

struct SettingsView {
  std::string name;
};

class Presenter final : public BasePopupState<BasicStateCallbacks, SettingsView> {
 public:
  void PopupShown(std::shared_ptr<SettingsView> popup) override {
    // The name is read before the move below, which leaves popup null.
    shown.push_back(popup->name);
    BasePopupState::PopupShown(std::move(popup));
  }
  // Only records: the base version is not called, so closing does not go through it here.
  void PopupClosed(std::shared_ptr<SettingsView> popup) override { closed.push_back(popup->name); }
  std::vector<std::string> shown;
  std::vector<std::string> closed;
};

TEST(BasePopupState, TheDelayedCallsReachTheDerivedPresenterOnTheNextFrame) {
  platform::engine::FrameDriver engine;
  auto host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  auto presenter = std::make_shared<Presenter>();
  presenter->Construct(host);
  auto popup = std::make_shared<SettingsView>(SettingsView{"settings"});
  presenter->Start(std::make_shared<BasicStateCallbacks>(), popup);
  EXPECT_EQ(presenter->Popup, popup);

  auto other = std::make_shared<SettingsView>(SettingsView{"profile"});
  presenter->PopupShownDelayed(other);
  presenter->PopupClosedDelayed(other);
  EXPECT_TRUE(presenter->shown.empty());
  EXPECT_TRUE(presenter->closed.empty());
  engine.Step();
  EXPECT_EQ(presenter->shown, std::vector<std::string>{"profile"});
  EXPECT_EQ(presenter->closed, std::vector<std::string>{"profile"});
  EXPECT_EQ(presenter->Popup, other);

  // Nothing reaches a presenter that is gone.
  presenter->PopupShownDelayed(popup);
  // The call is still pending when the pointer goes, and the step must get through it without the
  // presenter.
  presenter.reset();
  engine.Step();
}

}  // namespace
}  // namespace game::state_machine
