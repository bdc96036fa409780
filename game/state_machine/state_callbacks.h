/*
 * Hands a state strategy its ways out as stored actions. The base class keeps the main one in
 * ExitState, so code that knows only the base can still end the state. Derived classes pass their
 * main action up to the base and keep the alternatives in fields of their own. The constructor
 * parameters all have the same type, so swapped arguments compile and would fire the wrong
 * trigger; the order has to be checked at each call.
 */
#pragma once
// What a state strategy may do to leave its state: plain holders of actions,
// a new one for every entry, each action firing one trigger. ExitState is
// the action every state has (none for the interrupt state).
#include "platform/system/delegate.h"

namespace game::state_machine {

class BasicStateCallbacks {
 public:
  // Leaves ExitState empty; InterruptCallbacks is built this way.
  BasicStateCallbacks() = default;
  explicit BasicStateCallbacks(platform::Action exitState) : ExitState(std::move(exitState)) {}
  virtual ~BasicStateCallbacks() = default;

  platform::Action ExitState;
};

class InitialStateCallbacks : public BasicStateCallbacks {
 public:
  explicit InitialStateCallbacks(platform::Action gameStarted) : BasicStateCallbacks(std::move(gameStarted)) {}
};

class PreFishingCeremoniesCallbacks : public BasicStateCallbacks {
 public:
  using BasicStateCallbacks::BasicStateCallbacks;
};

class ReadyToFishingStateCallbacks : public BasicStateCallbacks {
 public:
  // Starting the game is the main way out and becomes ExitState; the menu and the shop are side
  // exits.
  ReadyToFishingStateCallbacks(platform::Action gameStarted, platform::Action luresMenuOpened,
                               platform::Action shopOpened)
      : BasicStateCallbacks(std::move(gameStarted)),
        LuresMenuOpened(std::move(luresMenuOpened)),
        ShopOpened(std::move(shopOpened)) {}

  platform::Action LuresMenuOpened;
  platform::Action ShopOpened;
};

class CastingStateCallbacks : public BasicStateCallbacks {
 public:
  // The first argument is not the main way out here: castingComplete, the second, becomes
  // ExitState.
  CastingStateCallbacks(platform::Action castingStart, platform::Action castingComplete,
                        platform::Action castingCanceled)
      : BasicStateCallbacks(std::move(castingComplete)),
        CastingStart(std::move(castingStart)),
        CastingCanceled(std::move(castingCanceled)) {}

  platform::Action CastingStart;
  platform::Action CastingCanceled;
};

class BaitThrowingGameCallbacks : public BasicStateCallbacks {
 public:
  // Completing the minigame becomes ExitState; cancelling it and going to the shop stay separate.
  BaitThrowingGameCallbacks(platform::Action completeMinigame, platform::Action cancelMinigame,
                            platform::Action openShop)
      : BasicStateCallbacks(std::move(completeMinigame)),
        CancelMinigame(std::move(cancelMinigame)),
        OpenShop(std::move(openShop)) {}

  platform::Action CancelMinigame;
  platform::Action OpenShop;
};

class WaitingStateCallbacks : public BasicStateCallbacks {
 public:
  WaitingStateCallbacks(platform::Action completeWaiting, platform::Action waitingCanceled)
      : BasicStateCallbacks(std::move(completeWaiting)), WaitingCanceled(std::move(waitingCanceled)) {}

  platform::Action WaitingCanceled;
};

// The line-broke action comes first.
class PullingStateCallbacks : public BasicStateCallbacks {
 public:
  // Only the caught fish goes to ExitState, so a strategy has to call LineBroke explicitly when
  // the line breaks.
  PullingStateCallbacks(platform::Action lineBroke, platform::Action caughtFish)
      : BasicStateCallbacks(std::move(caughtFish)), LineBroke(std::move(lineBroke)) {}

  platform::Action LineBroke;
};

class ShopStateCallbacks : public BasicStateCallbacks {
 public:
  // Returning to the main screen is the default, reached through ExitState; the other two lead
  // back to where the shop may have been opened from.
  ShopStateCallbacks(platform::Action exitToMainScreen, platform::Action exitToLuresMenu,
                     platform::Action exitToMinigame)
      : BasicStateCallbacks(std::move(exitToMainScreen)),
        ExitToLuresMenu(std::move(exitToLuresMenu)),
        ExitToMinigame(std::move(exitToMinigame)) {}

  platform::Action ExitToLuresMenu;
  platform::Action ExitToMinigame;
};

// No way out of its own: the duel flow or a popup moves the machine on.
class InterruptCallbacks : public BasicStateCallbacks {};

}  // namespace game::state_machine
