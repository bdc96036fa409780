#pragma once
// The first scene's component: the two-layer splash from the streamed
// assets, the asset catalogue and the project template prepared, and the
// start-up scene loaded while the logo shows and activated once the logo has
// faded out. It recovers from nothing: a failing stage ends the sequence
// with an error line naming the stage.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/startup/hard_reloading_system.h"
#include "game/startup/progress_steps.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::startup {

// Installs the "ProjectContext" template as the project container's source.
class InitProjectContextStep final : public IProgressAsyncOperation {
 public:
  static constexpr std::string_view ProjectContext = "ProjectContext";

  Task<> Run() override;
  ProgressStatePtr Progress() const override { return _progress; }
  std::string_view ClassName() const override { return "InitProjectContextStep"; }

 private:
  ProgressStatePtr _progress = std::make_shared<ManualProgressState>();
};

class Boot final : public platform::engine::Component {
 public:
  static constexpr std::string_view BackgroundFile = "Back.png";
  static constexpr std::string_view LogoFile = "Logo.png";
  static constexpr std::string_view StartupSceneAddress = HardReloadingSystem::StartupSceneName;

  std::shared_ptr<platform::ui::Image> _background;
  std::shared_ptr<platform::ui::AspectRatioFitter> _backgroundFitter;
  std::shared_ptr<platform::ui::Image> _logo;
  std::shared_ptr<platform::ui::AspectRatioFitter> _logoFitter;
  float _fadeInDuration = 0.5f;
  platform::ui::EaseFunction _fadeInEase;
  float _fadePause = 1;
  float _fadeOutDuration = 0.5f;
  platform::ui::EaseFunction _fadeOutEase;

  Boot();

  // The error line of the stage that failed; unset while none has.
  const std::optional<std::string>& FailureLine() const { return failureLine_; }
  // Ended, well or not.
  bool Finished() const { return finished_; }

  // A sprite over the whole texture, pivoted at its centre, 100 pixels per unit.
  static std::shared_ptr<platform::engine::Sprite> GetSprite(const platform::engine::Texture2D& texture);

 protected:
  void Awake() override;

 private:
  static Task<> Sequence(std::shared_ptr<Boot> self);
  Task<> RunStages();
  static Task<> SceneLoaded(const std::shared_ptr<platform::engine::AsyncOperation>& load);
  Task<> FadeInAsync(platform::ui::Image& image);
  Task<> FadeOutAsync(platform::ui::Image& image);
  static Task<> Fade(platform::ui::Image& image, float from, float to, float duration, platform::ui::EaseFunction ease);

  std::string stage_;
  std::optional<std::string> failureLine_;
  bool finished_ = false;
};

}  // namespace game::startup
