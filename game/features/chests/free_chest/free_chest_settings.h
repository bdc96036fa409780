#pragma once
// The free chest's designer values: the seconds added to the server's free
// time before the offer's record is built.
#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

namespace game::features::chests {

class FreeChestSettings {
 public:
  static constexpr const char* FileName = "FreeChestSettings.json";
  static constexpr int32_t DefaultAdditionalTimerTime = 5;

  int32_t AdditionalTimerTime = DefaultAdditionalTimerTime;

  // A value the object leaves out keeps its default.
  static std::shared_ptr<FreeChestSettings> FromJson(const nlohmann::json& values);
  // An unreadable file fails naming it.
  static std::shared_ptr<FreeChestSettings> Load(const std::filesystem::path& file);
};

}  // namespace game::features::chests
