#pragma once
// The graphics setting the player picks and the direction of a level change.
#include <cstdint>
#include <string_view>

namespace game::services::performance {

// The settings value; only Low, Medium and High are levels.
enum class GraphicsSettings : int32_t { Low = 0, Medium = 1, High = 2, Automatic = 3 };

enum class QualityChange : int32_t { Unchanged = 0, Decreased = 1, Increased = 2 };

inline constexpr int32_t LowestQualityLevel = 0;
inline constexpr int32_t HighestQualityLevel = 2;

constexpr bool IsQualityLevel(int64_t value) { return value >= LowestQualityLevel && value <= HighestQualityLevel; }

constexpr std::string_view QualityChangeName(QualityChange change) {
  switch (change) {
    case QualityChange::Decreased: return "Decreased";
    case QualityChange::Increased: return "Increased";
    default: return "Unchanged";
  }
}

}  // namespace game::services::performance
