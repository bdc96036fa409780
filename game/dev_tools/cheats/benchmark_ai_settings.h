#pragma once
// The benchmark player's designer values: the fish override it sets for
// weight and health, the tension at which it lets go of the reel, and its
// wait before claiming a catch.
#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

namespace game::dev_tools {

class BenchmarkAiSettings {
 public:
  static constexpr const char* FileName = "BenchmarkAiSettings.json";

  int32_t FishHealth = 4000;
  float TensionBarEdgeValue = 0.95f;
  // Seconds of game time.
  float DelayBeforeButtonPress = 3;

  // A value the object leaves out keeps its default.
  static std::shared_ptr<BenchmarkAiSettings> FromJson(const nlohmann::json& values);
  // An unreadable file fails naming it.
  static std::shared_ptr<BenchmarkAiSettings> Load(const std::filesystem::path& file);
};

}  // namespace game::dev_tools
