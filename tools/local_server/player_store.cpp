/*
 * Keeps every player as a `Player` in memory beside its file on disk, and derives the token and
 * name maps from the loaded states at start. A changing request finds the player, takes that
 * player's lock, edits a copy of the state, commits the copy through `commit_` and only then moves
 * it into memory. `mutex_` guards the four maps and is held briefly, never across a commit,
 * because a commit may call back into `PreparedIndex`, which takes it. Where a thread waits for
 * both locks, the player's comes first.
 */
#include "tools/local_server/player_store.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/crypto/aes_gcm.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace LocalServer {

namespace fs = std::filesystem;

namespace {

// 16 MiB, the read limit passed for the account index as well as for a player file.
constexpr size_t kMaxPlayerFileBytes = size_t{16} << 20;
constexpr const char* kIndexFile = "accounts";
constexpr const char* kPlayersFolder = "players";

// The view owns nothing, so the bytes must outlive it; the callers pass a serialized temporary,
// which lasts until the end of their statement.
std::string_view AsText(const std::vector<uint8_t>& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::span<const uint8_t> AsSpan(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::optional<int64_t> UserIdOfName(const std::string& name) {
  // At most ten digits keeps `stoll` from overflowing: 9999999999 still fits 64 bits and is then
  // refused by the INT32_MAX check. Names with any other character are no player files.
  if (name.empty() || name.size() > 10 || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int64_t id = std::stoll(name);
  if (id < 1 || id > INT32_MAX) return std::nullopt;
  return id;
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  // Folds by byte range rather than locale, so "Bob" and "BOB" both give "bob" while bytes outside
  // A to Z, such as those of UTF-8 letters, stay as they are.
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

}  // namespace

std::string PlayerStore::Hash(std::string_view text) { return platform::crypto::ToHexLower(platform::crypto::Sha256(text)); }

// `lock_` is the first member, so the folder is held before anything in it is read or cleaned up.
PlayerStore::PlayerStore(fs::path folder,
                         std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer,
                         std::shared_ptr<Durability> durability)
    : lock_(std::move(folder)),
      serializer_(std::move(serializer)),
      commit_(std::move(durability), [this] { return PreparedIndex(); }) {
  std::error_code ec;
  fs::create_directories(lock_.Folder() / kPlayersFolder, ec);
  if (ec) throw platform::IOException("Could not create '" + (lock_.Folder() / kPlayersFolder).string() + "': " + ec.message());
  // A killed server's temporaries, once here rather than a folder scan at every write.
  platform::storage::RemoveStaleTemporariesIn(lock_.Folder() / kPlayersFolder);
  platform::storage::RemoveStaleTemporariesIn(lock_.Folder());

  // The index first: its players stay known even when their files are damaged.
  if (const auto text = platform::storage::ReadFileIfExists(lock_.Folder() / kIndexFile, kMaxPlayerFileBytes)) {
    const std::optional<AccountIndex> index = serializer_->Deserialize<AccountIndex>(AsSpan(*text));
    // Stops the start instead of going on with an empty index, which would let known devices be
    // given new accounts.
    if (!index) throw platform::IOException("The account index '" + (lock_.Folder() / kIndexFile).string() + "' is damaged");
    for (const AccountEntry& entry : index->Accounts.value_or(std::vector<AccountEntry>{}))
      if (entry.DeviceTokenHash) accounts_.emplace(*entry.DeviceTokenHash, entry.UserId);
  }
  // An indexed account without its file was deleted before the index was rewritten.
  for (auto it = accounts_.begin(); it != accounts_.end();) {
    if (fs::exists(PlayerFile(it->second))) {
      // A damaged player is entered too, with an empty state: its id stays taken and its device
      // gets an error rather than a new account.
      players_.emplace(it->second, Load(it->second));
      ++it;
    } else {
      it = accounts_.erase(it);
    }
  }
  // A player written before a kill stopped the index write.
  for (const fs::directory_entry& file : fs::directory_iterator(lock_.Folder() / kPlayersFolder)) {
    const std::optional<int64_t> userId = UserIdOfName(file.path().filename().string());
    // Skips names that are no user id and players already loaded through the index.
    if (!userId || players_.count(*userId)) continue;
    std::shared_ptr<Player> player = Load(*userId);
    // `emplace` keeps an existing entry, so an indexed account wins over a stray file with the
    // same device hash. A damaged file yields no hash and only reserves its id.
    if (player->State && player->State->DeviceTokenHash) accounts_.emplace(*player->State->DeviceTokenHash, *userId);
    players_.emplace(*userId, std::move(player));
  }
  // Tokens and names have no file of their own. `players_` is ordered by id, so if two states fold
  // to one name, the lower id holds it.
  for (const auto& [userId, player] : players_) {
    if (!player->State) continue;
    for (const std::string& hash : player->State->AccessTokenHashes.value_or(std::vector<std::string>{}))
      tokens_[hash] = userId;
    if (player->State->Name) names_.emplace(Folded(*player->State->Name), userId);
  }
}

fs::path PlayerStore::PlayerFile(int64_t userId) const { return lock_.Folder() / kPlayersFolder / std::to_string(userId); }

// A missing file, a failed read, undecodable content and a state carrying another user's id all
// end the same way: a player without state, which callers must check for.
std::shared_ptr<PlayerStore::Player> PlayerStore::Load(int64_t userId) {
  auto player = std::make_shared<Player>();
  try {
    const auto text = platform::storage::ReadFileIfExists(PlayerFile(userId), kMaxPlayerFileBytes);
    if (!text) return player;
    std::optional<PlayerState> state = serializer_->Deserialize<PlayerState>(AsSpan(*text));
    if (state && state->UserId == userId) {
      // Changes only the copy in memory; the file follows with the player's next write.
      RenumberOldSlots(*state);
      player->State = std::move(state);
    }
  } catch (const platform::IOException&) {
  }
  return player;
}

// Call with the player's lock held and `mutex_` free, as the commit may need the index built under
// `mutex_`.
void PlayerStore::Write(const PlayerState& state, bool withIndex) {
  GroupCommit::Request request;
  request.Files.push_back(commit_.Prepare(PlayerFile(state.UserId), AsText(serializer_->Serialize(state)), 0600));
  request.Shared = withIndex;
  commit_.Commit(std::move(request));
}

// Called by a round's leader, which may hold its own player's lock: the
// global one is taken second, as everywhere.
GroupCommit::Pending PlayerStore::PreparedIndex() {
  AccountIndex index;
  index.Accounts.emplace();
  {
    // Held only while the entries are copied; serializing and preparing the file happen after it
    // is released. An account whose own file is not written yet may be included, which the next
    // start drops if the file never came.
    std::lock_guard global(mutex_);
    for (const auto& [hash, userId] : accounts_) index.Accounts->push_back({hash, userId});
  }
  return commit_.Prepare(lock_.Folder() / kIndexFile, AsText(serializer_->Serialize(index)), 0600);
}

int64_t PlayerStore::NewUserId() const {
  for (;;) {
    const platform::crypto::Bytes bytes = platform::crypto::RandomBytes(4);
    uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    // Clearing the top bit keeps the id within the 1 to INT32_MAX that `UserIdOfName` accepts.
    // 0x80000100 becomes 256 and can be used; 0x800000FF becomes 255 and is drawn again.
    const int64_t id = value & 0x7FFFFFFF;
    // Leaderboards share one key space between players and bot numbers (0 to 255).
    if (id > 255 && !players_.count(id)) return id;
  }
}

// Finds or reserves the account under the global lock, then holds the player's lock to the end, so
// the new token's hash is written before the token starts to work.
PlayerStore::SignIn PlayerStore::SignInDevice(std::string_view deviceToken, int32_t now) {
  const std::string deviceHash = Hash(deviceToken);
  std::shared_ptr<Player> player;
  std::unique_lock<std::mutex> playerLock;
  bool created = false;
  {
    std::lock_guard global(mutex_);
    if (auto it = accounts_.find(deviceHash); it != accounts_.end()) {
      // `at` cannot miss: entries of `accounts_` and `players_` are added and removed together
      // under the global lock.
      player = players_.at(it->second);
    } else {
      // Reserved and locked before the global lock goes, so a second sign-in
      // of the same device waits for this account instead of making another.
      // Everywhere else a player's lock is taken first and the global one
      // second; a try-lock of the fresh, unshared mutex always succeeds and
      // keeps the thread sanitiser from reading this as the opposite order.
      const int64_t userId = NewUserId();
      player = std::make_shared<Player>();
      PlayerState state;
      state.UserId = userId;
      state.DeviceTokenHash = deviceHash;
      state.AccessTokenHashes.emplace();
      state.CreatedAt = now;
      // Set before it is durable, but nobody can read it until the player's lock is released, by
      // which time the write has succeeded or the state is reset.
      player->State = std::move(state);
      playerLock = std::unique_lock(player->Mutex, std::try_to_lock);
      assert(playerLock.owns_lock());
      players_.emplace(userId, player);
      accounts_.emplace(deviceHash, userId);
      created = true;
    }
  }
  // The global lock is already released here, so a delete may have come between; the state check
  // below catches that.
  if (!created) playerLock = std::unique_lock(player->Mutex);
  if (!player->State) throw PlayerFileError("The player file of this account cannot be read");

  PlayerState state = *player->State;
  // 32 random bytes give a token of 64 hex characters. It leaves only in this result; the state
  // keeps its hash.
  SignIn result{state.UserId, created, platform::crypto::ToHexLower(platform::crypto::RandomBytes(32)), state.Name,
                state.MessengerId};
  const std::string tokenHash = Hash(result.AccessToken);
  std::vector<std::string>& hashes = state.AccessTokenHashes.emplace(state.AccessTokenHashes.value_or(std::vector<std::string>{}));
  hashes.push_back(tokenHash);
  std::vector<std::string> dropped;
  // New hashes go to the back, so the oldest are at the front: with 8 kept, the ninth sign-in
  // drops the first.
  if (hashes.size() > kKeptAccessTokens) {
    dropped.assign(hashes.begin(), hashes.end() - kKeptAccessTokens);
    hashes.erase(hashes.begin(), hashes.end() - kKeptAccessTokens);
  }
  try {
    // The index changes only with a new account, so a returning device writes just its player
    // file.
    Write(state, created);
  } catch (...) {
    if (created) {
      player->State.reset();  // a sign-in waiting on it starts over
      std::lock_guard global(mutex_);
      accounts_.erase(deviceHash);
      players_.erase(state.UserId);
      std::error_code ec;
      // A file left by a partly finished write would bring the account back at the next start,
      // when the folder is scanned.
      fs::remove(PlayerFile(state.UserId), ec);
    }
    throw;
  }
  *player->State = std::move(state);
  std::lock_guard global(mutex_);
  // Tokens change only after the write, so a failed sign-in leaves the older ones working.
  for (const std::string& hash : dropped) tokens_.erase(hash);
  tokens_[tokenHash] = result.UserId;
  return result;
}

// Gives nothing for an unknown token, one pushed out by newer sign-ins, or one of a deleted
// account.
std::optional<int64_t> PlayerStore::UserOfAccessToken(std::string_view accessToken) const {
  const std::string hash = Hash(accessToken);
  std::lock_guard global(mutex_);
  const auto it = tokens_.find(hash);
  if (it == tokens_.end() || it->first.size() != hash.size() ||
      CRYPTO_memcmp(it->first.data(), hash.data(), hash.size()) != 0)
    return std::nullopt;
  return it->second;
}

// The shared pointer keeps the player alive after a delete takes it out of the map, so callers
// must lock it and check its state again.
std::shared_ptr<PlayerStore::Player> PlayerStore::Find(int64_t userId) const {
  std::lock_guard global(mutex_);
  const auto it = players_.find(userId);
  if (it == players_.end()) throw PlayerFileError("No such player");
  return it->second;
}

// `step` works on a copy: returning false or throwing discards its edits. It runs under the
// player's lock and must not call the store for the same player.
void PlayerStore::Update(int64_t userId, const std::function<bool(PlayerState&)>& step) {
  const std::shared_ptr<Player> player = Find(userId);
  std::lock_guard lock(player->Mutex);
  if (!player->State) throw PlayerFileError("The player file of this account cannot be read");
  PlayerState state = *player->State;
  if (!step(state)) return;
  Write(state);
  *player->State = std::move(state);
}

// Claims the new name first, writes the state, then frees the old name, so no other player can
// take either name while the write is under way.
bool PlayerStore::Rename(int64_t userId, const std::optional<std::string>& name,
                         const std::function<void(PlayerState&)>& step) {
  const std::optional<std::string> folded = name ? std::optional(Folded(*name)) : std::nullopt;
  bool claimed = false;
  if (folded) {
    std::lock_guard global(mutex_);
    const auto [it, inserted] = names_.emplace(*folded, userId);
    // A player's own name in other letter case, "Bob" to "BOB", is found under its own id and goes
    // on to the write.
    if (!inserted && it->second != userId) return false;
    claimed = inserted;
  }
  std::optional<std::string> previous;
  try {
    Update(userId, [&](PlayerState& state) {
      previous = state.Name;
      if (name) state.Name = name;
      step(state);
      return true;
    });
  } catch (...) {
    std::lock_guard global(mutex_);
    // Takes back only a claim made by this call; a name the player held before must stay theirs.
    if (claimed) names_.erase(*folded);
    throw;
  }
  std::lock_guard global(mutex_);
  // From "Ann" to "Bob" this frees "ann"; a change of case alone frees nothing.
  if (folded && previous && Folded(*previous) != *folded) names_.erase(Folded(*previous));
  return true;
}

void PlayerStore::Delete(int64_t userId) {
  const std::shared_ptr<Player> player = Find(userId);
  std::lock_guard lock(player->Mutex);
  if (!player->State) throw PlayerFileError("The player file of this account cannot be read");
  // The file goes first: an index still naming the account is read as deleted.
  std::error_code ec;
  // `remove` returns false both for a missing file and for an error, and `ec` tells them apart. A
  // missing file counts as removed; an error leaves the account untouched.
  if (!fs::remove(PlayerFile(userId), ec) && ec)
    throw platform::IOException("Could not remove '" + PlayerFile(userId).string() + "': " + ec.message());
  const PlayerState state = std::move(*player->State);
  player->State.reset();  // a request still holding the player finds it gone
  {
    std::lock_guard global(mutex_);
    if (state.DeviceTokenHash) accounts_.erase(*state.DeviceTokenHash);
    for (const std::string& hash : state.AccessTokenHashes.value_or(std::vector<std::string>{})) tokens_.erase(hash);
    if (state.Name) names_.erase(Folded(*state.Name));
    players_.erase(userId);
  }
  // The removal and the index without the account, durable before the reply.
  GroupCommit::Request request;
  request.Folders.push_back(lock_.Folder() / kPlayersFolder);
  request.Shared = true;
  // Runs after the maps are updated and `mutex_` is released, so the index built for this round
  // already lacks the account.
  commit_.Commit(std::move(request));
}

}  // namespace LocalServer
