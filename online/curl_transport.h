// HTTP with libcurl, set as the game has always asked: HTTP/1.0, its user agent and accepted
// types, at most five redirects, no proxy; and time limits, so a service that never answers
// cannot hold the score list: 5 s to connect, 10 s in all. An answer is read up to
// kMaxAnswerBytes, so whoever answers cannot fill the game's memory.
#pragma once

#include <cstddef>

#include "online/http_transport.h"

namespace orbelia {

class CurlTransport : public HttpTransport {
 public:
  static constexpr long kConnectTimeoutMs = 5000;
  static constexpr long kTotalTimeoutMs = 10000;
  // A full world list is 999 short lines and the count, well under this. Past it the request
  // stops reading and fails with tooLarge set.
  static constexpr size_t kMaxAnswerBytes = 1024 * 1024;

  CurlTransport();
  ~CurlTransport() override;
  HttpReply Get(const std::string& url) override;
  HttpReply PostForm(const std::string& url, const std::string& body) override;

  // Shorter limits for tests of a service that never answers.
  void SetTimeouts(long connectMs, long totalMs) {
    connectMs_ = connectMs;
    totalMs_ = totalMs;
  }

 private:
  HttpReply Perform(const std::string& url, const std::string* body);
  long connectMs_ = kConnectTimeoutMs;
  long totalMs_ = kTotalTimeoutMs;
};

}  // namespace orbelia
