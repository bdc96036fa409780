#pragma once
// Scripted faults for the end-to-end tests, and what the server received.
// Only the test build of the server reads commands that fill it (over its
// standard input); in any other build it stays empty and costs one lock per
// request.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

class FaultScript {
 public:
  struct Fault {
    enum class Kind { ResultCode, HttpStatus, Hold };
    Kind What = Kind::ResultCode;
    int Value = 0;  // the result code or the HTTP status
  };

  // The next `times` requests of the operation get the fault.
  void Add(uint8_t code, Fault fault, int times);
  // Lets every held request go on (and later ones pass a hold).
  void Release();
  // Forgets the script and what was received, and releases held requests.
  void Reset();

  // Records the request and gives its fault, if any; a hold waits here until
  // released, then gives nothing.
  std::optional<Fault> Take(uint8_t code);
  // The operation codes received, in order.
  std::vector<uint8_t> Received() const;
  int Held() const;

  // A test-API command line and its one-line answer:
  //   result <code> <result code> [times] | status <code> <http status> [times]
  //   hold <code> [times] | release | reset | received | held
  std::string Command(const std::string& line);

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::map<uint8_t, std::deque<Fault>> script_;
  std::vector<uint8_t> received_;
  uint64_t releases_ = 0;
  int held_ = 0;
};

}  // namespace LocalServer
