#pragma once
// Red dots for tests of the code that attaches them: a dot that keeps its
// flags and a service that keeps every dot it handed out with where it went.
#include <memory>
#include <vector>

#include "game/ui/red_dots/red_dot_interfaces.h"

namespace game::ui::testing {

class FakeRedDot final : public IRedDotController {
 public:
  bool Shown() const override { return shown; }
  void Parent(platform::engine::RectTransform* target, platform::engine::Vector2 offset) override {
    parent = target;
    delta = offset;
  }
  void TriggerShake() override { ++shakes; }
  void Activate() override { Active = true; }
  void Deactivate() override { Active = false; }
  void Show() override { Active = shown = true; }
  void Hide(bool) override { shown = false; }
  bool IsAnimating() const override { return false; }
  void UpdateModel(std::shared_ptr<RedDotModel> value) override {
    model = std::move(value);
    Show();
  }

  bool Active = true;
  bool shown = false;
  int shakes = 0;
  platform::engine::RectTransform* parent = nullptr;
  platform::engine::Vector2 delta{};
  std::shared_ptr<RedDotModel> model;
};

inline FakeRedDot& Fake(const std::shared_ptr<IRedDotController>& dot) { return dynamic_cast<FakeRedDot&>(*dot); }
// A dot the player sees.
inline bool Visible(const IRedDotController& dot) { return dynamic_cast<const FakeRedDot&>(dot).Active && dot.Shown(); }

// Marks as the real service does: the dot is placed, then shows its model.
class KeepingRedDotService : public IRedDotService {
 public:
  std::shared_ptr<IRedDotController> MarkObject(std::shared_ptr<RedDotModel> model, platform::engine::RectTransform* container,
                                                platform::engine::Vector2 delta) override {
    auto dot = DotSpawnAndTrack();
    dot->Parent(container, delta);
    dot->UpdateModel(std::move(model));
    return dot;
  }
  std::shared_ptr<IRedDotController> DotSpawnAndTrack() override {
    dots.push_back(std::make_shared<FakeRedDot>());
    return dots.back();
  }
  void DotDespawn(const std::shared_ptr<IRedDotController>& dot) override {
    despawned.push_back(dot);
  }
  std::vector<std::shared_ptr<FakeRedDot>> dots;
  std::vector<std::shared_ptr<IRedDotController>> despawned;
};

}  // namespace game::ui::testing
