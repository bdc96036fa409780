#pragma once
// The designer values of the card fader: the opacity of a carousel card by
// its distance from the centred card, in cards.
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/animation_curve.h"

namespace game::features::cards_menu {

class CardsFaderSettings final {
 public:
  static constexpr const char* FileName = "CardsFaderSettings.json";

  // Without designer values every card stays opaque.
  platform::engine::AnimationCurve FadeCurve = platform::engine::AnimationCurve::Constant(0, 1, 1);

  // A value the object leaves out keeps its default; a value of the wrong
  // kind is a FormatException naming it.
  static std::shared_ptr<CardsFaderSettings> FromJson(const nlohmann::json& values);
  // An unreadable file fails naming it.
  static std::shared_ptr<CardsFaderSettings> Load(const std::filesystem::path& file);
};

}  // namespace game::features::cards_menu
