/*
 * Turns a key into catalogue entries, reads their files on the thread pool and builds or reuses
 * assets, with an Operation tracking each load. StartLoad picks the entries, StartEntries gives
 * each a Read slot and queues the files, and Advance turns finished bytes into assets and settles
 * the operation. The catalogue, the cache and the factories share one process-wide Catalog without
 * a lock; a Read has its own mutex because its contents cross threads. Initialize has to succeed
 * before StartLoad finds anything, while factories may be registered earlier or later, as long as
 * they are there when a load needs them.
 */
#include "platform/assets/addressables.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_kinds.h"
#include "platform/assets/asset_script.h"
#include "platform/async/scheduler.h"
#include "platform/async/thread_pool.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/log_console.h"

namespace platform::assets {

namespace detail {

struct Entry {
  std::string address;
  std::string type;
  std::string file;
  std::string scene;
  std::string assetClass;
  std::vector<std::string> labels;
  int64_t downloadSize = 0;
};

// The slot a worker and the operation share. The state moves from Queued to Reading to Done and
// never back; once a worker may hold the slot, state, bytes and error are touched under the mutex.
// The entry is a copy, so replacing the catalogue during a load does not leave it dangling.
struct Operation::Read {
  Entry entry;
  std::filesystem::path path;
  std::mutex mutex;
  std::condition_variable doneSignal;
  enum class State { Queued, Reading, Done } state = State::Queued;
  std::vector<uint8_t> bytes;
  std::exception_ptr error;
};

namespace {

class CatalogLocator final : public IResourceLocator {
 public:
  std::string LocatorId() const override { return "AddressablesMainContentCatalog"; }
  bool Locate(const std::string& key, std::type_index type, std::vector<ResourceLocation>& locations) const override;
};

struct Cached {
  std::shared_ptr<engine::Object> asset;
  // Counts filled load slots not yet given back, not handles: copies of a handle share one
  // operation.
  int references = 0;
};

struct Catalog {
  bool initialized = false;
  std::filesystem::path folder;
  std::vector<Entry> entries;
  std::unordered_map<std::string, Cached> cache;
  // Keyed by entry address, unlike assetClasses below, which is keyed by the class name that
  // entries carry.
  std::unordered_map<std::string, TemplateFactory> factories;
  struct AssetClass {
    // std::type_index has no default constructor, so the member needs some starting value.
    std::type_index type = typeid(void);
    AssetFactory factory;
  };
  std::unordered_map<std::string, AssetClass> assetClasses;
  std::shared_ptr<CatalogLocator> locator = std::make_shared<CatalogLocator>();
  std::vector<std::shared_ptr<IResourceLocator>> extraLocators;
};

Catalog& State() {
  // Allocated once and never deleted, so it can still be used while other static objects are being
  // destroyed.
  static Catalog* catalog = new Catalog();
  return *catalog;
}

// Decides whether an entry may answer a load of the given type. Types must match exactly, except
// that engine::Object accepts every entry but a scene; asking for some other base class of a
// registered asset type finds nothing.
bool Serves(const Entry& entry, std::type_index type) {
  if (entry.type == "scene") return false;
  if (type == typeid(engine::Object)) return true;
  if (entry.type == "text") return type == typeid(engine::TextAsset);
  if (entry.type == "sprite") return type == typeid(engine::Sprite);
  if (entry.type == "template") return type == typeid(engine::GameObject);
  if (entry.type == "asset") {
    auto it = State().assetClasses.find(entry.assetClass);
    // An entry whose class is not registered still matches a load of engine::Object, and MakeAsset
    // then reports the missing class.
    return it != State().assetClasses.end() && it->second.type == type;
  }
  if (auto served = KindServes(entry.type)) return type == *served;
  return false;
}

// Gives the matching entries in catalogue order, whether the key is their address or one of their
// labels. The pointers lead into State().entries, so they must not be kept past a call to
// Initialize or Forget.
std::vector<const Entry*> Find(const std::string& key, std::type_index type) {
  std::vector<const Entry*> out;
  for (const auto& entry : State().entries) {
    const bool named = entry.address == key || std::find(entry.labels.begin(), entry.labels.end(), key) != entry.labels.end();
    if (named && Serves(entry, type)) out.push_back(&entry);
  }
  return out;
}

void ReadFile(Operation::Read& read) {
  {
    std::lock_guard lock(read.mutex);
    // Both the worker and WaitForCompletion come here, and the first to find the slot Queued does
    // the reading. The other returns at once, possibly while the read is still running, so
    // returning from here does not mean the bytes are in.
    if (read.state != Operation::Read::State::Queued) return;
    read.state = Operation::Read::State::Reading;
  }
  // The file is read into locals without the lock, so Advance can look at the state meanwhile
  // without waiting for the disk.
  std::vector<uint8_t> bytes;
  std::exception_ptr error;
  std::ifstream in(read.path, std::ios::binary);
  if (in) {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) error = std::make_exception_ptr(IOException("Could not read '" + read.path.string() + "'."));
  } else {
    error = std::make_exception_ptr(IOException("Could not open '" + read.path.string() + "'."));
  }
  {
    std::lock_guard lock(read.mutex);
    // Bytes, error and Done are published under one lock; whoever sees Done under that lock also
    // sees the final bytes and error.
    read.bytes = std::move(bytes);
    read.error = error;
    read.state = Operation::Read::State::Done;
  }
  read.doneSignal.notify_all();
}

nlohmann::json ParseJson(const std::vector<uint8_t>& bytes, const std::string& address) {
  try {
    return nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::exception& e) {
    throw FormatException("Asset '" + address + "' is not valid JSON: " + e.what());
  }
}

// Builds the object for one entry and throws when it cannot; Advance turns the exception into a
// failed load. Template is the case left at the end: Initialize refuses unknown types and Serves
// keeps scenes out.
std::shared_ptr<engine::Object> MakeAsset(const Entry& entry, const std::vector<uint8_t>& bytes) {
  if (entry.type == "text") return std::make_shared<engine::TextAsset>(entry.address, bytes);
  if (entry.type == "sprite") {
    const auto json = ParseJson(bytes, entry.address);
    // A size the JSON leaves out becomes 0: {"width": 32} gives a sprite of 32 by 0.
    return std::make_shared<engine::Sprite>(entry.address,
                                            engine::Vector2{json.value("width", 0.0f), json.value("height", 0.0f)});
  }
  if (entry.type == "asset") {
    auto assetClass = State().assetClasses.find(entry.assetClass);
    if (assetClass == State().assetClasses.end())
      throw InvalidKeyException("No asset class '" + entry.assetClass + "' is registered for address '" + entry.address + "'.");
    // An entry without a file has no bytes, and parsing nothing would throw, so the factory gets
    // an empty object instead.
    const auto values = entry.file.empty() ? nlohmann::json::object() : ParseJson(bytes, entry.address);
    auto made = assetClass->second.factory(entry.address, values);
    if (!made) throw InvalidKeyException("The asset class '" + entry.assetClass + "' made nothing for '" + entry.address + "'.");
    return made;
  }
  if (KindServes(entry.type))
    return MakeKindAsset(entry.type, entry.address, entry.file.empty() ? nlohmann::json::object() : ParseJson(bytes, entry.address));
  auto factory = State().factories.find(entry.address);
  if (factory == State().factories.end())
    throw InvalidKeyException("No template factory is registered for address '" + entry.address + "'.");
  const auto values = entry.file.empty() ? nlohmann::json::object() : ParseJson(bytes, entry.address);
  std::shared_ptr<engine::GameObject> made;
  try {
    made = factory->second(values);
  } catch (const FormatException& e) {
    throw FormatException("The template '" + entry.address + "' (file '" + entry.file + "'): " + e.what());
  }
  // A null must not get through, because Advance takes a null result to mean a slot that is still
  // to be made.
  if (!made) throw InvalidKeyException("The template factory of '" + entry.address + "' made nothing.");
  return made;
}

// Records and logs the error but signals nobody; the caller still has to complete done, directly
// or through Finish.
void Fail(Operation& op, std::exception_ptr error) {
  op.error = error;
  op.status = AsyncOperationStatus::Failed;
  engine::EngineLog::LogException(error);
}

// Announces an outcome whose status is already set. The task completes before the handlers run, so
// a handler finds it finished. The local reference keeps the operation alive should a handler, or
// clearing the handlers, drop the last handle.
void Finish(Operation& op) {
  auto keep = op.shared_from_this();
  op.done.TrySetResult();
  op.completed();
  // One-shot: handlers hold handles of this load.
  op.completed.Clear();
}

void TakeReference(const std::string& address) { ++State().cache[address].references; }

// Gives one reference back. With two loads of an address the count goes from 2 to 1 and the asset
// stays; the next release brings it to 0 and destroys it. A missing entry is ignored, since
// Initialize and Forget empty the cache while loads may still be held.
void DropReference(const std::string& address) {
  auto& cache = State().cache;
  auto it = cache.find(address);
  if (it == cache.end()) return;
  if (--it->second.references > 0) return;
  // The asset leaves the cache before it is destroyed, so nothing run by the destruction can find
  // it there.
  auto asset = std::move(it->second.asset);
  cache.erase(it);
  engine::Object::DestroyImmediate(asset.get());
}

}  // namespace

// Appends to the caller's list without clearing it, so the return value, not the list's size,
// tells whether this locator found anything.
bool CatalogLocator::Locate(const std::string& key, std::type_index type, std::vector<ResourceLocation>& locations) const {
  bool found = false;
  for (const auto* entry : Find(key, type)) {
    locations.push_back({entry->address, entry->type});
    found = true;
  }
  return found;
}

// A failed load reports 1 as well, since it is done. While pending, one asset of four made gives
// 0.25, and a load without addresses gives 0 instead of dividing by zero.
float Operation::PercentComplete() const {
  if (IsDone()) return 1.0f;
  return addresses.empty() ? 0.0f : static_cast<float>(loaded) / static_cast<float>(addresses.size());
}

void Operation::WaitForCompletion() {
  // Reads need no main thread: finish a queued one here, or wait for the
  // worker that has it.
  for (const auto& read : reads) {
    if (!read) continue;
    ReadFile(*read);
    // This lock ends with each pass of the loop, which matters because Advance locks the same
    // mutexes and std::mutex is not recursive.
    std::unique_lock lock(read->mutex);
    read->doneSignal.wait(lock, [&] { return read->state == Read::State::Done; });
  }
  Advance();
}

// May run many times for one load, since each finished read posts a call. It fills the slots whose
// bytes are in, skips those already filled or still being read, and settles the operation once all
// are made. With three files, the first to arrive raises loaded to 1 and the load stays pending. A
// held operation is left alone.
void Operation::Advance() {
  if (IsDone() || held) return;
  auto keep = shared_from_this();
  for (size_t i = 0; i < addresses.size(); ++i) {
    if (results[i]) continue;
    const auto& read = reads[i];
    std::vector<uint8_t> bytes;
    if (read) {
      std::lock_guard lock(read->mutex);
      if (read->state != Read::State::Done) continue;
      if (read->error) {
        Fail(*this, read->error);
        Finish(*this);
        return;
      }
      bytes = read->bytes;
    }
    auto& cache = State().cache;
    auto cached = cache.find(addresses[i]);
    // Looked up again here because another load may have made the asset since this one started. It
    // also covers an address listed twice in one load: the second slot reuses the first one's
    // asset and takes its own reference, which Release gives back per slot.
    if (cached != cache.end()) {
      results[i] = cached->second.asset;
    } else {
      try {
        results[i] = MakeAsset(read->entry, bytes);
      } catch (...) {
        Fail(*this, std::current_exception());
        Finish(*this);
        return;
      }
      cache[addresses[i]].asset = results[i];
    }
    TakeReference(addresses[i]);
    ++loaded;
  }
  if (loaded < addresses.size()) return;
  status = AsyncOperationStatus::Succeeded;
  Finish(*this);
}

// Keeps an unknown key apart from a known one with nothing to fetch: the first gives no value, the
// second 0. Entries of 100 and 50 under one label give 150. Scenes count too, as the type is not
// asked for.
std::optional<int64_t> CataloguedDownloadSize(const std::string& key) {
  std::optional<int64_t> size;
  for (const auto& entry : State().entries) {
    const bool named = entry.address == key || std::find(entry.labels.begin(), entry.labels.end(), key) != entry.labels.end();
    if (named) size = size.value_or(0) + entry.downloadSize;
  }
  return size;
}

std::shared_ptr<Operation> FailedOperation(std::exception_ptr error) {
  auto op = std::make_shared<Operation>();
  Fail(*op, error);
  op->done.TrySetResult();
  return op;
}

std::shared_ptr<Operation> StartEntries(const std::vector<const Entry*>& entries);

std::shared_ptr<Operation> StartLoad(const std::string& key, std::type_index type, bool all) {
  auto& state = State();
  if (!state.initialized)
    return FailedOperation(std::make_exception_ptr(InvalidOperationException("Addressables are not initialized.")));
  auto entries = Find(key, type);
  if (entries.empty())
    return FailedOperation(std::make_exception_ptr(InvalidKeyException("No Location found for Key=" + key)));
  // Asked only after the lookup, so a scripted outcome applies only to a key the catalogue can
  // serve for this type.
  if (auto scripted = ScriptedLoad(key)) return scripted;
  // A single load takes the first entry found.
  if (!all) entries.erase(entries.begin() + 1, entries.end());
  return StartEntries(entries);
}

std::shared_ptr<Operation> StartLoad(const std::vector<std::string>& keys, std::type_index type) {
  if (!State().initialized)
    return FailedOperation(std::make_exception_ptr(InvalidOperationException("Addressables are not initialized.")));
  std::vector<const Entry*> entries;
  entries.reserve(keys.size());
  for (const auto& key : keys) {
    auto found = Find(key, type);
    if (found.empty()) {
      // Failed without an error line: the caller of a combined load names
      // the address in its own.
      auto op = std::make_shared<Operation>();
      op->error = std::make_exception_ptr(InvalidKeyException("No Location found for Key=" + key));
      op->status = AsyncOperationStatus::Failed;
      op->done.TrySetResult();
      return op;
    }
    // One entry per key, in key order and with repeats kept, so results line up with the keys
    // passed in.
    entries.push_back(found.front());
  }
  if (entries.empty()) {
    auto op = std::make_shared<Operation>();
    op->status = AsyncOperationStatus::Succeeded;
    op->done.TrySetResult();
    return op;
  }
  return StartEntries(entries);
}

// Prepares every slot first and queues files only afterwards, so a bad path fails the load before
// any read has started. The addresses, results and reads stay parallel: index i means the same
// entry in all three.
std::shared_ptr<Operation> StartEntries(const std::vector<const Entry*>& entries) {
  auto& state = State();
  auto op = std::make_shared<Operation>();
  for (const auto* entry : entries) {
    op->addresses.push_back(entry->address);
    op->results.push_back(nullptr);
    auto read = std::make_shared<Operation::Read>();
    read->entry = *entry;
    // A cached address or an entry without a file needs no read, so its slot starts as Done with
    // no bytes.
    if (state.cache.contains(entry->address) || entry->file.empty()) {
      read->state = Operation::Read::State::Done;
    } else {
      try {
        read->path = EntryPath(state.folder, entry->file, entry->address);
      } catch (...) {
        return FailedOperation(std::current_exception());
      }
    }
    op->reads.push_back(read);
  }
  bool dispatched = false;
  for (const auto& read : op->reads) {
    if (read->state == Operation::Read::State::Done) continue;
    dispatched = true;
    // The worker shares ownership of the slot but not of the operation; if the last handle goes
    // away during the read, the slot survives and the posted call finds nothing to advance.
    auto task = async::ThreadPool::Default().Run([read] {
      ReadFile(*read);
      return 0;
    });
    // A read that ends before this continuation is attached still completes
    // on a later frame: an asynchronous load is never done when its call returns.
    task.OnCompleted(
        [weak = std::weak_ptr<Operation>(op)] {
          async::Scheduler::Post([weak] {
            if (auto alive = weak.lock()) alive->Advance();
          });
        },
        true);
  }
  // Advancing here too would finish the load in its own call whenever the
  // worker was quicker than this thread.
  if (!dispatched) op->Advance();
  return op;
}

void Release(const std::shared_ptr<Operation>& op) {
  if (!op || op->released || op->status == AsyncOperationStatus::Failed) {
    if (!op || op->released) engine::EngineLog::LogError("Attempting to release an invalid operation handle.");
    if (op) op->released = true;
    return;
  }
  // Set before waiting, because the wait can run completion handlers, and one that releases the
  // same load must not give its references back twice.
  op->released = true;
  // A pending load is waited for first; otherwise a later Advance could take references that
  // nobody gives back.
  if (!op->IsDone()) op->WaitForCompletion();
  for (size_t i = 0; i < op->addresses.size(); ++i)
    if (op->results[i]) DropReference(op->addresses[i]);
}

}  // namespace detail

// Parses and checks everything into locals and touches the shared state only at the end, so a
// missing or broken catalogue throws and leaves the earlier one in use.
void Addressables::Initialize(const std::filesystem::path& folder) {
  auto& state = detail::State();
  const auto path = folder / "catalog.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("The asset catalogue '" + path.string() + "' was not found.");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw FormatException("The asset catalogue '" + path.string() + "' is not valid JSON: " + e.what());
  }
  std::vector<detail::Entry> entries;
  try {
    for (const auto& item : json.at("entries")) {
      detail::Entry entry;
      entry.address = item.at("address").get<std::string>();
      entry.type = item.at("type").get<std::string>();
      entry.file = item.value("file", std::string());
      entry.scene = item.value("scene", std::string());
      entry.labels = item.value("labels", std::vector<std::string>{});
      entry.assetClass = item.value("class", std::string());
      entry.downloadSize = item.value("downloadSize", int64_t{0});
      // Refusing unknown types here is what lets MakeAsset treat whatever remains as a template.
      if (entry.type != "text" && entry.type != "sprite" && entry.type != "template" && entry.type != "scene" &&
          entry.type != "asset" && !detail::KindServes(entry.type))
        throw FormatException("Entry '" + entry.address + "' has the unknown type '" + entry.type + "'.");
      if (entry.type == "asset" && entry.assetClass.empty())
        throw FormatException("Asset entry '" + entry.address + "' names no class.");
      entries.push_back(std::move(entry));
    }
  } catch (const nlohmann::json::exception& e) {
    throw FormatException("The asset catalogue '" + path.string() + "' has a malformed entry: " + e.what());
  }
  state.folder = folder;
  state.entries = std::move(entries);
  state.cache.clear();
  state.initialized = true;
}

AsyncOperationHandle<engine::Object> Addressables::InitializeAsync(const std::filesystem::path& folder) {
  try {
    Initialize(folder);
  } catch (...) {
    return AsyncOperationHandle<engine::Object>(detail::FailedOperation(std::current_exception()));
  }
  return CompletedOperation();
}

AsyncOperationHandle<engine::Object> Addressables::CompletedOperation() {
  auto op = std::make_shared<detail::Operation>();
  op->status = AsyncOperationStatus::Succeeded;
  op->done.TrySetResult();
  return AsyncOperationHandle<engine::Object>(std::move(op));
}

bool Addressables::IsInitialized() { return detail::State().initialized; }

void Addressables::Forget() {
  auto& state = detail::State();
  state.initialized = false;
  state.folder.clear();
  state.entries.clear();
  state.cache.clear();
}

void Addressables::RegisterTemplate(std::string address, TemplateFactory factory) {
  detail::State().factories[std::move(address)] = std::move(factory);
}

// Replacing a class affects assets made from now on; those already cached are still handed out as
// they are.
void Addressables::RegisterAssetClass(std::string className, std::type_index type, AssetFactory factory) {
  detail::State().assetClasses.insert_or_assign(std::move(className), detail::Catalog::AssetClass{type, std::move(factory)});
}


// Matches scene entries by address only, not by label, and throws at the caller instead of
// returning a failed handle. Before Initialize there are no entries, so that also ends in the
// unknown-key error.
std::shared_ptr<engine::AsyncOperation> Addressables::LoadSceneAsync(const std::string& address,
                                                                     engine::LoadSceneMode mode, bool activateOnLoad) {
  for (const auto& entry : detail::State().entries)
    if (entry.type == "scene" && entry.address == address) {
      auto op = engine::SceneManager::LoadSceneAsync(entry.scene.empty() ? entry.address : entry.scene, mode);
      op->SetAllowSceneActivation(activateOnLoad);
      return op;
    }
  throw InvalidKeyException("No Location found for Key=" + address);
}

std::vector<std::shared_ptr<IResourceLocator>> Addressables::ResourceLocators() {
  auto& state = detail::State();
  std::vector<std::shared_ptr<IResourceLocator>> out;
  if (state.initialized) out.push_back(state.locator);
  out.insert(out.end(), state.extraLocators.begin(), state.extraLocators.end());
  return out;
}

void Addressables::AddResourceLocator(std::shared_ptr<IResourceLocator> locator) {
  detail::State().extraLocators.push_back(std::move(locator));
}

// An address listed twice in one load counts as 2, because each slot takes its own reference.
int Addressables::ReferenceCount(const std::string& address) {
  auto& cache = detail::State().cache;
  auto it = cache.find(address);
  return it == cache.end() ? 0 : it->second.references;
}

}  // namespace platform::assets
