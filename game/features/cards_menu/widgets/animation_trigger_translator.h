#pragma once
// Turns an animation event of the animator on the same object into a
// callback.
#include <functional>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"

namespace game::features::cards_menu {

class AnimationTriggerTranslator final : public platform::engine::Component, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr std::string_view EventName = "AnimationTrigger";

  AnimationTriggerTranslator() = default;
  // A copy (Instantiate) starts without a callback.
  AnimationTriggerTranslator(const AnimationTriggerTranslator& other) : Component(other) {}

  // Users that find the component on an animator's object may also set it directly.
  std::function<void()> OnAnimationTrigger;

  void Init(std::function<void()> onAnimationTrigger) { OnAnimationTrigger = std::move(onAnimationTrigger); }
  void AnimationTrigger() {
    if (OnAnimationTrigger) OnAnimationTrigger();
  }
  void OnAnimationEvent(std::string_view functionName) override {
    if (functionName == EventName) AnimationTrigger();
  }
};

}  // namespace game::features::cards_menu
