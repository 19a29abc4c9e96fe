// orbelia-scores-load: seeds a store with scores, serves it on a loopback port in this process
// and lets client threads send mixed requests, up to a number or a time; prints throughput and
// latency per kind of request, then times the parts of a score list request on their own.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "players/upload_check.h"
#include "server/form_body.h"
#include "server/postgres_score_store.h"
#include "server/score_list_text.h"
#include "server/score_service.h"
#include "server/sqlite_score_store.h"
#include "server/temporary_postgres.h"

namespace {

using namespace orbelia::scores;
using Clock = std::chrono::steady_clock;

struct Options {
  int threads = 4;
  int requests = 4000;  // in all
  int seconds = 20;     // the run stops after this long even when requests are left
  int seed = 10000;     // stored scores before the run
  int listPercent = 80;
  int uploadPercent = 15;  // the rest are world list pages
  bool postgres = false;
  int slow = 0;  // connections that trickle a request during the run
};

constexpr const char* kUsage =
    "Usage: orbelia-scores-load [--threads N] [--requests N] [--seconds N] [--seed N]\n"
    "                           [--mix LIST/UPLOAD] [--postgres] [--slow N]\n"
    "Serve a fresh store of N seeded scores on loopback and send it mixed requests (by default\n"
    "80% score lists, 15% uploads, the rest world list pages) until N requests are sent or N\n"
    "seconds have passed. Prints requests/s and p50/p99 latency per kind of request. The store\n"
    "is a temporary SQLite file, or with --postgres a throwaway PostgreSQL cluster. With --slow\n"
    "N, N more connections from other loopback addresses each send a request one byte every\n"
    "3 s the whole run, reconnecting when the service closes them.\n";

// False means an unknown option, a missing value or a figure out of range; main then prints the
// usage. The ranges are tested once, after the last argument, so the order of the options does not
// matter.
bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (arg == "--postgres") {
      options.postgres = true;
      continue;
    }
    // The options handled below all take a value, so one that ends the line is refused before
    // argv[++i] is read.
    if (i + 1 >= argc) return false;
    if (arg == "--mix") {
      // "70/20" gives 70% lists and 20% uploads, which leaves 10% for world list pages.
      if (std::sscanf(argv[++i], "%d/%d", &options.listPercent, &options.uploadPercent) != 2) {
        return false;
      }
      continue;
    }
    int* target = arg == "--threads"    ? &options.threads
                  : arg == "--requests" ? &options.requests
                  : arg == "--seconds"  ? &options.seconds
                  : arg == "--seed"     ? &options.seed
                  : arg == "--slow"     ? &options.slow
                                        : nullptr;
    if (target == nullptr) return false;
    *target = std::atoi(argv[++i]);
  }
  return options.threads > 0 && options.threads <= 256 && options.requests > 0 &&
         options.seconds > 0 && options.seed >= 0 && options.slow >= 0 && options.slow <= 60000 &&
         options.listPercent >= 0 && options.uploadPercent >= 0 &&
         options.listPercent + options.uploadPercent <= 100;
}

// Builds an upload with eleven fields between bars, the last two empty. The check numbers are
// computed from the score by the shared functions, so they fit it. A change to the field order
// here must follow what the service reads.
std::string UploadBody(std::mt19937& random, int thread) {
  const int level = static_cast<int>(random() % 3);
  const int32_t score = static_cast<int32_t>(random() % 100000);
  const std::string record = std::to_string(score) + "|" + std::to_string(level) +
                             "|5.0|Polska|pl|Load " + std::to_string(random() % 500) + "|1990|" +
                             std::to_string(orbelia::FirstCheckNumber(score)) + "|" +
                             std::to_string(orbelia::SecondCheckNumber(score)) + "||";
  // The field name depends on the level: 0, 1 and 2 go out as WWWScore7, WWWScore5 and WWWScore3.
  // The record is encoded because its bars and spaces may not stand bare in a form.
  return "WWWScore" + std::to_string(7 - 2 * level) + "=" + PercentEncode(record) + "&mac=LOAD" +
         std::to_string(thread);
}

// Needs values in ascending order; an empty list gives 0. With five values and p = 0.5 the index
// is 2.5 cut to 2, the middle one. The min keeps p = 1 on the last value instead of one past it.
double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()));
  return sorted[index];
}

// kKinds is the number of kinds and sizes the arrays, so a new kind goes before it and needs a
// name below and a case in Drive.
enum Kind { kList, kUpload, kPage, kKinds };
constexpr const char* kKindNames[kKinds] = {"score list", "upload", "world page"};

// The generator starts from a fixed number, so runs with the same count store the same entries.
// Machine ids repeat after 2000 entries and levels after 3, so SEED0 meets level 0 again at i =
// 6000, under another player name.
void Seed(ScoreStore& store, int count) {
  std::mt19937 random(1);
  static const char* kCodes[] = {"pl", "de", "cz", "sk", "fr", "gb", "us", "it"};
  for (int i = 0; i < count; ++i) {
    store.KeepBest({.machine = "SEED" + std::to_string(i % 2000),
                    .name = "Seed player " + std::to_string(i),
                    .level = i % 3,
                    .score = static_cast<int32_t>(random() % 1'000'000),
                    .year = "1990",
                    .countryCode = kCodes[i % 8],
                    .countryName = kCodes[i % 8],
                    .date = "2024-01-01",
                    .photo = {}});
  }
}

// Milliseconds per call of `step`, over a fixed number of calls.
template <typename Step>
double MillisecondsPerCall(int calls, Step step) {
  // The clock is read around the whole loop, not around each call, so reading it adds next to
  // nothing to a short step. `calls` must be above 0, as it divides the total.
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) step(i);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / calls;
}

// The parts of one score list request, each on its own and in this thread: where the time of a
// list request goes apart from HTTP.
void PrintListParts(ScoreStore& store) {
  constexpr int kCalls = 200;
  std::vector<ScoreEntry> best;
  // `best` keeps the list of the last call, i = 199 and so level 1, and the text step below
  // formats that list.
  const double full = MillisecondsPerCall(
      kCalls, [&](int i) { best = store.TopList(i % 3, "", kListLines, 0, false); });
  // The same read with a short list: set against the full one, it shows how much of the time grows
  // with the number of entries.
  const double ten =
      MillisecondsPerCall(kCalls, [&](int i) { store.TopList(i % 3, "", 10, 0, false); });
  // Fifty ids take turns while the time moves on one second per call, so PART0 is seen at +0, +50,
  // +100 and +150 s. Later calls thus note a known machine again with a newer time.
  const double online = MillisecondsPerCall(kCalls, [&](int i) {
    store.SawMachine("PART" + std::to_string(i % 50), 1'700'000'000 + i);
    store.MachinesSeenSince(1'700'000'000 - kOnlineSeconds);
  });
  size_t bytes = 0;
  const double text =
      MillisecondsPerCall(kCalls, [&](int) { bytes = ScoreListText(best, 1).size(); });
  std::printf("one score list request, by part (mean of %d calls in one thread):\n", kCalls);
  std::printf("  read %zu entries %.3f ms; read 10 entries %.3f ms\n", best.size(), full, ten);
  std::printf("  note the machine and count those online %.3f ms\n", online);
  std::printf("  write the answer text (%zu bytes) %.3f ms\n", bytes, text);
}

struct RunFigures {
  std::vector<double> latencies[kKinds];  // milliseconds, sorted
  double seconds = 0;
  int failed = 0;      // answered with a status other than 200
  int unanswered = 0;  // reset, refused or timed out
};

// Connections that send a request so slowly that it never ends, each from a loopback address of
// its own group (an address holds a few of them, as a crowd of clients would).
class SlowClients {
 public:
  // The sockets are opened before the thread starts, so Trickle finds the slots filled. A
  // connection that fails here leaves -1 in its slot, and Trickle tries it again.
  SlowClients(int count, int port) : port_(port), sockets_(count, -1) {
    for (int i = 0; i < count; ++i) Open(i);
    thread_ = std::thread([this] { Trickle(); });
  }
  // The thread must be joined before the sockets are closed, because until then it may still send
  // on them or open new ones.
  ~SlowClients() {
    stop_ = true;
    thread_.join();
    for (int sock : sockets_) {
      if (sock >= 0) close(sock);
    }
  }
  int OpenCount() const {
    int open = 0;
    for (int sock : sockets_) open += sock >= 0;
    return open;
  }
  int Reopened() const { return reopened_; }

 private:
  // Slots 0 to 3 share the first address, 4 to 7 the second, and so on.
  static constexpr int kPerAddress = 4;

  // Connects slot i from its group's address and sends the start of a request. It is called for
  // empty slots, so a failure can simply return and leave the -1 in place.
  void Open(int i) {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) return;
    const int group = i / kPerAddress;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr =
        htonl((127u << 24) | (1u << 16) | ((group / 250) << 8) | (group % 250 + 1));
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port_));
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The text stops inside a header value, with no blank line to end the headers, so the bytes
    // sent later only make that value longer.
    const std::string start = "GET /Score/getScore.php?level=0 HTTP/1.1\r\nHost: load\r\nX-Slow: ";
    // MSG_NOSIGNAL turns a send to a closed connection into an error; without it SIGPIPE would end
    // the whole process, service included.
    if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(sock, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 ||
        send(sock, start.data(), start.size(), MSG_NOSIGNAL) < 0) {
      close(sock);
      return;
    }
    sockets_[i] = sock;
  }

  // One byte per connection every 3 s; a connection the service has closed is opened again.
  void Trickle() {
    auto next = Clock::now();
    while (!stop_) {
      if (Clock::now() < next) {
        // Short naps instead of one of 3 s let the destructor's join return soon after stop_ is
        // set.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      // Counted from the last due time, not from now, so the length of a round does not slow the
      // pace.
      next += std::chrono::seconds(3);
      for (size_t i = 0; i < sockets_.size() && !stop_; ++i) {
        int& sock = sockets_[i];
        if (sock >= 0) {
          // The request is never complete, so nothing should be readable. If poll reports
          // something at once, it is an early answer, a close or an error, and the connection is
          // given up in each case.
          pollfd closed{sock, POLLIN, 0};
          char byte = 'x';
          if (poll(&closed, 1, 0) != 0 || send(sock, &byte, 1, MSG_NOSIGNAL) != 1) {
            close(sock);
            sock = -1;
          }
        }
        // Slots emptied just above are refilled in the same round, together with those whose
        // earlier attempt failed. The counter goes up per attempt.
        if (sock < 0) {
          Open(static_cast<int>(i));
          ++reopened_;
        }
      }
    }
  }

  int port_;
  // One descriptor per connection, -1 while it is not open.
  std::vector<int> sockets_;
  std::atomic<bool> stop_{false};
  std::atomic<int> reopened_{0};
  std::thread thread_;
};

// Runs the client threads against the service and gathers their figures. The threads draw from one
// shared counter, so a fast one sends more than a slow one. Latencies stay in each thread's own
// lists until its end, which keeps the lock out of the measured time.
RunFigures Drive(const Options& options, int port) {
  RunFigures figures;
  std::atomic<int> next{0};
  std::atomic<int> failed{0};
  std::atomic<int> unanswered{0};
  std::mutex merge;
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(options.seconds);
  std::vector<std::thread> clients;
  for (int t = 0; t < options.threads; ++t) {
    // `t` is captured by value because the loop goes on changing it; the rest is shared by
    // reference and outlives the threads, which are joined below.
    clients.emplace_back([&, t] {
      httplib::Client client("127.0.0.1", port);
      // The connection is reused between requests, so most latencies leave out connecting.
      // TCP_NODELAY keeps small writes from being held back for an acknowledgement.
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_connection_timeout(5);
      client.set_read_timeout(10);
      // Each thread has its own fixed start number: threads differ from each other, but draw the
      // same sequence in the next run.
      std::mt19937 random(100 + t);
      std::vector<double> mine[kKinds];
      // Taking a number and testing it is one atomic step, so no more than `requests` are sent in
      // all. The deadline is looked at between requests, so one already under way may end after
      // it.
      while (next++ < options.requests && Clock::now() < deadline) {
        // With the default mix, 0 to 79 is a list, 80 to 94 an upload and 95 to 99 a world list
        // page.
        const int roll = static_cast<int>(random() % 100);
        const Kind kind = roll < options.listPercent                           ? kList
                          : roll < options.listPercent + options.uploadPercent ? kUpload
                                                                               : kPage;
        const auto sent = Clock::now();
        const auto res = [&] {
          switch (kind) {
            case kList:
              return client.Get("/Score/getScore.php?level=" + std::to_string(random() % 3) +
                                "&m=LOAD" + std::to_string(t));
            case kUpload:
              return client.Post("/Score/setScore.php", UploadBody(random, t),
                                 "application/x-www-form-urlencoded");
            default:
              return client.Get("/Score/toplist.php?country=pl&level=" +
                                std::to_string(random() % 3));
          }
        }();
        // Recorded before the result is looked at, so refused and timed-out requests count in the
        // percentiles too.
        mine[kind].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        // The result tests false when no HTTP answer came at all; only otherwise may its status be
        // read.
        if (!res) {
          ++unanswered;
        } else if (res->status != 200) {
          ++failed;
        }
      }
      std::lock_guard lock(merge);
      for (int k = 0; k < kKinds; ++k) {
        figures.latencies[k].insert(figures.latencies[k].end(), mine[k].begin(), mine[k].end());
      }
    });
  }
  for (auto& c : clients) c.join();
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  figures.failed = failed;
  figures.unanswered = unanswered;
  // Percentile and the maximum in PrintRun, which takes the last value, rely on this order.
  for (auto& list : figures.latencies) std::sort(list.begin(), list.end());
  return figures;
}

void PrintRun(const Options& options, const RunFigures& figures) {
  std::vector<double> all;
  for (const auto& list : figures.latencies) all.insert(all.end(), list.begin(), list.end());
  // Sorted lists put end to end are not sorted as a whole.
  std::sort(all.begin(), all.end());
  std::printf(
      "%zu requests from %d threads in %.2f s: %.0f requests/s, p50 %.2f ms, p99 %.2f ms;"
      " unanswered (reset, refused, timed out) %d, failed %d\n",
      all.size(), options.threads, figures.seconds, all.size() / figures.seconds,
      Percentile(all, 0.50), Percentile(all, 0.99), figures.unanswered, figures.failed);
  for (int k = 0; k < kKinds; ++k) {
    const auto& list = figures.latencies[k];
    // A kind that was never sent, as with --mix 100/0, has no last value to print as its maximum.
    if (list.empty()) continue;
    // Rates are taken over the length of the whole run, so those of the kinds add up to the total.
    std::printf("  %-10s %6zu: %7.0f /s, p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", kKindNames[k],
                list.size(), list.size() / figures.seconds, Percentile(list, 0.50),
                Percentile(list, 0.99), list.back());
  }
}

}  // namespace

// Brings up the store, the service and the slow connections in that order, and takes them down in
// reverse. Exits with 2 for bad arguments, and with 1 when the setup fails or any request went
// without a 200.
int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << "orbelia-scores-load: bad arguments\n" << kUsage;
    return 2;
  }
  // Each slow connection takes a descriptor here and one in the service of this process.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    // A process may raise its soft limit up to the hard one without privileges. If that fails, the
    // run goes on with the old limit.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  // The process id keeps runs at the same time from sharing a file.
  const auto db = std::filesystem::temp_directory_path() /
                  ("orbelia-scores-load-" + std::to_string(getpid()) + ".sqlite");
  // Declared before the store so that it outlives it: the store's connections close before the
  // cluster goes. It is started only with --postgres.
  TemporaryPostgres cluster;
  int failures = 0;
  try {
    std::unique_ptr<ScoreStore> store;
    if (options.postgres) {
      if (const std::string error = cluster.Start(); !error.empty()) {
        std::cerr << "orbelia-scores-load: " << error << "\n";
        return 1;
      }
      // As many connections as the service has worker threads that may need one at once.
      store = std::make_unique<PostgresScoreStore>(cluster.CreateDatabase(), 8);
    } else {
      store = std::make_unique<SqliteScoreStore>(db.string());
    }
    const auto seedStart = Clock::now();
    Seed(*store, options.seed);
    std::printf("%s store: seeded %d scores in %.2f s\n",
                options.postgres ? "PostgreSQL" : "SQLite", options.seed,
                std::chrono::duration<double>(Clock::now() - seedStart).count());

    // The load comes from one address and a few machine ids: uploads must not be limited.
    ServiceLimits limits;
    limits.uploadsPerMinute = 0;
    ScoreService service(*store, {}, limits);
    // Port 0 lets the system choose a free port; the returned one is where the clients connect.
    const int port = service.Bind("127.0.0.1", 0);
    if (port <= 0) {
      std::cerr << "orbelia-scores-load: cannot listen\n";
      return 1;
    }
    // Run blocks until Stop, so it needs a thread of its own while this one drives the load.
    std::thread server([&] { service.Run(); });
    std::unique_ptr<SlowClients> slow;
    if (options.slow > 0) {
      slow = std::make_unique<SlowClients>(options.slow, port);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      std::printf("slow connections: %d asked, %d open at the start\n", options.slow,
                  slow->OpenCount());
    }
    const RunFigures figures = Drive(options, port);
    if (slow) {
      std::printf("slow connections: %d open at the end, %d reopened during the run\n",
                  slow->OpenCount(), slow->Reopened());
      // The slow connections end before the service is stopped, so it does not wind down with
      // their unfinished requests open.
      slow.reset();
    }
    service.Stop();
    server.join();
    failures = figures.failed + figures.unanswered;
    PrintRun(options, figures);
    // Runs after the server thread has ended, so no request competes with the timed calls.
    PrintListParts(*store);
  } catch (const std::exception& error) {
    std::cerr << "orbelia-scores-load: " << error.what() << "\n";
    failures = 1;
  }
  // SQLite may leave the -wal and -shm files beside the database. Removing a file that does not
  // exist is no error, so a PostgreSQL run passes here too.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
  return failures == 0 ? 0 : 1;
}
