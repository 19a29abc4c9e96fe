/*
 * Sends fake mouse and key events to the X server through the XTest extension, over a connection
 * opened and closed with the object. Connected() must be true before anything is sent, since the
 * sending methods use the display unchecked. Each event is flushed, as Xlib would otherwise hold
 * it in its buffer, but nothing waits for a window to handle it.
 */
#include "screen/tests/x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace orbelia::test {

struct XInput::Connection {
  Display* display = nullptr;
};

XInput::XInput() : x_(std::make_unique<Connection>()) {
  x_->display = XOpenDisplay(nullptr);
}

XInput::~XInput() {
  if (x_->display) XCloseDisplay(x_->display);
}

bool XInput::Connected() const {
  int event, error, major, minor;
  return x_->display && XTestQueryExtension(x_->display, &event, &error, &major, &minor);
}

void XInput::MoveTo(QPoint global) {
  XTestFakeMotionEvent(x_->display, -1, global.x(), global.y(), CurrentTime);
  XFlush(x_->display);
}

void XInput::Press(int button) {
  XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), True, CurrentTime);
  XFlush(x_->display);
}

void XInput::Release(int button) {
  XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), False, CurrentTime);
  XFlush(x_->display);
}

void XInput::Click(QPoint global, int button) {
  MoveTo(global);
  Press(button);
  Release(button);
}

// The character must be its own keysym name, as "a" or "7" is; a space is named "space" and goes
// through Key.
void XInput::Type(char letter) {
  const char name[2] = {letter, 0};
  Key(name);
}

void XInput::Key(const char* keysym) {
  const KeyCode code = XKeysymToKeycode(x_->display, XStringToKeysym(keysym));
  XTestFakeKeyEvent(x_->display, code, True, CurrentTime);
  XTestFakeKeyEvent(x_->display, code, False, CurrentTime);
  XFlush(x_->display);
}

}  // namespace orbelia::test
