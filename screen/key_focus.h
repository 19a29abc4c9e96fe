// The keyboard's focus over a window's buttons: Tab and Shift+Tab walk the shown, enabled
// buttons in reading order (top to bottom, then left to right), a ring marks the one in focus,
// and a key press presses it exactly as the mouse would (press, then release on it).
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace orbelia {

class TVtPngButton;

class KeyFocus : public QWidget {
 public:
  // Lives on `window` as a ring drawn over its buttons, transparent to the mouse.
  explicit KeyFocus(QWidget& window);

  // Moves the focus to the next (or previous) button; from none, to the first (or last).
  void Step(bool forward);
  // Takes the focus away (the ring goes).
  void Clear();
  // The button in focus, if it is still shown and enabled.
  TVtPngButton* Current() const;
  // A click on the button in focus; false when there is none.
  bool Press();
  // The buttons Tab walks, in order.
  std::vector<TVtPngButton*> Order() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow();

  QWidget& window_;
  QPointer<TVtPngButton> current_;
};

}  // namespace orbelia
