#pragma once
// The overlay toolkit of the location scene on a screen-sized canvas whose
// world units are pixels, as the lessons find it: input lock, shadow,
// arrows, tap points, the guided-tap dimming, hints, the "Ok" button, the
// guide, the standard indents and the time-scale service. Taps go through
// the real raycaster.
#include <memory>
#include <string>
#include <vector>

#include "game/services/audio/audio_system.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"

namespace game::tutorial::testing {

// Records which channels are muted; the rest does nothing.
class MutedChannels final : public services::audio::IAudioSystem {
 public:
  void MuteAudioGroup(const std::string&, bool) override {}
  void MuteAudioChannel(const std::string& channel, bool muted) override;
  void SetVolume(const std::string&, float) override {}
  bool GetMuteForGroup(const std::string&) const override { return false; }
  void Initialise() override {}
  void AddAudioObject(const std::string&, std::shared_ptr<services::audio::AudioObject>) override {}
  void RemoveAudioObject(const std::string&) override {}
  void AddAudioObjectsRange(const services::audio::AudioObjects&) override {}
  std::vector<std::string> muted;
};

class TutorialToolkit {
 public:
  explicit TutorialToolkit(std::shared_ptr<Quellbay::Utils::CoroutineManager> host,
                           std::shared_ptr<networking::ILocalisationDataProvider> texts);

  // A rectangle of `size` centred on the screen point `at`, under the
  // content unless another parent is given.
  std::shared_ptr<platform::engine::RectTransform> MakeRect(const std::string& name, platform::engine::Vector2 size,
                                                            platform::engine::Vector2 at,
                                                            platform::engine::Transform* parent = nullptr) const;
  // A tap at a screen point, and one at the centre of a rectangle.
  static void Tap(platform::engine::Vector2 at);
  static void Tap(const platform::engine::RectTransform& rect);

  // What the player sees.
  bool ArrowAt(const platform::engine::RectTransform& rect) const;
  bool ShadowShown() const { return shadow->gameObject().activeSelf(); }
  bool GuideShown() const { return guide->gameObject().activeSelf(); }
  std::string HintAt(const platform::engine::RectTransform& rect) const;

  std::shared_ptr<platform::engine::RectTransform> canvas;
  // Where the scene's interface goes: below the overlays.
  std::shared_ptr<platform::engine::Transform> content;
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<ui::ShadowsUiHighlightController> shadow;
  std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
  std::shared_ptr<ui::TapPointHighlightController> points;
  std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimming;
  std::shared_ptr<ui::HintService> hints;
  std::shared_ptr<ui::ButtonUiHighlightController> okButton;
  // The "Ok" button's own widget, for pressing it.
  std::shared_ptr<platform::ui::Button> okButtonWidget;
  std::shared_ptr<ui::TutorialNpcController> guide;
  std::shared_ptr<ui::IntentsConstants> intents;
  std::shared_ptr<MutedChannels> audio = std::make_shared<MutedChannels>();
  std::shared_ptr<ui::GameTimeScaleChangingService> timeScale;
};

}  // namespace game::tutorial::testing
