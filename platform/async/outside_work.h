#pragma once
// Work under way off the frames whose result comes back to the main thread:
// a pool job, a network exchange. A frame driver in lockstep settles all of
// it before each frame, so such work ends a fixed number of frames after it
// began, however long it takes on the wall clock.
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

  // Main thread, between frames: drives every settler, then blocks until no
  // token is alive.
  static void Settle();
  // Main thread: whether any work is under way now, a pool job or a polled
  // source's work that has not reported yet (in lockstep, settled work
  // reports at the next poll of its source).
  static bool UnderWay();

  // While on, polled sources move their work on only in Settle, never in a
  // frame.
  static bool Lockstep();
  static void SetLockstep(bool on);
};

}  // namespace platform::async
