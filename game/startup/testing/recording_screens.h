#pragma once
// The screens as the start-up flow's tests see them: the real page registry
// over the start-up and main pages, and a screens model that writes each
// switch to the call journal before making it.
#include <memory>
#include <vector>

#include "game/stand_ins/call_log.h"
#include "game/ui/page_data.h"

namespace game::startup::testing {

class RecordingScreensModel final : public ui::IScreensModel {
 public:
  explicit RecordingScreensModel(stand_ins::CallLogPtr log) : _log(std::move(log)) {}
  void ActivatePage(ui::ScreenPageType pageType) override {
    if (_log) _log->Record("Screens.ActivatePage " + ui::ToString(pageType));
    Layer->ActivatePage(pageType);
  }
  void RemovePage(ui::ScreenPageType pageType) override { Layer->RemovePage(pageType); }

  const std::shared_ptr<ui::ScreenDataLayer> Layer = std::make_shared<ui::ScreenDataLayer>(
      std::vector<std::shared_ptr<ui::IScreenPageData>>{std::make_shared<ui::FixedScreenPageData<ui::ScreenPageType::Startup>>(),
                                                        std::make_shared<ui::FixedScreenPageData<ui::ScreenPageType::MainGame>>()});

 private:
  stand_ins::CallLogPtr _log;
};

}  // namespace game::startup::testing
