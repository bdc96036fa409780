/*
 * Creates sound sources in the scene, each on an object of its own beneath a parent shared by its
 * channel.
 */
#include "game/services/audio/audio_player.h"

#include "platform/engine/transform.h"

namespace game::services::audio {

using platform::engine::GameObject;

std::shared_ptr<platform::ui::AudioSource> AudioPlayer::GetAudioSource(const std::string& channelName,
                                                                        const std::string& sourceName) {
  auto& parent = _channells[channelName];
  // A destroyed parent keeps its entry in the map, so it is replaced here.
  if (!parent || parent->IsDestroyed()) parent = GameObject::Create(channelName + ChannelSuffix, &transform());
  auto source = GameObject::Create(sourceName, &parent->transform());
  return source->AddComponent<platform::ui::AudioSource>();
}

}  // namespace game::services::audio
