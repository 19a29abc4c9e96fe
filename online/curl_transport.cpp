/*
 * Sends a GET or a form POST through the libcurl functions loaded at run time and turns each
 * outcome into an HttpReply, with failures told in its error text. Both public calls end in
 * Perform, where a null body means GET. Collect gathers the answer into the same reply during the
 * transfer and may stop it. Each request has its own handle and headers, freed before returning.
 */
#include "online/curl_transport.h"

#include <string>

#include "online/curl_library.h"

namespace orbelia {

namespace {

// Returning less than was given makes libcurl stop the transfer.
size_t Collect(char* data, size_t size, size_t count, void* target) {
  auto& reply = *static_cast<HttpReply*>(target);
  const size_t bytes = size * count;
  // The body never exceeds the limit, so the subtraction cannot wrap. With 1,048,000 bytes held,
  // 576 still fit, and a piece of 577 is refused whole.
  if (bytes > CurlTransport::kMaxAnswerBytes - reply.body.size()) {
    reply.tooLarge = true;
    return 0;
  }
  reply.body.append(data, bytes);
  return bytes;
}

}  // namespace

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() = default;

HttpReply CurlTransport::Get(const std::string& url) {
  return Perform(url, nullptr);
}

HttpReply CurlTransport::PostForm(const std::string& url, const std::string& body) {
  return Perform(url, &body);
}

HttpReply CurlTransport::Perform(const std::string& url, const std::string* body) {
  HttpReply reply;
  const CurlLibrary* const lib = OpenCurlLibrary();
  if (!lib) {
    reply.error = "libcurl.so.4 cannot be loaded";
    return reply;
  }
  CURL* curl = lib->easyInit();
  if (!curl) {
    reply.error = "cannot start a request";
    return reply;
  }
  curl_slist* headers =
      lib->slistAppend(nullptr, "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  if (body) {
    headers = lib->slistAppend(headers, "Content-Type: application/x-www-form-urlencoded");
    // libcurl keeps this pointer without copying the text, so the caller's string must live until
    // easyPerform returns. Setting it also makes the request a POST.
    lib->easySetopt(curl, CURLOPT_POSTFIELDS, body->c_str());
    lib->easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
  }
  lib->easySetopt(curl, CURLOPT_URL, url.c_str());
  lib->easySetopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
  lib->easySetopt(curl, CURLOPT_USERAGENT, "Mozilla/4.0 (compatible; ICS)");
  lib->easySetopt(curl, CURLOPT_HTTPHEADER, headers);
  lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
  lib->easySetopt(curl, CURLOPT_PROXY, "");
  lib->easySetopt(curl, CURLOPT_NOPROXY, "*");
  lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same two protocols, so an answer cannot lead to a local file, for
  // instance.
  lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs_);
  lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, totalMs_);
  // Requests run on a worker thread, where libcurl must not use signals for its timeouts.
  lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  lib->easySetopt(curl, CURLOPT_WRITEDATA, &reply);
  const CURLcode code = lib->easyPerform(curl);
  // Tested before the code, because a transfer stopped by Collect also returns a curl error, which
  // would hide the real reason.
  if (reply.tooLarge) {
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.error = "answer larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
  } else if (code != CURLE_OK) {
    reply.error = lib->easyStrerror(code);
  } else {
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // 401 and 407 pass as answers; a 404 fails with "status 404", its body kept.
    reply.ok = reply.status < 400 || reply.status == 401 || reply.status == 407;
    if (!reply.ok) reply.error = "status " + std::to_string(reply.status);
  }
  lib->slistFreeAll(headers);
  lib->easyCleanup(curl);
  return reply;
}

}  // namespace orbelia
