/*
 * Completes a fish result one second after its start; a second start within that time makes run 1
 * stale, so just run 2 completes.
 */
#include "game/stand_ins/round_end_services.h"

#include "platform/async/frame_awaitables.h"

namespace game::stand_ins {

void IFishResultMechanics::Start() {
  _complete = false;
  CompleteLater(_alive, this, ++_run).Forget();
}

void IFishResultMechanics::Complete() {
  _complete = true;
  OnComplete();
}

platform::async::Task<> IFishResultMechanics::CompleteLater(std::weak_ptr<char> alive, IFishResultMechanics* self,
                                                            int64_t run) {
  // The weak token is tested before self is touched, as the owner may be gone by then.
  co_await platform::async::Delay(1000);
  // A later start owns the completion.
  if (!alive.expired() && run == self->_run) self->Complete();
}

}  // namespace game::stand_ins
