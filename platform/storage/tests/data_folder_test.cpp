/*
 * Checks that one client at a time can hold a data folder, across processes and within one, and
 * how the user's folder is chosen from the environment. In the lock test a forked child plays the
 * first client and two pipes fix the order: it reports once it holds the lock, and ends only when
 * told to.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/system/exceptions.h"
#include "platform/testing/temp_folder.h"

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

// Tries the lock and gives it up again on return, so a success leaves nothing held; the result is
// the error message or "locked".
std::string LockError(const fs::path& folder) {
  try {
    DataFolderLock lock(folder);
  } catch (const IOException& e) {
    return e.Message();
  }
  return "locked";
}

TEST(DataFolderLock, ASecondClientOnOneFolderIsRefusedWithTheFolderNamed) {
  const platform::test_data::TempFolder temp("data_folder_lock");
  const fs::path folder = temp.Path() / "new";
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    // The first client: creates the folder, holds it until told to end.
    char byte = 0;
    std::optional<DataFolderLock> lock;
    try {
      // Filled inside the try, but the optional lives outside it, so the lock stays held while the
      // child waits.
      lock.emplace(folder);
    } catch (...) {
      ::_exit(1);
    }
    if (::write(ready[1], "r", 1) != 1 || ::read(release[0], &byte, 1) != 1) ::_exit(2);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_EQ(LockError(folder), "The data folder '" + folder.string() + "' is in use by another client.");
  ASSERT_EQ(::write(release[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  // Zero means that the child got the lock and both pipe steps worked; 1 is a failed lock and 2 a
  // failed pipe.
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // The lock went with the first process; within one process it excludes too.
  DataFolderLock lock(folder);
  EXPECT_NE(LockError(folder).find("in use by another client"), std::string::npos);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

TEST(UserDataFolder, XdgDataHomeWhenAbsoluteElseTheHomeFolder) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied before the first setenv, which may invalidate what getenv returned. After that the two
  // pointers are only tested for null.
  const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  struct Case {
    const char* xdg;  // null: unset
    const char* expected;
  } const cases[] = {
      {"/srv/share", "/srv/share/game"},
      {"relative/share", "/home/ana/.local/share/game"},
      {"", "/home/ana/.local/share/game"},
      {nullptr, "/home/ana/.local/share/game"},
  };
  ::setenv("HOME", "/home/ana", 1);
  // EXPECT rather than ASSERT, so a failing case still reaches the lines that restore the
  // environment.
  for (const Case& c : cases) {
    if (c.xdg) ::setenv("XDG_DATA_HOME", c.xdg, 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDataFolder("game"), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
  if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
  if (savedHome) ::setenv("HOME", home.c_str(), 1);
  else ::unsetenv("HOME");
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAClearError) {
  const platform::test_data::TempFolder temp("data_folder_lock_file");
  const fs::path file = temp.Path() / "file";
  { std::FILE* f = std::fopen(file.c_str(), "w"); std::fclose(f); }
  // No folder can be made below a regular file, whatever rights the user has, so this fails for
  // the superuser too.
  EXPECT_NE(LockError(file / "data").find("Could not create the data folder '" + (file / "data").string() + "'"),
            std::string::npos);
}

}  // namespace
}  // namespace platform::storage
