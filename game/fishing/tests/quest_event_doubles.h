#pragma once
// The quest events as the hub meets them, through the faces the hub reads:
// the running event's state set by hand, and a main-screen button that holds
// what it was told.
#include <memory>
#include <string>

#include "game/fishing/states/quest_events_state.h"
#include "game/ui/quest_events_button_face.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::fishing::testing {

class QuestEventsStateDouble final : public IQuestEventsState {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<QuestEventStatus>& Status() const override { return status; }
  bool CanClaimRewards() const override { return status.Value() == QuestEventStatus::Completed && rewardWaits; }
  bool HasActiveQuestEvent() const override { return status.Value() != QuestEventStatus::Empty; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& ForcePlayerEnterScreenRequired() const override {
    return forceEnter;
  }

  // An event that runs on, or one that has ended with its point reward waiting.
  void Run() { Set(QuestEventStatus::InProgress, false); }
  void EndWithRewardWaiting() { Set(QuestEventStatus::Completed, true); }
  void Clear() { Set(QuestEventStatus::Empty, false); }
  void SetForcePlayerEnterScreenRequired(bool value) { forceEnter.SetValue(value); }

 private:
  void Set(QuestEventStatus value, bool waits) {
    rewardWaits = waits;
    status.SetValue(value);
  }
  platform::reactive::ReactiveProperty<QuestEventStatus> status{QuestEventStatus::Empty};
  platform::reactive::ReactiveProperty<bool> forceEnter{false};
  bool rewardWaits = false;
};

// Shown, with its anchor under `parent`; hidden with its object, as the
// main screen's button is.
class QuestEventsButtonDouble final : public ui::IQuestEventsButtonView {
 public:
  explicit QuestEventsButtonDouble(platform::engine::Transform* parent = nullptr)
      : object(platform::engine::GameObject::Create("QuestEventsButton", parent)),
        rect(object->AddComponent<platform::engine::RectTransform>()) {}

  platform::Event<>& Clicked() override { return clicked; }
  bool RedDotActive() const override { return redDot; }
  bool ButtonActive() const override { return object->activeInHierarchy(); }
  std::shared_ptr<platform::engine::RectTransform> Rect() const override { return rect; }
  void ToggleRedDot(bool value) override { redDot = value; }
  void SetTitle(std::string) override {}
  platform::async::Task<> SetImageAsync(std::string) override { return platform::async::Task<>::CompletedTask(); }
  platform::async::Task<> SetIconAsync(std::string) override { return platform::async::Task<>::CompletedTask(); }
  void EnableTimer() override {}
  void DisableTimer() override {}
  void UpdateTimeLeft(platform::DateTime, std::string) override {}
  void SetVisible(bool isVisible) override { object->SetActive(isVisible); }
  void SetAnimationActive(bool) override {}

  std::shared_ptr<platform::engine::GameObject> object;
  std::shared_ptr<platform::engine::RectTransform> rect;
  platform::Event<> clicked;
  bool redDot = false;
};

}  // namespace game::fishing::testing
