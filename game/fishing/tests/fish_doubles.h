#pragma once
// Fish objects and fish managers for the round's states: a fish built as the
// shipped templates are (points under a body, a mesh, an animator with its
// triggers), and a manager that answers the calls itself.
#include <memory>
#include <string>

#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {

template <class TFish = FishController>
std::shared_ptr<TFish> MakeFish(const std::string& name = "Fish") {
  using platform::engine::GameObject;
  auto root = GameObject::Create(name);
  auto fish = root->AddComponent<TFish>();
  auto& body = GameObject::Create("Body", &root->transform())->transform();
  fish->MouthBone = &GameObject::Create("MouthBone", &body)->transform();
  fish->BodyMiddle = &GameObject::Create("BodyMiddle", &body)->transform();
  fish->StomachPoint = &GameObject::Create("StomachPoint", &body)->transform();
  fish->mesh = GameObject::Create("Mesh", &body)->AddComponent<platform::ui::MeshRenderer>();
  fish->animator = root->AddComponent<platform::ui::Animator>();
  for (const char* state : {FishController::SwimTrigger, FishController::PullTrigger, FishController::WobbleTrigger})
    fish->animator->AddState(state);
  return fish;
}

// Answers nothing itself: each test overrides what it drives.
class FishPrefabManagerDouble : public FishPrefabManager {
 public:
  FishPrefabManagerDouble() = default;
  platform::async::Task<> Preload(int16_t) override { co_return; }
  void UnloadCurrentFish() override {}
};

}  // namespace game::fishing::testing
