#include "game/startup/round_stand_ins.h"

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/fishing_model.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::startup {

namespace di = platform::di;
namespace sm = game::state_machine;
using platform::engine::GameObject;
using platform::engine::Routine;

void HeadlessSuccessScreen::ShowAndUpdate(const player_state::FishingStateModel& /*model*/) {
  IsResultPresented.SetValue(false);
  Show();
  _shown = true;
  // Nothing animates headless: the result is there as soon as the screen is.
  IsResultPresented.SetValue(true);
}

void HeadlessSuccessScreen::Hide(bool skipAnimation) {
  _shown = false;
  ui::BaseViewController::Hide(skipAnimation);
}

void HeadlessFailureScreen::ShowAndUpdate(const player_state::FishingStateModel& /*model*/) {
  Show();
  _shown = true;
  _shownAt = platform::engine::Time::time();
  OnShown();
}

std::shared_ptr<platform::engine::RectTransform> HeadlessFailureScreen::RetryButtonRect() const {
  return RetryButton ? RetryButton->gameObject().GetComponent<platform::engine::RectTransform>() : nullptr;
}

void HeadlessFailureScreen::Hide(bool skipAnimation) {
  _shown = false;
  ui::BaseViewController::Hide(skipAnimation);
}

void HeadlessFailureScreen::SetButtonsInteractable(bool interactable) {
  GiveUpButton->SetInteractable(interactable);
  RetryButton->SetInteractable(interactable);
}

bool HeadlessFailureScreen::GiveUpShown() const {
  const float delay = Settings ? Settings->GiveUpButtonAppearTime : 0;
  return _shown && GiveUpButton->interactable() && platform::engine::Time::time() - _shownAt >= delay;
}

namespace {

// A view on an inactive object of its own, with named buttons on children.
template <class TView>
std::shared_ptr<TView> MakeView(const char* name) {
  auto object = GameObject::Create(name);
  object->AddComponent<platform::engine::RectTransform>();
  auto view = object->AddComponent<TView>();
  object->SetActive(false);
  return view;
}
std::shared_ptr<platform::ui::Button> AddButton(platform::engine::Component& view, const char* name, platform::Action onClick) {
  auto object = GameObject::Create(name, &view.transform());
  auto button = object->AddComponent<platform::ui::Button>();
  button->onClick += std::move(onClick);
  return button;
}

// Hands the scene's controls to the project container's holder.
class RoundControlsPublisher final {
 public:
  using Dependencies = di::Deps<RoundControls, HeadlessSuccessScreen, HeadlessFailureScreen, fishing::ReelButtonController,
                                fishing::pulling::ReelInputController, fishing::ReelButtonTextController,
                                fishing::pulling::ICoreMechanicsModel>;
  RoundControlsPublisher(const std::shared_ptr<RoundControls>& controls, const std::shared_ptr<HeadlessSuccessScreen>& success,
                         const std::shared_ptr<HeadlessFailureScreen>& failure,
                         const std::shared_ptr<fishing::ReelButtonController>& reelButton,
                         const std::shared_ptr<fishing::pulling::ReelInputController>& reelInput,
                         const std::shared_ptr<fishing::ReelButtonTextController>& reelButtonText,
                         const std::shared_ptr<fishing::pulling::ICoreMechanicsModel>& fight) {
    controls->SuccessScreen = success;
    controls->FailureScreen = failure;
    controls->ReelButton = reelButton;
    controls->ReelInput = reelInput;
    controls->ReelButtonText = reelButtonText;
    controls->Fight = fight;
  }
};

}  // namespace

void BindRoundControls(di::DiContainer& container) { container.Bind<RoundControls>().AsSingle(); }

void BindRoundStandInsScene(di::DiContainer& container) {
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  container.Bind<HeadlessSuccessScreen>()
      .FromMethod([] {
        auto screen = MakeView<HeadlessSuccessScreen>("SuccessfulFishingScreen");
        HeadlessSuccessScreen* raw = screen.get();
        screen->ClaimButton = AddButton(*screen, "Claim", platform::Action([raw] { raw->ClaimClicked(); }));
        screen->StarsRect =
            GameObject::Create("Stars", &screen->transform())->AddComponent<platform::engine::RectTransform>();
        screen->PointsContainer =
            GameObject::Create("Points", &screen->transform())->AddComponent<platform::engine::RectTransform>();
        return screen;
      })
      .AsSingle();
  container.Bind<fishing::SuccessfulFishingController>().To<HeadlessSuccessScreen>().FromResolve();
  container.Bind<HeadlessFailureScreen>()
      .FromMethod([](di::InjectContext& context) {
        auto screen = MakeView<HeadlessFailureScreen>("UnsuccessfulFishingScreen");
        HeadlessFailureScreen* raw = screen.get();
        screen->Settings = context.Container->Resolve<fishing::UnsuccessfulFishingSettings>();
        screen->GiveUpButton = AddButton(*screen, "GiveUp", platform::Action([raw] { raw->GiveUpClicked(); }));
        screen->RetryButton = AddButton(*screen, "Retry", platform::Action([raw] { raw->RetryClicked(); }));
        return screen;
      })
      .AsSingle();
  container.Bind<fishing::UnsuccessfulFishingController>().To<HeadlessFailureScreen>().FromResolve();

  container.Bind<RoundControlsPublisher>().AsSingle();
  Ext::AutoResolveOnSceneLoad<RoundControlsPublisher>(container);
}

}  // namespace game::startup
