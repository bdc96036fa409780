#pragma once
// Stand-ins for the location scene's audio systems of the assets, audio,
// scene loading and rendering quality subsystem, which replaces them with
// its ambience, music and fishing sound systems. They only exist to be bound,
// unless the fishing round calls them.
namespace game::stand_ins {

class AmbientAudioSystem {
 public:
  virtual ~AmbientAudioSystem() = default;
  // Plays the current location's ambient clip on the "Ambient" channel.
  virtual void PlayAmbient() {}
};
class MusicAudioSystem final {};
class MixedAudioSystem final {};
// The round's sounds: "Precast", "CastRod", "Untwist", "Bulp", "FishBite".
class FishingGameAudioSystem {
 public:
  virtual ~FishingGameAudioSystem() = default;
  virtual void PlayPrecast() {}
  virtual void PlayCastRod() {}
  virtual void PlayUntwist() {}
  virtual void PlayBulp() {}
  virtual void PlayFishBite() {}
  virtual void PlayLineBroke() {}
  virtual void PlayPullUp() {}
  virtual void PlayFishWobbling() {}
  virtual void StopFishWobbling() {}
};
class FishingGameUiAudioSystem final {};
class ReelAudioSettings final {};

}  // namespace game::stand_ins
