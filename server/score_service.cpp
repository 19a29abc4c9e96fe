#include "score_service.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace orbelia::scores {

namespace {

RouteRequest RequestOf(const httplib::Request& req, std::string body) {
  RouteRequest request;
  request.method = req.method;
  request.path = req.path;
  request.query.insert(req.params.begin(), req.params.end());
  request.contentType = req.get_header_value("Content-Type");
  request.body = std::move(body);
  request.peer = req.remote_addr;
  return request;
}

void Answer(const RouteResponse& response, httplib::Response& res) {
  res.status = response.status;
  for (const auto& [name, value] : response.headers) res.set_header(name, value);
  if (!response.contentType.empty()) res.set_content(response.body, response.contentType);
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, Clock clock)
    : routes_(store, std::move(clock)), server_(std::make_unique<httplib::Server>()) {
  Routes();
}

ScoreService::~ScoreService() = default;

void ScoreService::Routes() {
  server_->set_payload_max_length(kMaxBodyBytes);
  server_->set_read_timeout(5, 0);
  // Answers go out in several writes; without this, delayed ACKs stall keep-alive clients.
  server_->set_tcp_nodelay(true);
  server_->set_write_timeout(5, 0);

  const auto get = [this](const httplib::Request& req, httplib::Response& res) {
    Answer(routes_.Handle(RequestOf(req, {})), res);
  };
  server_->Get("/Score/getScore.php", get);
  server_->Get("/Score/toplist.php", get);

  // The body is read here rather than by the library, which refuses form bodies over 8 KB
  // (smaller than one photo); the overall limit above still holds.
  server_->Post("/Score/setScore.php", [this](const httplib::Request& req, httplib::Response& res,
                                              const httplib::ContentReader& content) {
    std::string body;
    if (!req.is_multipart_form_data()) {
      content([&](const char* data, size_t length) {
        body.append(data, length);
        return body.size() <= kMaxBodyBytes;
      });
    }
    Answer(routes_.Handle(RequestOf(req, std::move(body))), res);
  });
}
int ScoreService::Bind(const std::string& host, int port) {
  if (port == 0) return server_->bind_to_any_port(host);
  return server_->bind_to_port(host, port) ? port : -1;
}

void ScoreService::Run() {
  runCalled_ = true;
  if (!stopCalled_) server_->listen_after_bind();
}

void ScoreService::Stop() {
  stopCalled_ = true;
  // stop() only reaches a server that has started listening; give Run() a moment to get there.
  for (int i = 0; i < 500 && runCalled_ && !server_->is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  server_->stop();
}

}  // namespace orbelia::scores
