/*
 * Routes requests by key or id to the channels. Play and FadeIn look up an audio object and follow
 * the channel name it carries; StopChannel and FadeOut take the channel id directly. Channels
 * exist only after Initialise, but audio objects and group mutes can be set before it.
 */
#include "game/services/audio/audio_system.h"

#include "game/services/audio/audio_player.h"

namespace game::services::audio {

AudioSystem::AudioSystem(std::shared_ptr<AudioPlayer> audioPlayer, std::shared_ptr<AudioSettings> audioSettings)
    : _audioPlayer(std::move(audioPlayer)), _audioSettings(std::move(audioSettings)) {}

// The new channels are gathered in a local list and replace the old ones only when all are made.
// Group mutes are applied again from the map; volumes and mutes of single channels are not, so a
// new channel starts at volume 1.
void AudioSystem::Initialise() {
  std::vector<std::shared_ptr<AudioChannel>> channels;
  channels.reserve(_audioSettings->audioChannelConfigs.size());
  for (const auto& config : _audioSettings->audioChannelConfigs) {
    auto channel = std::make_shared<AudioChannel>(config, _audioPlayer);
    if (auto muted = _groupsMute.find(channel->AudioGroup()); muted != _groupsMute.end()) channel->SetMute(muted->second);
    channels.push_back(std::move(channel));
  }
  _audioChannels = std::move(channels);
}

std::shared_ptr<AudioChannel> AudioSystem::FindChannel(const std::string& id) const {
  for (const auto& channel : _audioChannels)
    if (channel->ID() == id) return channel;
  return nullptr;
}

// The mute is recorded even when no channel has the group yet. It overrides an earlier
// MuteAudioChannel on the group's channels, as the last call wins.
void AudioSystem::MuteAudioGroup(const std::string& audioGroup, bool muted) {
  _groupsMute[audioGroup] = muted;
  for (const auto& channel : _audioChannels)
    if (channel->AudioGroup() == audioGroup) channel->SetMute(muted);
}

void AudioSystem::MuteAudioChannel(const std::string& audioChannel, bool muted) {
  for (const auto& channel : _audioChannels)
    if (channel->ID() == audioChannel) channel->SetMute(muted);
}

void AudioSystem::SetVolume(const std::string& audioGroupType, float volume) {
  for (const auto& channel : _audioChannels)
    if (channel->AudioGroup() == audioGroupType) channel->SetVolume(volume);
}

// A group that was never set counts as not muted, and asking does not add it to the map.
bool AudioSystem::GetMuteForGroup(const std::string& audioGroup) const {
  auto it = _groupsMute.find(audioGroup);
  return it != _groupsMute.end() && it->second;
}

void AudioSystem::AddAudioObject(const std::string& key, std::shared_ptr<AudioObject> audioObject) {
  _audioObjects[key] = std::move(audioObject);
}

// Sounds already started go on, since the channel's sources hold the clips.
void AudioSystem::RemoveAudioObject(const std::string& key) { _audioObjects.erase(key); }

void AudioSystem::AddAudioObjectsRange(const AudioObjects& audioObjects) {
  for (const auto& [key, object] : audioObjects) _audioObjects[key] = object;
}

void AudioSystem::Play(const std::string& audioObjectId, const std::optional<AudioParams>& audioParams) {
  auto object = _audioObjects.find(audioObjectId);
  if (object == _audioObjects.end() || !object->second) return;
  if (auto channel = FindChannel(object->second->AudioChannel)) channel->Play(*object->second, audioParams);
}

void AudioSystem::StopChannel(const std::string& audioChannelId) {
  if (auto channel = FindChannel(audioChannelId)) channel->Stop();
}

void AudioSystem::FadeIn(const std::string& audioObjectId, float fadeTime) {
  auto object = _audioObjects.find(audioObjectId);
  if (object == _audioObjects.end() || !object->second) return;
  // The object is shared with the fade routine, so removing its key meanwhile does no harm to the
  // fade.
  if (auto channel = FindChannel(object->second->AudioChannel)) channel->FadeInAudio(object->second, fadeTime);
}

void AudioSystem::FadeOut(const std::string& audioChannelId, float fadeTime) {
  if (auto channel = FindChannel(audioChannelId)) channel->FadeOutAudio(fadeTime);
}

}  // namespace game::services::audio
