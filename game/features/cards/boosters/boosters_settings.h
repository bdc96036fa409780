#pragma once
// The order in which the boosters are shown: a designer value read from JSON.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/player_state/cards/boosters_faces.h"

namespace game::features::cards {

class BoostersSettings final {
 public:
  static constexpr const char* FileName = "BoostersSettings.json";
  using BoosterTypeEnum = player_state::BoosterTypeEnum;

  // InvalidOperationException naming the file when it is missing or unreadable.
  static std::shared_ptr<BoostersSettings> Load(const std::filesystem::path& file);
  static std::shared_ptr<BoostersSettings> FromJson(const nlohmann::json& values);
  explicit BoostersSettings(std::vector<BoosterTypeEnum> boostersOrder = {}) : _boostersOrder(std::move(boostersOrder)) {}

  // Position of each type in the order, built on first read; a type listed
  // twice is an ArgumentException.
  const std::map<BoosterTypeEnum, int32_t>& BoostersIndex();

 private:
  std::vector<BoosterTypeEnum> _boostersOrder;
  std::optional<std::map<BoosterTypeEnum, int32_t>> _boostersIndex;
};

}  // namespace game::features::cards
