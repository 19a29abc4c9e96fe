// The main window's help (F1 and the "?" button): a window of its own, created when first asked
// for, speaking the language a skin asks for or else the system's.
#pragma once

#include <optional>

class QWidget;

namespace orbelia {

class HelpWindow;

class HelpOpener {
 public:
  // The help window, once made, belongs to `owner`.
  explicit HelpOpener(QWidget& owner) : owner_(owner) {}

  // Shows the help in front, making it first.
  void Show();
  // The help window, or null before it was first asked for.
  HelpWindow* Window() const { return help_; }

  // The language a skin asks for (true: English); nothing: the system's.
  void SetLanguage(std::optional<bool> english);
  std::optional<bool> Language() const { return english_; }
  // Whether the help, and the notices beside it, speak English now.
  bool English() const;

 private:
  QWidget& owner_;
  HelpWindow* help_ = nullptr;
  std::optional<bool> english_;
};

}  // namespace orbelia
