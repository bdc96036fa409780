#pragma once
// The statistics of a lure as four rows (rod speed, fish zone, weight range,
// points range). A changed lure counts each value from the one shown before
// while the row's delta badge hides, takes the new delta and shows again.
// FishParametersView adds the lure's name and the player's best catch.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/features/cards_menu/widgets/simple_attribute_controller.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
struct FishData;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class IStarsListController;
}

namespace game::features::cards_menu {

class InfoPopupView;

enum class FishParameter : int32_t { None = 0, FishZone = 1, Weight = 2, Points = 4, Speed = 8, All = -1 };

// A statistics row with a delta badge beside its value.
class FishAttributeController : public SimpleAttributeController {
 public:
  FishAttributeController() = default;
  FishAttributeController(const FishAttributeController& other)
      : SimpleAttributeController(other), NexValueText(other.NexValueText), NexValueParent(other.NexValueParent) {}

  // Editor-set.
  std::shared_ptr<platform::ui::Text> NexValueText;
  std::shared_ptr<platform::engine::GameObject> NexValueParent;

  // "+" and the text; empty for none.
  virtual void SetNextText(const std::optional<std::string>& nextText);
  void VisibleNextText(bool value);

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// A statistics row whose delta goes into its info button's message instead
// of a badge.
class FishAttributeWithButton final : public FishAttributeController {
 public:
  FishAttributeWithButton() = default;
  FishAttributeWithButton(const FishAttributeWithButton& other)
      : FishAttributeController(other), _infoPopupView(other._infoPopupView), _message(other._message) {}

  // Editor-set; the message has one placeholder for the delta.
  std::shared_ptr<InfoPopupView> _infoPopupView;
  std::string _message = "{0}";

  void SetNextText(const std::optional<std::string>& nextText) override;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class CardStatsView : public platform::engine::Component {
 public:
  CardStatsView() = default;
  // A copy (Instantiate) keeps the editor values only.
  CardStatsView(const CardStatsView& other);

  // Editor-set.
  float _changeParameterDuration = 0;
  std::shared_ptr<FishAttributeController> _rodSpeed;
  std::shared_ptr<FishAttributeController> _fishZone;
  std::shared_ptr<FishAttributeController> _fishWeight;
  std::shared_ptr<FishAttributeController> _fishPoints;
  // Each carries an animation-event relay that tells when its hide has ended.
  std::shared_ptr<platform::ui::Animator> _fishSpeedAnimator;
  std::shared_ptr<platform::ui::Animator> _fishZoneAnimator;
  std::shared_ptr<platform::ui::Animator> _fishWeightAnimator;
  std::shared_ptr<platform::ui::Animator> _fishPointsAnimator;

  // Before any setter.
  void Init(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider);
  void Show() {}
  // Stops the counts where they are.
  void Hide();

  // Each completes when its badge has shown the new delta (at once without
  // `animate`), and then records the new values as the ones shown; a
  // cancelled wait leaves them as they were.
  platform::async::Task<> SetFishZoneAsync(platform::async::CancellationToken cancellation, int32_t newValue, int32_t delta,
                                           bool animate = false);
  platform::async::Task<> SetRodSpeedAsync(platform::async::CancellationToken cancellation, int32_t newValue, int32_t delta,
                                           bool animate = false);
  platform::async::Task<> SetFishWeightAsync(platform::async::CancellationToken cancellation, int32_t newMin, int32_t newMax,
                                             int32_t deltaMin, int32_t deltaMax, bool animate = false);
  platform::async::Task<> SetFishPointsAsync(platform::async::CancellationToken cancellation, int32_t newMin, int32_t newMax,
                                             int32_t deltaMin, int32_t deltaMax, bool animate = false);

  // ArgumentOutOfRangeException for flags that name no row.
  void VisibleParameters(bool state, FishParameter parameter);
  void VisibleDeltaParameters(bool state, FishParameter parameter);
  static bool VisibleDelta(float value) { return value != 0; }

  bool IsCounting() const { return !_countAnimations.empty(); }

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;

 private:
  using ValueText = std::function<std::string(float min, float max)>;
  struct RowChange {
    std::shared_ptr<FishAttributeController> row;
    std::shared_ptr<platform::ui::Animator> animator;
    bool CardStatsView::*hidden;
    float fromMin, fromMax, toMin, toMax;
    ValueText valueText;
    std::optional<std::string> badge;
    bool animate;
  };

  static platform::async::Task<> ChangeRowAsync(std::shared_ptr<CardStatsView> self, RowChange change,
                                                platform::async::CancellationToken cancellation);
  void StopCount(const FishAttributeController* row);
  void StartCount(const RowChange& change);
  void ForEachRow(FishParameter parameter, const std::function<void(FishAttributeController&)>& action) const;
  std::optional<std::string> BadgeText(int32_t delta, const std::function<std::string(float)>& text) const;
  static void RelayHiddenFlag(const std::shared_ptr<platform::ui::Animator>& animator, std::function<void()> setFlag);

  int32_t _currentRodSpeed = 0;
  int32_t _currentZone = 0;
  int32_t _currentWeightMin = 0;
  int32_t _currentWeightMax = 0;
  int32_t _currentPointsMin = 0;
  int32_t _currentPointsMax = 0;
  bool _rodSpeedAnimationHidden = false;
  bool _fishZoneAnimationHidden = false;
  bool _weightAnimationHidden = false;
  bool _pointsAnimationHidden = false;
  std::unordered_map<const FishAttributeController*, platform::ui::TweenPtr> _countAnimations;
};

// The lure statistics with the lure's name and the player's best catch.
class FishParametersView final : public CardStatsView {
 public:
  FishParametersView() = default;
  FishParametersView(const FishParametersView& other);

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _fishNameText;
  std::shared_ptr<platform::engine::GameObject> _bestFish;
  std::shared_ptr<platform::ui::Text> _bestFishText;
  std::shared_ptr<SimpleAttributeController> _bestFishPoints;
  std::shared_ptr<platform::ui::Text> _fishStarsText;
  std::shared_ptr<ui::IStarsListController> _fishStarsListController;

  void SetFishName(const std::string& fishName);
  void VisibleFishStars(bool visibility);
  void SetFishStars(int32_t biggestFishPoints, uint8_t biggestFishStars, const player_state::FishData& fishData);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::cards_menu
