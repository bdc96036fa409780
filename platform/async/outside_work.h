#pragma once
// Work under way off the frames whose result comes back to the main thread:
// a pool job, a network exchange. A frame driver in lockstep settles all of
// it before each frame, so such work ends a fixed number of frames after it
// began, however long it takes on the wall clock. In lockstep nothing of it
// runs during a frame: what a frame asks for is held back and starts in the
// settle after it, so no result, and no task it completes, can be seen in the
// frame that asked for it, however quick the worker.
#include <functional>

#include "platform/system/disposable.h"

namespace platform::async {

class OutsideWork {
 public:
  // One piece of work under way for as long as the token lives; any thread.
  class Token {
   public:
    Token();
    ~Token();
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
  };

  // A source whose work moves on only when it is driven (a poll): `settle`
  // drives it on the calling thread until none of it is under way, leaving
  // its results to the source's next poll; `underWay` says whether any of it
  // has not yet reported. Both called on the main thread. For the life of
  // the handle.
  static DisposablePtr AddSettler(std::function<void()> settle, std::function<bool()> underWay = {});
  // A source that holds back the work asked of it while HoldsBack() is true:
  // `release` starts what it holds, at the start of every settle and once
  // lockstep goes off. Called on the main thread. For the life of the handle.
  static DisposablePtr AddHolder(std::function<void()> release);
  // Whether work asked for now must be held back: lockstep is on and no
  // settle runs. Any thread.
  static bool HoldsBack();

  // Main thread, between frames: releases what the holders hold, drives
  // every settler, then blocks until no token is alive. Work asked for while
  // it runs (a job that queues another) starts at once.
  static void Settle();
  // Main thread: whether any work is under way now, a pool job or a polled
  // source's work that has not reported yet (in lockstep, settled work
  // reports at the next poll of its source).
  static bool UnderWay();

  // While on, polled sources move their work on only in Settle, never in a
  // frame, and holders hold back what a frame asks of them. Turning it off
  // releases what is held.
  static bool Lockstep();
  static void SetLockstep(bool on);
};

}  // namespace platform::async
