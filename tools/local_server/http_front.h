#pragma once
// The server's HTTP side on cpp-httplib: caps on what a peer may send
// (target length, header count and size, body size), bounded threads and
// read/write timeouts, and every request handed to the GameServer.
#include <atomic>
#include <memory>
#include <string>

#include "tools/local_server/game_server.h"

namespace httplib {
class Server;
}

namespace LocalServer {

// The machine's cores, at least 4: the worker threads when none are asked for.
size_t DefaultWorkerThreads();

struct HttpLimits {
  size_t MaxTargetBytes = 4096;
  size_t MaxHeaderCount = 32;
  size_t MaxHeaderBytes = 8192;  // names and values together
  size_t MaxBodyBytes = size_t{1} << 20;
  size_t Threads = DefaultWorkerThreads();
  int ReadTimeoutSeconds = 10;
  int WriteTimeoutSeconds = 10;
};

// Binds `http` (a free port for 0) and listens with the system's full
// backlog; the port, or -1 when the address cannot be bound, also when
// another server holds it. The library's
// own backlog of 5 (compiled into it) makes a burst of connects wait out the
// kernel's SYN retries, a second and more, or fail the client's read.
int BindListening(httplib::Server& http, const std::string& address, int port);

class HttpFront {
 public:
  HttpFront(std::shared_ptr<GameServer> server, HttpLimits limits = {});
  ~HttpFront();

  // The port bound (a free one for 0); -1 when the address cannot be bound.
  int Bind(const std::string& address, int port);
  // Serves until Stop, which any thread may call, before Listen too (then
  // Listen returns at once).
  void Listen();
  void Stop();

 private:
  std::shared_ptr<GameServer> server_;
  std::unique_ptr<httplib::Server> http_;
  // The library drops a stop that comes before it runs, so Stop waits for it
  // to run (or to have ended); the first two flags tell which side came first.
  std::atomic<bool> stopping_{false};
  std::atomic<bool> listening_{false};
  std::atomic<bool> listened_{false};
};

}  // namespace LocalServer
