#pragma once
// A bar of coloured segments side by side, each a fraction of the bar's
// width, moved at once or animated from the old segments to new ones; and
// its textual sibling, a fixed set of text fields filled from entries.
#include <memory>
#include <string>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class MultiProgressBar final : public platform::engine::Component {
 public:
  struct ProgressEntry {
    float Size = 0;
    platform::engine::Color Color;
  };

  MultiProgressBar();
  MultiProgressBar(const MultiProgressBar& other);
  // Cancels and lets go of a running animated change.
  ~MultiProgressBar() override;

  // Set on the component.
  std::shared_ptr<platform::ui::Image> _progressVisualPrototype;
  platform::ui::EaseFunction _ease;
  platform::ui::EaseFunction _colorEase;
  float _transformSpeed = 1;
  float _colorDuration = 1;

  platform::Event<int, const std::shared_ptr<platform::ui::Image>&> OnProgressVisualSpawnedEvent;
  platform::Event<int, const std::shared_ptr<platform::ui::Image>&> OnProgressVisualDespawnedEvent;
  platform::Event<int, const std::shared_ptr<platform::ui::Image>&, const ProgressEntry&, const ProgressEntry&> OnProgressMutatedEvent;

  void SetProgress(const std::vector<ProgressEntry>& progress);
  // Completes at once, changing nothing, on a disabled bar; cancelled by the
  // token or by disabling the bar.
  platform::async::Task<> SetProgressAsync(std::vector<ProgressEntry> progress, platform::async::CancellationToken token);

  bool Animating() const { return _animating; }
  const std::vector<ProgressEntry>& Progress() const { return _progress; }
  const std::vector<std::shared_ptr<platform::ui::Image>>& Visuals() const { return _progressVisual; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Mutation {
    ProgressEntry from, to;
  };
  std::vector<Mutation> UpdateProgress(const std::vector<ProgressEntry>& next);
  void Spawn(int count);
  void Despawn(int count);
  void ReleaseEnabledHandler();
  static platform::async::Task<> Animate(std::shared_ptr<MultiProgressBar> self, std::vector<ProgressEntry> progress,
                                         platform::async::CancellationToken token);

  std::vector<ProgressEntry> _progress;
  std::vector<std::shared_ptr<platform::ui::Image>> _progressVisual;
  std::shared_ptr<platform::async::CancellationTokenSource> _enabledHandler;
  bool _animating = false;
};

class MultiTextView final : public platform::engine::Component {
 public:
  struct TextEntry {
    std::string Text;
    platform::engine::Color Color;
  };

  MultiTextView() = default;
  MultiTextView(const MultiTextView& other) : Component(other), _texts(other._texts) {}

  std::vector<std::shared_ptr<platform::ui::Text>> _texts;

  // An entry past the fields is an error line and ends the fill; when all
  // fit, the remaining fields are emptied.
  void SetText(const std::vector<TextEntry>& entries);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    for (auto& text : _texts) map.Remap(text);
  }
};

}  // namespace game::ui
