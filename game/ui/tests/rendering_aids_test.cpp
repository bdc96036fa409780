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

#if ORV_DEVELOPER_TOOLS
#include "game/ui/widgets/hud_fps.h"
#include "platform/engine/time.h"
#include "platform/ui/gui_labels.h"

namespace game::ui {
namespace {

class FrameCounter : public testing::UiTest {
 protected:
  ~FrameCounter() override {
    engine::Time::SetTimeScale(1);
    platform::ui::GuiLabels::Reset();
  }
};

TEST_F(FrameCounter, ShowsGameTimeFramesPerRealSecondRedBelowFifteen) {
  struct Case {
    float timeScale;
    const char* text;
    float red;
  };
  for (const Case& c : {Case{0.5f, "30.00", 0}, Case{1, "60.00", 0}, Case{0.2f, "12.00", 1}}) {
    auto counter = engine::GameObject::Create("Fps")->AddComponent<HUDFPS>();
    engine::Time::SetTimeScale(c.timeScale);
    engine.Step(61);
    EXPECT_EQ(counter->Format(), c.text);
    EXPECT_EQ(platform::ui::GuiLabels::Last().text, c.text);
    EXPECT_FLOAT_EQ(platform::ui::GuiLabels::Last().color.r, c.red);
    engine::Object::Destroy(counter->gameObject().shared_from_this());
    engine.Step();
  }
}

}  // namespace
}  // namespace game::ui
#endif
