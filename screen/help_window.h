// The help: the goal, moving, scoring, the levels, every bonus with its picture and the keys.
// In Polish, or in English where the system's language is not Polish or the skin speaks English.
#pragma once

#include <QTextBrowser>

namespace orbelia {

class HelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Speaks English or Polish from now on.
  void SetEnglish(bool english);
  bool ShowsEnglish() const { return english_; }

  // Whether the help speaks English here.
  static bool English();
  // The help's rich text in either language.
  static QString Text(bool english);

 protected:
  // Esc, F1 (which opened it) and Ctrl+W close it, as they close a help window elsewhere.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool english_ = false;
};

}  // namespace orbelia
