/*
 * Turns a sound's name into its position in the list, which is all the output receives, so the
 * list's order must match the output's.
 */
#include "screen/sound_list.h"

#include <utility>

namespace orbelia {

SoundList::SoundList(QStringList names, SoundOutput& output)
    : names_(std::move(names)), output_(output) {}

int SoundList::IndexOf(std::string_view name) const {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // With duplicate names the first one wins.
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void SoundList::KPlaySound(std::string_view name) {
  if (!enabled_) return;
  const int index = IndexOf(name);
  if (index >= 0) output_.Play(index);
}

}  // namespace orbelia
