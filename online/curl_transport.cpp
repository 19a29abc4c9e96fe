#include "online/curl_transport.h"

#include <curl/curl.h>

#include <mutex>

namespace orbelia {

namespace {

// Returning less than was given makes libcurl stop the transfer.
size_t Collect(char* data, size_t size, size_t count, void* target) {
  auto& reply = *static_cast<HttpReply*>(target);
  const size_t bytes = size * count;
  if (bytes > CurlTransport::kMaxAnswerBytes - reply.body.size()) {
    reply.tooLarge = true;
    return 0;
  }
  reply.body.append(data, bytes);
  return bytes;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlTransport::CurlTransport() {
  GlobalInit();
}

CurlTransport::~CurlTransport() = default;

HttpReply CurlTransport::Get(const std::string& url) {
  return Perform(url, nullptr);
}

HttpReply CurlTransport::PostForm(const std::string& url, const std::string& body) {
  return Perform(url, &body);
}

HttpReply CurlTransport::Perform(const std::string& url, const std::string* body) {
  HttpReply reply;
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "cannot start a request";
    return reply;
  }
  curl_slist* headers = curl_slist_append(
      nullptr, "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  if (body) {
    headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/4.0 (compatible; ICS)");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs_);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs_);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
  const CURLcode code = curl_easy_perform(curl);
  if (reply.tooLarge) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.error = "answer larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
  } else if (code != CURLE_OK) {
    reply.error = curl_easy_strerror(code);
  } else {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.ok = reply.status < 400 || reply.status == 401 || reply.status == 407;
    if (!reply.ok) reply.error = "status " + std::to_string(reply.status);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace orbelia
