#pragma once
// The only places where the game names its sounds: the channel, group and
// audio object ids, and five small facades that the round states, the reel,
// the menus and the duel flow call. The facades hold nothing but their
// references; all playback state belongs to the audio player.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/audio/wave_audio.h"
#include "game/services/location_loading/location_loading_services.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class ItemConsts;
class PlayerStateModel;
}  // namespace game::player_state
namespace game::services::audio {
class IAudioPlayer;
}

namespace game::fishing {

struct AudioChannelId {
  static constexpr const char* Ambient = "Ambient";
  static constexpr const char* Music = "Music";
  static constexpr const char* Sfx = "Sfx";
};

struct AudioGroupId {
  static constexpr const char* Music = "Music";
  static constexpr const char* Sound = "Sound";
};

struct AudioObjectsId {
  static constexpr const char* Upgrade = "Upgrade";
  static constexpr const char* DuelTimeout = "DuelTimeout";
  static constexpr const char* DuelPlayerWon = "DuelPlayerWon";
  static constexpr const char* CardFlip = "CardFlip";
  static constexpr const char* MatchmakingMusic = "MatchmakingMusic";
  static constexpr const char* BigWave = "BigWave";
  static constexpr const char* CastRod = "CastRod";
  static constexpr const char* Bulp = "Bulp";
  static constexpr const char* Precast = "Precast";
  static constexpr const char* Untwist = "Untwist";
  static constexpr const char* FishBite = "FishBite";
  static constexpr const char* ReelRotating = "ReelRotating";
  static constexpr const char* PullUp = "PullUp";
  static constexpr const char* LineTension = "LineTension";
  static constexpr const char* PowerMoveActivation = "PowerMoveActivation";
  static constexpr const char* LineBroke = "LineBroke";
  static constexpr const char* FishWobbling = "FishWobbling";
  static constexpr const char* ChestOpen = "ChestOpen";
  static constexpr const char* ButtonTap = "ButtonTap";
  static constexpr const char* QuestPoints = "QuestPoints";
  // A suffix: a location's ambience is its name followed by this.
  static constexpr const char* AmbientSound = "_ambient";
};

// The clip index of "ReelRotating".
enum class ReelRotatingSpeed : int32_t { Slow = 0, Medium = 1, Fast = 2, SuperFast = 3 };

// The round's sounds. Every stop stops the whole "Sfx" channel, whichever
// of its sounds plays: the reel, the tension and the wobble share it.
class FishingGameAudioSystem {
 public:
  using Dependencies = platform::di::Deps<services::audio::IAudioPlayer>;
  explicit FishingGameAudioSystem(std::shared_ptr<services::audio::IAudioPlayer> audioPlayer)
      : _audioPlayer(std::move(audioPlayer)) {}
  virtual ~FishingGameAudioSystem() = default;

  virtual void PlayPrecast();
  virtual void PlayCastRod();
  virtual void PlayUntwist();
  virtual void PlayBulp();
  virtual void PlayFishBite();
  virtual void PlayReelRotating(ReelRotatingSpeed speed);
  virtual void StopReelRotating();
  virtual void PlayLineTension();
  virtual void StopLineTension();
  virtual void PlayPullUp();
  virtual void PlayPowerMoveActivation();
  virtual void PlayLineBroke();
  virtual void PlayFishWobbling();
  virtual void StopFishWobbling();

 private:
  void Play(const char* audioObjectId) const;
  void StopSfx() const;
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
};

// Interface sounds of the menus, chests and duels.
class FishingGameUiAudioSystem {
 public:
  using Dependencies = platform::di::Deps<services::audio::IAudioPlayer>;
  explicit FishingGameUiAudioSystem(std::shared_ptr<services::audio::IAudioPlayer> audioPlayer)
      : _audioPlayer(std::move(audioPlayer)) {}
  virtual ~FishingGameUiAudioSystem() = default;

  virtual void PlayRodUpgrade();
  virtual void PlayDuelTimeout();
  virtual void PlayDuelPlayerWon();
  virtual void PlayCardFlip();
  virtual void PlayChestOpen();
  virtual void PlayButtonTap();
  virtual void PlayQuestEventPoints();

 private:
  void Play(const char* audioObjectId) const;
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
};

// The current location's ambience; the wave and the location loader read it
// through their own small faces.
class AmbientAudioSystem : public services::audio::IAmbientAudio, public services::location_loading::IAmbientAudioSystem {
 public:
  using Dependencies =
      platform::di::Deps<player_state::ItemConsts, player_state::PlayerStateModel, services::audio::IAudioPlayer>;
  using Interfaces = platform::di::Contracts<services::audio::IAmbientAudio, services::location_loading::IAmbientAudioSystem>;
  AmbientAudioSystem(std::shared_ptr<player_state::ItemConsts> itemConsts,
                     std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                     std::shared_ptr<services::audio::IAudioPlayer> audioPlayer);

  // The location's name followed by "_ambient" (just the suffix for a
  // location without a name).
  std::string CurrentLocation() const override;
  virtual void PlayAmbient();
  virtual void FadeInAmbient(float fadeTime);
  virtual void FadeOutAmbient(float fadeTime);
  void PlayBigWave() override;

 private:
  std::shared_ptr<player_state::ItemConsts> _itemConsts;
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
};

class MusicAudioSystem {
 public:
  using Dependencies = platform::di::Deps<services::audio::IAudioPlayer>;
  explicit MusicAudioSystem(std::shared_ptr<services::audio::IAudioPlayer> audioPlayer)
      : _audioPlayer(std::move(audioPlayer)) {}
  virtual ~MusicAudioSystem() = default;
  // Spelled as its callers know it.
  virtual void FadeInMatchmacking(float fadeTime);
  virtual void FadeOutMusic(float fadeTime);

 private:
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
};

// The cross-fade between the ambience and the matchmaking music around a duel.
class MixedAudioSystem {
 public:
  static constexpr float FadeInTime = 0.5f;
  static constexpr float FadeOutTime = 1.5f;

  using Dependencies = platform::di::Deps<AmbientAudioSystem, MusicAudioSystem>;
  MixedAudioSystem(std::shared_ptr<AmbientAudioSystem> ambientAudioSystem, std::shared_ptr<MusicAudioSystem> musicAudioSystem)
      : _ambientAudioSystem(std::move(ambientAudioSystem)), _musicAudioSystem(std::move(musicAudioSystem)) {}
  virtual ~MixedAudioSystem() = default;
  virtual void StartDuelSetup();
  virtual void StopDuelSetup();

 private:
  std::shared_ptr<AmbientAudioSystem> _ambientAudioSystem;
  std::shared_ptr<MusicAudioSystem> _musicAudioSystem;
};

}  // namespace game::fishing
