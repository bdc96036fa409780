#include "tools/local_server/http_front.h"

#include <algorithm>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

namespace LocalServer {

size_t DefaultWorkerThreads() { return std::max<size_t>(4, std::thread::hardware_concurrency()); }

int BindListening(httplib::Server& http, const std::string& address, int port) {
  socket_t listening = INVALID_SOCKET;
  // The library's default options set SO_REUSEPORT, under which a second
  // server binds the same port and the kernel splits the clients between
  // the two; SO_REUSEADDR alone still lets a restarted server take its port
  // while old connections linger.
  http.set_socket_options([&listening](socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = socket;
  });
  const int bound = port == 0 ? http.bind_to_any_port(address) : (http.bind_to_port(address, port) ? port : -1);
  http.set_socket_options([](socket_t) {});
  // Linux takes a second listen() on a listening socket as a new backlog.
  if (bound > 0 && listening != INVALID_SOCKET) ::listen(listening, SOMAXCONN);
  return bound;
}

HttpFront::HttpFront(std::shared_ptr<GameServer> server, HttpLimits limits)
    : server_(std::move(server)), http_(std::make_unique<httplib::Server>()) {
  http_->new_task_queue = [threads = limits.Threads] { return new httplib::ThreadPool(threads); };
  http_->set_read_timeout(limits.ReadTimeoutSeconds, 0);
  http_->set_write_timeout(limits.WriteTimeoutSeconds, 0);
  http_->set_payload_max_length(limits.MaxBodyBytes);
  http_->set_tcp_nodelay(true);
  // The library bounds each line but not how many: the rest is capped here,
  // before any routing.
  http_->set_pre_routing_handler([limits](const httplib::Request& request, httplib::Response& response) {
    if (request.target.size() > limits.MaxTargetBytes) {
      response.status = 414;
      return httplib::Server::HandlerResponse::Handled;
    }
    size_t bytes = 0;
    for (const auto& [name, value] : request.headers) bytes += name.size() + value.size();
    if (request.headers.size() > limits.MaxHeaderCount || bytes > limits.MaxHeaderBytes) {
      response.status = 431;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    HttpRequest exchange;
    exchange.Method = request.method;
    exchange.Path = request.path;
    if (request.has_param("r")) exchange.QueryBody = request.get_param_value("r");
    exchange.Headers.assign(request.headers.begin(), request.headers.end());
    exchange.Body = request.body;
    HttpReply reply = server_->Handle(exchange);
    response.status = reply.Status;
    if (reply.Drop) {
      // A provider that refuses to write makes the library close the
      // connection after the headers, which promise a body that never comes.
      response.set_content_provider(
          1, "application/octet-stream", [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (reply.Body.empty()) return;
    if (!reply.Undelivered) {
      response.set_content(std::move(reply.Body), "application/octet-stream");
      return;
    }
    // The body is written here so that a connection closed before its end is
    // known: the releaser runs when the exchange is over, written or not.
    auto body = std::make_shared<const std::string>(std::move(reply.Body));
    auto written = std::make_shared<bool>(false);
    response.set_content_provider(
        body->size(), "application/octet-stream",
        [body, written](size_t offset, size_t length, httplib::DataSink& sink) {
          if (!sink.write(body->data() + offset, length)) return false;
          if (offset + length == body->size()) *written = true;
          return true;
        },
        [written, undelivered = std::move(reply.Undelivered)](bool) {
          if (!*written) undelivered();
        });
  };
  http_->Get(".*", handler);
  http_->Post(".*", handler);
  http_->Put(".*", handler);
  http_->Delete(".*", handler);
}

HttpFront::~HttpFront() { Stop(); }

int HttpFront::Bind(const std::string& address, int port) { return BindListening(*http_, address, port); }

void HttpFront::Listen() {
  listening_ = true;
  if (!stopping_) http_->listen_after_bind();
  listened_ = true;
}

void HttpFront::Stop() {
  stopping_ = true;
  // Either Listen sees the stop before it starts, or this sees it started.
  if (!listening_) return;
  while (!listened_) {
    if (http_->is_running()) return http_->stop();
    std::this_thread::yield();
  }
}

}  // namespace LocalServer
