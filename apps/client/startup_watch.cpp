/*
 * Reads the newest project container once per frame, tells the player what changed and presses
 * what the player picks. Update first looks for a boot failure, then compares containers: when the
 * current one is not the one attached, the Project is dropped and a hard reload reported, and a
 * new one goes through Attach. With a Project in hand it reports ended steps, progress and popups,
 * then handles Play, entry and failure, and ends with the player's Tick. Popup service
 * announcements arrive through subscriptions made in Attach; generic popups among them are queued
 * and answered at the next Update.
 */
#include "apps/client/startup_watch.h"

#include "game/networking/local_user_data.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/bad_connection_view_entry.h"
#include "game/ui/view_entries.h"
#include "game/startup/build_version_model.h"
#include "game/startup/game_session.h"
#include "game/startup/loading_screen.h"
#include "game/startup/project_template.h"
#include "game/startup/startup_flow_data.h"
#include "game/startup/startup_flow_model.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/screens_model.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/storage/storage_initializer.h"

namespace client {

namespace gs = game::startup;
namespace net = game::networking;

// What is kept for one container and dropped as a whole on a hard reload, so flags and shown
// popups start afresh with the next. The container itself is held weakly, so this record does not
// keep it alive.
struct StartupWatch::Project {
  std::weak_ptr<platform::di::DiContainer> container;
  std::shared_ptr<gs::StartupFlowData> data;
  std::shared_ptr<gs::StartupFlowModel> model;
  std::shared_ptr<gs::AppEventsData> appEvents;
  std::shared_ptr<net::GameSessionData> session;
  std::shared_ptr<game::ui::StartButtonsViewEntryData> buttons;
  std::shared_ptr<net::BadConnectionViewEntryData> popups;
  std::shared_ptr<net::BadConnectionViewEntrySystem> popupView;
  std::shared_ptr<net::NetworkingErrorHandlingService> popupService;
  std::shared_ptr<gs::LoadingViewController> loadingView;
  // Generic popups of the popup service shown and not yet answered.
  std::vector<std::weak_ptr<game::ui::GenericPopupController>> genericShown;
  std::shared_ptr<net::IUserData> user;
  std::shared_ptr<Orvendal::BalanceStorage::IStorageContext> storage;
  int32_t storeVersionAtStart = 0;
  // One flag per start-up step, by its index in the step list, so a completed step is reported
  // once.
  std::vector<bool> stepEnded;
  // The popup last answered, so one on screen for several frames is answered once.
  std::shared_ptr<net::GenericPopupModel> answered;
  std::shared_ptr<net::MaintenancePopupModel> maintenanceShown;
  bool entered = false;
  // The popup service's shown and closed announcements.
  std::vector<platform::DisposablePtr> popupEvents;
  // The popup-shown handler holds a bare pointer to this Project, so its subscription must end
  // before the Project goes. The address is stable until then, as the Project sits on the heap
  // behind project_.
  ~Project() {
    for (const auto& handle : popupEvents) handle->Dispose();
  }
};

StartupWatch::StartupWatch(HeadlessPlayer& player, std::function<double()> clock,
                           std::function<std::optional<std::string>()> bootFailure)
    : player_(player), clock_(std::move(clock)), bootFailure_(std::move(bootFailure)) {}

StartupWatch::~StartupWatch() = default;

void StartupWatch::Attach(const std::shared_ptr<platform::di::DiContainer>& container) {
  // Only the first container reports the version; one attached after a hard reload does not repeat
  // it.
  if (containers_++ == 0) player_.Version(container->Resolve<gs::BuildVersionModel>()->FullVersion);
  project_ = std::make_unique<Project>();
  Project& p = *project_;
  p.container = container;
  p.data = container->Resolve<gs::StartupFlowData>();
  p.model = container->Resolve<gs::StartupFlowModel>();
  p.appEvents = container->Resolve<gs::AppEventsData>();
  p.session = container->Resolve<gs::GameSessionData>();
  p.buttons = container->Resolve<game::ui::StartButtonsViewEntryData>();
  p.popups = container->Resolve<net::BadConnectionViewEntryData>();
  p.popupView = container->Resolve<net::BadConnectionViewEntrySystem>();
  p.popupService = container->Resolve<net::NetworkingErrorHandlingService>();
  p.loadingView = container->Resolve<gs::LoadingViewController>();
  p.user = container->Resolve<net::IUserData>();
  p.storage = container->Resolve<Orvendal::BalanceStorage::IStorageContext>();
  p.storeVersionAtStart = p.storage->BranchVersion();
  auto popups = container->Resolve<game::ui::IQbPopupService>();
  HeadlessPlayer* player = &player_;
  p.popupEvents.push_back(container->Resolve<game::ui::IScreenDataLayer>()->ActivePageType().Subscribe(
      [player](game::ui::ScreenPageType page) {
        if (page != game::ui::ScreenPageType::None) player->PageActivated(game::ui::ToString(page));
      }));
  Project* project = &p;
  p.popupEvents.push_back(popups->OnPopupShown().Add(
      [player, project](game::ui::QuellbayPopups id, const std::shared_ptr<game::ui::IPopup>& popup) {
        // A generic popup is printed with its texts and answered in the next watch.
        if (auto generic = std::dynamic_pointer_cast<game::ui::GenericPopupController>(popup);
            generic && id == game::ui::QuellbayPopups::Generic) {
          project->genericShown.push_back(generic);
          return;
        }
        player->PopupOpened(ToString(id));
      }));
  p.popupEvents.push_back(popups->OnPopupClosed().Add(
      [player](game::ui::QuellbayPopups id, const std::shared_ptr<game::ui::IPopup>&) { player->PopupClosed(ToString(id)); }));
}

// Called once a step has completed, so the user id and store version are read as they stand then.
// A store that went from 11 to 12 since Attach gives "store 12 (was 11)"; one that stayed at 12
// gives "store 12 unchanged".
std::string StartupWatch::StepResult(const std::string& step) const {
  const Project& p = *project_;
  if (step == "AuthStep") return "guest " + std::to_string(p.user->UserId().Value());
  if (step == "SyncStorageStep") {
    const int32_t version = p.storage->BranchVersion();
    return "store " + std::to_string(version) +
           (version == p.storeVersionAtStart ? " unchanged" : " (was " + std::to_string(p.storeVersionAtStart) + ")");
  }
  return "done";
}

// A popup counts as new when its model is another object than the last one answered. The state is
// taken as a local value, so the checks after the callback still look at the popup just answered,
// and one opened by the callback waits for the next frame.
void StartupWatch::WatchPopups(Project& p) {
  const net::BadConnectionViewEntryState state = p.popups->State().Value();
  if (state.GenericPopupModel && state.GenericPopupModel != p.answered) {
    // Marked before the player is asked, so a popup left without a press is not put to the player
    // again on later frames.
    p.answered = state.GenericPopupModel;
    const auto kind = p.popupService->ShownPopupKind().Value();
    Popup popup{net::ToString(kind), state.GenericPopupModel->Header, state.GenericPopupModel->Text, {}, {}};
    for (const auto& button : state.GenericPopupModel->ButtonModels) popup.Buttons.push_back(button->Text);
    if (kind == net::NetworkingErrorHandlingService::ErrorPopupKind::Version)
      popup.StoreAddress = std::string(net::NetworkingErrorHandlingService::StorePageUrl());
    const auto press = player_.PopupShown(popup);
    // The button may close the popup and open the next one at once.
    if (press && *press < state.GenericPopupModel->ButtonModels.size()) {
      const auto button = state.GenericPopupModel->ButtonModels[*press];
      if (button->Callback) button->Callback();
    }
  }
  // With no popup on screen the mark goes, so the same model shown again is reported anew.
  if (!state.GenericPopupModel) p.answered = nullptr;
  if (state.MaintenancePopup && state.MaintenancePopup != p.maintenanceShown) {
    p.maintenanceShown = state.MaintenancePopup;
    // Told to the player without buttons, and the answer is not used: nothing is pressed for
    // maintenance.
    player_.PopupShown({"Maintenance", state.MaintenancePopup->title, state.MaintenancePopup->content, {}, {}});
  }
  if (!state.MaintenancePopup) p.maintenanceShown = nullptr;
}

// The popup service's generic popups: printed, and the first button pressed.
void StartupWatch::WatchGenericPopups(Project& p) {
  // Taken out of the Project first, because a press may show another generic popup, whose
  // announcement adds to genericShown during the loop.
  auto shown = std::move(p.genericShown);
  p.genericShown.clear();
  for (const auto& weak : shown) {
    auto view = weak.lock();
    if (!view || !view->Model() || player_.Exit()) continue;
    const auto model = view->Model();
    // The connection popups show the entry's model, which WatchPopups has
    // printed and answered already.
    if (model == p.answered || model == p.popups->State().Value().GenericPopupModel) continue;
    Popup popup{"Generic", model->Header, model->Text, {}, {}};
    for (const auto& button : model->ButtonModels)
      if (button) popup.Buttons.push_back(button->Text);
    const auto press = player_.PopupShown(popup);
    if (!press || *press >= model->ButtonModels.size()) continue;
    const auto& pressed = model->ButtonModels[*press];
    // The player picks a model, but the tap goes to the slot showing it, so the two are matched by
    // pointer.
    for (const auto& slot : view->_buttons) {
      if (!slot || slot->Model() != pressed) continue;
      // A tap on the slot; one the widgets refuse still answers the popup.
      if (!slot->_button || !slot->_button->Click()) slot->OnButtonPressed();
      break;
    }
  }
}

void StartupWatch::Leave() {
  // Without a live container there is no popup left to take down, and the call is skipped.
  if (project_ && project_->container.lock()) project_->popupView->HideBadConnectionPopup();
}

void StartupWatch::Update() {
  if (player_.Exit()) return;
  // Looked at before the container, so a failed boot is reported even when none was built.
  if (auto failure = bootFailure_ ? bootFailure_() : std::nullopt) {
    player_.Failed(*failure);
    return;
  }
  // The first container is no reload, since project_ is still empty then. A replacement is
  // attached in the same Update that reports the reload.
  const auto container = gs::BuiltProjectContainer();
  // The hard reload destroys the container; the next start-up builds another.
  if (project_ && project_->container.lock() != container) {
    // Dropped before the player hears of the reload, which ends the old container's popup
    // subscriptions first.
    project_.reset();
    player_.HardReload();
    if (player_.Exit()) return;
  }
  if (!project_ && container) Attach(container);
  if (project_) {
    Project& p = *project_;
    const auto& steps = p.data->StartupSubOperations();
    p.stepEnded.resize(steps.size(), false);
    // Steps that complete in the same frame are reported in list order, and the loop stops once a
    // report makes the player leave.
    for (size_t i = 0; i < steps.size() && !player_.Exit(); ++i) {
      const auto& step = steps[i];
      if (p.stepEnded[i] || step->ProgressState()->State().Value() != gs::ProgressStates::Completed) continue;
      p.stepEnded[i] = true;
      // The override counts only when it is switched on and has a name; next comes the operation's
      // own name, then "step". StepResult matches on this text, so a name it does not know gives
      // "done".
      std::string name = step->OverrideName() && step->OverridenName() ? *step->OverridenName()
                                                                       : step->ProgressState()->OperationName().value_or("step");
      player_.StepEnded(name, StepResult(name));
    }
    player_.Progress(p.data->TotalProgress()->Progress());
    WatchPopups(p);
    WatchGenericPopups(p);
    // Pressed on the loading screen, whose presenter enters the game once
    // the whole start-up, the location load included, has completed.
    if (p.buttons->State().Value().PlayButtonEnabled && player_.PlayEnabled()) p.loadingView->PlayButton().Press();
    // In once Play was pressed and the start-up has ended, whichever comes last.
    if (!p.entered && p.appEvents->OnFinishStartupFlow.Triggered() && p.appEvents->OnGameEntered.Triggered()) {
      // Entry is reported once per container; a hard reload clears the flag with the Project.
      p.entered = true;
      player_.EnteredGame(clock_());
    }
    // A failed session reloads the game by itself; any other failure ends the start-up for good.
    if (const auto& failure = p.model->FailureLine();
        failure && p.session->CurrentSession().Value().State != gs::GameSessionState::Failed)
      player_.Failed(*failure);
  }
  // Runs without a container too, so the player still gets its clock before the first one and
  // between two. The early returns above skip it.
  player_.Tick(clock_());
}

}  // namespace client
