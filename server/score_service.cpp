#include "score_service.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <thread>
#include <variant>

#include "score_list_cache.h"
#include "score_list_text.h"
#include "toplist_page.h"
#include "upload_request.h"

namespace orbelia::scores {

namespace {

// "0", "1" or "2"; -1 for anything else.
int ParseLevel(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '2' ? text[0] - '0' : -1;
}

std::string Day(int64_t unixSeconds) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

void BadRequest(httplib::Response& res, const std::string& reason) {
  res.status = 400;
  res.set_content(reason + "\n", "text/plain; charset=utf-8");
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, Clock clock)
    : store_(store),
      lists_(std::make_unique<ScoreListCache>(store)),
      clock_(std::move(clock)),
      server_(std::make_unique<httplib::Server>()) {
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  Routes();
}

ScoreService::~ScoreService() = default;

int64_t ScoreService::Now() const {
  return clock_();
}

void ScoreService::SawMachine(const std::string& machine) {
  // A machine without an id cannot be told from another one, so it is not counted.
  if (!machine.empty()) store_.SawMachine(machine, Now());
}

void ScoreService::Routes() {
  server_->set_payload_max_length(kMaxBodyBytes);
  server_->set_read_timeout(5, 0);
  // Answers go out in several writes; without this, delayed ACKs stall keep-alive clients.
  server_->set_tcp_nodelay(true);
  server_->set_write_timeout(5, 0);
  // A store failure (disk full, locked too long) answers 500 and the service keeps serving.
  server_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("internal error\n", "text/plain; charset=utf-8");
      });

  server_->Get("/Score/getScore.php", [this](const httplib::Request& req, httplib::Response& res) {
    const int level = ParseLevel(req.get_param_value("level"));
    if (level < 0) return BadRequest(res, "level must be 0, 1 or 2");
    const std::string machine = req.get_param_value("m");
    if (!IsMachineId(machine)) return BadRequest(res, "bad machine id");
    SawMachine(machine);
    std::string text = lists_->Lines(level);
    text += std::to_string(store_.MachinesSeenSince(Now() - kOnlineSeconds)) + "\r\n";
    res.set_content(std::move(text), "text/plain; charset=utf-8");
  });

  // The body is read here rather than by the library, which refuses form bodies over 8 KB
  // (smaller than one photo); the overall limit above still holds.
  server_->Post("/Score/setScore.php", [this](const httplib::Request& req, httplib::Response& res,
                                              const httplib::ContentReader& content) {
    std::string body;
    if (req.is_multipart_form_data()) return BadRequest(res, "not a form");
    content([&](const char* data, size_t length) {
      body.append(data, length);
      return body.size() <= kMaxBodyBytes;
    });
    if (body.size() > kMaxBodyBytes) {
      res.status = 413;
      return;
    }
    auto read = ReadUpload(body, Day(Now()));
    if (const auto* error = std::get_if<UploadError>(&read)) return BadRequest(res, error->reason);
    const auto& upload = std::get<Upload>(read);
    SawMachine(upload.machine);
    for (const ScoreEntry& entry : upload.entries) store_.KeepBest(entry);
    res.set_content("OK", "text/plain; charset=utf-8");
  });

  server_->Get("/Score/toplist.php", [this](const httplib::Request& req, httplib::Response& res) {
    ToplistView view;
    view.level = req.has_param("level") ? ParseLevel(req.get_param_value("level")) : 0;
    if (view.level < 0) return BadRequest(res, "level must be 0, 1 or 2");
    view.country = req.get_param_value("country");
    for (char& c : view.country) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string page = req.get_param_value("page");
    if (!page.empty()) {
      if (page.size() > 3 || page.find_first_not_of("0123456789") != std::string::npos) {
        return BadRequest(res, "bad page");
      }
      view.page = std::stoi(page);
    }
    const int offset = view.page * kPageEntries;
    if (offset >= kListLines) return BadRequest(res, "bad page");
    // One entry more than shown tells whether a next page exists.
    view.entries = store_.TopList(view.level, view.country, kPageEntries + 1, offset, true);
    view.hasNextPage =
        static_cast<int>(view.entries.size()) > kPageEntries && offset + kPageEntries < kListLines;
    if (static_cast<int>(view.entries.size()) > kPageEntries) view.entries.pop_back();
    view.firstRank = offset + 1;
    view.countries = store_.Countries();
    res.set_content(ToplistPage(view), "text/html; charset=utf-8");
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
