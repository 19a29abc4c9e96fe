// orbelia-scores-load: seeds a store with scores, serves it on a loopback port in this process
// and lets client threads send a fixed number of mixed requests; prints throughput and latency.
#include <httplib.h>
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

#include "form_body.h"
#include "score_service.h"
#include "sqlite_score_store.h"
#include "upload_check.h"

namespace {

using namespace orbelia::scores;
using Clock = std::chrono::steady_clock;

struct Options {
  int threads = 4;
  int requests = 4000;  // in all
  int seed = 10000;     // stored scores before the run
};

constexpr const char* kUsage =
    "Usage: orbelia-scores-load [--threads N] [--requests N] [--seed N]\n"
    "Serve a fresh store of N seeded scores on loopback and send it mixed requests: 80% score\n"
    "lists, 15% uploads, 5% world list pages. Prints requests/s and p50/p99 latency.\n";

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (i + 1 >= argc) return false;
    int* target = arg == "--threads"    ? &options.threads
                  : arg == "--requests" ? &options.requests
                  : arg == "--seed"     ? &options.seed
                                        : nullptr;
    if (target == nullptr) return false;
    *target = std::atoi(argv[++i]);
  }
  return options.threads > 0 && options.threads <= 256 && options.requests > 0 && options.seed >= 0;
}

std::string UploadBody(std::mt19937& random, int thread) {
  const int level = static_cast<int>(random() % 3);
  const int32_t score = static_cast<int32_t>(random() % 100000);
  const std::string record = std::to_string(score) + "|" + std::to_string(level) +
                             "|5.0|Polska|pl|Load " + std::to_string(random() % 500) + "|1990|" +
                             std::to_string(orbelia::FirstCheckNumber(score)) + "|" +
                             std::to_string(orbelia::SecondCheckNumber(score)) + "||";
  return "WWWScore" + std::to_string(7 - 2 * level) + "=" + PercentEncode(record) + "&mac=LOAD" +
         std::to_string(thread);
}

double Percentile(std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()));
  return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << "orbelia-scores-load: bad arguments\n" << kUsage;
    return 2;
  }
  const auto db = std::filesystem::temp_directory_path() /
                  ("orbelia-scores-load-" + std::to_string(getpid()) + ".sqlite");
  int failures = 0;
  {
    SqliteScoreStore store(db.string());
    std::mt19937 random(1);
    const auto seedStart = Clock::now();
    for (int i = 0; i < options.seed; ++i) {
      static const char* kCodes[] = {"pl", "de", "cz", "sk", "fr", "gb", "us", "it"};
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
    const double seedSeconds = std::chrono::duration<double>(Clock::now() - seedStart).count();

    ScoreService service(store);
    const int port = service.Bind("127.0.0.1", 0);
    if (port <= 0) {
      std::cerr << "orbelia-scores-load: cannot listen\n";
      return 1;
    }
    std::thread server([&] { service.Run(); });

    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    std::mutex merge;
    std::vector<double> latencies;  // milliseconds
    const auto start = Clock::now();
    std::vector<std::thread> clients;
    for (int t = 0; t < options.threads; ++t) {
      clients.emplace_back([&, t] {
        httplib::Client client("127.0.0.1", port);
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_connection_timeout(5);
        client.set_read_timeout(10);
        std::mt19937 random(100 + t);
        std::vector<double> mine;
        while (next++ < options.requests) {
          const int kind = static_cast<int>(random() % 100);
          const auto sent = Clock::now();
          const auto res = [&] {
            if (kind < 80) {
              return client.Get("/Score/getScore.php?level=" + std::to_string(random() % 3) +
                                "&m=LOAD" + std::to_string(t));
            }
            if (kind < 95) {
              return client.Post("/Score/setScore.php", UploadBody(random, t),
                                 "application/x-www-form-urlencoded");
            }
            return client.Get("/Score/toplist.php?country=pl&level=" +
                              std::to_string(random() % 3));
          }();
          mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
          if (!res || res->status != 200) ++failed;
        }
        std::lock_guard lock(merge);
        latencies.insert(latencies.end(), mine.begin(), mine.end());
      });
    }
    for (auto& c : clients) c.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    service.Stop();
    server.join();

    std::sort(latencies.begin(), latencies.end());
    failures = failed;
    std::printf("seeded %d scores in %.2f s\n", options.seed, seedSeconds);
    std::printf("%zu requests from %d threads in %.2f s: %.0f requests/s\n", latencies.size(),
                options.threads, seconds, latencies.size() / seconds);
    std::printf("latency p50 %.2f ms, p99 %.2f ms, max %.2f ms; failed %d\n",
                Percentile(latencies, 0.50), Percentile(latencies, 0.99),
                latencies.empty() ? 0.0 : latencies.back(), failures);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
  return failures == 0 ? 0 : 1;
}
