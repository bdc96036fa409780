// The soft-mask fix: every soft-masked graphic off for one frame when the
// resolution changes or focus returns.
#include <memory>

#include <gmock/gmock.h>

#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/maskable_graphics_mass_fix.h"
#include "platform/engine/screen.h"
#include "platform/ui/soft_maskable.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;

class MaskFix : public testing::UiTest {
 protected:
  MaskFix() {
    engine::Screen::SetResolution(1080, 1920);
    hub = engine::GameObject::Create("Hub")->AddComponent<Quellbay::Utils::FrameUpdatesManager>();
    masked = engine::GameObject::Create("Masked")->AddComponent<platform::ui::SoftMaskable>();
    off = engine::GameObject::Create("Off")->AddComponent<platform::ui::SoftMaskable>();
    off->SetEnabled(false);
    fix = std::make_shared<MaskableGraphicsMassFix>(coroutines, hub);
  }
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<Quellbay::Utils::FrameUpdatesManager> hub;
  std::shared_ptr<platform::ui::SoftMaskable> masked;
  std::shared_ptr<platform::ui::SoftMaskable> off;
  std::shared_ptr<MaskableGraphicsMassFix> fix;
};

TEST_F(MaskFix, AResolutionChangeTurnsSoftMasksOffForOneFrame) {
  // The first frame always runs it.
  engine.Step();
  EXPECT_FALSE(masked->enabled());
  engine.Step();
  EXPECT_TRUE(masked->enabled());
  engine.Step(5);
  EXPECT_TRUE(masked->enabled());

  engine::Screen::SetResolution(1920, 1080);
  engine.Step();
  EXPECT_FALSE(masked->enabled());
  engine.Step();
  EXPECT_TRUE(masked->enabled());
  // One that was off stays off.
  EXPECT_FALSE(off->enabled());

  hub->OnApplicationFocused(true);
  EXPECT_FALSE(masked->enabled());
  engine.Step(2);
  EXPECT_TRUE(masked->enabled());
}

}  // namespace
}  // namespace game::ui
