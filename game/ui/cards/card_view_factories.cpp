/*
 * Waits for the templates of all registered card factories, then tops up the lure and rod view
 * pools.
 */
#include "game/ui/cards/card_view_factories.h"

#include "platform/async/when_all.h"

namespace game::ui {

// Creates just the shortfall: a pool already holding 12 views gets 18 more, and one with 30 is
// left alone.
platform::async::Task<> CardsSystemInitializer::InitializeCardsSystem() {
  const auto container = _container.lock();
  if (!container) throw platform::ObjectDisposedException("CardsSystemInitializer");
  std::vector<platform::async::Task<>> loads;
  for (const auto& factory : container->ResolveAll<IAsyncInitializeFactory>()) loads.push_back(factory->InitTask());
  co_await platform::async::WhenAll(std::move(loads));
  // A missing template fails here, through the factory's Create.
  for (const auto& pool : {_lurePool, _rodPool})
    if (pool->NumTotal() < PrefilledViews) pool->ExpandBy(PrefilledViews - pool->NumTotal());
}

}  // namespace game::ui
