// The country flags: 18 x 12 pictures, one per row of CountryList(), compiled into the program
// from the system's flag set at build time.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

namespace orbelia {

inline constexpr int kFlagWidth = 18;
inline constexpr int kFlagHeight = 12;

// The flag of a two-letter country code, ignoring letter case. A code the list does not know
// gives the first country's flag (Aruba); a country the flag set lacks gets a plain grey flag.
QImage FlagPicture(std::string_view code);

// The flags in CountryList() order: flag i belongs to row i.
std::vector<QImage> FlagList();

}  // namespace orbelia
