// The game: start-up, then the message loop until the main window closes.
#include <QApplication>

#include "program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orbelia::Program program;
  program.Start();
  return app.exec();
}
