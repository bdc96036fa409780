#pragma once
// Rewards popups: an event's rewards as one card per currency or booster over
// a blurred snapshot of the screen. The claim button waits behind a loader
// until the rewards are known; a claim flies each shown card's icon to its
// counter and hides the popup. Beside the popup base: the rewards model whose
// rewards may arrive late, the four-state presentation machine and the
// show-mechanics contract of reward popups.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/state_machine/state_machine.h"
#include "game/ui/view_controllers.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"
#include "shared_model/structs/item_keys.h"

namespace platform::di {
template <class... T>
class IFactory;
}
namespace platform::engine {
class GameObject;
}
namespace platform::ui {
class Button;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::ui {
class IUiItemsFlyMechanicsService;
class LevelUpRewardCardController;
class UIEffectSnapshotSafeCaptureFix;
class WaitableLoaderButton;
}  // namespace game::ui

namespace game::features::reward_screens {

using RewardItems = std::vector<::Common::Base::Types::Structs::ItemValue>;

enum class RewardPopupType : int32_t { Stars = 0 };

// Rewards that may be known only after the popup opened.
class RewardPopupModel {
 public:
  RewardPopupModel(RewardPopupType type, int32_t rewardId) : _type(type), _rewardId(rewardId) {}

  RewardPopupType Type() const { return _type; }
  int32_t RewardId() const { return _rewardId; }
  const RewardItems& Rewards() const { return _rewards; }
  void SetRewards(RewardItems rewards) {
    _rewards = std::move(rewards);
    IsSetRewardsImmediately = true;
    OnRewardsChanged(_rewards);
  }

  bool IsSetRewardsImmediately = false;
  platform::Event<const RewardItems&> OnRewardsChanged;

 private:
  RewardPopupType _type;
  int32_t _rewardId;
  RewardItems _rewards;
};

class BaseRewardsPopupModel {
 public:
  virtual ~BaseRewardsPopupModel() = default;
};

enum class RewardsPopupStates : int32_t { Hidden = 0, Presenting = 1, Present = 2, Hiding = 3 };
enum class RewardsPopupTriggers : int32_t { Show = 0, PresentingCompleted = 1, Hide = 2, HidingCompleted = 3 };

class RewardsPopupStateMachine final : public state_machine::StateMachine<RewardsPopupStates, RewardsPopupTriggers> {
 public:
  RewardsPopupStateMachine();
};

class IRewardPopupShowMechanics {
 public:
  virtual ~IRewardPopupShowMechanics() = default;
  virtual RewardPopupType PopupType() const = 0;
  virtual void Invoke(std::shared_ptr<RewardPopupModel> model, std::function<void()> onPresentingComplete,
                      std::function<void()> startHide) = 0;
};

// What the popup base does that does not depend on its model type.
class RewardsPopupBase : public ui::BaseViewController, public ui::IPopupModelSetup {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using CardPtr = std::shared_ptr<ui::LevelUpRewardCardController>;
  using CardFactory = platform::di::IFactory<ItemTypeItemId, ui::LevelUpRewardCardController>;
  // Kept in insertion order: the claim flies the cards in it.
  using RewardCardPool = std::vector<std::pair<ItemTypeItemId, CardPtr>>;

  RewardsPopupBase();
  RewardsPopupBase(const RewardsPopupBase& other);
  ~RewardsPopupBase() override;

  std::shared_ptr<platform::engine::GameObject> _rewardsList;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<ui::UIEffectSnapshotSafeCaptureFix> _blur;
  std::shared_ptr<ui::WaitableLoaderButton> _claimButtonLoader;

  const std::shared_ptr<platform::ui::Button>& CloseButton() const { return _closeButton; }
  const RewardCardPool& Cards() const { return _rewardCardPool; }
  CardPtr FindCard(const ItemTypeItemId& item) const;

  void Init(std::shared_ptr<CardFactory> factory, std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
            std::shared_ptr<ui::IUiItemsFlyMechanicsService> toUiElementFlyMechanics);
  void Show() override;
  using BaseViewController::Hide;
  void SetRewards(const RewardItems& rewards);
  // The operation is called only when the rewards are not known yet; it is
  // to set them on the model, at once or later.
  void SetRewards(std::shared_ptr<RewardPopupModel> model, std::function<void(std::shared_ptr<RewardPopupModel>)> receiveRewardsOperation,
                  std::function<void()> onComplete);
  void ToggleCloseButtonInteractable(bool value);
  void ToggleRewardList(bool value);
  void UpdateBlur();
  void FlyItemsToDestinations();

 protected:
  virtual void InitItemPool();
  virtual void SetSpecialRewards(const RewardItems& rewards) = 0;
  // The part of UpdateModel after the model's own information is shown.
  void HideRewards();
  void AddCard(const ItemTypeItemId& item, CardPtr card);
  void OnCloned(const platform::engine::CloneMap& map) override;

  RewardCardPool _rewardCardPool;
  std::shared_ptr<CardFactory> _levelUpRewardCardFactory;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _toUiElementFlyMechanics;

 private:
  void ClaimHandler();
  platform::DisposablePtr _claimSubscription;
  platform::DisposablePtr _rewardsSubscription;
};

template <class T>
class AbstractRewardsPopup : public RewardsPopupBase {
 public:
  // InvalidCastException for a model of another type, before anything shows.
  void UpdateModel(const std::any& model) override {
    const auto* typed = std::any_cast<std::shared_ptr<T>>(&model);
    if (!typed) throw platform::InvalidCastException();
    if (!*typed) throw platform::ArgumentNullException("model");
    ShowAdditionalInfo(**typed);
    HideRewards();
  }

 protected:
  virtual void ShowAdditionalInfo(const T& model) = 0;
};

}  // namespace game::features::reward_screens
