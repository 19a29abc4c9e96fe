// Program-wide settings made once at start: the title the desktop shows, the free fonts that
// stand in for the families the look asks for by name, and how frames reach the X server.
#pragma once

class QString;

namespace orbelia {

// The caption of the label LGameName and the version shown beside it (the project's version).
inline constexpr char kGameName[] = "Orbelia";
extern const char kVersion[];

// "<game name> V<version>": the application title and the main window's caption.
QString ApplicationTitle(const QString& gameName);

// "Comic Sans MS" and "Times New Roman" resolve to Comic Neue and Liberation Serif.
void RegisterFontSubstitutes();

// Before the application object exists: the board sends the X server one small rectangle 50
// times a second. Through shared memory each one waits for the server's completion event (two
// extra thread wake-ups per frame); written to the connection it costs one write.
void PreferSocketImageTransfer();

// Scores, captions and labels are laid out in pixels of the 1024 x 768 scene; a size given in
// points means points at 96 dots per inch, whatever the screen reports.
int PointsToPixels(int points);

}  // namespace orbelia
