// The skin and the ball set a player's saved game asks for: entries of the settings window's
// two lists, found by name so that a list that gained or lost an entry still gives each player
// their own. This plain form holds the lists as names and applies nothing; the program's form
// selects and applies them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbelia {

class LookChoice {
 public:
  virtual ~LookChoice() = default;

  // The selected entries: their positions (-1 when no skin is selected yet) and names.
  virtual int SkinIndex() const { return skin_; }
  virtual int BallsIndex() const { return balls_; }
  virtual std::string SkinName() const { return NameAt(skins_, skin_); }
  virtual std::string BallsName() const { return NameAt(ballNames_, balls_); }
  // The position of the entry of that name; -1 when the list has none.
  virtual int FindSkin(std::string_view name) const { return Find(skins_, name); }
  virtual int FindBalls(std::string_view name) const { return Find(ballNames_, name); }
  // The skin a player who has chosen none starts in (the system's language decides).
  virtual int PreferredSkin() const { return preferred_; }

  // Select and apply; false when it failed (a skin or ball set that is gone).
  virtual bool SelectSkin(int index) {
    if (!skins_.empty() && (index < 0 || index >= int(skins_.size()))) return false;
    skin_ = index;
    return true;
  }
  virtual bool SelectBalls(int index) {
    if (!ballNames_.empty() && (index < 0 || index >= int(ballNames_.size()))) return false;
    balls_ = index;
    return true;
  }

  // The lists this plain form offers (the headless driver and tests).
  void SetLists(std::vector<std::string> skins, std::vector<std::string> balls, int preferred = 0) {
    skins_ = std::move(skins);
    ballNames_ = std::move(balls);
    preferred_ = preferred;
  }

 private:
  static std::string NameAt(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[i] : std::string();
  }
  static int Find(const std::vector<std::string>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == name) return int(i);
    return -1;
  }

  int skin_ = 0;
  int balls_ = 0;
  int preferred_ = 0;
  std::vector<std::string> skins_;
  std::vector<std::string> ballNames_;
};

}  // namespace orbelia
