// The three windows' controls as data: every control of each window's table with its class,
// place, visibility, hint and the properties its kind has, the board frame, the cell size, the
// message texts and a fingerprint of every picture the windows show. Used by
// `orbelia --dump-controls` and by tests of skins.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace orbelia {

class MessageTexts;
class TForm1;
class TFormUser;
class TFrmSet;

nlohmann::json DumpControls(const TForm1& main, const TFormUser& players, const TFrmSet& settings,
                            const MessageTexts& messages, int cellSize);

}  // namespace orbelia
