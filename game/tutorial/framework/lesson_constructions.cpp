/*
 * Builds each lesson by writing out its constructor call, with one placeholder, r, standing for
 * the scene objects. A Create wraps the build context in Resolved, fetches by name whatever must
 * be read or dereferenced first, and passes r for the rest, which becomes the pointer type
 * expected in that place. A parameter that changes from one shared pointer type to another is
 * therefore followed without an edit here, while an added, removed or reordered value has to be
 * matched by hand. Balancing switches are read during creation, so an instance keeps the value it
 * was made with.
 */
#include "game/tutorial/framework/lesson_constructions.h"

#include "platform/di/di_container.h"

namespace {

namespace di = platform::di;
namespace t = game::tutorial;
using di::detail::BuildContext;

// Stands for any scene object a constructor or one of its value groups
// takes by shared pointer: each conversion resolves that type for the object
// being built.
class Resolved {
 public:
  explicit Resolved(BuildContext& build) : build_(build) {}
  template <class T>
  operator std::shared_ptr<T>() const {  // NOLINT: converts on purpose
    // For a parameter such as a shared pointer to const X, T is deduced as const X. The const is
    // dropped so that the lookup uses X, the type as bound, and the result converts back on
    // return.
    return di::detail::ResolveDependency<std::remove_const_t<T>>(build_);
  }
  template <class T>
  std::shared_ptr<T> Get() const {
    // Runs the conversion above with T given by the caller, for places where no parameter type can
    // supply it, such as a call on the result.
    return *this;
  }

 private:
  // Only a reference, so a Resolved must not outlive the Create call that made it. Keep it out of
  // lambdas that the lesson stores.
  BuildContext& build_;
};

// Each r takes the type of the value in its position, so these lists must keep the length and
// order of the overlay groups: four values here, five in Hints. Braces resolve them from left to
// right.
t::GuideOverlays Guide(const Resolved& r) { return {r, r, r, r}; }
t::HintOverlays Hints(const Resolved& r) { return {r, r, r, r, r}; }

template <class T, class... A>
std::shared_ptr<void> New(A&&... args) {
  // A bare r arrives here still unresolved and converts only when it meets the constructor's
  // parameter. Groups such as Guide(r) are resolved earlier, while the arguments of the call are
  // made.
  return di::detail::New<T>(std::forward<A>(args)...);
}

// A popup state reacts to its popup on the next frame, through the routine
// host its base takes after construction.
template <class T, class... A>
std::shared_ptr<void> NewPopupState(const Resolved& r, A&&... args) {
  // New hands the object back as void, so it is cast to the type it was just made with to reach
  // Construct. The state is returned only after Construct has run, so the container never receives
  // one without its routine host.
  auto state = std::static_pointer_cast<T>(New<T>(std::forward<A>(args)...));
  state->Construct(r.Get<Quellbay::Utils::CoroutineManager>());
  return state;
}

std::shared_ptr<game::services::balancing::GameBalancingProvider> Balancing(const Resolved& r) {
  return r.Get<game::services::balancing::GameBalancingProvider>();
}

// Read once, when the lesson is made.
std::shared_ptr<const game::services::balancing::IRadarTutorialConfig> RadarTutorial(const Resolved& r) {
  return Balancing(r)->GetRadarTutorialConfig();
}

}  // namespace

std::shared_ptr<void> di::ConstructionOf<t::PullingStateTutorialStep1Strategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::PullingStateTutorialStep1Strategy;
  // Held in a local because the constructor takes the object itself, not a pointer; the local
  // keeps it alive for the whole call.
  auto balancing = r.Get<game::services::balancing::ITutorialState2AndTensionLimitPullingBalancingProvider>();
  return New<S>(r, S::Round{r, r, r, r, r, r}, S::Toolkit{r, r, r, r, r, r}, r, *balancing, r);
}

std::shared_ptr<void> di::ConstructionOf<t::ReadyToFishingStateTutorialStep2Strategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::ReadyToFishingStateTutorialStep2Strategy>(r, r, r, r, Guide(r), Balancing(r)->UseNpcInTutorialStep2());
}

std::shared_ptr<void> di::ConstructionOf<t::TutorialStep2StatesActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  // The same switch that the step's ready-to-fishing strategy receives. Both lessons must read it
  // from one source, or the step could be activated under one setting and played under the other.
  return New<t::TutorialStep2StatesActivationStrategy>(r, r, r, Balancing(r)->UseNpcInTutorialStep2());
}

std::shared_ptr<void> di::ConstructionOf<t::BaitThrowingMinigameTutorialStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::BaitThrowingMinigameTutorialStrategy>(r, r, r, r, r, Guide(r), RadarTutorial(r), r);
}

std::shared_ptr<void> di::ConstructionOf<t::MinigameTutorialActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  auto radar = RadarTutorial(r);
  return New<t::MinigameTutorialActivationStrategy>(r, r, r, *radar);
}

std::shared_ptr<void> di::ConstructionOf<t::LureUpgradeInMinigameStatesStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::LureUpgradeInMinigameStatesStrategy;
  // The round needs a button that belongs to this screen, not a bound object, so the screen is
  // resolved first and asked for it. Making the lesson therefore also makes the screen, if it does
  // not exist yet.
  auto screen = r.Get<game::fishing::hud::BaitThrowingInterfaceController>();
  return New<S>(r, S::Round{r, r, r, r, screen->LureCardUpgradeButton()}, Guide(r), r, r);
}

std::shared_ptr<void> di::ConstructionOf<t::LureUpgradeInMinigameStatesActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  auto radar = RadarTutorial(r);
  return New<t::LureUpgradeInMinigameStatesActivationStrategy>(r, r, *radar);
}

std::shared_ptr<void> di::ConstructionOf<t::ReadyToFishingStateTutorialStep4Strategy>::Create(BuildContext& build) {
  const Resolved r(build);
  // Resolved once and used twice: the lesson gets the provider itself and, as its last argument, a
  // switch read from it now.
  auto balancing = Balancing(r);
  return New<t::ReadyToFishingStateTutorialStep4Strategy>(r, r, r, r, r, Guide(r), r, balancing,
                                                           balancing->TutorialForceFirstDuel());
}

std::shared_ptr<void> di::ConstructionOf<t::HintsAfterDuel1ActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  // The pointer returned by Balancing is a temporary that lives to the end of this statement, so
  // the dereferenced provider stays valid throughout the constructor.
  return New<t::HintsAfterDuel1ActivationStrategy>(r, r, r, r, *Balancing(r));
}

std::shared_ptr<void> di::ConstructionOf<t::ReadyToFishingStateTutorialHintAfterDuel2Strategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::ReadyToFishingStateTutorialHintAfterDuel2Strategy;
  return New<S>(S::Scene{r, r, r, r, r, r, r}, Hints(r), r, r, r, r);
}

std::shared_ptr<void> di::ConstructionOf<t::HintsAfterDuel2ChestPopupStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  // The first r is used by NewPopupState for the Construct call and does not reach the
  // constructor, which gets two values here: the overlays, then one scene object.
  return NewPopupState<t::HintsAfterDuel2ChestPopupStateStrategy>(r, Hints(r), r);
}

std::shared_ptr<void> di::ConstructionOf<t::BoostersTutorialReadyToFishingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::BoostersTutorialReadyToFishingStateStrategy;
  return New<S>(S::Scene{r, r, r, r, r, r}, Hints(r), r, r, r, r);
}

std::shared_ptr<void> di::ConstructionOf<t::BoostersTutorialUnsuccessfulFishingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::BoostersTutorialUnsuccessfulFishingStateStrategy>(r, Hints(r), r, r, r, r, r);
}

// Re-checked whenever the second duel's hint comes or goes: that lesson's
// strategy, not any override's state.
std::shared_ptr<void> di::ConstructionOf<t::BoostersTutorialStatesActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  // Fetched by its own class and then held as the interface. A bare r would ask the container for
  // the parameter's type, which does not say which strategy is meant.
  std::shared_ptr<game::fishing::IOverrideState> hintsAfterDuel2 = r.Get<t::HintsAfterDuel2ActivationStrategy>();
  return New<t::BoostersTutorialStatesActivationStrategy>(r, r, r, std::move(hintsAfterDuel2));
}

std::shared_ptr<void> di::ConstructionOf<t::LureUpgradeTutorialReadyToFishingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::LureUpgradeTutorialReadyToFishingStateStrategy;
  return New<S>(S::Services{r, r, r, r, r}, r.Get<game::fishing::FishingGameInterfaceController>(), Guide(r), r);
}

std::shared_ptr<void> di::ConstructionOf<t::LuresTutorialReadyToFishingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::LuresTutorialReadyToFishingStateStrategy;
  return New<S>(S::Duel{r, r, r}, r, Guide(r), r);
}

std::shared_ptr<void> di::ConstructionOf<t::FirstDuelChestReadyToFishingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  auto chestSlots = r.Get<game::features::chests::ChestsSlotsViewController>();
  return New<t::FirstDuelChestReadyToFishingStateStrategy>(*chestSlots, r, Hints(r));
}

std::shared_ptr<void> di::ConstructionOf<t::FirstDuelChestSlotsPopupTutorialStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  // After the r meant for NewPopupState, the constructor gets a scene object first and the
  // overlays second, the reverse of the chest popup state of the second duel.
  return NewPopupState<t::FirstDuelChestSlotsPopupTutorialStrategy>(r, r, Hints(r));
}

std::shared_ptr<void> di::ConstructionOf<t::FirstDuelChestPopupTutorialStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return NewPopupState<t::FirstDuelChestPopupTutorialStateStrategy>(r, Hints(r), r);
}

std::shared_ptr<void> di::ConstructionOf<t::FishDuelChestScreenStateActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::FishDuelChestScreenStateActivationStrategy>(r, r, *Balancing(r));
}

std::shared_ptr<void> di::ConstructionOf<t::FIshDuelChestSlotsActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::FIshDuelChestSlotsActivationStrategy>(r, r, *Balancing(r));
}

std::shared_ptr<void> di::ConstructionOf<t::FirstDuelChestActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::FirstDuelChestActivationStrategy>(r, r, r, *Balancing(r));
}

std::shared_ptr<void> di::ConstructionOf<t::FirstDuelChestPopupBlockerActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::FirstDuelChestPopupBlockerActivationStrategy>(r, r, *Balancing(r));
}

std::shared_ptr<void> di::ConstructionOf<t::ChanceBoosterBaitThrowingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::ChanceBoosterBaitThrowingStateStrategy>(r, r, Hints(r), r, r, r, r, r);
}

std::shared_ptr<void> di::ConstructionOf<t::ChanceBoosterTutorialStatesActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  auto radar = RadarTutorial(r);
  return New<t::ChanceBoosterTutorialStatesActivationStrategy>(r, r, *radar);
}

std::shared_ptr<void> di::ConstructionOf<t::ChangeRodTutorialReadyToFishingStateStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::ChangeRodTutorialReadyToFishingStateStrategy;
  return New<S>(S::Views{r, r, r}, S::Overlays{r, r, r}, r, r, r, r, r);
}

std::shared_ptr<void> di::ConstructionOf<t::ChangeRodStatesActivationStrategy>::Create(BuildContext& build) {
  const Resolved r(build);
  return New<t::ChangeRodStatesActivationStrategy>(r, r, r, r, *Balancing(r));
}

std::shared_ptr<void> di::ConstructionOf<t::LureUpgradeTutorialPresenter>::Create(BuildContext& build) {
  const Resolved r(build);
  using S = t::LureUpgradeTutorialPresenter;
  // The loader is looked up when the function is called, not while the presenter is built, and
  // again on each call. The lambda takes the container's address because r and the build context
  // belong to this creation only, so it may be called only while the container is alive.
  auto* scene = &build.container;
  S::LoaderSource loader = [scene] { return scene->Resolve<game::ui::ServerResponseLoaderPresenter>(); };
  return New<S>(S::Menu{r, r, r}, Guide(r), r, r, r, r, S::Cards{r, r}, r, r, std::move(loader), r);
}
