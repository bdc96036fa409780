#pragma once
// The points counter of the duel panels and leaderboards: a new value counts
// up (or down) in steps, then the label punches once. Its designer values
// are shared with the duel panels' colours.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/player_state/duel_participants.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/ui/tween.h"

namespace platform::ui {
class ParticleSystem;
class Text;
}  // namespace platform::ui
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::ui {

class DuelParticipantViewControllerSettings final {
 public:
  static constexpr const char* AssetName = "DuelParticipantViewControllerSettings";

  int32_t PointsIncreaseProcessSteps = 10;
  float PointsIncreaseProcessTime = 1.0f;
  float PointsIncreaseFinalEffectTime = 0.3f;
  float PointsIncreaseFinalEffectValue = 1.2f;
  float DelayBeforeFishesPointsUpdate = 4.0f;
  platform::engine::Color WinColor{0.29f, 0.78f, 0.31f, 1};
  platform::engine::Color LoseColor{0.9f, 0.26f, 0.21f, 1};
  platform::engine::Color DrawColor{1, 1, 1, 1};
  platform::engine::Color NotBestFishColor{0.5f, 0.5f, 0.5f, 1};

  platform::engine::Color GetColorDependingOnState(player_state::BattleState state) const;

  // Fields left out keep their defaults; a field of the wrong kind, a negative
  // step count or a negative time is refused.
  static std::shared_ptr<DuelParticipantViewControllerSettings> FromJson(const nlohmann::json& values,
                                                                         const std::string& source = AssetName);
};

class PointsVfxController : public SimpleModelViewController<int32_t> {
 public:
  using Format = std::function<std::string(int32_t)>;

  PointsVfxController() = default;
  PointsVfxController(const PointsVfxController& other);
  ~PointsVfxController() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<DuelParticipantViewControllerSettings> settings,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> routines,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  using SimpleModelViewController<int32_t>::UpdateModel;
  // A count-up still running stops, and the new one counts on from the
  // value it showed last.
  void UpdateModel(int32_t value) override;
  void CachePoint(int32_t value) { _cachedPoint = value; }
  void UpdateWithCustomFormat(int32_t value, std::string format);

  // The value the label shows now, and the one the last count-up ended on.
  int32_t ShownValue() const { return _shownValue; }
  int32_t PointsValue() const { return _pointsValue; }
  bool Counting() const { return _countUp.IsRunning(); }

  std::shared_ptr<platform::ui::Text> _points;
  std::shared_ptr<platform::ui::ParticleSystem> _pointsParticle;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  platform::engine::Routine CountUp(int32_t value);
  void SetLabel(int32_t value);
  void SetScale(float scale);
  void StopCountUp();

  std::shared_ptr<DuelParticipantViewControllerSettings> _settings;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _routines;
  Format _format;
  platform::engine::RoutineHandle _countUp;
  platform::ui::TweenPtr _customTween;
  int32_t _pointsValue = 0;
  int32_t _shownValue = 0;
  int32_t _cachedPoint = 0;
};

}  // namespace game::ui
