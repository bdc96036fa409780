/*
 * Turns game moments into requests to the audio player: starting a sound names an audio object,
 * while stopping or fading one out names a whole channel. The play methods of the round and
 * interface facades pass fixed ids, but the ambience id is built from the player's location on
 * every call. MixedAudioSystem sits on top and pairs the ambience and music fades around a duel's
 * setup.
 */
#include "game/fishing/audio/fishing_audio_systems.h"

#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/services/audio/audio_system.h"

namespace game::fishing {

void FishingGameAudioSystem::Play(const char* audioObjectId) const { _audioPlayer->Play(audioObjectId); }
void FishingGameAudioSystem::StopSfx() const { _audioPlayer->StopChannel(AudioChannelId::Sfx); }

void FishingGameAudioSystem::PlayPrecast() { Play(AudioObjectsId::Precast); }
void FishingGameAudioSystem::PlayCastRod() { Play(AudioObjectsId::CastRod); }
void FishingGameAudioSystem::PlayUntwist() { Play(AudioObjectsId::Untwist); }
void FishingGameAudioSystem::PlayBulp() { Play(AudioObjectsId::Bulp); }
void FishingGameAudioSystem::PlayFishBite() { Play(AudioObjectsId::FishBite); }
// Stops the channel before starting, so the clip of the previous speed is cut rather than left
// under the new one. A line tension or wobble sound on that channel ends with it.
void FishingGameAudioSystem::PlayReelRotating(ReelRotatingSpeed speed) {
  StopSfx();
  services::audio::AudioParams params;
  // The enum's values are the clip indices: Fast sends 2, SuperFast 3. Renumbering the enum
  // changes which clip is asked for.
  params.clipIndex = static_cast<int32_t>(speed);
  _audioPlayer->Play(AudioObjectsId::ReelRotating, params);
}
void FishingGameAudioSystem::StopReelRotating() { StopSfx(); }
void FishingGameAudioSystem::PlayLineTension() { Play(AudioObjectsId::LineTension); }
void FishingGameAudioSystem::StopLineTension() { StopSfx(); }
void FishingGameAudioSystem::PlayPullUp() { Play(AudioObjectsId::PullUp); }
void FishingGameAudioSystem::PlayPowerMoveActivation() { Play(AudioObjectsId::PowerMoveActivation); }
void FishingGameAudioSystem::PlayLineBroke() { Play(AudioObjectsId::LineBroke); }
void FishingGameAudioSystem::PlayFishWobbling() { Play(AudioObjectsId::FishWobbling); }
void FishingGameAudioSystem::StopFishWobbling() { StopSfx(); }

void FishingGameUiAudioSystem::Play(const char* audioObjectId) const { _audioPlayer->Play(audioObjectId); }
void FishingGameUiAudioSystem::PlayRodUpgrade() { Play(AudioObjectsId::Upgrade); }
void FishingGameUiAudioSystem::PlayDuelTimeout() { Play(AudioObjectsId::DuelTimeout); }
void FishingGameUiAudioSystem::PlayDuelPlayerWon() { Play(AudioObjectsId::DuelPlayerWon); }
void FishingGameUiAudioSystem::PlayCardFlip() { Play(AudioObjectsId::CardFlip); }
void FishingGameUiAudioSystem::PlayChestOpen() { Play(AudioObjectsId::ChestOpen); }
void FishingGameUiAudioSystem::PlayButtonTap() { Play(AudioObjectsId::ButtonTap); }
void FishingGameUiAudioSystem::PlayQuestEventPoints() { Play(AudioObjectsId::QuestPoints); }

AmbientAudioSystem::AmbientAudioSystem(std::shared_ptr<player_state::ItemConsts> itemConsts,
                                       std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                                       std::shared_ptr<services::audio::IAudioPlayer> audioPlayer)
    : _itemConsts(std::move(itemConsts)),
      _playerStateModel(std::move(playerStateModel)),
      _audioPlayer(std::move(audioPlayer)) {}

// Looked up afresh on each call, so after a location change the next start or fade-in uses the new
// place's ambience. A location named "Lake" gives the id "Lake_ambient".
std::string AmbientAudioSystem::CurrentLocation() const {
  const auto location = static_cast<int16_t>(_playerStateModel->CurrentLocation());
  return _itemConsts->GetLocationName(location).value_or(std::string()) + AudioObjectsId::AmbientSound;
}

void AmbientAudioSystem::PlayAmbient() {
  _audioPlayer->StopChannel(AudioChannelId::Ambient);
  _audioPlayer->Play(CurrentLocation());
}
void AmbientAudioSystem::FadeInAmbient(float fadeTime) { _audioPlayer->FadeIn(CurrentLocation(), fadeTime); }
// Works on the channel, not on CurrentLocation(), so it also reaches an ambience started before
// the location changed.
void AmbientAudioSystem::FadeOutAmbient(float fadeTime) { _audioPlayer->FadeOut(AudioChannelId::Ambient, fadeTime); }
void AmbientAudioSystem::PlayBigWave() { _audioPlayer->Play(AudioObjectsId::BigWave); }

void MusicAudioSystem::FadeInMatchmacking(float fadeTime) { _audioPlayer->FadeIn(AudioObjectsId::MatchmakingMusic, fadeTime); }
void MusicAudioSystem::FadeOutMusic(float fadeTime) { _audioPlayer->FadeOut(AudioChannelId::Music, fadeTime); }

// Both fades get 0.5 seconds and are requested back to back, so the ambience falls while the music
// rises.
void MixedAudioSystem::StartDuelSetup() {
  _ambientAudioSystem->FadeOutAmbient(FadeInTime);
  _musicAudioSystem->FadeInMatchmacking(FadeInTime);
}
// Both fades take 1.5 seconds here. The ambience that returns belongs to the location current at
// this moment, which need not be the one that was faded out.
void MixedAudioSystem::StopDuelSetup() {
  _musicAudioSystem->FadeOutMusic(FadeOutTime);
  _ambientAudioSystem->FadeInAmbient(FadeOutTime);
}

}  // namespace game::fishing
