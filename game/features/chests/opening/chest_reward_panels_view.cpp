/*
 * Sorts the won cards of an opened chest by kind, shows a panel for each kind present, sends the
 * cards or their icons there and hides the panels again. FlyToPanels fills the member lists,
 * MoveIcons starts one mover per filled list and waits until each has reported done, and the
 * landing callbacks look their views up in those same lists. Construct has to run first, because
 * the flight uses its settings and token. The callbacks hold a plain pointer to the view, so it
 * must outlive the flight.
 */
#include "game/features/chests/opening/chest_reward_panels_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/ui/rewards_claim/sequence_mover.h"
#include "platform/di/di_container.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

namespace {

using ::Common::Base::Types::Structs::ItemValue;
using player_state::SimpleCardType;
using ui::PanelTargetType;

// Rounds instead of cutting off: a float 0.7 widened to double is about 0.69999999, which
// truncation would turn into 699 and rounding turns into 700.
int64_t Milliseconds(double seconds) { return static_cast<int64_t>(std::lround(seconds * 1000)); }

// Keeps the order of the views. The movers take plain objects, so ReturnView later has to find the
// view again from its object.
template <class TView>
std::vector<ui::UiObject> ObjectsOf(const std::vector<std::shared_ptr<TView>>& views) {
  std::vector<ui::UiObject> objects;
  for (const auto& view : views) objects.push_back(platform::engine::SharedOf(view->gameObject()));
  return objects;
}

// The view whose object landed goes back to its pool.
template <class TView, class TPool>
void ReturnView(const std::vector<std::shared_ptr<TView>>& views, TPool& pool, const ui::UiObject& landed) {
  // Compares addresses, because the mover hands back just the object. An object that belongs to no
  // view in the list is left alone.
  const auto found = std::find_if(views.begin(), views.end(), [&](const auto& view) { return &view->gameObject() == landed.get(); });
  if (found != views.end()) pool.Despawn(*found);
}

}  // namespace

// The settings provider is needed just for this call, since Construct keeps the settings objects
// it hands out. The token ends every wait of the flight when its source is cancelled.
void ChestRewardPanelsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments&) {
  Construct(container.Resolve<ui::BoostersIconsSpawner::SpriteSource>(), container.Resolve<ui::BoostersIconPool>(),
            container.Resolve<ui::CurrenciesIconPool>(), container.Resolve<ui::FlyIconGroupPool>(),
            *container.Resolve<player_state::IRewardsClaimViewSettingsProvider>(), container.Resolve<LurePool>(),
            container.Resolve<RodPool>(), container.Resolve<platform::async::CancellationTokenSource>()->Token());
}

void ChestRewardPanelsView::Construct(std::shared_ptr<ui::BoostersIconsSpawner::SpriteSource> boosterSprites,
                                      std::shared_ptr<ui::BoostersIconPool> iconPool,
                                      std::shared_ptr<ui::CurrenciesIconPool> currenciesIconPool,
                                      std::shared_ptr<ui::FlyIconGroupPool> iconGroupPool,
                                      const player_state::IRewardsClaimViewSettingsProvider& settings,
                                      std::shared_ptr<LurePool> lureCardPool, std::shared_ptr<RodPool> rodCardPool,
                                      platform::async::CancellationToken cancellation) {
  _boosterSpriteProvider = std::move(boosterSprites);
  _iconPool = std::move(iconPool);
  _currenciesIconPool = std::move(currenciesIconPool);
  _iconGroupPool = std::move(iconGroupPool);
  _flowSettings = settings.GetChestFlowSettings();
  _boosterIconSettings = settings.GetBoosterIconSettings();
  _currenciesIconSettings = settings.GetCurrenciesIconSettings();
  _lureCardFactory = std::move(lureCardPool);
  _rodCardFactory = std::move(rodCardPool);
  _cancellation = std::move(cancellation);
  if (_lurePanel) _lurePanel->HideObject();
}

// The copy constructor takes over the four panel pointers, which still name the original's panels;
// without this step a clone would show and hide those. Pools, settings and the token are not
// copied, so a clone needs its own Construct.
void ChestRewardPanelsView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_lurePanel);
  map.Remap(_rodPanel);
  map.RemapFace(_currenciesPanel);
  map.RemapFace(_boostersPanel);
}

void ChestRewardPanelsView::UpdateLureCardPanel(const player_state::LureCardPtr& activeLure) {
  _lurePanel->UpdateData(activeLure);
  // The highlight is chosen by rarity, so it is skipped when no lure is active; UpdateData still
  // gets the null.
  if (activeLure) _lurePanel->ToggleImageHighlight(activeLure->RarityEnum);
}

void ChestRewardPanelsView::UpdateBoostersData(const std::vector<player_state::BoosterDataPtr>& boosters) {
  _boostersPanel->UpdateData(boosters);
}

void ChestRewardPanelsView::HideBackground(platform::ui::Animator& chestAnimator) {
  // The animator stops before the fades start, since a running one can keep writing to the images.
  // The fades are started together and not awaited, so the call returns while they still run.
  chestAnimator.SetEnabled(false);
  for (const auto& image : chestAnimator.gameObject().GetComponentsInChildren<platform::ui::Image>())
    platform::ui::Tweens::Fade(*image, 0, _flowSettings->BackgroundFadeDuration());
}

// Hides all four panels, including those this opening did not show, so all four must be set.
void ChestRewardPanelsView::HidePanels() {
  _lurePanel->HidePanel();
  _rodPanel->HidePanel();
  _currenciesPanel->HidePanel();
  _boostersPanel->HidePanel();
}

// One flight at a time: the lists are members that landing callbacks still read, and a second call
// would replace them under a running flight. The arguments come by value, so they stay valid
// across the waits.
platform::async::Task<> ChestRewardPanelsView::FlyToPanels(std::vector<std::shared_ptr<ui::LureCardView>> lures,
                                                           std::vector<std::shared_ptr<ui::RodCardView>> rods,
                                                           std::vector<SimpleCardPtr> simpleCards, platform::engine::Vector3 boostersPosition,
                                                           platform::engine::Vector3 currenciesPosition) {
  // These three lists are filled by appending, so cards of an earlier opening would fly again
  // without the clearing. Lures and rods are replaced as a whole further down.
  _boosters.clear();
  _currencies.clear();
  _rodParts.clear();
  for (const auto& card : simpleCards) {
    switch (card->Data.CardType) {
      case SimpleCardType::Booster:
        _boosters.push_back(card);
        break;
      case SimpleCardType::HardCurrency:
      // Both currencies share one list because they share one panel; MoveCurrencies tells them
      // apart again by the item id.
      case SimpleCardType::SoftCurrency:
        _currencies.push_back(card);
        break;
      case SimpleCardType::RodPart:
        _rodParts.push_back(card);
        break;
      // A card of unknown type joins no list, so it neither opens a panel nor flies.
      case SimpleCardType::Unknown:
        break;
    }
  }
  _lures = std::move(lures);
  _rods = std::move(rods);

  if (!_lures.empty()) _lurePanel->ShowPanel();
  // Whole rods and loose parts land in the same panel, so either kind opens it.
  if (!_rods.empty() || !_rodParts.empty()) _rodPanel->ShowPanel();
  if (!_currencies.empty()) {
    // This panel is told which values were won, while the others open without arguments.
    std::vector<ItemValue> values;
    for (const auto& card : _currencies) values.push_back(player_state::SimpleCardDataUtils::ToItemValue(card->Data));
    _currenciesPanel->ShowPanelFor(values);
  }
  if (!_boosters.empty()) _boostersPanel->ShowPanel();

  // Gives the panels their show time before anything flies. Each mover reads its target position
  // once at the start, so it would miss later movement of a panel.
  co_await platform::async::DelayRealtime(Milliseconds(_flowSettings->ShowPanelDuration()), platform::async::FramePhase::Update,
                                          _cancellation);
  co_await MoveIcons(boostersPosition, currenciesPosition);
  // Reached once every kind has landed; a cancelled wait before it leaves by exception and skips
  // it. The delay after it keeps the caller waiting while the panels go.
  HidePanels();
  co_await platform::async::DelayRealtime(Milliseconds(_flowSettings->HideDelay()), platform::async::FramePhase::Update, _cancellation);
}

// Collects one start action per filled list, runs them in a fixed order with a pause after each,
// then checks every frame whether all have reported. With lures and currencies alone the total is
// 2, and the wait ends at the second done.
platform::async::Task<> ChestRewardPanelsView::MoveIcons(platform::engine::Vector3 boostersPosition,
                                                         platform::engine::Vector3 currenciesPosition) {
  _rodSelectorDestinationTweenCount = 0;
  struct Count {
    size_t finished = 0;
    size_t total = 0;
  };
  // Shared with the done callbacks, so one that arrives after this coroutine was cancelled still
  // writes to live memory.
  auto count = std::make_shared<Count>();
  std::vector<std::function<void(const Callback&)>> actions;
  if (!_lures.empty()) actions.emplace_back([this](const Callback& done) { MoveLures(done); });
  if (!_rods.empty()) actions.emplace_back([this](const Callback& done) { MoveRods(done); });
  if (!_rodParts.empty()) actions.emplace_back([this](const Callback& done) { MoveRodParts(done); });
  if (!_boosters.empty()) actions.emplace_back([this, boostersPosition](const Callback& done) { MoveBoosters(boostersPosition, done); });
  if (!_currencies.empty())
    actions.emplace_back([this, currenciesPosition](const Callback& done) { MoveCurrencies(currenciesPosition, done); });
  count->total = actions.size();
  const Callback done = [count] { ++count->finished; };
  // Counts the kinds bound for the rod panel, giving 0, 1 or 2. It must be set before the first
  // action runs, because landings count it down.
  if (!_rods.empty()) ++_rodSelectorDestinationTweenCount;
  if (!_rodParts.empty()) ++_rodSelectorDestinationTweenCount;

  for (const auto& action : actions) {
    action(done);
    // The pause also follows the last action: three kinds with a pause of 200 ms start at 0, 200
    // and 400, and the check for completion begins at 600.
    co_await platform::async::DelayRealtime(Milliseconds(_flowSettings->FlyToPanelDelay()), platform::async::FramePhase::Update,
                                            _cancellation);
  }
  while (count->finished < count->total) co_await platform::async::NextFrame(platform::async::FramePhase::Update, _cancellation);
}

// The position is a snapshot taken at the call. Without a target, Target keeps its default value;
// the callbacks are left for the caller to fill in.
ui::FlyData ChestRewardPanelsView::ToPanel(const std::shared_ptr<platform::engine::GameObject>& target) const {
  ui::FlyData data;
  if (target) data.Target = target->transform().position();
  data.FlySettings = _flowSettings->FlyToPanel();
  return data;
}

void ChestRewardPanelsView::MoveLures(const Callback& done) {
  auto data = ToPanel(_lurePanel->GetTarget(PanelTargetType::Panel));
  // Runs once per landed card, so the panel reacts to each lure, with or without a pool to return
  // the view to.
  data.OnEachFinished = [this](const ui::UiObject& landed) {
    _lurePanel->ToggleHighlight();
    if (_lureCardFactory) ReturnView(_lures, *_lureCardFactory, landed);
  };
  data.OnAllFinished = done;
  _lureIcons = ObjectsOf(_lures);
  ui::ToPointMover().Move(data, _lureIcons);
}

// Steps once per landed object, though the count was set per kind. With rods and parts both flying
// it starts at 2, so the first landing gives 1 and stays quiet, and each later one toggles the
// highlight. With one kind it starts at 1 and every landing toggles.
void ChestRewardPanelsView::RodPanelCounterStep() {
  if (--_rodSelectorDestinationTweenCount <= 0) _rodPanel->ToggleHighlight();
}

void ChestRewardPanelsView::MoveRods(const Callback& done) {
  auto data = ToPanel(_rodPanel->GetTarget(PanelTargetType::Panel));
  // Shares the counter with MoveRodParts, so the order in which the two kinds land does not
  // matter.
  data.OnEachFinished = [this](const ui::UiObject& landed) {
    RodPanelCounterStep();
    if (_rodCardFactory) ReturnView(_rods, *_rodCardFactory, landed);
  };
  data.OnAllFinished = done;
  _rodIcons = ObjectsOf(_rods);
  ui::ToPointMover().Move(data, _rodIcons);
}

void ChestRewardPanelsView::MoveRodParts(const Callback& done) {
  auto data = ToPanel(_rodPanel->GetTarget(PanelTargetType::Panel));
  data.OnEachFinished = [this](const ui::UiObject& landed) {
    RodPanelCounterStep();
    // Part cards have no pool in this view, so a landed one is destroyed where a rod card would be
    // returned.
    platform::engine::Object::Destroy(landed.get());
  };
  data.OnAllFinished = done;
  _rodPartIcons = ObjectsOf(_rodParts);
  ui::ToPointMover().Move(data, _rodPartIcons);
}

void ChestRewardPanelsView::MoveBoosters(platform::engine::Vector3 start, const Callback& done) {
  // The cards give way to swarms of icons. The list still holds the controllers by shared pointer,
  // so the loop below can read their Data.
  for (const auto& card : _boosters) platform::engine::Object::Destroy(&card->gameObject());
  ui::SequenceMover::Groups groups;
  std::vector<std::shared_ptr<ui::FlyIconGroup>> spawned;
  for (const auto& card : _boosters) {
    const auto type = player_state::BoostersExtensions::ParseAsBooster(card->Data.CardId);
    // The settings turn the won amount into a number of icons, so a swarm need not have one icon
    // per booster.
    const auto icons = _flowSettings->GetBoostersIconsCount(card->Data.CardAmount);
    auto group = ui::BoostersIconsSpawner::Spawn(transform(), start, icons, *_iconGroupPool, _iconPool, type, _boosterSpriteProvider,
                                                 _boosterIconSettings);
    auto data = ToPanel(_boostersPanel->GetTarget(type));
    // Icons() is read here, before the group is moved into the list on the next line.
    groups.emplace_back(std::move(data), group->Icons());
    spawned.push_back(std::move(group));
  }
  // Booster icons have no landing callback and stay until all swarms are through. The lambda's
  // copy of the list keeps the groups alive until then. done merely raises a counter that
  // MoveIcons reads later, so the icons are despawned before the panels hide.
  ui::SequenceMover().Move(std::move(groups), DelayBetweenSwarms, _cancellation, [done, spawned] {
    done();
    for (const auto& group : spawned) group->DespawnAllIcons();
  });
}

void ChestRewardPanelsView::MoveCurrencies(platform::engine::Vector3 start, const Callback& done) {
  for (const auto& card : _currencies) platform::engine::Object::Destroy(&card->gameObject());
  ui::SequenceMover::Groups groups;
  for (const auto& card : _currencies) {
    const auto value = player_state::SimpleCardDataUtils::ToItemValue(card->Data);
    // The item id doubles as the currency type, which selects both the icons and the target within
    // the panel.
    const auto currency = static_cast<player_state::CurrencyItemType>(value.Id);
    const auto icons = _flowSettings->GetCurrenciesIconsCount(card->Data.CardAmount);
    auto group = ui::CurrenciesIconsSpawner::Spawn(transform(), start, icons, *_iconGroupPool, _currenciesIconPool, currency,
                                                   *_currenciesIconSettings);
    auto data = ToPanel(_currenciesPanel->GetTarget(currency));
    // Unlike booster icons, each currency icon goes back as it lands. The callback holds the group
    // by shared pointer and the value by copy, because both are locals of this loop and the
    // landings come later.
    data.OnEachFinished = [this, group, value](const ui::UiObject& icon) {
      group->DespawnIcon(icon);
      _currenciesPanel->ToggleIconHighlight(value);
    };
    groups.emplace_back(std::move(data), group->Icons());
  }
  ui::SequenceMover().Move(std::move(groups), DelayBetweenSwarms, _cancellation, done);
}

}  // namespace game::features::chests
