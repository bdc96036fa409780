#pragma once
// The players of one server folder: accounts keyed by the SHA-256 of their
// device token, access tokens kept as hashes, and one state file per numeric
// user id under "players/", each replaced atomically before a reply goes out.
// Writes that arrive together are made durable together (GroupCommit), and a
// player's state in memory changes only once its write is durable, so no
// reply promises a state a crash loses, and a failed write changes nothing.
// One player's requests run in turn, different players' in parallel. The
// folder is locked for the life of the store, so a second server cannot
// share it.
//
// A player file that cannot be read is kept as it is and its player gets
// PlayerFileError on every request: a damaged file never becomes a fresh
// account.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "libs/protocol_client/protocol_serializer.h"
#include "platform/storage/data_folder.h"
#include "tools/local_server/group_commit.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

class PlayerFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PlayerStore {
 public:
  // IOException when the folder is held by another server or cannot be made.
  // `durability` does the writes' disk steps (none: the real ones).
  PlayerStore(std::filesystem::path folder,
              std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer,
              std::shared_ptr<Durability> durability = nullptr);

  struct SignIn {
    int64_t UserId = 0;
    bool IsNewUser = false;
    std::string AccessToken;
    std::optional<std::string> Name;  // absent until the player chose one
    std::optional<int64_t> MessengerId;  // absent until a link brought one
  };
  // The account of the device token, made on first sight; a fresh access token.
  SignIn SignInDevice(std::string_view deviceToken, int32_t now);
  std::optional<int64_t> UserOfAccessToken(std::string_view accessToken) const;
  // Runs `step` on the player's state in turn with the player's other
  // requests; when it returns true the state is written before Update returns.
  // IOException when the write fails; the state is then as it was.
  void Update(int64_t userId, const std::function<bool(PlayerState&)>& step);
  // Gives the player `name` (none: keeps the name) and runs `step` in the same
  // write, unless another player holds the name (compared with ASCII letters
  // folded); false then, changing nothing.
  bool Rename(int64_t userId, const std::optional<std::string>& name, const std::function<void(PlayerState&)>& step);
  // Forgets the account: its file, its device token and its access tokens.
  // A later sign-in of that device makes a new account.
  void Delete(int64_t userId);

  const std::filesystem::path& Folder() const { return lock_.Folder(); }
  // The rounds its writes are made durable in.
  const GroupCommit& Commits() const { return commit_; }
  std::filesystem::path PlayerFile(int64_t userId) const;

  // Hex SHA-256.
  static std::string Hash(std::string_view text);
  // Access tokens kept per player, for clients signed in on one device at once.
  static constexpr size_t kKeptAccessTokens = 8;

 private:
  struct Player {
    std::mutex Mutex;
    std::optional<PlayerState> State;  // empty while damaged
  };

  std::shared_ptr<Player> Load(int64_t userId);
  // PlayerFileError when the store holds no such player.
  std::shared_ptr<Player> Find(int64_t userId) const;
  // Durable before it returns; `withIndex` writes the account index in the same round.
  void Write(const PlayerState& state, bool withIndex = false);
  // The account index as the accounts stand, for a round that needs it.
  GroupCommit::Pending PreparedIndex();
  int64_t NewUserId() const;  // with mutex_ held

  platform::storage::DataFolderLock lock_;
  std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer_;
  mutable std::mutex mutex_;
  std::map<std::string, int64_t> accounts_;  // device token hash to user id
  std::map<std::string, int64_t> tokens_;    // access token hash to user id
  std::map<int64_t, std::shared_ptr<Player>> players_;
  std::map<std::string, int64_t> names_;     // folded name to user id
  GroupCommit commit_;
};

}  // namespace LocalServer
