/*
 * Wires a popup service, its navigators, a screens model and a scene controller around one shared
 * log, so that a test can check the order of navigations, page activity and scene visibility as a
 * list of lines. A navigation passes through the recorder, which stores and logs it before the
 * inner navigator acts. Loggers and page subscriptions hold the log by reference, so the log must
 * outlive the rig.
 */
#pragma once
// The screens over the real popup machinery, by hand: a navigator that
// records every navigation it is given before the fishing screen's one
// handles it, the popup service over both, the page registry and the
// screens model, and a scene controller that logs its visibility.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/screens_model.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/testing/popup_test_support.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::ui::testing {

// One recorded call, with the navigation's answers copied out as plain values, so a test can read
// them after the navigation object itself is gone.
struct ShownNavigation {
  QuellbayPopups Id;
  PopupNavigationValues Navigation;
  std::any Model;
};

// Writes "show <id> <return state or -> [skip]" to the log.
class RecordingNavigator final : public IQbPopupNavigator {
 public:
  RecordingNavigator(Log& log, std::shared_ptr<IQbPopupNavigator> inner) : _log(log), _inner(std::move(inner)) {}
  std::shared_ptr<IPopup> ShowPopup(QuellbayPopups id, std::shared_ptr<const FishingPopupNavigation> navigation,
                                    const std::any& model) override {
    // Both records dereference the navigation, so it must not be null, and both must come before
    // the move below empties the pointer. Logging first also puts the "show" line ahead of
    // anything the inner call logs.
    Shown.push_back({id, Values(*navigation), model});
    _log.push_back("show " + ToString(id) + Describe(*navigation));
    return _inner->ShowPopup(id, std::move(navigation), model);
  }
  void BindCustomNavigation(const std::shared_ptr<IPopup>& popup,
                            std::shared_ptr<const FishingPopupNavigation> navigation) override {
    // A rebind is only logged; it adds no entry to Shown.
    _log.push_back("rebind" + Describe(*navigation));
    _inner->BindCustomNavigation(popup, std::move(navigation));
  }
  std::vector<ShownNavigation> Shown;

 private:
  static PopupNavigationValues Values(const FishingPopupNavigation& navigation) {
    // Filled by position, so the order here must match the field order of PopupNavigationValues.
    return {navigation.ReturnBackStates(), navigation.ClearPopupStackOnClose(), navigation.ClearPopupStackOnShow(),
            navigation.Layer(), navigation.SkipStateSwitching(), navigation.ForceStateSwitchingWhenNextPopupAvailable()};
  }
  static std::string Describe(const FishingPopupNavigation& navigation) {
    const auto back = navigation.ReturnBackStates();
    // The leading space joins the text to its prefix: with no return state and skipping on, a
    // rebind reads "rebind - skip".
    std::string text = " " + (back ? state_machine::ToString(*back) : std::string("-"));
    if (navigation.SkipStateSwitching()) text += " skip";
    return text;
  }
  Log& _log;
  std::shared_ptr<IQbPopupNavigator> _inner;
};

class LoggingSceneController final : public ISceneMonoController {
 public:
  explicit LoggingSceneController(Log& log) : _log(log) {}
  void SetGameSceneVisibility(bool visible) override { _log.push_back(visible ? "scene shown" : "scene hidden"); }

 private:
  Log& _log;
};

// A page of any type with no entries.
class TestPage final : public PlainScreenPageData {
 public:
  explicit TestPage(ScreenPageType type)
      : PlainScreenPageData(std::vector<std::shared_ptr<IViewEntryData>>{}), _type(type) {}
  ScreenPageType PageType() const override { return _type; }

 private:
  ScreenPageType _type;
};

struct ScreensRig {
  using MachineProvider = Quellbay::Utils::CrossSceneProvider<state_machine::FishingGameStateMachine>;
  explicit ScreensRig(Log& log)
      : popups(log),
        navigator(std::make_shared<FishingGamePopupsNavigator>(machines, popups.stack, popups.manager, popups.manager)),
        recording(std::make_shared<RecordingNavigator>(log, navigator)),
        service(std::make_shared<QbPopupService>(popups.stack, popups.manager, popups.manager, popups.manager, recording,
                                                 popups.layers)),
        scene(std::make_shared<LoggingSceneController>(log)) {}

  // Pages log their activity as "<page> active" and "<page> inactive".
  void Watch(Log& log, const std::shared_ptr<IScreenPageData>& page) {
    // The page type is captured by value, the log by reference.
    watched.push_back(page->IsActive().Subscribe([&log, type = page->PageType()](bool active) {
      log.push_back(ToString(type) + (active ? " active" : " inactive"));
    }));
  }

  PopupRig popups;
  // Must stay declared after popups and before navigator: members are built in declaration order,
  // and the navigator's construction reads this one.
  std::shared_ptr<MachineProvider> machines = std::make_shared<MachineProvider>();
  std::shared_ptr<FishingGamePopupsNavigator> navigator;
  std::shared_ptr<RecordingNavigator> recording;
  std::shared_ptr<QbPopupService> service;
  std::shared_ptr<ScreenDataLayer> layer = std::make_shared<ScreenDataLayer>();
  std::shared_ptr<ScreensModel> model = std::make_shared<ScreensModel>(layer);
  std::shared_ptr<LoggingSceneController> scene;
  // Holds the subscriptions made by Watch; declared last, so it is destroyed before the rest of
  // the rig.
  std::vector<platform::DisposablePtr> watched;
};

}  // namespace game::ui::testing
