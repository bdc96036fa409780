/*
 * Runs one set of behaviour tests against three HTTP transports, then checks HTTP/2 negotiation,
 * the method check and the client factory's renewal separately. Each row of kTransports makes a
 * transport and states where its results differ, so the shared test bodies take those expectations
 * from GetParam(). A typical test starts a send, pumps until the task ends, then compares the
 * response or exception with what the server recorded. The TLS tests create their own authority
 * and pass its file to the client side.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "libs/protocol_client/engine_transport_layer.h"
#include "libs/protocol_client/http2_transport_layer.h"
#include "libs/protocol_client/http_client_transport_layer.h"
#include "libs/protocol_client/tests/runner_fixture.h"
#include "libs/protocol_client/tests/tls_test_certificates.h"
#include "platform/net/http2_client.h"
#include "platform/net/http_client.h"

namespace TestProtocol {
namespace {

using RR::Transport::IHttpTransportLayer;
using Http::Operations::RequestData;

struct TransportCase {
  const char* Name;
  // Takes the TLS options as an argument so that a test can build its transport around an
  // authority it has only just created.
  std::function<std::shared_ptr<IHttpTransportLayer>(const platform::net::TlsOptions&)> Make;
  // What the answer's repeated "X-Multi: a" / "X-Multi: b" becomes.
  const char* Multi;
  // Whether a POST, even an empty one, reaches the server labelled "application/octet-stream".
  bool SetsContentType;
  // Whether the answer's Content-Type is still found among the response headers.
  bool KeepsContentHeaders;
  // Over libcurl, whose texts name each way an answer breaks off; the
  // general client's say only that the read failed.
  bool OverCurl;
};

// For the repeated X-Multi header the rows expect three outcomes: "b" keeps the last value, "a"
// the first, and "a, b" joins them.
const TransportCase kTransports[] = {
    {"engine", [](const platform::net::TlsOptions& tls) { return std::make_shared<Http::Client::Transport::EngineTransportLayer>(tls); },
     "b", true, true, true},
    {"http-client",
     [](const platform::net::TlsOptions& tls) {
       // The inner lambda captures tls by value because the factory can call it after this
       // reference parameter has gone out of scope.
       auto factory = std::make_shared<RR::Transport::DefaultHttpClientFactory>(
           [tls] { return std::make_shared<platform::net::HttpClient>(tls); }, std::chrono::minutes(1));
       return std::make_shared<RR::Transport::HttpClientTransportLayer>(factory);
     },
     "a", false, false, false},
    {"http2", [](const platform::net::TlsOptions& tls) { return std::make_shared<RR::Transport::Http2TransportLayer>(tls); },
     "a, b", true, true, true},
};

class TransportTest : public RunnerFixture, public ::testing::WithParamInterface<TransportCase> {
 protected:
  RR::Models::ResponseData Send(IHttpTransportLayer& transport, const Http::Operations::IBaseHttpOperation<>& op,
                                const RequestData& request) {
    return Await(transport.Send(op, request));
  }
};

TEST_P(TransportTest, PostCarriesTheBodyAndTheTransportsOwnHeaders) {
  auto transport = GetParam().Make({});
  HeaderMap headers;
  headers.Add("Accept-Language", "en");
  // A space is not allowed in a header name, and the CR LF in the next value would start a header
  // line of its own. Both entries must be left out while the valid Accept-Language still goes
  // through.
  headers.Add("Bad Name", "refused");
  headers.Add("X-Injected", "a\r\nX-Evil: 1");
  const RequestData request({1, 2, 3}, server.Url() + "api/Operations/APost/4", headers);
  TestNet::Answer answer(500, "oops");
  answer.Headers = {{"X-Multi", "a"}, {"X-Multi", "b"}};
  server.Push(answer);
  const auto response = Send(*transport, *ops->Buy, request);
  // Any status is an answer, not an exception.
  EXPECT_EQ(response.StatusCode, 500);
  EXPECT_EQ(Text(response.DataBytes), "oops");
  ASSERT_NE(response.Headers.Find("X-Multi"), nullptr);
  EXPECT_EQ(*response.Headers.Find("X-Multi"), GetParam().Multi);
  EXPECT_EQ(response.Headers.ContainsKey("Content-Type"), GetParam().KeepsContentHeaders);

  const auto received = server.Requests().at(0);
  EXPECT_EQ(received.Method, "POST");
  EXPECT_EQ(received.Target, "/api/Operations/APost/4");
  EXPECT_EQ(received.Body, std::string("\x01\x02\x03", 3));
  EXPECT_EQ(received.Header("Accept-Language"), "en");
  EXPECT_EQ(received.Header("Content-Type"), GetParam().SetsContentType ? "application/octet-stream" : "");
  EXPECT_FALSE(received.Has("Expect"));
  EXPECT_FALSE(received.Has("Bad Name"));
  EXPECT_FALSE(received.Has("X-Injected"));
  EXPECT_FALSE(received.Has("X-Evil"));
}

TEST_P(TransportTest, GetCarriesTheBodyAsAnEscapedQuery) {
  auto transport = GetParam().Make({});
  // Base64 "+/8=": every character that needs escaping.
  Send(*transport, *ops->Ping, RequestData({0xfb, 0xff}, server.Url() + "api/Operations/Get/2", {}));
  // With no body the query is left out altogether, so the second target ends without "?r=".
  Send(*transport, *ops->Ping, RequestData({}, server.Url() + "api/Operations/Get/2", {}));
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Method, "GET");
  // The bytes fb ff encode to "+/8="; escaping gives %2B, %2F, a plain 8 and %3D.
  EXPECT_EQ(received[0].Target, "/api/Operations/Get/2?r=%2B%2F8%3D");
  EXPECT_TRUE(received[0].Body.empty());
  EXPECT_EQ(received[1].Target, "/api/Operations/Get/2");
}

TEST_P(TransportTest, AnEmptyPostIsStillAPost) {
  auto transport = GetParam().Make({});
  Send(*transport, *ops->Buy, RequestData({}, server.Url() + "api/Operations/APost/4", {}));
  const auto received = server.Requests().at(0);
  EXPECT_EQ(received.Method, "POST");
  EXPECT_EQ(received.Header("Content-Type"), GetParam().SetsContentType ? "application/octet-stream" : "");
}

TEST_P(TransportTest, ACancelledTokenAbortsTheExchange) {
  auto transport = GetParam().Make({});
  server.SetDefault({200, "", true});
  platform::async::CancellationTokenSource source;
  auto task = transport->Send(*ops->Buy, RequestData({1}, server.Url() + "api/Operations/APost/4", {}), source.Token());
  // The cancel has to wait for the server, so that it meets an exchange already under way and not
  // one that has yet to start.
  ASSERT_TRUE(WaitForServer(1));
  source.Cancel();
  ASSERT_TRUE(PumpUntilDone(task));
  // A cancel must end the task as cancelled, not as faulted with a connection error.
  EXPECT_TRUE(task.IsCanceled());
}

// However the connection breaks off before a whole answer, the server may
// have handled the request: the failure is the HTTP client's, which the game
// answers with a resend, and its text is the library's own.
TEST_P(TransportTest, AnExchangeThatBreaksOffIsAnHttpRequestErrorWithTheLibrarysText) {
  using Mode = TestNet::RawServer::Mode;
  // The two "bytes remaining" texts follow from a declared length of 100: with headers only, all
  // 100 are outstanding; 95 outstanding means that five body bytes arrived. The last case sends 8
  // << 20 = 8388608 bytes so that the failure comes while the request is still being written.
  const struct {
    Mode Peer;
    size_t BodyBytes;
    // Null where libcurl's text depends on which side of the socket it was
    // on when the reset came.
    const char* CurlText;
    const char* HttpClientText;
  } cases[] = {
      {Mode::Reset, 2, "Recv failure: Connection reset by peer", "Read"},
      {Mode::Closed, 2, "Empty reply from server", "Read"},
      {Mode::HeadersOnly, 2, "transfer closed with 100 bytes remaining to read", "Read"},
      {Mode::Truncated, 2, "transfer closed with 95 bytes remaining to read", "Read"},
      // Far more than the peer's window and the sender's buffer take.
      {Mode::ResetInRequest, 8 << 20, nullptr, "Write"},
  };
  // One transport serves all the cases, so a broken exchange must not spoil the next send.
  auto transport = GetParam().Make({});
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Peer));
    TestNet::RawServer raw(c.Peer);
    auto task = transport->Send(*ops->Buy, RequestData(std::vector<uint8_t>(c.BodyBytes, 7), raw.Url() + "api/Operations/APost/4", {}));
    ASSERT_TRUE(PumpUntilDone(task));
    // Must be asserted before the rethrow below, since std::rethrow_exception requires a non-null
    // pointer.
    ASSERT_TRUE(task.IsFaulted());
    // A count of one shows that the transport did not resend by itself; that decision belongs to
    // the caller.
    EXPECT_EQ(raw.Count(), 1);
    try {
      std::rethrow_exception(task.Exception());
    } catch (const platform::net::HttpRequestException& e) {
      // The same error kind is expected even where the write failed, so callers can handle every
      // break-off alike.
      EXPECT_EQ(e.Error, platform::net::HttpRequestError::ResponseEnded) << e.Message();
      if (!GetParam().OverCurl) {
        EXPECT_EQ(e.Message(), c.HttpClientText);
      } else if (c.CurlText) {
        EXPECT_EQ(e.Message(), c.CurlText);
      } else {
        EXPECT_TRUE(e.Message().starts_with("Send failure: ") || e.Message().starts_with("Recv failure: ")) << e.Message();
      }
    } catch (...) {
      ADD_FAILURE() << platform::ExceptionToString(std::current_exception());
    }
  }
}

TEST_P(TransportTest, TrustsAServerCertifiedByTheGivenAuthorityForItsOwnNameOnly) {
  TestNet::TestCertificates certificates;
  for (const bool rightHost : {true, false}) {
    SCOPED_TRACE(rightHost);
    // Both leaves are signed by the same authority and differ in the names they cover, so a
    // failure in the second round comes from the host check and not from an unknown issuer.
    const auto [cert, key] = certificates.Leaf(rightHost ? "loopback" : "elsewhere",
                                               rightHost ? "IP:127.0.0.1,DNS:localhost" : "DNS:other.test");
    TestNet::LoopbackServer secure(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    secure.MarkSecure();
    auto transport = GetParam().Make({certificates.CaFile()});
    // The address is matched against the certificate's IP entry and "localhost" against its DNS
    // entry, so both kinds of name are tried.
    for (const char* host : {"127.0.0.1", "localhost"}) {
      auto task = transport->Send(*ops->Ping, RequestData({}, secure.Url(host) + "api/Operations/Get/2", {}));
      ASSERT_TRUE(PumpUntilDone(task));
      if (rightHost) {
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << host;
        continue;
      }
      ASSERT_TRUE(task.IsFaulted()) << host;
      // The transports report a refused handshake through different exception types; either is
      // accepted, each with its own connection error value.
      try {
        std::rethrow_exception(task.Exception());
      } catch (const Http::Client::Transport::EngineTransportException& e) {
        EXPECT_EQ(e.Result, Http::Client::Transport::EngineWebRequestResult::ConnectionError);
      } catch (const platform::net::HttpRequestException& e) {
        EXPECT_EQ(e.Error, platform::net::HttpRequestError::SecureConnectionError);
      }
      // The handshake fails before a request is sent, so the server must have counted none.
      EXPECT_EQ(secure.Count(), 0);
    }
  }
}

// GoogleTest allows only letters, digits and underscores in parameter names, so the hyphen in
// "http-client" has to go.
INSTANTIATE_TEST_SUITE_P(Transports, TransportTest, ::testing::ValuesIn(kTransports),
                         [](const auto& info) { return std::string(info.param.Name) == "http-client" ? std::string("HttpClient")
                                                                                                      : std::string(info.param.Name); });

class Http2Test : public RunnerFixture {};

// cpp-httplib speaks HTTP/1.1 only, so the loopback tests prove the fallback;
// nghttpd proves that HTTP/2 is negotiated where the server offers it.
TEST_F(Http2Test, NegotiatesHttp2WithAServerThatOffersIt) {
  const char* nghttpd = "/usr/sbin/nghttpd";
  if (::access(nghttpd, X_OK) != 0) GTEST_SKIP() << "nghttpd is not installed";
  TestNet::TestCertificates certificates;
  const auto [cert, key] = certificates.Leaf("h2", "IP:127.0.0.1");
  const auto htdocs = std::filesystem::path(cert).parent_path() / "htdocs";
  std::filesystem::create_directories(htdocs);
  std::ofstream(htdocs / "hello") << "over h2";

  int port = 0;
  {
    // Binding with port 0 lets the system choose a free port, which getsockname then reads back.
    // The probe is closed so that nghttpd can bind the same number.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    ::close(probe);
  }
  // These strings must outlive argv, which holds pointers into them.
  const std::string portText = std::to_string(port), htdocsText = htdocs.string();
  // nghttpd takes the port, then the key, then the certificate; the closing null ends the list for
  // posix_spawn.
  std::vector<const char*> argv{nghttpd, "-a", "127.0.0.1", "-d", htdocsText.c_str(), portText.c_str(), key.c_str(), cert.c_str(),
                                nullptr};
  pid_t pid = 0;
  // The assertion also guards the kill below: with pid still 0, it would signal the test's own
  // process group.
  ASSERT_EQ(::posix_spawn(&pid, nghttpd, nullptr, nullptr, const_cast<char* const*>(argv.data()), environ), 0);
  // Each try opens a new socket, and a successful connect shows that the server is accepting
  // connections.
  const bool listening = Pump([&] {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
  });
  platform::net::Http2Request request;
  request.Url = "https://127.0.0.1:" + portText + "/hello";
  const platform::net::Http2Client client({certificates.CaFile()});
  auto task = client.SendAsync(request);
  // Both outcomes are kept in variables and asserted only after the child is stopped and reaped,
  // because a failed ASSERT returns at once and would leave nghttpd running.
  const bool done = listening && PumpUntilDone(task);
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  ASSERT_TRUE(listening);
  ASSERT_TRUE(done);
  const auto response = task.Result();
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(Text(response.Body), "over h2");
  // The status and body would look the same over HTTP/1.1; this is the check that proves the
  // negotiation.
  EXPECT_EQ(response.HttpVersion, CURL_HTTP_VERSION_2_0);
}

TEST(Transport, PutAndDeleteAreNotImplemented) {
  class Method final : public PingOperation {
   public:
    explicit Method(HttpMethodType m) : PingOperation("Get", m, {}) {}
  };
  EXPECT_THROW(RR::Transport::IsPost(Method(HttpMethodType::Put)), platform::NotImplementedException);
  EXPECT_THROW(RR::Transport::IsPost(Method(HttpMethodType::Delete)), platform::NotImplementedException);
  // A number the check does not recognise is reported as a bad argument, unlike the known but
  // unsupported methods above.
  EXPECT_THROW(RR::Transport::IsPost(Method(static_cast<HttpMethodType>(9))), platform::ArgumentOutOfRangeException);
}

TEST(Transport, TheDefaultClientFactoryRenewsItsClientAfterThePeriod) {
  // The factory reads this variable as its clock, so the test moves time forward without sleeping.
  auto now = std::chrono::steady_clock::time_point();
  int made = 0;
  RR::Transport::DefaultHttpClientFactory factory(
      [&] {
        ++made;
        return std::make_shared<platform::net::HttpClient>();
      },
      std::chrono::minutes(1), [&] { return now; });
  const auto first = factory.Get();
  now += std::chrono::seconds(60);
  // At exactly 60 seconds the client is kept; at 61 it is replaced, so the age must exceed the
  // period. That makes two clients in all.
  EXPECT_EQ(factory.Get(), first);
  now += std::chrono::seconds(1);
  EXPECT_NE(factory.Get(), first);
  EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace TestProtocol
