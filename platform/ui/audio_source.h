#pragma once
// A sound source on a scene object, headless: nothing is heard. It keeps its
// settings and a log of what it was asked to play, with the frame, so tests
// can read what a player would hear. Playback follows the unscaled clock, as
// sound does not slow with the game's time scale: a one-shot ends after its
// clip's length, a clip started with Play after the rest of its length
// unless it loops.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"

namespace platform::ui {

class AudioSource final : public engine::Component {
 public:
  struct PlayRecord {
    std::string clip;
    int64_t frame = 0;
    bool oneShot = false;
  };

  float volume() const { return volume_; }
  // Clamped to 0 to 1.
  void SetVolume(float value);
  bool mute() const { return mute_; }
  void SetMute(bool value) { mute_ = value; }
  bool loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }
  const std::shared_ptr<engine::AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<engine::AudioClip> clip) { clip_ = std::move(clip); }
  // Play position in seconds where Play starts.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }

  // Starts the clip from the play position; restarts it when playing.
  void Play();
  // Plays `clip` once beside whatever plays; a null clip plays nothing.
  void PlayOneShot(std::shared_ptr<engine::AudioClip> clip);
  // Stops what Play started; one-shots already sounding go on.
  void Stop();
  bool isPlaying() const;
  // Playing, not muted and above volume 0.
  bool audible() const { return isPlaying() && !mute_ && volume_ > 0; }

  const std::vector<PlayRecord>& plays() const { return plays_; }

 private:
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  float time_ = 0;
  std::shared_ptr<engine::AudioClip> clip_;
  // Unscaled time at which the clip Play started ends; negative when stopped.
  double playEnd_ = -1;
  bool playing_ = false;
  double oneShotsEnd_ = -1;
  std::vector<PlayRecord> plays_;
};

}  // namespace platform::ui
