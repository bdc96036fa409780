#pragma once
// Where the start-up's audio step takes the preloaded base audio objects
// from: the asset providers implement it.
#include "game/services/audio/audio_object.h"
#include "game/stand_ins/startup_services.h"

namespace game::services::audio {

class AudioObjectProvider : public virtual stand_ins::IPreloadingProvider {
 public:
  // The loaded objects by catalogue address, once the preload has ended.
  virtual platform::async::Task<AudioObjects> GetLoadedAudioObjects() = 0;
};

}  // namespace game::services::audio
