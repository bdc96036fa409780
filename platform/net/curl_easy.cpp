/*
 * Prepares a libcurl easy handle for one GET or POST and gathers the answer through two callbacks.
 * The caller runs Setup once, performs the transfer, and then reads the status and the collected
 * members, or ErrorText after a failure. The handle holds pointers to the CurlTransfer itself, its
 * error buffer, request body and header list, so the object has to stay in place until the handle
 * is cleaned up.
 */
#include "platform/net/curl_easy.h"

#include <mutex>

#include "platform/system/exceptions.h"

namespace platform::net::detail {
namespace {

// Called once per piece of the body, so it appends. Returning anything but the full byte count
// makes libcurl abort the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlTransfer*>(user);
  transfer->responseBody.insert(transfer->responseBody.end(), data, data + size * count);
  return size * count;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // The end also loses CR and LF, because libcurl passes header lines with their line ending.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// The data is not NUL-terminated, hence the explicit length. Splitting at the first colon keeps
// later ones in the value: "X-Time: 10:30" gives "X-Time" and "10:30". The blank line that ends
// the headers has no colon and is skipped.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlTransfer*>(user);
  const std::string_view line(data, size * count);
  // A new status line (an interim 1xx answer went before) starts over.
  if (line.starts_with("HTTP/")) transfer->responseHeaders.clear();
  else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
    transfer->responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  return size * count;
}

}  // namespace

void EnsureCurlGlobal() {
  static std::once_flag once;
  // Transfers may be created on several threads at once; the others wait here until the first has
  // finished the set-up.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer() {
  EnsureCurlGlobal();
  easy = curl_easy_init();
  // The destructor does not run after a throw here, but nothing has been allocated yet.
  if (!easy) throw InvalidOperationException("libcurl could not create a transfer.");
}

CurlTransfer::~CurlTransfer() {
  // The handle refers to the header list, so it goes first and the list after it.
  curl_easy_cleanup(easy);
  curl_slist_free_all(headerList);
}

void CurlTransfer::Setup(const std::string& url, bool post, std::vector<uint8_t> body, const HeaderList& headers,
                         const TlsOptions& tls, long httpVersion) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl from using signals, which do not suit transfers on several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, httpVersion);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 requires the certificate to match the host name, on top of the chain check above.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!tls.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, tls.caFile.c_str());
  if (post) {
    // libcurl does not copy the data given as CURLOPT_POSTFIELDS, so the body moves into a member
    // that lives as long as the handle.
    requestBody = std::move(body);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // With an explicit size, zero bytes in the body do not cut it short.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
    // data() of an empty vector may be null, which would make libcurl ask a read callback for the
    // body.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.empty() ? "" : reinterpret_cast<const char*>(requestBody.data()));
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  bool hasContentType = false;
  for (const auto& [name, value] : headers) {
    if (HeaderNameEquals(name, "Content-Type")) hasContentType = true;
    // "Name;" is libcurl's form for a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // The text is copied into the list, so the temporary line may go.
    headerList = curl_slist_append(headerList, line.c_str());
  }
  // libcurl would add a form content type to a POST and wait for a
  // 100-continue on larger bodies; neither belongs on this wire.
  if (post && !hasContentType) headerList = curl_slist_append(headerList, "Content-Type:");
  // A name with nothing after the colon removes libcurl's own header of that name.
  headerList = curl_slist_append(headerList, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
}

// Stays 0 when no response has arrived.
long CurlTransfer::ResponseCode() const {
  long code = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  return code;
}

long CurlTransfer::HttpVersion() const {
  long version = 0;
  curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
  return version;
}

HttpRequestError RequestErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2_STREAM:
      return HttpRequestError::ResponseEnded;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
      return HttpRequestError::ConnectionError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpRequestError::SecureConnectionError;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
      return HttpRequestError::InvalidResponse;
    default:
      return HttpRequestError::Unknown;
  }
}

// The buffer is zeroed at the start, so an empty first byte means libcurl wrote no detail.
std::string CurlTransfer::ErrorText(CURLcode code) const {
  return errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
}

}  // namespace platform::net::detail
