/*
 * Gives the window's picture buttons a keyboard focus of their own, drawn as a ring laid over the
 * current button. Step picks the next usable button, Watch moves the event filters to it and
 * Follow places the ring around it. Press turns a key into a mouse click on that button. The event
 * filter keeps the ring in step with its button and removes it when the button goes or the mouse
 * is used.
 */
#include "screen/key_focus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/vt_png_button.h"

namespace orbelia {

namespace {

constexpr int kRingMargin = 3;

bool Usable(const TVtPngButton* b) {
  return b && b->isVisible() && b->isEnabled();
}

void SendMouse(QWidget* target, QEvent::Type type, QPointF at) {
  // A release reports no button as held, since the held state describes the moment after the
  // event.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

KeyFocus::KeyFocus(QWidget& window, std::function<int()> startLine, QStringList shownOnly)
    : QWidget(&window),
      window_(window),
      startLine_(std::move(startLine)),
      shownOnly_(std::move(shownOnly)) {
  // The ring is raised above its button, so without this it would catch the clicks meant for the
  // button.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

KeyFocus::~KeyFocus() {
  if (qApp) qApp->removeEventFilter(this);
}

std::vector<TVtPngButton*> KeyFocus::Order() const {
  std::vector<TVtPngButton*> buttons;
  for (TVtPngButton* b : window_.findChildren<TVtPngButton*>(Qt::FindDirectChildrenOnly))
    if (Usable(b) && !shownOnly_.contains(b->objectName())) buttons.push_back(b);
  const int start = startLine_ ? startLine_() : 0;
  // Buttons at or below the start line come first, then those above it, each group from top to
  // bottom and left to right. With a start of 100, buttons at y 20, 150 and 300 are visited as
  // 150, 300, 20.
  std::stable_sort(buttons.begin(), buttons.end(), [start](const QWidget* a, const QWidget* b) {
    const QPoint p = a->pos(), q = b->pos();
    const bool pAbove = p.y() < start, qAbove = q.y() < start;
    if (pAbove != qAbove) return qAbove;
    return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
  });
  return buttons;
}

void KeyFocus::Step(bool forward) {
  const std::vector<TVtPngButton*> order = Order();
  if (order.empty()) {
    Clear();
    return;
  }
  const auto at = std::find(order.begin(), order.end(), Current());
  const int n = static_cast<int>(order.size());
  int i = 0;
  if (at == order.end()) {
    i = forward ? 0 : n - 1;
  } else {
    // Adding n - 1 steps back without a negative remainder: with three buttons, going back from 0
    // gives (0 + 2) % 3 = 2.
    i = (static_cast<int>(at - order.begin()) + (forward ? 1 : n - 1)) % n;
  }
  // Watch has to run before Follow, which takes the ring's place from current_.
  Watch(order[static_cast<size_t>(i)]);
  Follow();
}

void KeyFocus::Clear() {
  Watch(nullptr);
  hide();
}

// Gives null for a button that was deleted, hidden or disabled, so callers need not test for that.
TVtPngButton* KeyFocus::Current() const {
  return Usable(current_) ? current_.data() : nullptr;
}

bool KeyFocus::Press() {
  TVtPngButton* button = Current();
  if (!button) return false;
  // The press may run code that deletes the button; the guard then turns null and the release is
  // not sent.
  const QPointer<TVtPngButton> guard(button);
  const QPointF middle = QRectF(button->rect()).center();
  pressing_ = true;
  SendMouse(button, QEvent::MouseButtonPress, middle);
  if (guard) SendMouse(button, QEvent::MouseButtonRelease, middle);
  pressing_ = false;
  if (!Current()) Clear();  // the click may have hidden or disabled it
  return true;
}

// The ring hears what happens to its button, and any mouse press of the application while it
// shows.
void KeyFocus::Watch(TVtPngButton* button) {
  if (current_ == button) return;
  if (current_) current_->removeEventFilter(this);
  current_ = button;
  if (button) {
    button->installEventFilter(this);
    // Moving from one button to another installs this again, but Qt keeps a filter once per
    // object, so a single removal is enough.
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool KeyFocus::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      // The application-wide filter brings in events of other objects too, hence the comparison
      // with current_.
      if (watched == current_) Follow();
      break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
      // A key press on a button that went would reach nothing: the focus goes with it.
      if (watched == current_ && !Usable(current_)) Clear();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // The cast gives null for objects that are not widgets, such as the native window a mouse
      // event reaches first.
      auto* w = qobject_cast<QWidget*>(watched);
      // A press sent by Press() is the keyboard's own.
      if (w && w->window() == &window_ && !pressing_) Clear();
      break;
    }
    default:
      break;
  }
  // Events are observed here without being consumed, so the click that clears the ring still
  // reaches its target.
  return QWidget::eventFilter(watched, event);
}

void KeyFocus::Follow() {
  if (!current_) return;
  setGeometry(current_->geometry().adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin));
  show();
  raise();
  update();
}

void KeyFocus::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  p.setPen(QPen(QColor(0, 0, 0, 150), 3.5));
  p.drawRoundedRect(ring, 5, 5);
  p.setPen(QPen(QColor(255, 236, 140), 2));
  p.drawRoundedRect(ring, 5, 5);
}

}  // namespace orbelia
