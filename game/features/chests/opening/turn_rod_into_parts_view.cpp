/*
 * Plays the overlay step in which a won rod's card gives way to the cards of its parts. The
 * cancellation token and the flow settings arrive through injection, and the ceremony uses both,
 * so Construct has to run first. The ceremony then moves frame by frame through glide, animation,
 * delay and hide, with the token passed to each wait. Afterwards the cards are still parented to
 * the overlay, and the caller has to move them out.
 */
#include "game/features/chests/opening/turn_rod_into_parts_view.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "libs/foundation/log.h"
#include "platform/di/di_container.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"

namespace game::features::chests {

void TurnRodIntoPartsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments&) {
  Construct(container.Resolve<platform::async::CancellationTokenSource>()->Token(),
            *container.Resolve<player_state::IRewardsClaimViewSettingsProvider>());
}

void TurnRodIntoPartsView::Construct(platform::async::CancellationToken globalToken,
                                     const player_state::IRewardsClaimViewSettingsProvider& provider) {
  _globalToken = std::move(globalToken);
  _chestFlowSettings = provider.GetChestFlowSettings();
}

// A copy starts with the source's pointers, which are redirected here to the clone's own objects.
// Token and settings are not copied, so a clone needs its own Construct call.
void TurnRodIntoPartsView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_rodCardTransform);
  for (auto& place : _partCards) map.Remap(place);
  map.Remap(_animator);
}

// Both parameters are taken by value and live in the coroutine, so the cards survive the waits
// even if the caller's pools change.
platform::async::Task<> TurnRodIntoPartsView::PlayCeremonyAsync(std::shared_ptr<ui::RodCardView> rodCardView,
                                                                std::vector<std::shared_ptr<ui::ICardController>> parts) {
  Show();
  const auto rodRect = rodCardView->RectTransform();
  // The rod keeps its world position so that the glide below has a distance to cover, while the
  // parts are snapped straight to their places.
  rodRect->SetParent(_rodCardTransform.get(), true);
  rodRect->SetLocalScale({1, 1, 1});
  rodRect->SetLocalRotation({});
  rodRect->SetSizeDelta({0, 0});

  for (size_t i = 0; i < parts.size(); ++i) {
    const auto rect = parts[i]->RectTransform();
    if (i >= _partCards.size()) {
      Orvendal::Logger::Log::Warn("Rod part card {0} has no place in the ceremony", static_cast<int32_t>(i));
      continue;
    }
    rect->gameObject().SetActive(true);
    rect->SetParent(_partCards[i].get(), false);
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalRotation({});
    rect->SetSizeDelta({0, 0});
  }

  // Polled, so that a reset during the glide ends the ceremony too.
  auto glided = std::make_shared<bool>(false);
  // The callback shares ownership of the flag, so it can still write to it if the coroutine has
  // gone before the tween completes.
  platform::ui::Tweens::LocalMove(*rodRect, {0, 0, 0}, _chestFlowSettings->RodCardMovingToCenterDuration())->OnComplete([glided] {
    *glided = true;
  });
  while (!*glided) co_await platform::async::NextFrame(platform::async::FramePhase::Update, _globalToken);

  if (_animator) _animator->SetTrigger(PlayTrigger);
  while (IsAnimating()) co_await platform::async::NextFrame(platform::async::FramePhase::Update, _globalToken);
  co_await platform::async::NextFrame(platform::async::FramePhase::Update, _globalToken);
  co_await platform::async::Delay(static_cast<int64_t>(_chestFlowSettings->DelayAfterCardsDisappear() * 1000), false,
                                  platform::async::FramePhase::Update, _globalToken);
  Hide(false);
}

}  // namespace game::features::chests
