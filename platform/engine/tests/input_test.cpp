/*
 * Checks how key and pointer presses become visible frame by frame. A press is queued and takes
 * effect in the next step, while a release acts at once. Input state is static and is cleared when
 * a new frame driver is made, which two of the tests check.
 */
#include "platform/engine/input.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_driver.h"

namespace platform::engine {
namespace {

TEST(KeyboardInput, APressIsDownInTheNextFrameOnlyAndHeldUntilItsRelease) {
  FrameDriver engine;
  engine.Step();
  Input::PressKey(KeyCode::Space);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));  // not in the frame that is already running
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Input::PressKey(KeyCode::Space);  // held: no second press
  engine.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Input::ReleaseKey(KeyCode::Space);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  // The release above already took effect, so this is a new press even though no frame passed
  // between the two.
  Input::PressKey(KeyCode::Space);
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST(KeyboardInput, ANewFrameLoopStartsWithEveryKeyUp) {
  {
    FrameDriver engine;
    // No step follows, so the press is still pending when its driver goes; the next driver must
    // not deliver it.
    Input::PressKey(KeyCode::Return);
  }
  FrameDriver engine;
  engine.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST(KeyboardInput, AnyHeldCoversEveryKeyAndThePointerFromTheFrameAfterThePressUntilAllAreReleased) {
  FrameDriver engine;
  engine.Step();
  EXPECT_FALSE(Input::AnyHeld());
  Input::PressPointer();
  EXPECT_FALSE(Input::AnyHeld()) << "not in the frame that is already running";
  engine.Step();
  EXPECT_TRUE(Input::AnyHeld());
  Input::PressKey(KeyCode::Escape);
  // The pointer is released at once while the key press still waits for its frame, so for the rest
  // of this frame nothing is held.
  Input::ReleasePointer();
  EXPECT_FALSE(Input::AnyHeld()) << "the key counts from the next frame";
  engine.Step();
  EXPECT_TRUE(Input::AnyHeld());
  Input::ReleaseKey(KeyCode::Escape);
  EXPECT_FALSE(Input::AnyHeld());
}

TEST(KeyboardInput, ANewFrameLoopStartsWithThePointerUp) {
  {
    FrameDriver engine;
    Input::PressPointer();
    // The step makes the pointer count as held, so here a state already in effect has to be
    // cleared, not just a pending press.
    engine.Step();
  }
  FrameDriver engine;
  engine.Step();
  EXPECT_FALSE(Input::AnyHeld());
}

}  // namespace
}  // namespace platform::engine
