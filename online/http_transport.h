// The two requests the game sends to the score service, behind an interface the tests can
// replace. Blocking: OnlineScores runs them off the window's thread.
#pragma once

#include <string>

namespace orbelia {

struct HttpReply {
  bool ok = false;  // connected, completed, and a status below 400 (or 401, 407)
  long status = 0;
  std::string body;
  std::string error;      // why it failed, for logs and tests
  bool tooLarge = false;  // the answer ran past what any answer of the service can hold
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpReply Get(const std::string& url) = 0;
  // A form body, already encoded as application/x-www-form-urlencoded.
  virtual HttpReply PostForm(const std::string& url, const std::string& body) = 0;
};

}  // namespace orbelia
