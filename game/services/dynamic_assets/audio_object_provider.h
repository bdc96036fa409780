#pragma once
// Sounds through the direct repositories: the audio objects labelled
// "BaseAudio", whose loads start at start-up and are collected for the audio
// system later, and single audio clips searched in repositories.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/audio/audio_object.h"
#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "platform/di/dependencies.h"

namespace game::services::dynamic_assets {

class AudioObjectProvider : public AssetProviderBase<AudioObject, std::string> {
 public:
  static constexpr std::string_view BaseAudioLabel = "BaseAudio";
  using Dependencies = platform::di::Deps<DirectAudioObjectRepositoryLoader>;

  explicit AudioObjectProvider(std::shared_ptr<DirectAudioObjectRepositoryLoader> directAudioObjectRepositoryLoader)
      : _directAudioObjectRepositoryLoader(std::move(directAudioObjectRepositoryLoader)) {}

  // Starts the load of every "BaseAudio" object and completes once all are
  // started; the keys are not used. A failed listing fails it naming the label.
  Task<> PreloadAsync(std::vector<std::string> keys) override;
  using AssetProviderBase::PreloadAsync;
  // The object at the catalogue address `key`; KeyNotFoundException when it loads as none.
  Task<std::shared_ptr<AudioObject>> GetAssetAsync(std::string key) override;
  // Every object whose load had started before the call, by address; the
  // first failed load fails it.
  virtual Task<audio::AudioObjects> GetLoadedAudioObjects();

 private:
  std::shared_ptr<DirectAudioObjectRepositoryLoader> _directAudioObjectRepositoryLoader;
};

class DirectAudioClipProvider final : public AssetProviderBase<AudioClip, AssetIdentifier> {
 public:
  using Dependencies = platform::di::Deps<DirectAudioRepositoryLoader>;
  explicit DirectAudioClipProvider(std::shared_ptr<DirectAudioRepositoryLoader> directAudioRepositoryLoader)
      : _directAudioRepositoryLoader(std::move(directAudioRepositoryLoader)) {}

  Task<std::shared_ptr<AudioClip>> GetAssetAsync(AssetIdentifier key) override;
  // Starts the clip's load in every listed repository; errors are warnings.
  Task<> PreloadAsync(std::vector<AssetIdentifier> keys) override;
  using AssetProviderBase::PreloadAsync;

 private:
  std::shared_ptr<DirectAudioRepositoryLoader> _directAudioRepositoryLoader;
};

}  // namespace game::services::dynamic_assets
