#pragma once
// The result screens' parts of the in-location interface, laid out in code
// with the designer values on top, each with the installer that binds it.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::duels::screens {

class BaseDuelResultScreenView;
class CompositeDuelResultScreenView;
class SimpleDuelResultScreenView;

inline constexpr const char* MasterDuelResultScreenLayoutAddress =
    "Assets/UI/Prefabs/Duels/ResultScreen/MasterDuels/MasterDuelResultScreen.prefab";
inline constexpr const char* SimpleDuelResultScreenLayoutAddress =
    "Assets/UI/Prefabs/Duels/ResultScreen/SimpleDuels/SimpleDuelResultScreen.prefab";
// The object under each screen where the daily challenge puts its badge.
inline constexpr const char* DailyChallengeBadgePlace = "DailyChallengeBadge";

class SimpleDuelResultScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  SimpleDuelResultScreenInstaller() = default;
  SimpleDuelResultScreenInstaller(const SimpleDuelResultScreenInstaller& other) : MonoInstaller(other), _screen(other._screen) {}

  std::shared_ptr<SimpleDuelResultScreenView> _screen;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class MasterDuelResultScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  MasterDuelResultScreenInstaller() = default;
  MasterDuelResultScreenInstaller(const MasterDuelResultScreenInstaller& other) : MonoInstaller(other), _screen(other._screen) {}

  std::shared_ptr<CompositeDuelResultScreenView> _screen;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The Simple screen, hidden; designer values "_rowsCount" (the table's
// rows), "_amountOfPoints" and the points mover's "_pointsMover".
std::shared_ptr<platform::engine::GameObject> MakeSimpleDuelResultScreenLayout(const nlohmann::json& designerValues);
// The Master screen with its won and lost screens, hidden; designer values
// "_amountOfPoints", "_rankAnimationDuration" and the reveal's clip
// "_revealClip" (its "length" and the seconds of its steps).
std::shared_ptr<platform::engine::GameObject> MakeMasterDuelResultScreenLayout(const nlohmann::json& designerValues);
void RegisterDuelResultScreenLayouts();

}  // namespace game::features::duels::screens
