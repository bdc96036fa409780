#pragma once
// A debug window over a model of its own: made, it takes the rectangle
// manager and the model from its container and refreshes the model, so the
// first pass draws what is there now. `Self` is the window class, whose
// Construct the container injects.
#include <memory>
#include <utility>

#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"
#include "game/dev_tools/scene_cheats/cheats_window.h"
#include "platform/engine/container_contexts.h"

namespace game::dev_tools {

template <class Self, class Model>
class ModelCheatsWindow : public CheatsWindow {
 public:
  void Construct(std::shared_ptr<CheatsRectManager> rectManager, std::shared_ptr<Model> model) {
    SetRectManager(std::move(rectManager));
    _model = std::move(model);
    _model->Refresh();
  }
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override {
    // Injected as the window's own class, which is what the container was asked for.
    void (Self::*construct)(std::shared_ptr<CheatsRectManager>, std::shared_ptr<Model>) = &ModelCheatsWindow::Construct;
    platform::engine::InjectMethod(static_cast<Self&>(*this), construct, container, arguments);
  }

  // The width of one line, set when the content is measured.
  float ItemWidth() const { return _itemWidth; }

 protected:
  using CheatsWindow::CheatsWindow;

  std::shared_ptr<Model> _model;
  float _itemWidth = 0;
};

}  // namespace game::dev_tools
