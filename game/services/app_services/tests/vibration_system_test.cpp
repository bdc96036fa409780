/*
 * Runs the vibration system against a recording haptics device and compares the exact calls that
 * reach it. The tests and the system hold the same settings object, so switching vibrations
 * affects a system that already exists. The last test goes through a container and a button prefab
 * instead of calling the system directly.
 */
#include "game/services/app_services/vibration_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/app_services/button_haptic.h"
#include "game/services/player_settings/player_settings.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/haptics.h"
#include "platform/ui/widgets.h"

namespace game::services::app_services {
namespace {

using platform::engine::GameObject;
using platform::sdk::HapticPattern;
using Call = platform::sdk::RecordingHaptics::Call;
using Kind = platform::sdk::RecordingHaptics::CallKind;
using Calls = std::vector<Call>;

// A pulse has no intensity, sharpness or duration, so those three fields are expected to be zero.
Call Pulse(HapticPattern pattern) { return {Kind::Pattern, pattern, 0, 0, 0}; }
// 0.3 and 0.8 repeat the system's Intensity and Sharpness as literals, so a change to those
// constants shows up as a failure here.
Call Continuous(HapticPattern fallback, float duration) { return {Kind::Continuous, fallback, 0.3f, 0.8f, duration}; }

class Vibrations : public ::testing::Test {
 protected:
  void SetVibrations(bool on) { settings->SetUseVibrations(on); }

  platform::sdk::ScopedHaptics haptics;
  platform::engine::ScopedLogCapture console;
  std::shared_ptr<player_settings::PlayerSettingsData> settings =
      std::make_shared<player_settings::PlayerSettingsData>();
  // Must stay below `settings`, which its initialiser reads.
  std::shared_ptr<VibrationsSystem> system = std::make_shared<VibrationsSystem>(settings);
};

TEST_F(Vibrations, EachTypePlaysItsPatternWhileVibrationsAreOn) {
  SetVibrations(true);
  for (auto type : {HapticType::Light, HapticType::Soft, HapticType::Medium, HapticType::Heavy, HapticType::Selection,
                    HapticType::Success})
    system->Haptic(type);
  EXPECT_EQ(haptics->Calls(), (Calls{Pulse(HapticPattern::LightImpact), Pulse(HapticPattern::SoftImpact),
                                     Pulse(HapticPattern::MediumImpact), Pulse(HapticPattern::HeavyImpact),
                                     Pulse(HapticPattern::Selection), Pulse(HapticPattern::Success)}));
  EXPECT_EQ(console->Texts(platform::engine::LogType::Log).back(), "[Haptics] Play Success");
}

TEST_F(Vibrations, TheSettingIsReadAtEveryPulse) {
  SetVibrations(false);
  system->Haptic(HapticType::Heavy);
  EXPECT_TRUE(haptics->Calls().empty());
  SetVibrations(true);
  system->Haptic(HapticType::Heavy);
  SetVibrations(false);
  system->Haptic(HapticType::Medium);
  // Only the middle call arrives. Pulses asked for while the setting is off are dropped, not kept
  // for when it is switched on.
  EXPECT_EQ(haptics->Calls(), Calls{Pulse(HapticPattern::HeavyImpact)});
}

TEST_F(Vibrations, AnUndefinedTypeFailsOnlyWhileVibrationsAreOn) {
  // One past Success, the last enumerator. The cast is well defined because the enumeration has a
  // fixed underlying type.
  const auto undefined = static_cast<HapticType>(6);
  SetVibrations(false);
  // With vibrations off the system returns before it looks at the type, so the bad value goes
  // unnoticed.
  EXPECT_NO_THROW(system->Haptic(undefined));
  SetVibrations(true);
  try {
    system->Haptic(undefined);
    ADD_FAILURE() << "no error";
  } catch (const InvalidEnumArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "hapticType");
    EXPECT_EQ(e.Message(),
              "The value of argument 'hapticType' (6) is invalid for Enum type 'HapticType'. (Parameter 'hapticType')");
  }
  // Caught here as the base class, which callers can rely on; -1 covers the side below the first
  // enumerator.
  EXPECT_THROW(system->Haptic(static_cast<HapticType>(-1)), platform::ArgumentException);
  EXPECT_TRUE(haptics->Calls().empty());
}

TEST_F(Vibrations, TheContinuousHapticIgnoresTheSettingAndRunsTheLongestWithoutADuration) {
  SetVibrations(false);
  // Zero, a negative number and an omitted duration all turn into 1000 seconds; 2.5 is passed on
  // as it is.
  system->StartContinuousHaptic(HapticType::Medium, 0);
  system->StartContinuousHaptic(HapticType::Soft, -2);
  system->StartContinuousHaptic(HapticType::Heavy);
  system->StartContinuousHaptic(HapticType::Light, 2.5f);
  system->StopContinuousHaptic();
  EXPECT_EQ(haptics->Calls(),
            (Calls{Continuous(HapticPattern::MediumImpact, 1000), Continuous(HapticPattern::SoftImpact, 1000),
                   Continuous(HapticPattern::HeavyImpact, 1000), Continuous(HapticPattern::LightImpact, 2.5f),
                   Call{Kind::Stop, HapticPattern::LightImpact, 0, 0, 0}}));
  EXPECT_THROW(system->StartContinuousHaptic(static_cast<HapticType>(6), 1), InvalidEnumArgumentException);
  // Still the four starts and one stop from above: the type is mapped before the device is told to
  // play, so the failed start leaves no record.
  EXPECT_EQ(haptics->Calls().size(), 5u);
}

TEST_F(Vibrations, AButtonFromItsTemplatePulsesOnEveryClickUntilItsObjectIsGone) {
  SetVibrations(true);
  platform::engine::FrameDriver engine;
  auto container = std::make_shared<platform::di::DiContainer>("app");
  // Binding the fixture's own system makes the button's pulses land in the recorder that the
  // assertions read.
  container->Bind<IVibrationSystem>().FromInstance(system);
  auto prefab = GameObject::CreateTemplate("Button");
  prefab->AddComponent<platform::ui::Button>();
  prefab->AddComponent<ButtonHaptic>()->_hapticType = HapticType::Selection;
  auto object = platform::engine::InstantiatePrefab(*container, *prefab);
  auto button = object->GetComponent<platform::ui::Button>();
  engine.Step();
  button->Click();
  button->Click();
  EXPECT_EQ(haptics->Calls(), (Calls{Pulse(HapticPattern::Selection), Pulse(HapticPattern::Selection)}));
  platform::engine::Object::Destroy(object.get());
  engine.Step();
  // The test still holds the button after its object was destroyed and a frame has run; the count
  // staying at two shows that a click no longer reaches the haptics.
  button->Click();
  EXPECT_EQ(haptics->Calls().size(), 2u);
}

}  // namespace
}  // namespace game::services::app_services
