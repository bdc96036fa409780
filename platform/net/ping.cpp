/*
 * Times a non-blocking TCP connect as a ping and turns host names into address text. The
 * constructor starts the connect and may settle it on the spot; otherwise IsDone checks the socket
 * on later calls. Either way the outcome goes through Finish, which records the time and closes
 * the socket.
 */
#include "platform/net/ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::net {

namespace {

class TcpPing final : public IPing {
 public:
  TcpPing(const std::string& address, int port) : started_(std::chrono::steady_clock::now()) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
      v4->sin_family = AF_INET;
      v4->sin_port = htons(static_cast<uint16_t>(port));
      length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
      v6->sin6_family = AF_INET6;
      v6->sin6_port = htons(static_cast<uint16_t>(port));
      length = sizeof(sockaddr_in6);
    } else {
      Finish(false);
      return;
    }
    fd_ = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
      Finish(false);
      return;
    }
    // EINPROGRESS matches no branch, which leaves done_ false for IsDone to settle.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&storage), length) == 0) Finish(true);
    else if (errno == ECONNREFUSED) Finish(true);
    else if (errno != EINPROGRESS) Finish(false);
  }
  ~TcpPing() override { Close(); }

  bool IsDone() override {
    if (done_) return true;
    pollfd entry{fd_, POLLOUT, 0};
    // The zero timeout keeps this from blocking. A socket turns ready when the connect succeeds or
    // fails, so SO_ERROR must tell which.
    if (::poll(&entry, 1, 0) <= 0) return false;
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size);
    // A refusal is the host answering.
    Finish(error == 0 || error == ECONNREFUSED);
    return true;
  }
  int Time() const override { return time_; }

 private:
  void Finish(bool answered) {
    done_ = true;
    // The clock is read when the outcome is noticed: a connect made after 12 ms but polled at 16
    // gives 16.
    if (answered)
      time_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
    Close();
  }
  // Runs from Finish and again from the destructor; the reset to -1 keeps a reused descriptor
  // number from being closed.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::chrono::steady_clock::time_point started_;
  int fd_ = -1;
  bool done_ = false;
  int time_ = -1;
};

}  // namespace

std::unique_ptr<IPing> TcpPingService::StartPing(const std::string& address) { return std::make_unique<TcpPing>(address, port_); }

std::vector<std::string> TcpPingService::Resolve(const std::string& host) {
  addrinfo hints{};
  // Without a socket type the resolver may list an address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::vector<std::string> addresses;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
  for (addrinfo* at = found; at; at = at->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = at->ai_family == AF_INET ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(at->ai_addr)->sin_addr)
                                               : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(at->ai_addr)->sin6_addr);
    if ((at->ai_family == AF_INET || at->ai_family == AF_INET6) && ::inet_ntop(at->ai_family, raw, text, sizeof text))
      addresses.emplace_back(text);
  }
  ::freeaddrinfo(found);
  return addresses;
}

}  // namespace platform::net
