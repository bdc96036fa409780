#pragma once
// The concrete repositories and their loaders: direct ones for audio clips,
// audio objects, materials and in-game rod templates; the lower-case sprite
// repository over one atlas; the audio-clip and material packs.
#include <memory>
#include <string>
#include <string_view>

#include "game/player_state/game_balancing_provider.h"
#include "game/services/audio/audio_object.h"
#include "game/services/dynamic_assets/asset_repositories.h"
#include "platform/assets/asset_types.h"
#include "platform/di/dependencies.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"

namespace game::services::dynamic_assets {

using AudioClip = platform::engine::AudioClip;
using Material = platform::assets::Material;
using Sprite = platform::engine::Sprite;
using SpriteAtlas = platform::assets::SpriteAtlas;
using GameObject = platform::engine::GameObject;
using audio::AudioObject;

// A direct repository whose key is the name under its prefix.
template <class TAsset>
class NamedDirectRepository : public DirectAssetRepositoryBase<TAsset, std::string> {
 public:
  explicit NamedDirectRepository(std::string address) : DirectAssetRepositoryBase<TAsset, std::string>(std::move(address)) {}

 protected:
  std::string KeyToString(const std::string& key) const override { return key; }
};

// A direct loader that makes a new repository at the address.
template <class TRepo, class TAsset, class TKey>
class SimpleDirectRepositoryLoader : public DirectAssetRepositoryLoaderBase<TRepo, TAsset, TKey> {
 public:
  using Interfaces = platform::di::Contracts<IAssetRepositoryLoader<TRepo, TAsset, TKey>, platform::IDisposable>;

 protected:
  std::shared_ptr<TRepo> CreateRepository(const std::string& address) override { return std::make_shared<TRepo>(address); }
};

class DirectAudioRepository final : public NamedDirectRepository<AudioClip> {
 public:
  using NamedDirectRepository::NamedDirectRepository;
};
class DirectAudioObjectRepository final : public NamedDirectRepository<AudioObject> {
 public:
  using NamedDirectRepository::NamedDirectRepository;
};
class DirectMaterialRepository final : public NamedDirectRepository<Material> {
 public:
  using NamedDirectRepository::NamedDirectRepository;
};

class DirectAudioRepositoryLoader final : public SimpleDirectRepositoryLoader<DirectAudioRepository, AudioClip, std::string> {};
class DirectAudioObjectRepositoryLoader final
    : public SimpleDirectRepositoryLoader<DirectAudioObjectRepository, AudioObject, std::string> {};
class DirectMaterialRepositoryLoader final : public SimpleDirectRepositoryLoader<DirectMaterialRepository, Material, std::string> {};

// A rod's template is its balancing sprite id + ".prefab"; the balancing is
// read on every request (an unknown rod reads the table's default row).
class DirectGameRodPrefabRepository final : public DirectAssetRepositoryBase<GameObject, int32_t> {
 public:
  static constexpr std::string_view PrefabEnding = ".prefab";
  DirectGameRodPrefabRepository(std::string address, std::shared_ptr<player_state::IGameBalancingProvider> rodBalancing)
      : DirectAssetRepositoryBase(std::move(address)), _rodBalancing(std::move(rodBalancing)) {}

 protected:
  std::string KeyToString(const int32_t& rodId) const override {
    return _rodBalancing->GetRodBalancing(rodId)->SpriteId() + std::string(PrefabEnding);
  }

 private:
  std::shared_ptr<player_state::IGameBalancingProvider> _rodBalancing;
};

class DirectGameRodPrefabRepositoryLoader final
    : public DirectAssetRepositoryLoaderBase<DirectGameRodPrefabRepository, GameObject, int32_t> {
 public:
  using Dependencies = platform::di::Deps<player_state::IGameBalancingProvider>;
  using Interfaces = platform::di::Contracts<IAssetRepositoryLoader<DirectGameRodPrefabRepository, GameObject, int32_t>, platform::IDisposable>;
  explicit DirectGameRodPrefabRepositoryLoader(std::shared_ptr<player_state::IGameBalancingProvider> rodBalancing)
      : _rodBalancing(std::move(rodBalancing)) {}

 protected:
  std::shared_ptr<DirectGameRodPrefabRepository> CreateRepository(const std::string& address) override {
    return std::make_shared<DirectGameRodPrefabRepository>(address, _rodBalancing);
  }

 private:
  std::shared_ptr<player_state::IGameBalancingProvider> _rodBalancing;
};

// Looks a sprite up by its ASCII lower-case name first (every catalogue name
// is ASCII), then by the name as given.
class LowercaseSpriteAtlasRepository final : public AssetRepositoryBase<Sprite, std::string> {
 public:
  static constexpr std::string_view TypeName = "LowercaseSpriteAtlasRepository";
  static constexpr std::string_view BackingTypeName = "SpriteAtlas";
  explicit LowercaseSpriteAtlasRepository(std::shared_ptr<SpriteAtlas> atlas) : _atlas(std::move(atlas)) {}
  platform::async::Task<std::shared_ptr<Sprite>> GetAssetAsync(std::string key) override;
  // The same lookup, without a task.
  std::shared_ptr<Sprite> Find(const std::string& key) const;

 private:
  std::shared_ptr<SpriteAtlas> _atlas;
};

class LowercaseSpriteAtlasRepositoryLoader final
    : public AssetBackedRepositoryLoaderBase<SpriteAtlas, LowercaseSpriteAtlasRepository, Sprite, std::string> {
 public:
  using Interfaces = platform::di::Contracts<IAssetRepositoryLoader<LowercaseSpriteAtlasRepository, Sprite, std::string>, platform::IDisposable>;

 protected:
  std::shared_ptr<LowercaseSpriteAtlasRepository> CreateRepository(std::shared_ptr<SpriteAtlas> atlas) override {
    return std::make_shared<LowercaseSpriteAtlasRepository>(std::move(atlas));
  }
};

// Designer values: { "_assets": [ { "Key", "Asset": { "name", "length" } } ] }.
class AudioPack final : public AssetsPackBase<AudioClip> {
 public:
  static constexpr std::string_view TypeName = "AudioPack";
  explicit AudioPack(std::string name) : AssetsPackBase(std::move(name)) {}
};
// Designer values: { "_assets": [ { "Key", "Asset": { "name", "floats": { } } } ] }.
class MaterialsPack final : public AssetsPackBase<Material> {
 public:
  static constexpr std::string_view TypeName = "MaterialsPack";
  explicit MaterialsPack(std::string name) : AssetsPackBase(std::move(name)) {}
};

// Answers from a pack the loader has loaded (Load built its map).
template <class TPack, class TAsset, const std::string_view& Name>
class PackRepository final : public AssetRepositoryBase<TAsset, std::string> {
 public:
  static constexpr std::string_view TypeName = Name;
  static constexpr std::string_view BackingTypeName = TPack::TypeName;
  explicit PackRepository(std::shared_ptr<TPack> pack) : _pack(std::move(pack)) {}
  platform::async::Task<std::shared_ptr<TAsset>> GetAssetAsync(std::string key) override {
    return platform::async::Task<std::shared_ptr<TAsset>>::FromResult(_pack->GetAsset(key));
  }

 private:
  std::shared_ptr<TPack> _pack;
};

inline constexpr std::string_view AudioPackRepositoryName = "AudioPackRepository";
inline constexpr std::string_view MaterialsPackRepositoryName = "MaterialsPackRepository";
using AudioPackRepository = PackRepository<AudioPack, AudioClip, AudioPackRepositoryName>;
using MaterialsPackRepository = PackRepository<MaterialsPack, Material, MaterialsPackRepositoryName>;
class AudioPackRepositoryLoader final : public PackRepositoryLoader<AudioPack, AudioPackRepository, AudioClip> {};
class MaterialsPackRepositoryLoader final : public PackRepositoryLoader<MaterialsPack, MaterialsPackRepository, Material> {};

// The catalogue's asset classes of the packs ("AudioPack", "MaterialsPack",
// "LayoutDefinitionsPack").
void RegisterAssetPackClasses();

}  // namespace game::services::dynamic_assets
