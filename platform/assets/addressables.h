#pragma once
// Addressable assets over a local catalogue: a folder with "catalog.json"
// listing entries { "address", "type", "file", "labels", "scene" }:
//   text      the file's bytes as a TextAsset;
//   sprite    a Sprite sized by the file's JSON { "width", "height" };
//   template  a template object made by the C++ factory registered for the
//             address, given the file's JSON (the designer values; {} when
//             the entry has no file);
//   scene     a scene builder name, loaded with LoadSceneAsync;
//   asset     a designer-value asset: an object of the C++ asset class the
//             entry names ("class"), registered by the game, made by that
//             class's factory from the file's JSON ({} without a file).
//             It serves loads of its registered type and of Object;
//   spriteatlas, material, colorpalette: see asset_types.h.
// An entry may give "downloadSize" (bytes still to fetch; 0 when absent). Its
// "file" must lie inside the catalogue folder: a load of one that does not
// fails, naming the entry. Addresses are keys only, never parts of a path.
// Loads are asynchronous: files are read on the worker pool and the asset is
// made on the main thread; WaitForCompletion finishes a load on the calling
// thread without waiting for the main thread. Loaded assets are cached per
// address with a reference count: each load takes one, each Release gives
// one back, and the last release destroys the asset. An unknown key fails
// the handle with InvalidKeyException and an error line; it never throws at
// the caller.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace platform::assets {

class InvalidKeyException : public Exception {
 public:
  using Exception::Exception;
  std::string_view name() const noexcept override { return "InvalidKeyException"; }
};

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace detail {

struct Entry;

// One load: of one address, or of every address under a label.
class Operation : public std::enable_shared_from_this<Operation> {
 public:
  AsyncOperationStatus status = AsyncOperationStatus::None;
  std::vector<std::shared_ptr<engine::Object>> results;
  std::vector<std::string> addresses;
  std::exception_ptr error;
  size_t loaded = 0;
  bool released = false;
  // Pending until someone else ends it (a scripted or derived load).
  bool held = false;
  Event<> completed;
  async::TaskCompletionSource<> done;

  bool IsDone() const { return status != AsyncOperationStatus::None; }
  float PercentComplete() const;
  void WaitForCompletion();
  // Main thread: makes the assets whose bytes are in.
  void Advance();

  struct Read;
  std::vector<std::shared_ptr<Read>> reads;
};

std::shared_ptr<Operation> StartLoad(const std::string& key, std::type_index type, bool all);
std::shared_ptr<Operation> StartLoad(const std::vector<std::string>& keys, std::type_index type);
std::shared_ptr<Operation> FailedOperation(std::exception_ptr error);
void Release(const std::shared_ptr<Operation>& operation);

}  // namespace detail

// A load's handle; copies share the load.
template <class T>
class AsyncOperationHandle {
 public:
  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::Operation> operation) : op_(std::move(operation)) {}

  bool IsValid() const { return op_ && !op_->released; }
  bool IsDone() const { return op_ && op_->IsDone(); }
  AsyncOperationStatus Status() const { return op_ ? op_->status : AsyncOperationStatus::None; }
  float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
  std::exception_ptr OperationException() const { return op_ ? op_->error : nullptr; }
  // The asset, null while loading or after a failure.
  std::shared_ptr<T> Result() const {
    if (!op_ || op_->status != AsyncOperationStatus::Succeeded || op_->results.empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(op_->results.front());
  }
  std::vector<std::shared_ptr<T>> Results() const {
    std::vector<std::shared_ptr<T>> out;
    if (op_ && op_->status == AsyncOperationStatus::Succeeded)
      for (const auto& r : op_->results)
        if (auto typed = std::dynamic_pointer_cast<T>(r)) out.push_back(std::move(typed));
    return out;
  }
  // Blocks until the load is done and returns its result.
  std::shared_ptr<T> WaitForCompletion() const {
    if (op_) op_->WaitForCompletion();
    return Result();
  }
  // Called at once when the load is done already.
  void OnCompleted(std::function<void(const AsyncOperationHandle&)> callback) const {
    if (!op_) return;
    if (op_->IsDone()) {
      callback(*this);
      return;
    }
    op_->completed += [self = *this, callback] { callback(self); };
  }
  // Completes when the load is done, whatever its outcome.
  async::Task<> Task() const { return op_ ? op_->done.Task() : async::Task<>::CompletedTask(); }
  const std::shared_ptr<detail::Operation>& Operation() const { return op_; }

 private:
  std::shared_ptr<detail::Operation> op_;
};

struct ResourceLocation {
  std::string address;
  std::string type;
};

class IResourceLocator {
 public:
  virtual ~IResourceLocator() = default;
  virtual std::string LocatorId() const = 0;
  // The locations that serve `key` for assets of `type` (typeid(Object) for
  // any); false when there are none.
  virtual bool Locate(const std::string& key, std::type_index type, std::vector<ResourceLocation>& locations) const = 0;
};

using TemplateFactory = std::function<std::shared_ptr<engine::GameObject>(const nlohmann::json& designerValues)>;
// Makes a designer-value asset; `address` is the entry's, for naming the
// asset and in errors. A factory that throws fails the load.
using AssetFactory =
    std::function<std::shared_ptr<engine::Object>(const std::string& address, const nlohmann::json& designerValues)>;

class Addressables {
 public:
  // Reads the catalogue of `folder`; replaces any earlier one, dropping its
  // cache. IOException or FormatException for a missing or broken catalogue.
  static void Initialize(const std::filesystem::path& folder);
  // Initialize as a load: the handle is done at once, failed with the
  // error Initialize would throw.
  static AsyncOperationHandle<engine::Object> InitializeAsync(const std::filesystem::path& folder);
  static bool IsInitialized();
  // Drops the catalogue and every cached asset, as a new process starts
  // without them; registered templates, asset classes and locators stay.
  static void Forget();
  // A handle that is done and succeeded with nothing.
  static AsyncOperationHandle<engine::Object> CompletedOperation();
  static void RegisterTemplate(std::string address, TemplateFactory factory);
  // Registers the asset class `className` (as catalogue entries name it),
  // whose objects are T; replaces an earlier registration of the name.
  template <class T>
  static void RegisterAssetClass(std::string className,
                                 std::function<std::shared_ptr<T>(const std::string&, const nlohmann::json&)> factory) {
    RegisterAssetClass(std::move(className), typeid(T),
                       [factory = std::move(factory)](const std::string& address, const nlohmann::json& values)
                           -> std::shared_ptr<engine::Object> { return factory(address, values); });
  }
  static void RegisterAssetClass(std::string className, std::type_index type, AssetFactory factory);

  template <class T>
  static AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
    return AsyncOperationHandle<T>(detail::StartLoad(key, typeid(T), false));
  }
  // Every asset under `key` (an address or a label).
  template <class T>
  static AsyncOperationHandle<T> LoadAssetsAsync(const std::string& key) {
    return AsyncOperationHandle<T>(detail::StartLoad(key, typeid(T), true));
  }
  // The first asset of each address, in order, as one load whose progress
  // advances per loaded asset; a key the catalogue lacks fails the whole
  // load with an error that names it, and no error line (the caller reports
  // it). Scripted loads of single keys do not apply.
  template <class T>
  static AsyncOperationHandle<T> LoadAssetsAsync(const std::vector<std::string>& keys) {
    return AsyncOperationHandle<T>(detail::StartLoad(keys, typeid(T)));
  }
  template <class T>
  static void Release(AsyncOperationHandle<T>& handle) {
    detail::Release(handle.Operation());
  }
  // The sum of the "downloadSize" of the entries under `key`, done at once;
  // faulted for a key the catalogue lacks or a scripted failure (asset_script.h).
  static async::Task<int64_t> GetDownloadSizeAsync(const std::string& key);
  // What every locator gives for `key` (an address or a label) and assets
  // of `type`, in locator order, each with its primary key (the address);
  // done at once, empty for an unknown key, faulted for a scripted failure.
  static async::Task<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& key, std::type_index type);
  // Fetches what the entries under `key` still lack; the handle holds no
  // asset and is released by the caller.
  static AsyncOperationHandle<engine::Object> DownloadDependenciesAsync(const std::string& key);
  // Loads the template at `address` and places a copy under `parent` (the
  // active scene's root without one); the handle's result is the copy.
  static AsyncOperationHandle<engine::GameObject> InstantiateAsync(const std::string& address,
                                                                   engine::Transform* parent = nullptr);
  // Destroys the copy (unless it is destroyed already) and gives the
  // template's load back; false, with an error line, for a handle released
  // already or not made by InstantiateAsync.
  static bool ReleaseInstance(const AsyncOperationHandle<engine::GameObject>& handle);
  // The engine's sweep of assets nothing refers to: the cache already
  // destroys an asset at its last release, so a call is only counted.
  static void UnloadUnusedAssets();
  static int UnloadUnusedAssetsCalls();
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& address,
                                                                engine::LoadSceneMode mode = engine::LoadSceneMode::Single,
                                                                bool activateOnLoad = true);

  // The catalogue's own locator once it is initialised, then the added ones.
  static std::vector<std::shared_ptr<IResourceLocator>> ResourceLocators();
  // Adds a locator after the catalogue's own.
  static void AddResourceLocator(std::shared_ptr<IResourceLocator> locator);
  // Loads of `address` not yet released; 0 when it is not cached.
  static int ReferenceCount(const std::string& address);
};

}  // namespace platform::assets
