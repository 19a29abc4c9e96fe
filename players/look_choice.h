// The skin and the ball set a player's saved game asks for: positions in the settings window's
// two lists. Until those lists exist the choice is kept here and nothing is applied.
#pragma once

namespace orbelia {

class LookChoice {
 public:
  virtual ~LookChoice() = default;
  virtual int SkinIndex() const { return skin_; }
  virtual int BallsIndex() const { return balls_; }
  // Select and apply; false when it failed (a skin or ball set that is gone).
  virtual bool SelectSkin(int index) {
    skin_ = index;
    return true;
  }
  virtual bool SelectBalls(int index) {
    balls_ = index;
    return true;
  }

 private:
  int skin_ = 0;
  int balls_ = 0;
};

}  // namespace orbelia
