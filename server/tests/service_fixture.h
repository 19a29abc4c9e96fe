// A score service on a free loopback port, in a thread of the test, over a fresh store of the
// test's kind and a clock the test sets.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <thread>

#include "server/score_service.h"
#include "server/tests/store_kinds.h"

namespace orbelia::scores::testing {

class ServiceFixture : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    ORBELIA_OPEN_STORE_OR_SKIP(GetParam(), store_);
    service_ = std::make_unique<ScoreService>(*store_, [this] { return now_.load(); });
    port_ = service_->Bind("127.0.0.1", 0);
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { service_->Run(); });
  }
  void TearDown() override {
    if (!service_) return;
    service_->Stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    return client;
  }
  httplib::Result Get(const std::string& path) const { return Client().Get(path); }
  httplib::Result Post(const std::string& body) const {
    return Client().Post("/Score/setScore.php", body, "application/x-www-form-urlencoded");
  }

  std::unique_ptr<ScoreStore> store_;
  std::atomic<int64_t> now_{1'700'000'000};  // 2023-11-14 UTC
  std::unique_ptr<ScoreService> service_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace orbelia::scores::testing
