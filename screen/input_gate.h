// Holds back the player's input to one window while the rules keep it disabled (a long effect
// runs and lets pending messages through). Unlike disabling the widgets, the window keeps its
// look: nothing greys out for the blink of a score count.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orbelia {

class InputGate : public QObject {
  Q_OBJECT
 public:
  // Watches the application's events for `window` and its children.
  explicit InputGate(QWidget& window);
  ~InputGate() override;

  void SetBlocked(bool blocked) { blocked_ = blocked; }
  bool Blocked() const { return blocked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  bool blocked_ = false;
};

}  // namespace orbelia
