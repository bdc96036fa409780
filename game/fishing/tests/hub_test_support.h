#pragma once
// The hub as laid out in the scene, on an inactive object (it shows on its
// first Show), constructed over a duel model.
#include <memory>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/fishing/tests/radar_test_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {

template <class T = FishingGameInterfaceController>
std::shared_ptr<T> MakeHub(std::shared_ptr<player_state::DuelStateModel> duel = nullptr) {
  auto object = platform::engine::GameObject::Create("Hub");
  object->AddComponent<platform::engine::RectTransform>();
  object->SetActive(false);
  auto hub = object->AddComponent<T>();
  LayOutFishingGameInterface(*hub);
  hub->Construct(duel ? std::move(duel) : radar::testing::MakeDuel(), nullptr);
  return hub;
}

// Whether an element of the hub is shown.
inline bool Shown(ui::IActivatableUiElement& element) { return element.MonoObject()->activeSelf(); }

}  // namespace game::fishing::testing
