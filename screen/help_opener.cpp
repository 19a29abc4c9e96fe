/*
 * Makes one help window on first request and reuses it; a language chosen earlier is kept until
 * then, a later one is applied at once.
 */
#include "screen/help_opener.h"

#include "screen/help_window.h"

namespace orbelia {

void HelpOpener::Show() {
  if (!help_) {
    help_ = new HelpWindow(&owner_);
    help_->SetEnglish(English());
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void HelpOpener::SetLanguage(std::optional<bool> english) {
  english_ = english;
  if (help_) help_->SetEnglish(English());
}

bool HelpOpener::English() const {
  return english_.value_or(HelpWindow::English());
}

}  // namespace orbelia
