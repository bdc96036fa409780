/*
 * Runs the first scene's work as one chain of coroutines: Awake starts Sequence, which awaits
 * RunStages and turns an exception from it into a log line. RunStages sets stage_ before each
 * piece of work, so that line names the stage that was running. The scene load begins before the
 * logo's pause and fade-out but may not activate until they are over.
 */
#include "game/startup/boot.h"

#include "game/networking/environment_controller.h"
#include "game/startup/error_message.h"
#include "game/startup/startup_asset_steps.h"
#include "libs/game_utils/easing.h"
#include "platform/assets/addressables.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/when_all.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/log_console.h"
#include "platform/engine/texture_request.h"

namespace game::startup {

using platform::assets::Addressables;
using platform::engine::EngineLog;
using platform::engine::GameObject;

Task<> InitProjectContextStep::Run() {
  // Keeps the step alive while the coroutine is suspended, even if the caller drops its pointer.
  auto keep = shared_from_this();
  auto handle = Addressables::LoadAssetAsync<GameObject>(std::string(ProjectContext));
  co_await handle.Task();
  // A failed load is rethrown before the result is read, so the template source is replaced only
  // after a load without an error.
  if (auto error = handle.OperationException()) std::rethrow_exception(error);
  auto loaded = handle.Result();
  platform::engine::ProjectContextComponent::SetTemplateSource([loaded] { return platform::engine::Instantiate(*loaded); });
}

Boot::Boot()
    : _fadeInEase(Quellbay::Utils::Easing::Cubic::In), _fadeOutEase(Quellbay::Utils::Easing::Cubic::Out) {}

// The component looks itself up on its object to get an owning pointer. Sequence holds that
// pointer by value across its awaits, which RunStages relies on, as it works through a plain this.
void Boot::Awake() { Sequence(gameObject().GetComponent<Boot>()).Forget(); }

std::shared_ptr<platform::engine::Sprite> Boot::GetSprite(const platform::engine::Texture2D& texture) {
  return std::make_shared<platform::engine::Sprite>(
      texture.name(), platform::engine::Vector2{static_cast<float>(texture.width()), static_cast<float>(texture.height())},
      platform::engine::Vector2{0.5f, 0.5f}, 100.0f);
}

Task<> Boot::Sequence(std::shared_ptr<Boot> self) {
  auto run = self->RunStages();
  // Waits for the end without rethrowing, so finished_ is set after a failure too and the
  // exception is read afterwards.
  co_await run.WhenCompleted();
  self->finished_ = true;
  if (auto error = run.Exception()) {
    self->failureLine_ = "Boot failed at the stage " + self->stage_ + ": " + ErrorMessage(error);
    EngineLog::LogError(*self->failureLine_);
  }
}

Task<> Boot::RunStages() {
  using platform::engine::SplashScreen;
  stage_ = "splash";
  SplashScreen::Begin();
  SplashScreen::Draw();
  _background->SetEnabled(false);
  _logo->SetEnabled(false);

  stage_ = "splash pictures";
  const auto folder = platform::engine::ApplicationPaths::streamingAssetsPath();
  auto backgroundLoad = platform::engine::TextureRequest::GetTexture(folder / BackgroundFile);
  auto logoLoad = platform::engine::TextureRequest::GetTexture(folder / LogoFile);
  co_await platform::async::WhenAll(backgroundLoad, logoLoad);
  auto background = backgroundLoad.Result();
  auto logo = logoLoad.Result();
  // The casts come before the division: 1920 by 1080 gives about 1.78, where integers would give
  // 1.
  _backgroundFitter->SetAspectRatio(static_cast<float>(background->width()) / static_cast<float>(background->height()));
  _background->SetSprite(GetSprite(*background));
  _background->SetEnabled(true);
  _logoFitter->SetAspectRatio(static_cast<float>(logo->width()) / static_cast<float>(logo->height()));
  _logo->SetSprite(GetSprite(*logo));
  _logo->SetEnabled(true);
  SplashScreen::Stop();

  stage_ = "logo fade-in";
  // Fade sets the alpha to 0 at the call, with no await since the logo was enabled, so the full
  // logo does not flash up first.
  co_await FadeInAsync(*_logo);

  stage_ = "asset catalogue";
  auto environmentController = std::make_shared<networking::EnvironmentController>();
  auto catalogueStep = std::make_shared<InitAssetCatalogStep>(environmentController, nullptr);
  auto projectStep = std::make_shared<InitProjectContextStep>();
  // The project step loads its template by address, so the catalogue has to be ready before it.
  co_await catalogueStep->Run();
  stage_ = "project template";
  co_await projectStep->Run();

  stage_ = "start-up scene";
  // Priority 100 has no effect headless.
  auto load = Addressables::LoadSceneAsync(std::string(StartupSceneAddress), platform::engine::LoadSceneMode::Single, false);
  co_await SceneLoaded(load);
  // A load held back from activation normally stops short of done. One that is done already is
  // awaited here, so an error it carries is reported under this stage and before the fade-out.
  if (load->isDone()) co_await load->AsTask();

  stage_ = "logo fade-out";
  co_await platform::async::Delay(static_cast<int64_t>(_fadePause * 1000));
  co_await FadeOutAsync(*_logo);

  stage_ = "start-up scene activation";
  load->SetAllowSceneActivation(true);
  co_await load->AsTask();
}

Task<> Boot::SceneLoaded(const std::shared_ptr<platform::engine::AsyncOperation>& load) {
  // Loaded and held back reads 0.9.
  return platform::async::WaitUntil([load] { return load->isDone() || load->progress() >= 0.9f; });
}

// Not a coroutine: it returns the task of a completion source, and the tween's callback holds a
// copy of that source, since the local one is gone by the time the tween completes.
Task<> Boot::Fade(platform::ui::Image& image, float from, float to, float duration, platform::ui::EaseFunction ease) {
  image.SetAlpha(from);
  platform::async::TaskCompletionSource<> done;
  auto tween = platform::ui::Tweens::Fade(image, to, duration);
  tween->SetEase(std::move(ease)).OnComplete([done] { done.TrySetResult(); });
  return done.Task();
}

Task<> Boot::FadeInAsync(platform::ui::Image& image) { return Fade(image, 0, 1, _fadeInDuration, _fadeInEase); }
Task<> Boot::FadeOutAsync(platform::ui::Image& image) { return Fade(image, 1, 0, _fadeOutDuration, _fadeOutEase); }

}  // namespace game::startup
