/*
 * Plays what follows a successful shop purchase, with one presenter for chests, one for lists of
 * granted items and one for currency. Each gets the bought item through UpdateModel and works from
 * its payload or its granted items. The chest presenter passes the work on and waits for an event,
 * the list waits for its claim button and the end of its hide clip, and the currency presenter
 * waits for the coin mover to report back. The two with a view take their services through Inject,
 * which must come before the first UpdateModel.
 */
#include "game/features/shop/views/purchased_item_presenters.h"

#include <cmath>

#include <fmt/format.h>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_service.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/player_state/shop_items.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/audio/audio_system.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/ui_flying_item_effect_configs.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/resources_bar.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"

namespace game::features::shop {

namespace engine = platform::engine;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

namespace {

std::string Identity(::Common::Base::Types::Enums::ItemType type, int16_t id) {
  return fmt::format("{} {}", Orvendal::EnumToString(type), id);
}

}  // namespace

// ---- chest ----

ChestPurchasedItemPresenter::ChestPurchasedItemPresenter(std::shared_ptr<chests::ChestSceneMechanics> chestSceneMechanics,
                                                         std::shared_ptr<chests::ChestsService> chestsService,
                                                         std::shared_ptr<ui::ResourcesModelViewController> resourcesBar)
    : ChestPurchasedItemPresenter(
          chestSceneMechanics ? std::shared_ptr<platform::Event<>>(chestSceneMechanics, &chestSceneMechanics->OnPopupClosed)
                              : nullptr,
          std::move(chestsService), std::move(resourcesBar)) {}

// The other constructor delegates here with an aliasing pointer: it points at the event but shares
// ownership of the chest scene mechanics, so the event lives as long as this presenter holds it.
// With a null pointer there is no subscription, and this class never brings the bar back.
ChestPurchasedItemPresenter::ChestPurchasedItemPresenter(std::shared_ptr<platform::Event<>> popupClosed,
                                                         std::shared_ptr<chests::ChestsService> chestsService,
                                                         std::shared_ptr<ui::ResourcesModelViewController> resourcesBar)
    : _popupClosed(std::move(popupClosed)), _chestsService(std::move(chestsService)), _resourcesBar(std::move(resourcesBar)) {}

ChestPurchasedItemPresenter::~ChestPurchasedItemPresenter() {
  // The handler captures a raw this, so it must not stay subscribed after the presenter is gone.
  if (_popupClosedSubscription) _popupClosedSubscription->Dispose();
}

void ChestPurchasedItemPresenter::UpdateModel(ModelPtr model) {
  if (!model || model->Payload.empty()) return;
  // Only a price in hard currency is passed on: a hard price of 80 gives 80, while a price of 80
  // of another type gives 0.
  const int32_t hardPrice =
      model->Price.Type == player_state::PriceType::Hard ? model->Price.Value.TruncateToInt() : 0;
  _chestsService->OpenShopChest(model->Payload.front().Id, model->PurchasedItems, hardPrice);
  // One bar per bought chest, even when two are bought before a popup closes.
  if (_popupClosed && !_popupClosedSubscription)
    _popupClosedSubscription = _popupClosed->Add([this] { OnPopupClosed(); });
}

void ChestPurchasedItemPresenter::OnPopupClosed() {
  // The member is emptied before the old subscription is disposed, so WaitsForPopupClose turns
  // false and the next bought chest can subscribe again.
  if (auto subscription = std::exchange(_popupClosedSubscription, nullptr)) subscription->Dispose();
  if (_resourcesBar) _resourcesBar->Show();
}

// ---- items list ----

void ItemsListPurchasedItemPresenter::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ItemsListPurchasedItemPresenter::Init, container, arguments);
}

void ItemsListPurchasedItemPresenter::Init(std::shared_ptr<CardFactory> rewardCardFactory,
                                           std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                           std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyService) {
  _flyService = std::move(flyService);
  // Subscribed once even if Init runs again; a second handler would make one tap fly the cards
  // twice.
  if (_claimButton && !_claimSubscription) _claimSubscription = _claimButton->onClick.Add([this] { OnClaimButton(); });
  // A missing factory or balancing leaves the pool empty, so a later Init with both can still fill
  // it.
  if (!_cards.empty() || !rewardCardFactory || !balancing) return;
  const std::vector<ItemType> accepted(std::begin(AcceptedItemTypes), std::end(AcceptedItemTypes));
  for (const auto& item : balancing->GetItems(accepted)) {
    auto card = rewardCardFactory->Create(item);
    // An item without a card stays out of the pool, and UpdateModel then logs a warning if it is
    // granted.
    if (!card) continue;
    if (_itemsParent) card->transform().SetParent(_itemsParent.get(), false);
    _cards[item] = std::move(card);
  }
}

void ItemsListPurchasedItemPresenter::UpdateModel(ModelPtr model) {
  Show();
  // The pool is reused between purchases, so the cards of the last one are hidden before the
  // granted ones are shown. A null model therefore shows the list with no cards.
  for (const auto& [item, card] : _cards) card->Hide(false);
  if (model) {
    for (const ItemValue& granted : model->PurchasedItems) {
      const auto found = _cards.find(ItemTypeItemId{granted.Type, granted.Id});
      if (found == _cards.end()) {
        engine::EngineLog::LogWarning("[Shop] No reward card for the granted item " + Identity(granted.Type, granted.Id) +
                                      "; it is not shown.");
        continue;
      }
      ui::ModelUpdaterUtils::ShowAndUpdate(*found->second, granted.Value);
    }
  }
  if (_animator) _animator->SetTrigger(ShowTrigger);
}

void ItemsListPurchasedItemPresenter::OnClaimButton() {
  // This starts the hide clip but does not hide the list; that happens when the clip's end event
  // reaches OnAnimationEvent.
  if (_animator) _animator->SetTrigger(HideTrigger);
  if (!_flyService) return;
  for (const auto& [item, card] : _cards) {
    // The pool also holds cards of items that were not granted. Those were hidden in UpdateModel
    // and must not fly.
    if (!card->gameObject().activeSelf() || !card->isActiveAndEnabled()) continue;
    _flyService->Fly(ui::TailedItemToUiElementFlyMechanicsParams(
        item, card->RectTransform().get(), services::balancing::FlyToResourceGroupEffectVariant::ProgressionPopup, true));
  }
}

void ItemsListPurchasedItemPresenter::OnHideAnimationFinished() { Hide(false); }

void ItemsListPurchasedItemPresenter::OnAnimationEvent(std::string_view functionName) {
  if (functionName == HideAnimationFinishedEvent) OnHideAnimationFinished();
}

// The copy constructor copies the layout pointers, which still lead to the original's parts until
// they are remapped here. The pool, the fly service and the claim subscription are not copied, so
// a clone needs its own Init.
void ItemsListPurchasedItemPresenter::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_itemsParent);
  map.Remap(_animator);
  map.Remap(_claimButton);
}

// ---- currency ----

void CurrencyPurchasedItemPresenter::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<ui::ResourcesModelViewController, Quellbay::Utils::CoroutineManager,
                                  platform::di::Optional<services::audio::IAudioPlayer>,
                                  platform::di::Optional<services::app_services::IVibrationSystem>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &CurrencyPurchasedItemPresenter::Construct, container, arguments);
}

void CurrencyPurchasedItemPresenter::Construct(std::shared_ptr<ui::ResourcesModelViewController> resourcesBar,
                                               std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                               std::shared_ptr<services::audio::IAudioPlayer> audioPlayer,
                                               std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem) {
  _resourcesBar = std::move(resourcesBar);
  // Rebuilt from the layout fields on each call. A currency whose mover is not set gets no entry,
  // which UpdateModel treats as a currency without coins.
  _movers.clear();
  for (const auto& [currency, mover] :
       {std::pair{CurrencyItemType::Soft, _softCurrencyMover}, std::pair{CurrencyItemType::Hard, _hardCurrencyMover}}) {
    if (!mover) continue;
    mover->Construct(coroutineManager, audioPlayer, vibrationSystem);
    _movers[currency] = mover;
  }
  if (_screenBlocker) _screenBlocker->SetActive(false);
}

void CurrencyPurchasedItemPresenter::UpdateModel(ModelPtr model) {
  if (!model || model->Payload.empty()) {
    engine::EngineLog::LogWarning("[Shop] A currency purchase without a payload shows no coins.");
    // Each early exit goes through Finish, so that neither the view nor the blocker stays on the
    // screen.
    Finish();
    return;
  }
  const ItemValue& first = model->Payload.front();
  const auto currency = static_cast<CurrencyItemType>(first.Id);
  const auto mover = _movers.find(currency);
  if (mover == _movers.end()) {
    engine::EngineLog::LogWarning("[Shop] No coins fly for the currency " + Identity(first.Type, first.Id) + ".");
    Finish();
    return;
  }
  const auto window = _originWindow.lock();
  const engine::Vector3 origin = window ? window->IconPosition() : engine::Vector3{};
  // Both movers share this one target, so it is placed on the icon of the bought currency before
  // each flight.
  if (_moversTarget && _resourcesBar) _moversTarget->SetPosition(_resourcesBar->GetCurrencyIconPosition(currency));
  if (_screenBlocker) _screenBlocker->SetActive(true);
  const int32_t count = GetParticlesCount(first.Value);
  // The mover reports nothing for a flight of no coins.
  if (count <= 0) {
    Finish();
    return;
  }
  // The flight may outlast the view, so the callback holds it weakly. The view can also be
  // destroyed while something still references it, hence the second check.
  mover->second->Move(count, origin, _moversTarget, [weak = std::weak_ptr(engine::SharedOf(*this))] {
    if (const auto self = weak.lock(); self && !self->IsDestroyed()) self->Finish();
  });
}

void CurrencyPurchasedItemPresenter::Finish() {
  if (_screenBlocker) _screenBlocker->SetActive(false);
  Hide(false);
}

int32_t CurrencyPurchasedItemPresenter::GetParticlesCount(int32_t amount) {
  // The logarithm of zero or of a negative number is not finite, and casting such a result to an
  // integer is undefined.
  if (amount < 1) return 0;
  // Growth is logarithmic, so large purchases stay at a few coins: 3 gives ceil(0.35) = 1, 100
  // gives ceil(5.84) = 6 and 1000 gives ceil(9.44) = 10. An amount of 1 gives -1 and 2 gives 0,
  // which the caller treats as no flight.
  return static_cast<int32_t>(std::ceil(std::log(static_cast<float>(amount)) * 1.566f - 1.3728f));
}

// The map of movers is neither copied nor remapped. Construct fills it from the fields remapped
// here, so on a clone it has to run after this; run earlier, it would keep the original's movers.
void CurrencyPurchasedItemPresenter::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_screenBlocker);
  map.Remap(_softCurrencyMover);
  map.Remap(_hardCurrencyMover);
  map.Remap(_moversTarget);
}

}  // namespace game::features::shop
