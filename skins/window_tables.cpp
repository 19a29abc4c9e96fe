/*
 * Holds the built-in layout of the four windows as constant data, one row for each control with
 * its place, texts, font and picture set, and gives read access to it. Each array of rows is
 * wrapped in a WindowTable with the window's class name, size and background name, and kAll
 * gathers the four for callers that walk them. The accessors hand out references to these
 * constants and FindControl returns a pointer to a row, so nothing is copied and what callers
 * receive stays valid for the whole run. The board functions work on any frame, not just the one
 * in the DXDraw row: they derive the cell size from it and then the larger surface around the
 * cells.
 */
#include "skins/window_tables.h"

namespace orbelia::skin {

namespace {

using K = ControlKind;
using TP = TextPosition;

// The colours the built-in pictures were drawn for (0xAARRGGBB).
constexpr uint32_t kBlack = 0xff000000;
// The captions in the settings window use this colour too, so a change here reaches both windows.
constexpr uint32_t kCaptionInk = 0xff2a1f45;  // captions on the light main-window buttons
// Also the colour of LVersion in the about window. The countdown labels use it as well as the
// bonus pills, so the two match where they overlap.
constexpr uint32_t kPanelText = 0xfffdcf9c;   // text on the dark panels

// Shared by BtnHide and BtnHide2 in the main window and BtnSHide in the settings window; an edit
// changes the hint of all three.
constexpr const char* kHideHint = "Schowaj się bo idzie szef !";

// clang-format off
constexpr ControlSpec kMain[] = {
    {.name = "DXDraw", .kind = K::Board, .place = {227, 134, 508, 508}, .hand = false},
    {.name = "KNew1", .kind = K::Button, .place = {32, 159, 50, 50}, .hand = false},
    {.name = "KNew2", .kind = K::Button, .place = {87, 159, 50, 50}, .hand = false},
    {.name = "KNew3", .kind = K::Button, .place = {141, 159, 50, 50}, .hand = false},
    {.name = "Punkty", .kind = K::Label, .place = {48, 294, 128, 30}, .caption = "0",
     .font = {.pixels = 31, .color = kBlack}, .hand = false, .centred = true},
    // The title is part of the background picture; the label only carries the name.
    {.name = "LGameName", .kind = K::Label, .place = {380, 20, 200, 60}, .caption = "Orbelia",
     .font = {.pixels = 40, .color = kBlack}, .hand = false, .visible = false},
    {.name = "BtnRestart", .kind = K::Button, .place = {880, 520, 140, 90},
     .hint = "Gram od nowa !", .pictures = "BtnRestart"},
    {.name = "BtnLevel1", .kind = K::Button, .place = {128, 696, 30, 30},
     .hint = "Poziom Normalny (7 kolorów kulek, Bonusy)", .pictures = "BtnLevel1", .speed = true},
    {.name = "BtnLevel2", .kind = K::Button, .place = {91, 696, 30, 30},
     .hint = "Poziom Treningowy (5 kolorów kulek, gra 10 minut)", .pictures = "BtnLevel2",
     .speed = true},
    {.name = "BtnLevel3", .kind = K::Button, .place = {58, 696, 30, 30},
     .hint = "Poziom dla Dzieci (3 kolory Kulek, brak bonusów)", .pictures = "BtnLevel3",
     .speed = true},
    {.name = "BtnClose", .kind = K::Button, .place = {969, 16, 33, 35}, .hint = "Wyłącz gre :-(",
     .pictures = "BtnClose"},
    {.name = "BtnFullscreen", .kind = K::Button, .place = {923, 16, 36, 35},
     .hint = "Obraz na całym ekranie", .pictures = "BtnFullscreen"},
    {.name = "BtnHide", .kind = K::Button, .place = {881, 16, 34, 35}, .hint = kHideHint,
     .pictures = "BtnHide"},
    {.name = "BtnHide2", .kind = K::Button, .place = {742, 609, 268, 111}, .caption = "Schowaj",
     .hint = kHideHint, .font = {.pixels = 24, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnHide2"},
    {.name = "BtnHelp", .kind = K::Button, .place = {398, 677, 30, 30}, .caption = "?",
     .hint = "Pomoc (F1)", .font = {.pixels = 20, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnHelp"},
    {.name = "BtnSetting", .kind = K::Button, .place = {212, 671, 182, 49},
     .caption = "Ustawienia", .hint = "Zmień ustawienia gry",
     .font = {.pixels = 16, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnSetting"},
    {.name = "BtnUserChange", .kind = K::Button, .place = {740, 480, 140, 100},
     .caption = "Zmień Gracza", .hint = "Teraz Ty zagraj",
     .font = {.pixels = 16, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnUserChange"},
    {.name = "BtnListOnline", .kind = K::Button, .place = {13, 384, 62, 24}, .caption = "Online",
     .font = {.pixels = 13, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnListOnline", .speed = true, .tag = 1},
    {.name = "BtnListALL", .kind = K::Button, .place = {77, 384, 62, 24}, .caption = "ALL",
     .font = {.pixels = 13, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnListALL", .speed = true, .tag = 2},
    {.name = "BtnListOne", .kind = K::Button, .place = {141, 384, 62, 24}, .caption = "One",
     .font = {.pixels = 13, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnListOne", .speed = true, .tag = 3, .down = true},
    {.name = "LOnline", .kind = K::Label, .place = {16, 640, 190, 18},
     .caption = "Liczba osób Online: 1", .font = {.pixels = 13, .color = kBlack}, .hand = false,
     .visible = false},
    // The score list is painted into this picture by the score tables.
    {.name = "ImageScore", .kind = K::Picture, .place = {13, 413, 190, 230},
     .hint = "Kliknij aby zobaczyć miedzynarodową listę wyników",
     .font = {.pixels = 13, .color = kBlack}, .hand = false},

    // The bonus panel, top to bottom as it reads. The two counters write black 13-pixel
    // captions onto cream slots; the pills are opaque in the panel's colour.
    {.name = "Bonus1", .kind = K::Button, .place = {810, 196, 54, 19}, .caption = "?",
     .hint = "Bonus Losowy:\n? małe szanse na dobry Bonus\n?? szanse 50/50\n"
             "??? duże szanse na dobry Bonus!",
     .font = {.pixels = 13, .color = kBlack}, .textPosition = TP::Above, .pictures = "Bonus1"},
    {.name = "BonusBomba", .kind = K::Button, .place = {901, 196, 47, 19}, .caption = "0",
     .hint = "Kasuj po bokach, w górze i w dół\nwylosowany Kolor!",
     .font = {.pixels = 13, .color = kBlack}, .textPosition = TP::Right,
     .pictures = "BonusBomba", .speed = true},
    {.name = "Bonus2", .kind = K::Button, .place = {810, 241, 152, 16},
     .caption = "Inne Kolory", .hint = "Zmień nadchodzące kolory!",
     .font = {.color = kPanelText}, .pictures = "Bonus2", .opaque = true},
    {.name = "Bonus3", .kind = K::Button, .place = {810, 269, 152, 15}, .caption = "Dwa Ruchy",
     .hint = "Wykonaj dwa ruchy!", .font = {.color = kPanelText}, .pictures = "Bonus3",
     .opaque = true},
    {.name = "Bonus9", .kind = K::Button, .place = {810, 294, 152, 16},
     .caption = "Cofnij Ruch", .hint = "Cofnij ostatni ruch", .font = {.color = kPanelText},
     .pictures = "Bonus9", .opaque = true},
    {.name = "Bonus7", .kind = K::Button, .place = {810, 319, 152, 20}, .caption = "Usuń",
     .hint = "Usuń wszystkie orbelia \no podanym kolorze z planszy!",
     .font = {.color = kPanelText}, .pictures = "Bonus7", .opaque = true},
    {.name = "Bonus5", .kind = K::Button, .place = {842, 354, 86, 16}, .caption = "Skasuj x0",
     .hint = "Skasuj jedną dowolną kulkę", .font = {.color = kPanelText},
     .pictures = "Bonus5", .opaque = true},
    {.name = "Bonus4", .kind = K::Button, .place = {810, 378, 152, 15},
     .hint = "Wszystkie zdobywane punkty mnożone przez 3!", .font = {.color = kPanelText},
     .textPosition = TP::OnGlyph, .pictures = "Bonus4", .opaque = true},
    {.name = "Bonus6", .kind = K::Button, .place = {809, 402, 152, 15},
     .hint = "4 orbelia wystarczą do zniknięcia", .font = {.color = kPanelText},
     .textPosition = TP::OnGlyph, .pictures = "Bonus6", .opaque = true},
    {.name = "Bonus8", .kind = K::Button, .place = {811, 427, 151, 17}, .caption = "Czarna",
     .hint = "Kulka \"czarna\" zastępuje\ndowolną kulkę", .font = {.color = kPanelText},
     .textPosition = TP::Right, .pictures = "Bonus8", .opaque = true},
    {.name = "SuperBonus", .kind = K::Button, .place = {810, 456, 152, 16},
     .caption = "Super Bonus !!!", .hint = "Wszystkie Bonusy!", .font = {.color = kPanelText},
     .pictures = "SuperBonus", .opaque = true},
    // Countdowns and the deletions held, over the edges of their buttons.
    {.name = "LBonus4", .kind = K::Label, .place = {936, 373, 46, 21}, .caption = "(3:00)",
     .font = {.pixels = 15, .color = kPanelText}, .hand = false, .visible = false,
     .overlay = true},
    {.name = "LBonus5", .kind = K::Label, .place = {952, 349, 18, 21}, .caption = "x3",
     .font = {.pixels = 15, .color = kPanelText}, .hand = false, .visible = false,
     .overlay = true},
    {.name = "LBonus6", .kind = K::Label, .place = {936, 396, 46, 21}, .caption = "(0:30)",
     .font = {.pixels = 15, .color = kPanelText}, .hand = false, .visible = false,
     .overlay = true},
    {.name = "LBonus8", .kind = K::Label, .place = {936, 423, 46, 21}, .caption = "(3:00)",
     .font = {.pixels = 15, .color = kPanelText}, .hand = false, .visible = false,
     .overlay = true},
    // The colour that Bonus7 removes, stretched over its place; the bomb's colour.
    {.name = "ImageBonus7", .kind = K::Picture, .place = {940, 313, 34, 34}, .hand = false,
     .visible = false, .stretched = true, .overlay = true},
    {.name = "ImageBonusBomba", .kind = K::Picture, .place = {960, 193, 25, 25}, .hand = false,
     .visible = false, .overlay = true},
    {.name = "BBWybKolor", .kind = K::Holder, .place = {0, 0, 0, 0}, .hand = false,
     .visible = false},
};

// The player window: five player slots on the left, the profile on the right.
constexpr uint32_t kWhite = 0xffffffff;
// For the four named players; the guest, BtnUser5, has a font of its own. Bold is switched off
// explicitly, and a skin made from the table writes FontBold as 0 for these buttons. The 16 pixels
// become 12 points there, as 12 × 96 / 72 = 16.
constexpr Font kSlotFont{.pixels = 16, .bold = false, .color = kWhite};
// Used beyond the profile: BallsList and SkinList in the settings window take it as well, so a new
// size or colour has to suit those boxes too, the lower of which is 23 pixels high.
constexpr Font kProfileFont{.pixels = 16, .bold = false, .color = kBlack};

// A button's tag is what tells the slots and levels apart, so BtnUserN and BtnULevelN must carry N
// whatever their order on screen; the level buttons in fact run upwards, level 1 at 533 and level
// 3 at 489. Slots must not overlap: slot 3 ends at 390 + 50 = 440 and slot 4 starts at 446.
// BtnUser1 to BtnUser4 share one picture set, yet a skin names their files after each control. A
// row that starts down must also be a speed button, as BtnUser1 is. The level hints repeat those
// of the main window's level buttons and have to be changed together with them.
constexpr ControlSpec kPlayer[] = {
    {.name = "BtnUser1", .kind = K::Button, .place = {282, 280, 260, 50}, .caption = "Player1",
     .font = kSlotFont, .textPosition = TP::OnGlyph, .pictures = "BtnUser", .speed = true,
     .tag = 1, .down = true},
    {.name = "BtnUser2", .kind = K::Button, .place = {282, 335, 260, 50}, .caption = "Player2",
     .font = kSlotFont, .textPosition = TP::OnGlyph, .pictures = "BtnUser", .speed = true,
     .tag = 2},
    {.name = "BtnUser3", .kind = K::Button, .place = {282, 390, 260, 50}, .caption = "Player3",
     .font = kSlotFont, .textPosition = TP::OnGlyph, .pictures = "BtnUser", .speed = true,
     .tag = 3},
    {.name = "BtnUser4", .kind = K::Button, .place = {282, 446, 260, 50}, .caption = "Player4",
     .font = kSlotFont, .textPosition = TP::OnGlyph, .pictures = "BtnUser", .speed = true,
     .tag = 4},
    // The guest stands out: a bold, larger caption on a picture of its own.
    {.name = "BtnUser5", .kind = K::Button, .place = {282, 501, 260, 50}, .caption = "Gość",
     .font = {.pixels = 19, .bold = true, .color = kWhite}, .textPosition = TP::OnGlyph,
     .pictures = "BtnUser5", .speed = true, .tag = 5},
    {.name = "EUserName", .kind = K::Edit, .place = {710, 232, 250, 26}, .font = kProfileFont,
     .hand = false},
    {.name = "EUserYear", .kind = K::Edit, .place = {711, 297, 80, 26}, .font = kProfileFont,
     .hand = false},
    {.name = "ECountry", .kind = K::List, .place = {710, 358, 250, 26}, .font = kProfileFont},
    {.name = "UserPhoto", .kind = K::Picture, .place = {826, 128, 81, 81}, .stretched = true},
    {.name = "ImagePhoto", .kind = K::Picture, .place = {935, 72, 81, 81}, .hand = false,
     .visible = false, .stretched = true},
    {.name = "BtnULevel1", .kind = K::Button, .place = {737, 533, 20, 20},
     .hint = "Poziom Normalny (7 kolorów kulek, Bonusy)", .pictures = "BtnULevel1", .speed = true,
     .tag = 1},
    {.name = "BtnULevel2", .kind = K::Button, .place = {737, 511, 20, 20},
     .hint = "Poziom Treningowy (5 kolorów kulek, gra 10 minut)", .pictures = "BtnULevel2",
     .speed = true, .tag = 2},
    {.name = "BtnULevel3", .kind = K::Button, .place = {737, 489, 20, 20},
     .hint = "Poziom dla Dzieci (3 kolory Kulek, brak bonusów)", .pictures = "BtnULevel3",
     .speed = true, .tag = 3},
    {.name = "BtnUPlay", .kind = K::Button, .place = {824, 544, 180, 130},
     .hint = "Włączaj! już chce grać!", .pictures = "BtnUPlay"},
    {.name = "BtnUSetting", .kind = K::Button, .place = {79, 544, 180, 130},
     .pictures = "BtnUSetting"},
    {.name = "BtnUClose", .kind = K::Button, .place = {969, 16, 33, 35}, .pictures = "BtnClose"},
};

// The settings window's controls: its background is drawn around these.
constexpr ControlSpec kSettings[] = {
    // Two switches: down means sounds play (the state at start) and the graphics problem is
    // worked around.
    {.name = "BtnSSound", .kind = K::Button, .place = {33, 560, 118, 130},
     .hint = "Dźwięk włączony / wyłączony", .pictures = "BtnSSound", .speed = true, .down = true},
    {.name = "BtnSGrafikError", .kind = K::Button, .place = {33, 690, 274, 63},
     .caption = "Problem z Grafiką!", .hint = "Kulki znikają bez animacji",
     .font = {.pixels = 18, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnSGrafikError", .speed = true},
    {.name = "SliderBallSpeed", .kind = K::Slider, .place = {42, 284, 190, 51},
     .hint = "Szybkość kulek"},
    {.name = "BallsList", .kind = K::List, .place = {272, 295, 205, 25}, .hint = "Wybierz kulki",
     .font = kProfileFont},
    {.name = "SkinList", .kind = K::List, .place = {347, 409, 149, 23}, .hint = "Wybierz skórkę",
     .font = kProfileFont},
    {.name = "SkinScreenShot", .kind = K::Picture, .place = {291, 461, 205, 137}, .hand = false,
     .stretched = true},
    {.name = "BtnSInfo", .kind = K::Button, .place = {595, 440, 264, 32},
     .caption = "O programie", .font = {.pixels = 16, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnSInfo"},
    {.name = "BtnSHide", .kind = K::Button, .place = {760, 560, 250, 130}, .caption = "Schowaj",
     .hint = kHideHint, .font = {.pixels = 24, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnSHide"},
    {.name = "BtnSSave", .kind = K::Button, .place = {572, 560, 178, 130},
     .pictures = "BtnSSave"},
    {.name = "BtnSClose", .kind = K::Button, .place = {969, 16, 33, 35}, .pictures = "BtnClose"},
    // The longest caption of the window: at 11 pixels it leaves the pill's ends clear.
    {.name = "BtnSendScore", .kind = K::Button, .place = {15, 529, 230, 48},
     .caption = "Wyślij moje wyniki na Top Liste Internetową!",
     .font = {.pixels = 11, .color = kCaptionInk}, .textPosition = TP::OnGlyph,
     .pictures = "BtnSendScore", .hand = false},
    {.name = "BtnSClearScore7", .kind = K::Button, .place = {48, 407, 181, 25},
     .caption = "Kasuj wyniki: 7 kolorów", .font = {.pixels = 13, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnSClearScore"},
    {.name = "BtnSClearScore5", .kind = K::Button, .place = {48, 440, 181, 25},
     .caption = "Kasuj wyniki: 5 kolorów", .font = {.pixels = 13, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnSClearScore"},
    {.name = "BtnSClearScore3", .kind = K::Button, .place = {48, 471, 181, 26},
     .caption = "Kasuj wyniki: 3 kolory", .font = {.pixels = 13, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnSClearScore"},
    {.name = "BtnSClearScoreALL", .kind = K::Button, .place = {48, 504, 181, 25},
     .caption = "Kasuj wszystkie wyniki", .font = {.pixels = 13, .color = kCaptionInk},
     .textPosition = TP::OnGlyph, .pictures = "BtnSClearScore"},
};

// The name BtnClose is also used in the main window. That is allowed because names need to be
// unique only within one table, and FindControl searches just the table it is given. This window
// is much smaller than the others, so places have little room: the close button ends at 383 + 33 =
// 416 of 430, and the mouse region at 192 + 50 = 242 of 250.
constexpr ControlSpec kAbout[] = {
    // The close button wears the main window's close pictures.
    {.name = "BtnClose", .kind = K::Button, .place = {383, 16, 33, 35}, .pictures = "BtnClose"},
    {.name = "VtProMouseRegion1", .kind = K::MouseRegion, .place = {8, 192, 313, 50}},
    {.name = "LVersion", .kind = K::Label, .place = {232, 58, 80, 28},
     .font = {.pixels = 20, .color = kPanelText}, .hand = false},
};
// clang-format on

constexpr WindowTable kMainWindow{"TForm1", 1024, 768, "ImageBgn", kMain};
// The background is named here and has no row among the controls. A skin still gets a section for
// it, and the section of BtnUser1 is expected directly after that one, so the first row should
// stay first. The size is the limit for the rows: each place has to end within 1024 by 768.
constexpr WindowTable kPlayerWindow{"TFormUser", 1024, 768, "ImageUBgn", kPlayer};
// The four score-clearing buttons share the picture set BtnSClearScore, and BtnSClose borrows that
// of BtnClose, so a change to either set shows on several controls. The lowest control,
// BtnSGrafikError, ends at 690 + 63 = 753, which leaves 15 pixels below it. BtnSSound comes first
// for the same reason as BtnUser1 in the player window: its section is expected right after the
// background's.
constexpr WindowTable kSettingsWindow{"TFrmSet", 1024, 768, "ImageSBgn", kSettings};
// Not part of a skin made from the tables, so its rows and its background get no sections there.
constexpr WindowTable kAboutWindow{"TFormInfo", 430, 250, "ImageInfoBgn", kAbout};
// A new window has to be added here as well as getting its own accessor; otherwise code that walks
// the list, such as the checks on unique names and on places inside the window, passes it by.
constexpr const WindowTable* kAll[] = {&kMainWindow, &kPlayerWindow, &kSettingsWindow,
                                       &kAboutWindow};

// In pixels, on each side of the board. The surface therefore moves up and left by one margin and
// grows by two.
constexpr int kBoardMargin = 8;

}  // namespace

// The tables are local to this source file, so other code reaches them through these accessors.
// Rows in the main table may overlap on purpose: LBonus4 spans 936 to 982 across the right end of
// Bonus4, which stops at 962. BBWybKolor has an empty place, which is accepted because it is a
// Holder; any other kind needs a width and height above zero.
const WindowTable& MainWindowTable() {
  return kMainWindow;
}
const WindowTable& PlayerWindowTable() {
  return kPlayerWindow;
}
const WindowTable& SettingsWindowTable() {
  return kSettingsWindow;
}
const WindowTable& AboutWindowTable() {
  return kAboutWindow;
}
// The span views kAll itself, in the order main, player, settings, about. None of its pointers is
// null, so callers can dereference them without a check.
std::span<const WindowTable* const> BuiltinWindowTables() {
  return kAll;
}

// Matches the whole name, case included, going through the rows in order. The result points into
// the window's rows and not into the name passed in, so a temporary string is fine as the
// argument. If a name stood twice, the later row could never be found, which is why names must be
// unique within a window.
const ControlSpec* FindControl(const WindowTable& window, std::string_view name) {
  for (const ControlSpec& c : window.controls)
    if (name == c.name) return &c;
  // Callers have to check for null unless they know the name is in the table. Background names
  // such as ImageBgn give null too, since they belong to the WindowTable and not to its rows.
  return nullptr;
}

// The board is nine cells wide. The division drops the remainder: 508 / 9 gives 56, leaving 4
// pixels unused, and a frame narrower than 9 pixels gives 0. Only the width counts, so the frame
// is taken to be square.
int BoardCellSize(const Rect& frame) {
  return frame.width / 9;
}

// Keeps the first cell at the frame's own corner and adds the margin around the cells. For the
// built-in frame at 227, 134 the corner becomes 219, 126 and the side 9 × 56 + 2 × 8 = 520.
Rect BoardSurfacePlace(const Rect& frame) {
  // Built from whole cells rather than from frame.width, so the margin is equally wide on all
  // sides. Starting from 508 would give 524 and leave the 4 spare pixels at the right and bottom.
  // With a cell size of 0 the side is just the two margins, 16.
  const int side = 9 * BoardCellSize(frame) + 2 * kBoardMargin;
  // The corner is not held at zero: a frame at 0, 0 gives -8, -8, and callers must be ready for a
  // negative position.
  return {frame.x - kBoardMargin, frame.y - kBoardMargin, side, side};
}

}  // namespace orbelia::skin
