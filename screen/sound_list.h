// The main window's named sounds: a request by name (case does not matter) plays the sound once
// through an output, unless the sound switch is off.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace orbelia {

// Plays the sound with the given index of the list once; sounds may overlap.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Play(int index) = 0;
  // Silences every sound still playing.
  virtual void StopAll() {}
};

class SoundList {
 public:
  SoundList(QStringList names, SoundOutput& output);

  // The sound switch; on at start. Switching off also silences what still plays.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) {
    enabled_ = on;
    if (!on) output_.StopAll();
  }

  const QStringList& Names() const { return names_; }
  // The index of the sound with this name, ignoring case; -1 when there is none.
  int IndexOf(std::string_view name) const;
  // Plays the named sound once when the switch is on; an unknown name plays nothing.
  void KPlaySound(std::string_view name);

 private:
  QStringList names_;
  SoundOutput& output_;
  bool enabled_ = true;
};

}  // namespace orbelia
