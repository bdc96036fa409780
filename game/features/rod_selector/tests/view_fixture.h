#pragma once
// The wheel as the scene makes it: the shipped layout's defaults under a
// canvas, its views injected from the rig's services, with the game's and
// the engine's log lines kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/rod_selector/testing/rod_selector_view_rig.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace platform::ui {
class Canvas;
}

namespace game::features::rod_selector {

class RodSelectorView;

namespace testing {

class WheelTest : public ::testing::Test {
 protected:
  WheelTest();
  ~WheelTest() override;

  // The view's object on, as opening makes it.
  void Wake();
  // Runs frames until the task has completed; false at the bound.
  bool Finish(const platform::async::Task<>& task, float dt = 0.02f);
  // Draws `rods` and waits for the drawing.
  void Draw(const std::vector<player_state::RodCardPtr>& rods);
  std::vector<std::string> Lines(Orvendal::Logger::CapturingLogWriter::Op op) const { return log->Texts(op); }
  std::vector<std::string> Warnings() const { return Lines(Orvendal::Logger::CapturingLogWriter::Op::Warning); }
  std::vector<std::string> Errors() const { return Lines(Orvendal::Logger::CapturingLogWriter::Op::Error); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  RodSelectorViewServices services;
  std::shared_ptr<platform::ui::Canvas> canvas;
  std::shared_ptr<RodSelectorView> view;
};

}  // namespace testing
}  // namespace game::features::rod_selector
