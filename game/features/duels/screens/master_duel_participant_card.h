/*
 * Declares the controllers that make up one result card and the links between them. Widget links
 * are public and shared; hand-written copy constructors copy them and OnCloned redirects them to
 * the clone's own children, while services and tweens stay behind. The participant controller sits
 * on top: it passes one catch to each best fish controller and an on or off value to the bonus
 * toggle.
 */
#pragma once
// One side of the Master duel result screen: avatar, flag, name, the rank
// with this duel's change rolled up during the reveal, the total, the catch
// bonus (hidden when the player is not shown bonus values) and each lure
// slot's best fish with the rod it was caught with.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/points/points_entry.h"
#include "game/player_state/duel_participants.h"
#include "game/ui/model_view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace platform::ui {
// Forward declarations are enough for the shared pointers and parameters below; the source file
// includes the full types it calls into.
class Animator;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::player_state {
class PlayerStateModel;
}
namespace game::services::balancing {
class IFishBalancingProvider;
class IRodBalancingProvider;
}  // namespace game::services::balancing
namespace game::services::dynamic_assets {
class AddressableSimpleLureCardsRarityMaterialFactory;
class AddressableSpriteFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class IAvatarProvider;
class SimpleRodCardView;
}  // namespace game::ui

namespace game::features::duels::screens {

class FlagController;

// Hides the card's bonus through a layer of its animator.
class BonusCardAnimationToggle final : public platform::engine::Component {
 public:
  // Index of the animator layer that Setup gives full weight while the bonus is off.
  static constexpr int HideBonusLayer = 1;

  bool BonusEnabled() const { return _bonusEnabled; }
  // The value is stored before Setup, which reads it back, so a call made too early to reach the
  // animator is not lost.
  void SetBonusEnabled(bool value) {
    _bonusEnabled = value;
    Setup();
  }
  void Setup();

 protected:
  void OnEnable() override { Setup(); }

 private:
  // Off by default, so the bonus stays hidden until a caller turns it on.
  bool _bonusEnabled = false;
};

// Each string goes to a whole group of labels, so one model changes all of them together.
struct FlipTextModel {
  std::string Origin;
  std::string Target;
};

// For the layout: the same two texts on several labels.
class FlipTextController final : public ui::SimpleModelViewController<FlipTextModel> {
 public:
  FlipTextController() = default;
  // Starts with the source's labels; OnCloned then points the lists at the clone's.
  FlipTextController(const FlipTextController& other)
      : SimpleModelViewController(other), _originTexts(other._originTexts), _targetTexts(other._targetTexts) {}

  std::vector<std::shared_ptr<platform::ui::Text>> _originTexts;
  std::vector<std::shared_ptr<platform::ui::Text>> _targetTexts;

  using ui::SimpleModelViewController<FlipTextModel>::UpdateModel;
  // An override hides the base class's other overloads of this name; the using declaration keeps
  // them callable.
  void UpdateModel(FlipTextModel model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Shows one catch: points, fish name, picture and rarity. Each part is skipped when its widget or
// one of its services is missing.
class MasterDuelResultBestFishController final : public ui::SimpleModelViewController<PointsEntry> {
 public:
  MasterDuelResultBestFishController() = default;
  MasterDuelResultBestFishController(const MasterDuelResultBestFishController& other)
      : SimpleModelViewController(other),
        _points(other._points),
        _fishImage(other._fishImage),
        _fishName(other._fishName),
        _rarityIcon(other._rarityIcon) {}

  std::shared_ptr<platform::ui::Text> _points;
  std::shared_ptr<platform::ui::Image> _fishImage;
  std::shared_ptr<platform::ui::Text> _fishName;
  std::shared_ptr<platform::ui::Image> _rarityIcon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                 std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> lureLoadDataProvider,
                 std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                 std::shared_ptr<services::dynamic_assets::AddressableSimpleLureCardsRarityMaterialFactory> rarityMaterials,
                 std::shared_ptr<services::balancing::IFishBalancingProvider> fishBalancing);
  using ui::SimpleModelViewController<PointsEntry>::UpdateModel;
  void UpdateModel(PointsEntry entry) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Set by Construct and absent from the copy constructor; null until injection, which UpdateModel
  // allows for.
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _lureLoadDataProvider;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<services::dynamic_assets::AddressableSimpleLureCardsRarityMaterialFactory> _rarityMaterials;
  std::shared_ptr<services::balancing::IFishBalancingProvider> _fishBalancing;
};

// Takes the participant interface as its model but reads it as BaseDuelParticipantModel; assigning
// any other implementation leaves the card's widgets as they were.
class MasterDuelResultParticipantController final
    : public ui::ModelViewController<std::shared_ptr<player_state::IDuelParticipantModel>> {
 public:
  // Localisation key of the word put before the bonus percentage.
  static constexpr const char* BonusKey = "Bonus";
  // Length of each of the two counts unless the card sets its own value.
  static constexpr float DefaultRankAnimationDuration = 0.5f;

  using Dependencies = platform::di::Deps<ui::IAvatarProvider, player_state::DuelStateModel,
                                          services::localisation::LocalisationDataProvider,
                                          services::balancing::IRodBalancingProvider, platform::async::CancellationTokenSource>;

  MasterDuelResultParticipantController() = default;
  MasterDuelResultParticipantController(const MasterDuelResultParticipantController& other);

  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<platform::engine::GameObject> _winningObject;
  // Holds the old rank after assignment and the new one once the second count ends.
  std::shared_ptr<platform::ui::Text> _rank;
  std::shared_ptr<platform::ui::Text> _rankDelta;
  std::shared_ptr<platform::ui::Text> _name;
  std::shared_ptr<platform::ui::Text> _bonusAmount;
  std::shared_ptr<platform::ui::Text> _bonusScore;
  std::shared_ptr<platform::ui::Text> _bonusPercent;
  std::shared_ptr<platform::ui::Text> _totalScore;
  std::shared_ptr<FlagController> _flagController;
  // Filled from the first slot, together with _firstRod.
  std::shared_ptr<MasterDuelResultBestFishController> _firstBestFish;
  // Filled from the last slot, together with _secondtRod; with one slot it repeats the first.
  std::shared_ptr<MasterDuelResultBestFishController> _secondBestFish;
  std::shared_ptr<ui::SimpleRodCardView> _firstRod;
  std::shared_ptr<ui::SimpleRodCardView> _secondtRod;
  float _rankAnimationDuration = DefaultRankAnimationDuration;
  std::shared_ptr<BonusCardAnimationToggle> _bonusToggle;

  // This duel's rank change; set before the data is assigned.
  int32_t RankDelta = 0;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<services::balancing::IRodBalancingProvider> rods,
                 std::shared_ptr<platform::async::CancellationTokenSource> globalCancellation);

  // The reveal's two steps, on the player's card.
  void OnDeltaEnabled();
  // Follows OnDeltaEnabled in the reveal: it counts the rank itself, again from the old value.
  void OnDeltaApplied();

 protected:
  void OnDataAssigned() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  int32_t ModelRank() const;
  // Stops both counts and empties the pointers, so a second call finds nothing to do.
  void KillTweens();

  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::balancing::IRodBalancingProvider> _rods;
  // May be null; the rod pictures then load with a default token.
  std::shared_ptr<platform::async::CancellationTokenSource> _globalCancellationTokenSource;
  // Kept so a new count can kill the one still running on the same label.
  platform::ui::TweenPtr _rankTween;
  platform::ui::TweenPtr _deltaTween;
};

}  // namespace game::features::duels::screens
