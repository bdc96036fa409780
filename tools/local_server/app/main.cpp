// The local game server: local_server [--port P] [--data-dir DIR] [--min-version V] [--seed S]
// [--event-schedule FILE] [--threads N] [--child] ...
// Its first line of output is its address. With --child it ends when its
// standard input ends, so an owner that dies leaves no server behind; the
// test build also reads test-API commands there and answers each on a line.
#include <CLI/CLI.hpp>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "libs/foundation/build_version.h"
#include "libs/foundation/custom_random.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/serializer/codec_family.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/system/exceptions.h"
#include "shared_model/byte_parser/custom_library.h"
#include "tools/local_server/event_schedule_file.h"
#include "tools/local_server/http_front.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/server_setup.h"

namespace fs = std::filesystem;

// The same string is the default of --min-version and goes into the server settings, so a
// malformed one stops the build instead of a run.
static_assert(Orvendal::Common::IsThreePartVersion(LOCAL_SERVER_VERSION), "The build version must have three decimal parts");

// Exit status: 0 once the front has stopped serving, 1 for a bad schedule file, a failed bind or
// an exception, 2 for an absent signing key. The option parser returns codes of its own.
int main(int argc, char** argv) {
  CLI::App app{"The local game server: the game's protocol on a loopback port, one state file per player."};
  int port = 0;
  std::string bind = "127.0.0.1";
  std::string dataDir;
  std::string minVersion = LOCAL_SERVER_VERSION;
  bool child = false;
  bool developer = false;
  std::string resources;
  std::vector<std::string> earlier;
  std::string scheduleFile;
  LocalServer::HttpLimits limits;
  // random_device gives 32 bits a call, so two draws fill the seed. The cast comes before the
  // shift because shifting a 32-bit value by 32 is undefined.
  uint64_t seed = std::random_device{}() | static_cast<uint64_t>(std::random_device{}()) << 32;
  app.add_option("--port", port, "Port to listen on (default 0: a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--bind", bind, "Address to listen on (default 127.0.0.1; any other is served without TLS)");
  app.add_option("--data-dir", dataDir, "Folder of the player files (default: a new temporary folder)");
  app.add_option("--min-version", minVersion, "Lowest client version signed in (default: this build's)");
  app.add_flag("--developer", developer, "Answer the developer cheats' operations (area unlock, completed tutorial)");
  app.add_flag("--child", child, "End when standard input ends (started by a client or a test)");
  app.add_option("--resources", resources, "Folder holding Storage/prod_1 (default: ../resources beside the program)");
  app.add_option("--seed", seed, "Seed of the fish draws and chest contents, so a run can be repeated (default: drawn)");
  app.add_option("--earlier-store", earlier, "An earlier store file, so its clients get only what changed");
  app.add_option("--event-schedule", scheduleFile,
                 "A JSON file of live-event lengths in seconds replacing the balance tables' (default: the tables')");
  // A keep-alive connection holds a worker while it stays open, so a load of
  // N clients wants more than N of them.
  app.add_option("--threads", limits.Threads, "Worker threads serving connections (default: the machine's cores, at least 4)")->check(CLI::Range(1, 256));
  // On a bad option or --help this macro returns from main, before any folder, thread or socket
  // exists.
  CLI11_PARSE(app, argc, argv);

  // Checked before anything is made, so a bad file leaves no folder behind.
  LocalServer::EventSchedule schedule;
  if (!scheduleFile.empty()) {
    const LocalServer::ScheduleReading reading = LocalServer::ReadEventSchedule(scheduleFile);
    if (reading.Fault) {
      std::cerr << LocalServer::ScheduleFaultLine(scheduleFile, *reading.Fault) << "\n";
      return 1;
    }
    schedule = reading.Schedule;
  }

  // The key is the pair's alone: read once, then kept out of anything this process starts.
  const char* key = std::getenv(LocalServer::kAppKeyVariable);
  // A variable that is set but empty counts as absent.
  if (!key || !*key) {
    std::cerr << "local_server: " << LocalServer::kAppKeyVariable << " is not set; the server does not start without the signing key.\n";
    return 2;
  }
  // getenv's pointer leads into the environment, so the settings are built from it before the
  // variable is removed. The removal also comes before main starts a thread, since changing the
  // environment is not thread-safe.
  LocalServer::ServerSettings settings{key, LOCAL_SERVER_VERSION, minVersion, developer, schedule};
  ::unsetenv(LocalServer::kAppKeyVariable);
  if (bind != "127.0.0.1")
    std::cerr << "local_server: warning: listening on " << bind << " without TLS: tokens cross the network in the clear.\n";

  try {
    // These static set-up calls come before Server::Make and before the input thread starts, so
    // what they prepare is in place for both.
    Orvendal::Common::CustomRandom::Reseed(seed);
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    Common::Logic::ByteParser::CustomLibrary::Init();
    Orvendal::Protocol::Serializer::Init(std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>());
    if (resources.empty()) {
      std::error_code ec;
      // Two parents up from the program: /opt/game/bin/local_server gives /opt/game/resources. If
      // the link cannot be read the path is empty, and the result is "resources" under the working
      // directory.
      resources = (fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "resources").string();
    }
    if (dataDir.empty()) {
      std::string pattern = (fs::temp_directory_path() / "local_server.XXXXXX").string();
      // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and
      // afterwards the pattern holds the real folder name.
      if (!::mkdtemp(pattern.data())) throw platform::IOException("Could not make a temporary data folder");
      dataDir = pattern;
    }
    std::vector<fs::path> earlierStores(earlier.begin(), earlier.end());
    LocalServer::Server server = LocalServer::Server::Make(settings, resources, earlierStores, dataDir);
    LocalServer::HttpFront front(server.Game, limits);
    // Bind returns the port actually taken, which is how --port 0 becomes a usable number, or a
    // negative value on failure.
    const int bound = front.Bind(bind, port);
    if (bound < 0) {
      std::cerr << "local_server: could not listen on " << bind << ":" << port << "\n";
      return 1;
    }
#ifdef LOCAL_SERVER_TEST_API
    server.Game->Faults().Record(true);
#endif
    // Printed after the bind, so the port is known, and before the input thread starts, so no
    // command's answer can come first. endl flushes, as an owner reading through a pipe would
    // otherwise wait for the buffer to fill.
    std::cout << "http://" << bind << ":" << bound << std::endl;

    std::thread input;
    if (child) {
      // Standard input gets its own thread because Listen occupies the main one.
      input = std::thread([&] {
        std::string line;
        // getline fails once the owner closes its end or dies, and that ends the loop. Without the
        // test API, lines are read and dropped.
        while (std::getline(std::cin, line)) {
#ifdef LOCAL_SERVER_TEST_API
          std::cout << server.Game->Faults().Command(line) << std::endl;
#endif
        }
        server.Game->Faults().Release();
        front.Stop();
      });
    }
    front.Listen();
    // The input thread refers to server and front, so it must end before they are destroyed at the
    // end of this block. With --child, the join waits for standard input to end even if Listen has
    // already returned.
    if (input.joinable()) input.join();
  } catch (const platform::Exception& e) {
    std::cerr << "local_server: " << e.Message() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "local_server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
