/*
 * Sends each request as a blocking cpp-httplib call on a pool thread, over a connection borrowed
 * from the pool of its server. Send splits the URL, finds or creates the pool by scheme, host and
 * port, takes a connection, and gives it back before it reports any outcome of the exchange. Pools
 * belong to one HttpClient, while connection limits are shared by the whole process. Cancelling
 * stops the borrowed connection from another thread, which makes the blocked call return.
 */
#include "platform/net/http_client.h"

#include <httplib.h>

#include <condition_variable>
#include <map>

#include "platform/async/thread_pool.h"

namespace platform::net {
namespace {

constexpr int kDefaultMaxConnections = 64;
// The caller's token decides when to give up; these only bound a dead peer.
constexpr time_t kSocketTimeoutSeconds = 100;

// Guards the limits of all clients. Take locks it while holding a pool's mutex, so code holding
// this one must not lock a pool.
std::mutex limitsMutex;
std::map<std::string, int, std::less<>>& Limits() {
  static std::map<std::string, int, std::less<>> limits;
  return limits;
}
// Looked up afresh at each check, so a changed limit counts the next time a waiting or new request
// tests it.
int LimitFor(const std::string& key) {
  std::lock_guard lock(limitsMutex);
  auto it = Limits().find(key);
  return it == Limits().end() ? kDefaultMaxConnections : it->second;
}

HttpRequestError Classify(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
    case httplib::Error::BindIPAddress:
    case httplib::Error::ConnectionTimeout:
      return HttpRequestError::ConnectionError;
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
      return HttpRequestError::SecureConnectionError;
    case httplib::Error::Write:
    case httplib::Error::Read:
      return HttpRequestError::ResponseEnded;
    case httplib::Error::Compression:
      return HttpRequestError::InvalidResponse;
    default:
      return HttpRequestError::Unknown;
  }
}

}  // namespace

// The connections to one server: idle ones kept for reuse, at most the
// limit in existence at once.
class HttpClient::Pool {
 public:
  Pool(std::string schemeHostPort, TlsOptions tls) : key_(std::move(schemeHostPort)), tls_(std::move(tls)) {}
  const std::string& Key() const { return key_; }

  // Blocks until a connection is idle or a new one is allowed. With a limit of 2 and both lent
  // out, a third caller waits for a Give.
  std::unique_ptr<httplib::Client> Take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < LimitFor(key_); });
    if (!idle_.empty()) {
      // The most recently returned connection goes out first.
      auto client = std::move(idle_.back());
      idle_.pop_back();
      return client;
    }
    // The place is counted before unlocking, so other threads cannot exceed the limit while this
    // client is built outside the lock.
    ++open_;
    lock.unlock();
    auto client = std::make_unique<httplib::Client>(key_);
    client->set_connection_timeout(kSocketTimeoutSeconds);
    client->set_read_timeout(kSocketTimeoutSeconds);
    client->set_write_timeout(kSocketTimeoutSeconds);
    client->set_keep_alive(true);
    client->enable_server_certificate_verification(true);
    if (!tls_.caFile.empty()) client->set_ca_cert_path(tls_.caFile);
    return client;
  }
  // A connection that failed or was shut down is closed instead of kept.
  void Give(std::unique_ptr<httplib::Client> client, bool reusable) {
    {
      // A kept connection stays counted in open_; only a dropped one gives up its place.
      std::lock_guard lock(mutex_);
      if (reusable) idle_.push_back(std::move(client));
      else --open_;
    }
    // Each return frees one connection or one place, enough for one waiter.
    freed_.notify_one();
  }

 private:
  const std::string key_;
  const TlsOptions tls_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<httplib::Client>> idle_;
  // Connections in existence, both idle and lent out.
  int open_ = 0;
};

HttpClient::HttpClient(TlsOptions tls) : tls_(std::move(tls)) {}
HttpClient::~HttpClient() = default;

void HttpClient::SetMaxConnections(const std::string& schemeHostPort, int maxConnections) {
  // With a limit of 0, Take would wait forever for its first connection.
  if (maxConnections < 1) throw ArgumentOutOfRangeException("maxConnections");
  std::lock_guard lock(limitsMutex);
  Limits()[schemeHostPort] = maxConnections;
}

// Keys are compared as text, so the same host with and without ":80" has separate pools and
// limits. Pools stay until the client is destroyed.
std::shared_ptr<HttpClient::Pool> HttpClient::PoolFor(const std::string& schemeHostPort) {
  std::lock_guard lock(mutex_);
  for (const auto& pool : pools_)
    if (pool->Key() == schemeHostPort) return pool;
  return pools_.emplace_back(std::make_shared<Pool>(schemeHostPort, tls_));
}

async::Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request, async::CancellationToken token) {
  return async::ThreadPool::Default().Run(
      [this, request = std::move(request), token = std::move(token)] { return Send(request, token); });
}

HttpResponseMessage HttpClient::Send(const HttpRequestMessage& request, const async::CancellationToken& token) {
  // A request cancelled while still queued ends here, before it takes a connection.
  token.ThrowIfCancellationRequested();
  auto [schemeHostPort, target] = SplitUrl(request.Url);
  const auto pool = PoolFor(schemeHostPort);

  httplib::Request req;
  req.method = request.Method;
  req.path = std::move(target);
  for (const auto& [name, value] : request.Headers) req.headers.emplace(name, value);
  // A body given through a provider keeps cpp-httplib from adding a
  // "text/plain" content type of its own. A write that fails is the
  // library's to report (as Write): a provider that answers false is taken
  // for a cancel.
  if (!request.Content.empty()) {
    req.content_length_ = request.Content.size();
    // Captures the content by reference, which holds because the request outlives the blocking
    // send below. It may be called several times, each with the next offset.
    req.content_provider_ = [&content = request.Content](size_t offset, size_t length, httplib::DataSink& sink) {
      sink.write(reinterpret_cast<const char*>(content.data()) + offset, length);
      return true;
    };
  }

  std::unique_ptr<httplib::Client> client = pool->Take();
  httplib::Client* raw = client.get();
  httplib::Response res;
  httplib::Error error = httplib::Error::Success;
  bool sent = false;
  {
    auto registration = token.Register([raw] { raw->stop(); });
    sent = raw->send(req, res, error);
    // The callback has to be gone before the connection returns to the pool, or a late cancel
    // would stop another request's exchange.
    registration.Dispose();
  }
  // Read after the callback is removed. A cancel wins even over a complete answer, and the
  // connection is then dropped, since it may have been stopped.
  const bool canceled = token.IsCancellationRequested();
  // Comes before both throws, so a failed or cancelled request still returns its place.
  pool->Give(std::move(client), sent && !canceled);
  if (canceled) throw TaskCanceledException();
  // Only a failed exchange throws; an answer such as 404 is returned with its status code.
  if (!sent) throw HttpRequestException(Classify(error), httplib::to_string(error));

  HttpResponseMessage response;
  response.StatusCode = res.status;
  response.Body.assign(res.body.begin(), res.body.end());
  for (const auto& [name, value] : res.headers) response.Headers.emplace_back(name, value);
  return response;
}

}  // namespace platform::net
