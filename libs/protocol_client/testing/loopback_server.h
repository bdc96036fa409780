#pragma once
// Servers on 127.0.0.1 for the transport and runner tests. LoopbackServer
// answers each request with the next scripted answer (status, body, hold
// until released), records what it received and counts it; RawServer
// accepts connections on a plain socket and ends each answer early in one
// of the ways a connection can break off. Tests wait (bounded) on the
// counts, never on time.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace TestNet {

struct Answer {
  Answer(int status = 200, std::string body = {}, bool hold = false) : Status(status), Body(std::move(body)), Hold(hold) {}
  int Status = 200;
  std::string Body;
  bool Hold = false;
  std::vector<std::pair<std::string, std::string>> Headers;
};

struct Received {
  std::string Method;
  std::string Target;
  httplib::Headers Headers;
  std::string Body;
  bool Has(const std::string& name) const { return Headers.find(name) != Headers.end(); }
  std::string Header(const std::string& name) const {
    auto it = Headers.find(name);
    return it == Headers.end() ? std::string() : it->second;
  }
};

inline constexpr auto kBound = std::chrono::seconds(20);

class LoopbackServer {
 public:
  // Without `keepAlive` every answer closes its connection, so stopping the
  // server never waits out an idle connection.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(), bool keepAlive = false)
      : server_(std::move(server)) {
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(keepAlive ? 1000000 : 1);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    Release();
    server_->stop();
    thread_.join();
  }

  std::string Url(const std::string& host = "127.0.0.1") const {
    return std::string(secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_) + "/";
  }
  int Port() const { return port_; }
  void MarkSecure() { secure_ = true; }
  void Push(Answer answer) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(answer));
  }
  void SetDefault(Answer answer) {
    std::lock_guard lock(mutex_);
    responder_ = [answer = std::move(answer)](const Received&) { return answer; };
  }
  // Answers the requests that find the script empty.
  void SetResponder(std::function<Answer(const Received&)> responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
  }
  int Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(received_.size());
  }
  bool WaitForCount(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kBound, [&] { return static_cast<int>(received_.size()) >= count; });
  }
  // Lets every held answer go, and the ones that arrive later.
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<Received> Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // How many requests had exactly this body (the repeats of one request).
  int CountBody(const std::string& body) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : received_) n += r.Body == body;
    return n;
  }

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    {
      std::unique_lock lock(mutex_);
      received_.push_back({req.method, req.target, req.headers, req.body});
      if (!script_.empty()) {
        answer = std::move(script_.front());
        script_.pop_front();
      } else {
        answer = responder_ ? responder_(received_.back()) : Answer{};
      }
      changed_.notify_all();
      if (answer.Hold) changed_.wait_for(lock, kBound, [&] { return released_; });
    }
    res.status = answer.Status;
    for (const auto& [name, value] : answer.Headers) res.headers.emplace(name, value);
    if (!answer.Body.empty()) res.set_content(answer.Body, "application/octet-stream");
  }

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  bool secure_ = false;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Answer> script_;
  std::function<Answer(const Received&)> responder_;
  std::vector<Received> received_;
  bool released_ = false;
};

// Accepts connections and answers each by `mode`. Every mode but
// ResetInRequest reads the whole request first, so what breaks off is the
// answer: Reset closes the connection with SO_LINGER 0 (the peer sees a
// reset); Closed closes it with nothing sent; HeadersOnly sends a 200 whose
// headers announce a body of 100 bytes and closes before it; Truncated sends
// 5 bytes of that body and closes. ResetInRequest resets the connection
// once the request's headers are in, with a receive window small enough
// that a large body is still going out.
class RawServer {
 public:
  enum class Mode { Reset, Closed, HeadersOnly, Truncated, ResetInRequest };
  explicit RawServer(Mode mode) : mode_(mode) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (mode == Mode::ResetInRequest) {
      // Taken on by the accepted connections.
      const int small = 4096;
      ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Count() const { return count_.load(); }

 private:
  // The request's Content-Length, 0 when it has none.
  static size_t BodyLength(const std::string& head) {
    std::string lower(head);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
  }

  void Serve() {
    while (!stopping_) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      char buffer[4096];
      std::string request;
      size_t end = std::string::npos;
      auto receive = [&] {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n > 0) request.append(buffer, static_cast<size_t>(n));
        return n > 0;
      };
      while ((end = request.find("\r\n\r\n")) == std::string::npos && receive()) {
      }
      if (end != std::string::npos && mode_ != Mode::ResetInRequest) {
        const size_t whole = end + 4 + BodyLength(request.substr(0, end + 2));
        while (request.size() < whole && receive()) {
        }
      }
      ++count_;
      const std::string headers = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n";
      if (mode_ == Mode::HeadersOnly || mode_ == Mode::Truncated) {
        const std::string answer = mode_ == Mode::Truncated ? headers + "short" : headers;
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
      } else if (mode_ == Mode::Reset || mode_ == Mode::ResetInRequest) {
        linger option{1, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &option, sizeof option);
      }
      ::close(connection);
    }
  }

  Mode mode_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> count_{0};
  std::thread thread_;
};

}  // namespace TestNet
