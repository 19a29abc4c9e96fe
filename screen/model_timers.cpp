/*
 * Add only registers a timer; it starts when Sync next finds its state enabled, and Fire checks
 * that state again at each timeout.
 */
#include "screen/model_timers.h"

#include <QTimer>

#include "engine/controls_state.h"

namespace orbelia {

struct ModelTimers::Entry {
  QString name;
  const TimerState* state;
  std::function<void()> tick;
  QTimer timer;
};

ModelTimers::ModelTimers(QObject* parent) : QObject(parent) {}
ModelTimers::~ModelTimers() = default;

void ModelTimers::Add(QString name, const TimerState& state, std::function<void()> tick) {
  auto entry = std::make_unique<Entry>();
  entry->name = std::move(name);
  entry->state = &state;
  entry->tick = std::move(tick);
  const int index = static_cast<int>(entries_.size());
  // Entries are only ever appended, so the captured index keeps naming this entry.
  connect(&entry->timer, &QTimer::timeout, this, [this, index] { Fire(index); });
  entries_.push_back(std::move(entry));
}

void ModelTimers::Sync() {
  for (auto& e : entries_) {
    const TimerState& s = *e->state;
    // A zero or negative interval becomes 1 ms, since a zero QTimer fires on every event loop
    // pass.
    const int interval = std::max(1, s.interval);
    if (!s.enabled) {
      e->timer.stop();
    } else if (!e->timer.isActive() || e->timer.interval() != interval) {
      // start() restarts the countdown, so an unchanged running timer is left alone; frequent
      // syncs would otherwise postpone its tick forever.
      e->timer.start(interval);
    }
  }
}

void ModelTimers::Fire(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  Entry& e = *entries_[index];
  if (!e.state->enabled) {
    e.timer.stop();
    return;
  }
  e.tick();
}

bool ModelTimers::Running(const QString& name) const {
  for (const auto& e : entries_)
    if (e->name == name) return e->timer.isActive();
  return false;
}

}  // namespace orbelia
