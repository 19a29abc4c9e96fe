/*
 * Filters events for the whole application and, while blocked, swallows input aimed at one window
 * or the widgets in it.
 */
#include "screen/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace orbelia {

namespace {

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputGate::InputGate(QWidget& window) : QObject(&window), window_(&window) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() {
  // The application object may already be gone when the gate is destroyed.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the event through; the widget check must also come before the cast below.
  if (!blocked_ || !window_ || !IsInput(event->type()) || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  // isAncestorOf stops at window borders, so a separate dialog owned by this window still gets
  // input.
  return widget == window_ || window_->isAncestorOf(widget);
}

}  // namespace orbelia
