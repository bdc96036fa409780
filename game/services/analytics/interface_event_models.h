/*
 * Defines small models for interface events together with the factories that make them. Their own
 * fields are const and fixed by the constructor; the location is attached afterwards through the
 * base class. Two templates in detail cover the common cases: one passes Create's arguments
 * straight to the constructor, the other adds the booster counts. The shop preview and the star
 * progress need a value looked up first, so their factories implement IFactory themselves in the
 * source file. Factories share ownership of the inventory and use it again on each Create that
 * attaches a location.
 */
#pragma once
// Taps on interface controls, shop browsing, a start from a push message and
// feedback. They are published on the bus where their controls are used but
// no provider forwards them, so none implements IAnalyticsSdkModel. Most
// carry the player's current location; the offers button and the shop the
// amount of every booster as well.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::player_state {
// The forward declaration is enough here: the preview's factory handles the item through
// shared_ptr, and only the source file looks inside it.
class ShopItemModel;
}  // namespace game::player_state

namespace game::services::analytics {

// Storage id to amount, every booster.
using BoosterCounts = std::map<int32_t, int32_t>;

namespace detail {

// The factory of a model made from its Create arguments alone; the location
// attached when `WithLocation`.
template <class Model, bool WithLocation, class... Args>
class InterfaceModelFactory : public platform::di::IFactory<Args..., Model> {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<platform::di::IFactory<Args..., Model>>;
  // The inventory is required even when WithLocation is false and Create does not touch it, which
  // gives all instances of the template the same Dependencies list.
  explicit InterfaceModelFactory(std::shared_ptr<player_state::UserInventory> inventory)
      : inventory_(std::move(inventory)) {}
  // Args come first and Model last in IFactory, so one int16_t argument gives the interface
  // IFactory of int16_t and Model, and no arguments give IFactory of Model alone. Having the model
  // in that list keeps factories with equal arguments apart, as with the two fish events below.
  std::shared_ptr<Model> Create(Args... args) override {
    // Arguments arrive by value and are moved on, so a text is not copied again here. Their order
    // has to match the model's constructor.
    auto model = std::make_shared<Model>(std::move(args)...);
    // Decided at compile time: with false the call is discarded and the model leaves without a
    // location.
    if constexpr (WithLocation) PlayerStatePropertySets::AddLocation(*model, *inventory_);
    return model;
  }

 private:
  std::shared_ptr<player_state::UserInventory> inventory_;
};

// As above, the model also holding the boosters' amounts read when it is made.
template <class Model, class... Args>
class InterfaceModelWithBoostersFactory : public platform::di::IFactory<Args..., Model> {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, player_state::IBoostersService>;
  using Interfaces = platform::di::Contracts<platform::di::IFactory<Args..., Model>>;
  InterfaceModelWithBoostersFactory(std::shared_ptr<player_state::UserInventory> inventory,
                                    std::shared_ptr<player_state::IBoostersService> boosters)
      : inventory_(std::move(inventory)), boosters_(std::move(boosters)) {}
  // Defined below ReadBoosterCounts, because the call to it does not depend on a template
  // parameter and so needs the declaration to come first.
  std::shared_ptr<Model> Create(Args... args) override;

 private:
  std::shared_ptr<player_state::UserInventory> inventory_;
  std::shared_ptr<player_state::IBoostersService> boosters_;
};

// The boosters service's counts, kept out of this header.
BoosterCounts ReadBoosterCounts(const player_state::IBoostersService& boosters);

// The counts become the last constructor argument, so a model used here has to take BoosterCounts
// at the end. For the shop, Create with one text calls the constructor with that text and then the
// map; for the offers button the map is the sole argument.
template <class Model, class... Args>
std::shared_ptr<Model> InterfaceModelWithBoostersFactory<Model, Args...>::Create(Args... args) {
  auto model = std::make_shared<Model>(std::move(args)..., ReadBoosterCounts(*boosters_));
  PlayerStatePropertySets::AddLocation(*model, *inventory_);
  return model;
}

}  // namespace detail

// Has no fields of its own, so Args is empty and Create takes nothing; true adds the location.
class AreaInfoTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "tap_explore_info"; }
  // The base can be named while the enclosing model is still incomplete, since Create's body,
  // which needs the whole type, is instantiated later.
  class Factory final : public detail::InterfaceModelFactory<AreaInfoTapAnalyticModel, true> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

// Holds only the id given to Create: WithLocation is false, so no location is attached.
class FishInfoTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit FishInfoTapAnalyticModel(int16_t fishId) : FishId(fishId) {}
  std::string GetEventName() const { return "tap_fish_info"; }
  const int16_t FishId;
  class Factory final : public detail::InterfaceModelFactory<FishInfoTapAnalyticModel, false, int16_t> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

// Same shape as the fish info tap, yet a type of its own, which gives it a separate event name and
// factory interface.
class FishModelSwipeAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit FishModelSwipeAnalyticModel(int16_t fishId) : FishId(fishId) {}
  std::string GetEventName() const { return "play_fish_model"; }
  const int16_t FishId;
  class Factory final : public detail::InterfaceModelFactory<FishModelSwipeAnalyticModel, false, int16_t> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class GraphicsButtonTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  // Both levels have the same type, so swapped arguments still compile; Create takes the previous
  // level first, as the constructor does.
  GraphicsButtonTapAnalyticModel(uint8_t previousLevel, uint8_t currentLevel)
      : PreviousLevel(previousLevel), CurrentLevel(currentLevel) {}
  std::string GetEventName() const { return "tap_graphics_settings"; }
  const uint8_t PreviousLevel;
  const uint8_t CurrentLevel;
  class Factory final : public detail::InterfaceModelFactory<GraphicsButtonTapAnalyticModel, true, uint8_t, uint8_t> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class MeasureTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit MeasureTapAnalyticModel(bool isMetric) : IsMetric(isMetric) {}
  std::string GetEventName() const { return "tap_weight_settings"; }
  // Whether metric units were chosen.
  const bool IsMetric;
  class Factory final : public detail::InterfaceModelFactory<MeasureTapAnalyticModel, true, bool> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

// Records the tap alone; whether the music was left on or off is not stored.
class MusicButtonTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "tap_ambient_settings"; }
  class Factory final : public detail::InterfaceModelFactory<MusicButtonTapAnalyticModel, true> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class SoundsButtonTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "tap_sounds_settings"; }
  class Factory final : public detail::InterfaceModelFactory<SoundsButtonTapAnalyticModel, true> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class SupportButtonTapAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "tap_support_settings"; }
  class Factory final : public detail::InterfaceModelFactory<SupportButtonTapAnalyticModel, true> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class JoinSocialMediaAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit JoinSocialMediaAnalyticModel(std::string socialNetwork) : SocialNetwork(std::move(socialNetwork)) {}
  std::string GetEventName() const { return "join_us"; }
  // Text from the caller, stored as given; it is not checked against a list of networks.
  const std::string SocialNetwork;
  class Factory final : public detail::InterfaceModelFactory<JoinSocialMediaAnalyticModel, true, std::string> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

// No location is attached, so AreaId, the id given by the caller, is the only place this event
// names.
class LockedAreaTappedAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit LockedAreaTappedAnalyticModel(int16_t areaId) : AreaId(areaId) {}
  std::string GetEventName() const { return "tap_locked_area"; }
  const int16_t AreaId;
  class Factory final : public detail::InterfaceModelFactory<LockedAreaTappedAnalyticModel, false, int16_t> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class OffersButtonAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  // The factory supplies the counts, so code that reports the tap calls Create without arguments.
  explicit OffersButtonAnalyticModel(BoosterCounts boosters) : Boosters(std::move(boosters)) {}
  std::string GetEventName() const { return "tap_offer_button"; }
  const BoosterCounts Boosters;
  class Factory final : public detail::InterfaceModelWithBoostersFactory<OffersButtonAnalyticModel> {
   public:
    using InterfaceModelWithBoostersFactory::InterfaceModelWithBoostersFactory;
  };
};

class ShopOpenedAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  ShopOpenedAnalyticModel(std::string openedFrom, BoosterCounts boosters)
      : OpenedFrom(std::move(openedFrom)), Boosters(std::move(boosters)) {}
  std::string GetEventName() const { return "shop_opened"; }
  // Where the shop was opened from.
  const std::string OpenedFrom;
  // A copy taken at Create; later changes to the player's boosters do not show here.
  const BoosterCounts Boosters;
  class Factory final : public detail::InterfaceModelWithBoostersFactory<ShopOpenedAnalyticModel, std::string> {
   public:
    using InterfaceModelWithBoostersFactory::InterfaceModelWithBoostersFactory;
  };
};

class ShopTabOpenedAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  explicit ShopTabOpenedAnalyticModel(std::string tab) : Tab(std::move(tab)) {}
  std::string GetEventName() const { return "sections_opened"; }
  const std::string Tab;
  class Factory final : public detail::InterfaceModelFactory<ShopTabOpenedAnalyticModel, true, std::string> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

class ShopItemPreviewAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  // Category and name are both texts, so their order matters and the compiler will not catch a
  // swap.
  ShopItemPreviewAnalyticModel(std::string category, std::string name)
      : Category(std::move(category)), Name(std::move(name)) {}
  std::string GetEventName() const { return "goods_preview"; }
  // The item's section as its enumerator's name ("Boosters").
  const std::string Category;
  const std::string Name;

  // Does not use the template above, because Create's argument is an item while the constructor
  // wants two texts taken from it.
  class Factory final
      : public platform::di::IFactory<std::shared_ptr<const player_state::ShopItemModel>, ShopItemPreviewAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<player_state::UserInventory>;
    using Interfaces = platform::di::Contracts<
        platform::di::IFactory<std::shared_ptr<const player_state::ShopItemModel>, ShopItemPreviewAnalyticModel>>;
    explicit Factory(std::shared_ptr<player_state::UserInventory> inventory) : inventory_(std::move(inventory)) {}
    std::shared_ptr<ShopItemPreviewAnalyticModel> Create(
        std::shared_ptr<const player_state::ShopItemModel> item) override;

   private:
    std::shared_ptr<player_state::UserInventory> inventory_;
  };
};

class StarsProgressAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  StarsProgressAnalyticModel(int32_t step, int32_t successFishingCount)
      : Step(step), SuccessFishingCount(successFishingCount) {}
  std::string GetEventName() const { return "stars_progress"; }
  // The completed step.
  const int32_t Step;
  // Read from the inventory by the factory when the model is made; the caller supplies only the
  // step.
  const int32_t SuccessFishingCount;

  class Factory final : public platform::di::IFactory<int32_t, StarsProgressAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<player_state::UserInventory>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<int32_t, StarsProgressAnalyticModel>>;
    explicit Factory(std::shared_ptr<player_state::UserInventory> inventory) : inventory_(std::move(inventory)) {}
    std::shared_ptr<StarsProgressAnalyticModel> Create(int32_t step) override;

   private:
    std::shared_ptr<player_state::UserInventory> inventory_;
  };
};

// No location is attached, though the factory is still given the inventory.
class PushNotificationOpenAppAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "push_opened"; }
  class Factory final : public detail::InterfaceModelFactory<PushNotificationOpenAppAnalyticModel, false> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

// Carries the location but no message or code, so what went wrong cannot be told from the model's
// own fields.
class ExceptionAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "technical_error"; }
  class Factory final : public detail::InterfaceModelFactory<ExceptionAnalyticModel, true> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

// The text of the feedback is not part of the model; Create takes no arguments and adds only the
// location.
class FeedbackAnalyticModel final : public AnalyticsModelWithUserInventory {
 public:
  std::string GetEventName() const { return "feedback"; }
  class Factory final : public detail::InterfaceModelFactory<FeedbackAnalyticModel, true> {
   public:
    using InterfaceModelFactory::InterfaceModelFactory;
  };
};

}  // namespace game::services::analytics
