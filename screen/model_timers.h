// Runs the timers that the rules keep as data: each enabled TimerState ticks through a QTimer at
// its interval. The model stays the judge: a QTimer that fires after the rules switched its timer
// off (between two syncs) calls nothing.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace orbelia {

struct TimerState;

class ModelTimers : public QObject {
  Q_OBJECT
 public:
  explicit ModelTimers(QObject* parent = nullptr);
  ~ModelTimers() override;

  // `state` must outlive this object. `tick` runs the timer's handler.
  void Add(QString name, const TimerState& state, std::function<void()> tick);
  // Starts, stops or re-times the QTimers to match the model.
  void Sync();
  // What a timeout does: runs the handler if the model still has the timer on.
  void Fire(int index);
  bool Running(const QString& name) const;

 private:
  struct Entry;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace orbelia
