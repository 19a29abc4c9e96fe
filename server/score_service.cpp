#include "server/score_service.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <map>
#include <mutex>
#include <optional>

#include "server/form_body.h"

namespace orbelia::scores {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Threads for the store calls, which block (SQLite on disk, PostgreSQL over the network); as many
// as a PostgreSQL store keeps connections.
constexpr int kWorkers = 8;
// An answer that the client does not take within this long is dropped.
constexpr auto kWriteDeadline = std::chrono::seconds(10);

// Query names and values as a form encodes them; a broken escape is kept as it came.
std::multimap<std::string, std::string> QueryOf(std::string_view query) {
  std::multimap<std::string, std::string> params;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    const std::string_view name = part.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
    params.emplace(PercentDecode(name).value_or(std::string(name)),
                   PercentDecode(value).value_or(std::string(value)));
  }
  return params;
}

std::string Text(beast::string_view text) {
  return std::string(text.data(), text.size());
}

}  // namespace

// Everything of a running service; the events thread and the workers share it.
struct ServiceState {
  ServiceState(ScoreStore& store, ScoreService::Clock clock, ServiceLimits limits)
      : routes(store, std::move(clock), limits.uploadsPerMinute), limits(limits) {}

  // Counts a client address's connections; false when it holds its share already.
  bool Admit(const std::string& address) {
    std::lock_guard lock(mutex);
    int& count = perAddress[address];
    if (count >= limits.connectionsPerAddress) return false;
    ++count;
    return true;
  }
  void Leave(const std::string& address) {
    std::lock_guard lock(mutex);
    if (--perAddress[address] <= 0) perAddress.erase(address);
  }

  void Accept();

  // Connections may outlive the event loop's handlers by a little; what they use at their end (the
  // routes, the address count) comes first so that it goes last.
  ScoreRoutes routes;
  ServiceLimits limits;
  std::mutex mutex;
  std::map<std::string, int> perAddress;
  std::string bindError;
  asio::io_context events{1};
  tcp::acceptor acceptor{events};
  asio::steady_timer acceptPause{events};
  // Its threads finish their store calls before anything above goes away.
  asio::thread_pool workers{kWorkers};
};

namespace {

// One client connection: reads requests one after another, each within the deadline, hands them to
// a worker and writes the answers.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(ServiceState& service, tcp::socket socket, std::string address)
      : service_(service), stream_(std::move(socket)), address_(std::move(address)) {}
  ~Connection() { service_.Leave(address_); }

  void ReadRequest() {
    parser_.emplace();
    parser_->header_limit(16 * 1024);
    parser_->body_limit(kMaxBodyBytes);
    // One deadline for the whole request, waiting for it included: a client that trickles bytes
    // cannot hold the connection past it.
    stream_.expires_after(service_.limits.requestDeadline);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, size_t) { self->HeaderRead(error); });
  }

 private:
  using Response = http::response<http::string_body>;

  void HeaderRead(beast::error_code error) {
    if (error) return Failed(error);
    // The length alone decides: a body over the limit is refused before it is read.
    if (const auto length = parser_->content_length(); length && *length > kMaxBodyBytes) {
      return Write(Plain(http::status::payload_too_large, "too large\n"), false);
    }
    // A client that asks first (curl does for bodies over 1 KB) would otherwise wait a second.
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
      continue_ = http::response<http::empty_body>(http::status::continue_, 11);
      return http::async_write(stream_, continue_,
                               [self = shared_from_this()](beast::error_code error, size_t) {
                                 if (error) return;
                                 self->ReadBody();
                               });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, size_t) { self->BodyRead(error); });
  }

  void BodyRead(beast::error_code error) {
    if (error) return Failed(error);
    auto& message = parser_->get();
    const bool head = message.method() == http::verb::head;
    RouteRequest request;
    request.method = head ? "GET" : Text(message.method_string());
    const std::string target = Text(message.target());
    const size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) {
      request.query = QueryOf(std::string_view(target).substr(question + 1));
    }
    request.contentType = Text(message[http::field::content_type]);
    request.body = std::move(message.body());
    request.peer = address_;
    const bool keepAlive = message.keep_alive();
    if (!ScoreRoutes::Serves(request.method, request.path)) {
      return Write(Plain(http::status::not_found, ""), keepAlive);
    }
    // The store calls block, so they run on a worker; the answer is written from the events thread
    // again.
    asio::post(service_.workers,
               [self = shared_from_this(), request = std::move(request), keepAlive, head] {
                 RouteResponse answer = self->service_.routes.Handle(request);
                 asio::post(self->stream_.get_executor(),
                            [self, answer = std::move(answer), keepAlive, head]() mutable {
                              self->Answer(std::move(answer), keepAlive, head);
                            });
               });
  }

  void Answer(RouteResponse answer, bool keepAlive, bool head) {
    Response response{static_cast<http::status>(answer.status), 11};
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
    const size_t length = answer.body.size();
    if (!head) response.body() = std::move(answer.body);
    response.content_length(length);
    Write(std::move(response), keepAlive);
  }

  static Response Plain(http::status status, std::string text) {
    Response response{status, 11};
    if (!text.empty()) response.set(http::field::content_type, "text/plain; charset=utf-8");
    response.body() = std::move(text);
    response.prepare_payload();
    return response;
  }

  void Write(Response response, bool keepAlive) {
    response.keep_alive(keepAlive);
    response_ = std::move(response);
    stream_.expires_after(kWriteDeadline);
    http::async_write(stream_, response_,
                      [self = shared_from_this(), keepAlive](beast::error_code error, size_t) {
                        if (error) return;
                        if (keepAlive) return self->ReadRequest();
                        beast::error_code ignored;
                        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
                      });
  }

  void Failed(beast::error_code error) {
    // A client that went away or ran out of time gets no answer; one that sent something other than
    // HTTP is told so.
    const auto& parsing = beast::error_code(http::error::bad_target).category();
    if (error.category() != parsing || error == http::error::end_of_stream ||
        error == http::error::partial_message) {
      return;
    }
    if (error == http::error::body_limit) {
      return Write(Plain(http::status::payload_too_large, "too large\n"), false);
    }
    Write(Plain(http::status::bad_request, "bad request\n"), false);
  }

  ServiceState& service_;
  beast::tcp_stream stream_;
  std::string address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Response response_;
  http::response<http::empty_body> continue_;
};

}  // namespace

void ServiceState::Accept() {
  acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error) {
      // Out of descriptors, most likely: wait for some to be given back instead of spinning.
      acceptPause.expires_after(std::chrono::milliseconds(100));
      acceptPause.async_wait([this](beast::error_code wait) {
        if (!wait) Accept();
      });
      return;
    }
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const auto peer = socket.remote_endpoint(ignored);
    std::string address = ignored ? std::string() : peer.address().to_string();
    if (!ignored && Admit(address)) {
      std::make_shared<Connection>(*this, std::move(socket), std::move(address))->ReadRequest();
    }
    Accept();
  });
}

ScoreService::ScoreService(ScoreStore& store, Clock clock, ServiceLimits limits)
    : state_(std::make_unique<ServiceState>(store, std::move(clock), limits)) {}

ScoreService::~ScoreService() {
  Stop();
  state_->workers.join();
}

int ScoreService::Bind(const std::string& host, int port) {
  auto& acceptor = state_->acceptor;
  beast::error_code error;
  tcp::resolver resolver(state_->events);
  const auto found = resolver.resolve(
      host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error || found.empty()) {
    state_->bindError = "unknown host " + host;
    return -1;
  }
  const tcp::endpoint endpoint = found.begin()->endpoint();
  acceptor.open(endpoint.protocol(), error);
  // Address reuse lets a restart bind while old connections linger; unlike port reuse, it never
  // lets a second service listen on the same port.
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  // The system's largest queue, so that a burst of connections waits instead of being refused.
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (!error) {
    state_->bindError.clear();
    return acceptor.local_endpoint().port();
  }
  state_->bindError =
      error == asio::error::address_in_use ? std::string("address in use") : error.message();
  beast::error_code ignored;
  acceptor.close(ignored);
  return -1;
}

std::string ScoreService::BindError() const {
  return state_->bindError;
}

void ScoreService::Run() {
  if (!state_->acceptor.is_open()) return;
  state_->Accept();
  state_->events.run();
}

void ScoreService::Stop() {
  state_->events.stop();
}

}  // namespace orbelia::scores
