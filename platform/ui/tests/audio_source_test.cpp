/*
 * Drives an audio source through frames to check how long its sounds last and what Stop reaches.
 * One source first plays a one-shot and then a looping clip, so its record of plays holds both, in
 * order.
 */
#include "platform/ui/audio_source.h"

#include <gtest/gtest.h>

#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"

namespace platform::ui {
namespace {

TEST(AudioSource, OneShotsEndAfterTheirClipAndStopLeavesThem) {
  engine::FrameDriver engine;
  auto source = engine::GameObject::Create("playOneShot")->AddComponent<AudioSource>();
  source->PlayOneShot(std::make_shared<engine::AudioClip>("click", 0.5f));
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(source->isPlaying());
  // Sound does not slow with the game's time scale.
  engine::Time::SetTimeScale(0);
  // 29 frames of a 60th make 0.483 s, just short of the 0.5 s clip; two more make 0.517 s and end
  // it.
  engine.Step(29, 1.0f / 60);
  EXPECT_TRUE(source->isPlaying());
  engine.Step(2, 1.0f / 60);
  EXPECT_FALSE(source->isPlaying());
  engine::Time::SetTimeScale(1);

  source->SetClip(std::make_shared<engine::AudioClip>("theme", 1.0f));
  source->SetLoop(true);
  source->Play();
  engine.Step(120);
  EXPECT_TRUE(source->isPlaying());
  source->SetMute(true);
  EXPECT_FALSE(source->audible());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(source->plays().size(), 2u);
  // Index 0 is the one-shot from the start.
  EXPECT_EQ(source->plays()[1].clip, "theme");
  EXPECT_FALSE(source->plays()[1].oneShot);
}

}  // namespace
}  // namespace platform::ui
