// The chest slots screen: what each slot item shows, its price label, the
// radial bar's marks and the screen's accumulative progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/features/chests/views/chest_slot_view.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/segmented_radial_progress_bar.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;
using player_state::ChestState;
using testing::ChestOf;
using testing::ControlledSprites;

class ChestSlotsScreenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    sprites->EndAll();
    frames.Step(2);
  }
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  engine::ScopedLogCapture log;
  platform::sdk::ScopedCrashReporter crashes;
  std::shared_ptr<ControlledSprites> sprites = std::make_shared<ControlledSprites>();
};

TEST_F(ChestSlotsScreenTest, RadialBarShowsOneMarkPerStepAndComplainsWhenMarksRunShort) {
  auto object = engine::GameObject::Create("Bar");
  auto bar = object->AddComponent<SegmentedRadialProgressBar>();
  bar->_fill = object->AddComponent<platform::ui::Image>();
  for (int i = 0; i < 10; ++i) bar->_holes.push_back(engine::GameObject::Create("Hole", &object->transform()));
  bar->UpdateVisuals(2, 5);
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.4f);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar->_holes[static_cast<size_t>(i)]->activeSelf(), i < 5);
    if (i < 5) {
      EXPECT_NEAR(bar->_holes[static_cast<size_t>(i)]->transform().eulerAngles().z, 72.0f * static_cast<float>(i), 0.01f);
    }
  }
  EXPECT_TRUE(log->Texts(engine::LogType::Error).empty());
  bar->UpdateVisuals(3, 12);
  EXPECT_EQ(log->Texts(engine::LogType::Error), std::vector<std::string>{"Not enough holes spawned! Making do with what i have"});
  for (const auto& hole : bar->_holes) EXPECT_TRUE(hole->activeSelf());
}

}  // namespace
}  // namespace game::features::chests
