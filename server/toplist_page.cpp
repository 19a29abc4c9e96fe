/*
 * Builds the whole page as one string, appended in the order the browser reads it: style, level
 * links, country filter, table, page links. It neither fetches, sorts nor cuts the list; the view
 * must bring the rows of one page in order, the rank of the first and whether more follow. Names,
 * codes and addresses go through HtmlEscape on their way into the markup, and any new text from an
 * upload must do the same.
 */
#include "server/toplist_page.h"

#include "players/country_list.h"
#include "server/form_body.h"
#include "server/photo.h"
#include "server/text_fields.h"

namespace orbelia::scores {

namespace {

// Indexed by level, so the order must stay 0, 1, 2; the loop over the level links counts on
// exactly three names.
constexpr const char* kLevelNames[] = {"Normal", "Training", "Kids"};

// The class names here are the ones ToplistPage writes into its tags, so a renamed class has to
// change in both places.
constexpr const char* kStyle = R"(
body{font-family:sans-serif;margin:0;padding:1em;background:#f4f6fb;color:#1c2333}
h1{font-size:1.4em;margin:0 0 .6em}
nav a{display:inline-block;padding:.4em .9em;margin:0 .3em .3em 0;border-radius:1em;
background:#dde3f0;color:#1c2333;text-decoration:none}
nav a.current{background:#3056d3;color:#fff}
form{margin:.6em 0}
select,button{font-size:1em;padding:.3em}
table{border-collapse:collapse;width:100%;max-width:40em;background:#fff}
th,td{padding:.4em;text-align:left;border-bottom:1px solid #e3e7f0}
td.score,th.score,td.rank{text-align:right;font-variant-numeric:tabular-nums}
.cc{display:inline-block;min-width:2em;padding:.1em .3em;border-radius:.3em;background:#3056d3;
color:#fff;font-size:.8em;text-align:center;text-transform:uppercase}
img.photo{width:40px;height:40px;border-radius:50%;object-fit:cover;display:block}
.pages a{margin-right:1em}
@media (max-width:30em){body{padding:.4em}th,td{padding:.25em}img.photo{width:32px;height:32px}}
)";

// Two escapes for two layers: PercentEncode keeps the country from breaking the query, then
// HtmlEscape fits the finished address into an attribute. Level 1, "pl" and page 2 give
// toplist.php?country=pl&amp;level=1&amp;page=2. Page 0 is left out of the address.
std::string Address(int level, const std::string& country, int page) {
  std::string address =
      "toplist.php?country=" + PercentEncode(country) + "&level=" + std::to_string(level);
  if (page > 0) address += "&page=" + std::to_string(page);
  return HtmlEscape(address);
}

// The game's own name of a country code; empty for a code the game does not list.
std::string CountryName(const std::string& code) {
  // A negative row means the code was not found and must not be used as an index.
  const int row = FindCountryByCode(code);
  return row < 0 ? std::string() : std::string(CountryList()[row].name);
}

}  // namespace

std::string ToplistPage(const ToplistView& v) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Orbelia world list</title><style>";
  html += kStyle;
  html += "</style></head><body>\n<h1>Orbelia world list</h1>\n<nav>";
  // A level link keeps the chosen country but goes back to page 0, as the other level's list may
  // have fewer pages.
  for (int level = 0; level < 3; ++level) {
    html += "<a href=\"" + Address(level, v.country, 0) + "\"";
    if (level == v.level) html += " class=\"current\" aria-current=\"page\"";
    html += ">" + std::string(kLevelNames[level]) + "</a>";
  }
  html += "</nav>\n<form method=\"get\" action=\"toplist.php\">";
  // A GET form replaces the query of its action with its own fields, so the level has to travel as
  // a hidden field or the filter would lose it. The page is not sent, so a new country starts at
  // its first page.
  html += "<input type=\"hidden\" name=\"level\" value=\"" + std::to_string(v.level) + "\">";
  html += "<label>Country <select name=\"country\"><option value=\"\">all countries</option>";
  for (const std::string& code : v.countries) {
    const std::string name = CountryName(code);
    html += "<option value=\"" + HtmlEscape(code) + "\"";
    if (code == v.country) html += " selected";
    // The name and code are joined before escaping; a code without a listed name is shown alone.
    html += ">" + HtmlEscape(name.empty() ? code : name + " (" + code + ")") + "</option>";
  }
  html += "</select></label> <button type=\"submit\">Show</button></form>\n";

  html +=
      "<table><thead><tr><th>#</th><th>Country</th><th>Photo</th><th>Name</th>"
      "<th class=\"score\">Score</th></tr></thead><tbody>\n";
  // Ranks simply count rows, equal scores included: with firstRank 101, three rows get 101, 102
  // and 103.
  int rank = v.firstRank;
  for (const ScoreEntry& e : v.entries) {
    html += "<tr><td class=\"rank\">" + std::to_string(rank++) + "</td><td>";
    if (!e.countryCode.empty()) {
      html += "<span class=\"cc\" title=\"" + HtmlEscape(CountryName(e.countryCode)) + "\">" +
              HtmlEscape(e.countryCode) + "</span>";
    }
    html += "</td><td>";
    // Photos are resources of their own, which browsers keep: inline, a hundred of them would
    // make the page megabytes long.
    if (e.hasPhoto) {
      // The fixed width and height keep the row from jumping when the lazy picture arrives. The
      // empty alt marks it as decoration beside the name, so screen readers skip it.
      html += "<img class=\"photo\" alt=\"\" loading=\"lazy\" width=\"40\" height=\"40\" src=\"" +
              HtmlEscape(PhotoAddress(e)) + "\">";
    }
    html += "</td><td>" + HtmlEscape(e.name) + "</td><td class=\"score\">" +
            std::to_string(e.score) + "</td></tr>\n";
  }
  // The span of 5 has to match the number of columns in the table head.
  if (v.entries.empty()) html += "<tr><td colspan=\"5\">No scores yet.</td></tr>\n";
  html += "</tbody></table>\n<p class=\"pages\">";
  // Pages count from 0, so the first one has no link back.
  if (v.page > 0)
    html += "<a href=\"" + Address(v.level, v.country, v.page - 1) + "\">Previous</a>";
  if (v.hasNextPage) {
    html += "<a href=\"" + Address(v.level, v.country, v.page + 1) + "\">Next</a>";
  }
  html += "</p>\n</body></html>\n";
  return html;
}

}  // namespace orbelia::scores
