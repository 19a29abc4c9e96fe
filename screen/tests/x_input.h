// Pointer and key events made by the X server itself (XTest), as a player's would arrive: they
// go to whatever window lies under the pointer, through the shape of the window.
#pragma once

#include <QPoint>
#include <memory>

namespace orbelia::test {

class XInput {
 public:
  XInput();  // connects to $DISPLAY
  ~XInput();
  bool Connected() const;

  void MoveTo(QPoint global);
  void Press(int button = 1);
  void Release(int button = 1);
  void Click(QPoint global, int button = 1);
  // Types one character key (a letter).
  void Type(char letter);
  // Presses and releases the key of an X keysym name ("Escape", "F1", "space").
  void Key(const char* keysym);

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

}  // namespace orbelia::test
