// Where the about window's link leads. The address is a setting: this is its default, kept in
// one place; the stored settings may give another.
#pragma once

namespace orbelia {

inline constexpr char kDefaultSiteAddress[] = "https://orbelia.example.org/";

}  // namespace orbelia
