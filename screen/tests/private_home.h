// Tests never touch the player's own store, photos or skins: the per-user folders point into a
// temporary folder for the whole run (programs the tests start inherit them).
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace orbelia::testing {

class PrivateHome {
 public:
  PrivateHome() {
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toLocal8Bit());
  }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace orbelia::testing
