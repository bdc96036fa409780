// The headless game client.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "apps/client/client_run.h"
#include "libs/foundation/build_version.h"
#include "platform/crypto/digest.h"
#include "platform/system/device_clock.h"

// Reads the command line into one options record, then hands it with a frame source, the system
// clock and the output streams to RunClient, whose result is the exit code. Process preparation
// comes before parsing, and a bad command line ends the program before any frame source exists.
// The version must have three decimal parts or the build stops here.
static_assert(Orvendal::Common::IsThreePartVersion(CLIENT_VERSION), "The build version must have three decimal parts");

// The algorithms thread is a jthread, so each return from main, an early one from parsing
// included, waits for it to finish.
int main(int argc, char** argv) {
  // OpenSSL builds its digest and cipher tables beside the boot instead of
  // in the project container's first digest and the first protected write.
  const std::jthread algorithms(platform::crypto::PrepareAlgorithms);
  // A line reaches a reading program (a pipe, a log) when it is printed,
  // not when the buffer fills or the client ends.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  client::PrepareClientProcess(CLIENT_VERSION);
  CLI::App app{"Headless client of the fishing game: boots, signs in, runs the start-up to the Play button and plays rounds."};
  app.set_version_flag("--version", std::string("client ") + CLIENT_VERSION);

  // The options below write into this record while parsing, so it must outlive the parse; a field
  // whose option isn't given keeps its default.
  client::ClientOptions options;
  app.add_option("--server", options.server, "Game server URL (default: start the local server beside the client as a child)");
  app.add_option("--server-binary", options.serverBinary, "The local server program to start (default: the one beside the client)");
  app.add_option("--rounds", options.rounds, "Fishing rounds to play after entering the game (default: 3); 0 ends the run at Play")->check(CLI::NonNegativeNumber);
  // A callback rather than a plain field, so that seedGiven tells an explicit --seed 0 from no
  // seed at all.
  app.add_option_function<uint64_t>("--seed", [&](uint64_t s) { options.seed = s; options.seedGiven = true; },
                                    "Seed of the engine random generator, of the headless stand-ins' draws and of the local server (default: drawn at start)");
  // The last one given wins, so `make run` can name a folder and ARGS another.
  app.add_option("--data-dir", options.dataDir,
                 "Persistent data folder (preferences, downloaded balance store, the local server's players; default: "
                 "$XDG_DATA_HOME/" + std::string(client::kDataFolderName) + ", else ~/.local/share/" +
                     std::string(client::kDataFolderName) + ")")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Keep these names in step with ChooseLogLevel: it takes a name it doesn't know as Error without
  // a word, so this check is what reports a misspelt level.
  app.add_option("--log-level", options.logLevel, "Log level: None, Debug, Info, Warn, Error, Fatal, All")
      ->check(CLI::IsMember({"None", "Debug", "Info", "Warn", "Error", "Fatal", "All"}));
  app.add_flag("--fast", options.fast,
               "Run frames back to back: engine time advances 1/60 s a frame, so fades, tweens and other engine-time "
               "waits take their frames but no wall time; real-time waits, the device clock and server times stay on "
               "the wall clock");
  app.add_flag("--visit-shop", options.visitShop,
               "After the first round, open the shop from the hub, go through its tabs, buy the first item the "
               "player can pay for in each, refresh the lure offers with an ad once, and close it");
  // The check runs only on a value the user gave, so leaving the option out passes.
  app.add_option("--duel", options.duel,
                 "After the first duel (the tutorial's), press this duel's hub button at the next hub visit, once: "
                 "simple or master (default: no duel button pressed)")
      ->check(CLI::IsMember({"simple", "master"}));
  app.add_flag("--events", options.events,
               "After the rounds, stay in the hub until one championship, one daily challenge and one quest event have "
               "each started, ended and paid out, visiting their screens and claiming what they earned; a local server "
               "the client starts then runs them within the first minute");
  app.add_option("--timings", options.timings,
                 "Write each request attempt's wall time, per operation, to this JSON file at exit (replaced atomically)");
  // Zero is refused here, unlike --rounds, where 0 is a valid choice.
  app.add_option("--timeout", options.timeout, "Wall-clock seconds to reach Play, and then for each round, before giving up with exit 2 (default: 120), also under --fast")
      ->check(CLI::PositiveNumber);
  // The macro returns from main on a parse error, and also after printing for --help or --version,
  // so nothing below runs in those cases.
  CLI11_PARSE(app, argc, argv);

  client::RealTimeFrames frames(options.fast ? platform::engine::FramePacing::BackToBack : platform::engine::FramePacing::Paced);
  // The terminal test looks at standard output alone: with `client | cat` it is false even if
  // standard error still goes to a terminal.
  const client::ClientOutput output{std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1};
  return client::RunClient(options, frames, std::make_shared<platform::SystemDeviceClock>(), output);
}
