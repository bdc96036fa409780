#pragma once
// What the view and popup tests share: a frame driver stepped by hand, both
// logs captured, views on scene objects that write their callbacks to one
// log, animations the test completes, and the popup machinery built by hand
// over providers that hand out given views.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/popup_service.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/async/error_sink.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::ui::testing {

using Log = std::vector<std::string>;
using Orvendal::Logger::CapturingLogWriter;

// Writes "<name> <slot>" for every callback; OnShow and OnClose also say
// whether the object is active.
template <class TBase>
class Recorded : public TBase {
 public:
  Recorded() = default;
  Recorded(const Recorded& other) : TBase(other) {}
  void Record(std::string name, Log& log) {
    auto write = [name, &log, this](const char* slot, bool withActive) {
      return platform::Action([name, &log, this, slot, withActive] {
        std::string line = name + " " + slot;
        if (withActive && this->HasOwner()) line += this->gameObject().activeSelf() ? " (active)" : " (inactive)";
        log.push_back(line);
      });
    };
    this->OnStartShow() += write("StartShow", false);
    this->OnShow() += write("Show", true);
    this->OnStartHide() += write("StartHide", false);
    this->OnClose() += write("Close", true);
    this->OnPostDispose() += write("PostDispose", false);
  }
};
class TestView : public Recorded<BaseViewController> {};
class OtherView : public Recorded<BaseViewController> {};
class AsyncView : public Recorded<BaseAsyncView> {};

// Animations that end when the test says, or quietly when cancelled (as
// fades do).
class Animations {
 public:
  BaseAsyncView::AnimationInjection Injection() {
    return [this](platform::async::CancellationToken token) {
      auto source = std::make_shared<platform::async::TaskCompletionSource<>>();
      pending_.push_back(source);
      auto registration = token.Register([source] { source->TrySetResult(); });
      registrations_.push_back(registration);
      return source->Task();
    };
  }
  void CompleteAll() {
    auto pending = std::exchange(pending_, {});
    for (auto& source : pending) source->TrySetResult();
  }
  void FailAll() {
    auto pending = std::exchange(pending_, {});
    for (auto& source : pending) source->TrySetException(std::make_exception_ptr(std::runtime_error("broken fade")));
  }

 private:
  std::vector<std::shared_ptr<platform::async::TaskCompletionSource<>>> pending_;
  std::vector<platform::async::CancellationTokenRegistration> registrations_;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() : logWriter(CapturingLogWriter::InstallGlobal()) {
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  }
  ~UiTest() override {
    platform::async::SetErrorSink({});
    Orvendal::Logger::Log::SetLogger(nullptr);
  }

  // A view on an active object of its own with a UI rectangle.
  template <class T>
  std::shared_ptr<T> MakeView(const std::string& name, platform::engine::Transform* parent = nullptr) {
    auto object = platform::engine::GameObject::Create(name, parent);
    object->AddComponent<platform::engine::RectTransform>();
    auto view = object->AddComponent<T>();
    if constexpr (requires { view->Record(name, log); }) view->Record(name, log);
    return view;
  }
  std::vector<std::string> Lines(CapturingLogWriter::Op op) const { return logWriter->Texts(op); }
  // Frames stepped until `task` completed, or -1 after `limit`.
  int FramesUntilDone(const platform::async::Task<>& task, int limit = 600) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (task.IsCompleted()) return frame;
      engine.Step();
    }
    return -1;
  }

  // Before the engine, which destroys the views that write to them.
  Log log;
  std::vector<std::exception_ptr> unhandled;
  std::shared_ptr<CapturingLogWriter> logWriter;
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
};

// Hands out one view, recording each Provide.
class GivenProvider final : public IPopupProvider {
 public:
  GivenProvider(QuellbayPopups id, std::shared_ptr<IPopup> view) : id_(static_cast<int>(id)), view_(std::move(view)) {}
  int PopupId() const override { return id_; }
  void SetPopupId(int popupId) override { id_ = popupId; }
  std::shared_ptr<IPopup> Provide() override { return view_; }

 private:
  int id_;
  std::shared_ptr<IPopup> view_;
};

class RecordingScreensData final : public IScreensData {
 public:
  explicit RecordingScreensData(Log& log) : log_(log) {}
  void UpdateCurrentPopup(std::string popupName) override { log_.push_back("current popup \"" + popupName + "\""); }
  void UpdateCurrentScene(int32_t) override {}
  void UpdateDailyChallengeReward(DailyChallengeRewardReadyValue) override {}
  void UpdateChestRewardReadiness(bool) override {}

 private:
  Log& log_;
};

// The stack, two layers (0 and 1) and the manager, by hand.
struct PopupRig {
  explicit PopupRig(Log& log) : screens(std::make_shared<RecordingScreensData>(log)) {
    for (int layer : {0, 1}) {
      auto root = platform::engine::GameObject::Create("Layer " + std::to_string(layer));
      root->AddComponent<platform::engine::RectTransform>();
      auto component = root->AddComponent<PopupsLayerRoot>();
      component->Layer = layer;
      roots.push_back(component);
    }
    layers = std::make_shared<PopupsViewLayersProvider>(std::make_shared<PopupsViewLayersProvider::Layers>(roots));
    manager = std::make_shared<QbPopupManager>(stack, layers, screens);
  }
  void Provide(QuellbayPopups id, const std::shared_ptr<BaseViewController>& view) {
    manager->Providers()[id] = std::make_shared<GivenProvider>(id, view->AsPopup());
  }
  std::shared_ptr<IPopup> Show(QuellbayPopups id, bool affects = true, const std::any& model = {}, int layer = 0) {
    return manager->ShowPopup(id, affects, model, layer);
  }

  std::shared_ptr<PopupStackManager> stack = std::make_shared<PopupStackManager>();
  std::vector<std::shared_ptr<PopupsLayerRoot>> roots;
  std::shared_ptr<RecordingScreensData> screens;
  std::shared_ptr<PopupsViewLayersProvider> layers;
  std::shared_ptr<QbPopupManager> manager;
};

}  // namespace game::ui::testing
