// Shows the world list page in headless Chromium at desktop and phone width: saves a screenshot
// of each into the folder given as the argument, checks the pictures' sizes, and checks in the
// page Chromium built that a player's name made of markup stayed text. Exits 77 (skipped) when
// Chromium is not installed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/bounded_run.h"
#include "server/score_service.h"
#include "server/sqlite_score_store.h"

namespace fs = std::filesystem;
using namespace orbelia::scores;

namespace {

constexpr int kSkipped = 77;
// Has to stay equal to the markup name in SeedScores, since main searches the page for it.
const std::string kMarkupName = "<script>alert(1)</script>";

// Returns the first executable match in the order of PATH, skipping empty entries, or an empty
// string when there is none or PATH is not set.
std::string FindInPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder) / program;
    if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Runs a command for at most 90 s, with its standard output going to `output` (a file).
bool Run(std::vector<std::string> command, const std::string& output) {
  return orbelia::RunBounded({.command = std::move(command), .seconds = 90, .output = output});
}

// A file that cannot be opened gives an empty string, which PngSize then reports as 0 by 0.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Width and height from a PNG's header, or {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
  // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width and
  // height (4 each). The type is therefore at 12, the width at 16 and the height at 20.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  const auto word = [&](size_t at) {
    int value = 0;
    // PNG numbers have their highest byte first: the bytes 00 00 05 00 give 5 * 256 = 1280. The
    // cast keeps bytes above 127 from turning negative.
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {word(16), word(20)};
}

// Four players are from "pl" and one from "de", so a page filtered by "pl" must leave out Hans.
// All share one machine, and their different names keep them as separate entries.
void SeedScores(ScoreStore& store) {
  const struct {
    const char* name;
    int32_t score;
    const char* code;
    const char* country;
  } players[] = {
      {"Zażółć Gęślą", 98120, "pl", "Polska"},
      {"<script>alert(1)</script>", 75000, "pl", "Polska"},
      {"Ola", 51230, "pl", "Polska"},
      {"A player with a rather long name!", 4200, "pl", "Polska"},
      {"Hans", 66000, "de", "Deutschland"},
  };
  for (const auto& p : players) {
    store.KeepBest({.machine = "M",
                    .name = p.name,
                    .level = 0,
                    .score = p.score,
                    .year = "1990",
                    .countryCode = p.code,
                    .countryName = p.country,
                    .date = "2024-05-01",
                    .photo = {}});
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: toplist_screenshots FOLDER\n";
    return 2;
  }
  const std::string chromium = FindInPath("chromium");
  if (chromium.empty()) {
    std::cout << "chromium is not installed; skipping the screenshots\n";
    return kSkipped;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder);
  // mkdtemp replaces the six X in place with a unique ending, so the string must be writable and
  // holds the real folder name afterwards.
  std::string profile = (fs::temp_directory_path() / "orbelia-chromium-XXXXXX").string();
  if (mkdtemp(profile.data()) == nullptr) {
    std::cerr << "cannot create a temporary folder\n";
    return 1;
  }

  SqliteScoreStore store(":memory:");
  SeedScores(store);
  ScoreService service(store);
  // Port 0 lets the system choose a free port. Binding before the thread starts means the port is
  // known when the address is built.
  const int port = service.Bind("127.0.0.1", 0);
  if (port <= 0) {
    std::cerr << "cannot listen\n";
    return 1;
  }
  // From here to the join below there must be no early return: destroying a thread that has not
  // been joined ends the program.
  std::thread server([&] { service.Run(); });
  const std::string url =
      "http://127.0.0.1:" + std::to_string(port) + "/Score/toplist.php?country=pl&level=0";
  // Options common to all runs. The profile folder is new, so no settings or cache of an earlier
  // run take part.
  const std::vector<std::string> headless = {chromium, "--headless", "--no-sandbox",
                                             "--disable-gpu", "--user-data-dir=" + profile};

  int failures = 0;
  // Counts a failure and carries on, so that one run reports all of them and still reaches the
  // cleanup at the end.
  const auto fail = [&](const std::string& what) {
    std::cerr << "FAILED: " << what << "\n";
    ++failures;
  };
  const struct {
    const char* name;
    int width;
    int height;
  } screens[] = {{"toplist-desktop.png", 1280, 900}, {"toplist-phone.png", 390, 844}};
  for (const auto& screen : screens) {
    const fs::path picture = folder / screen.name;
    // A picture left by an earlier run would otherwise pass the size check even if Chromium wrote
    // nothing this time.
    fs::remove(picture);
    auto command = headless;
    command.push_back("--screenshot=" + picture.string());
    command.push_back("--window-size=" + std::to_string(screen.width) + "," +
                      std::to_string(screen.height));
    command.push_back(url);
    if (!Run(command, "/dev/null")) fail(std::string("chromium could not take ") + screen.name);
    const auto [width, height] = PngSize(ReadFile(picture));
    if (width != screen.width || height != screen.height) {
      fail(std::string(screen.name) + " is " + std::to_string(width) + "x" +
           std::to_string(height));
    } else {
      std::cout << "saved " << picture.string() << " (" << width << "x" << height << ")\n";
    }
  }

  const fs::path dom = fs::path(profile) / "dom.html";
  auto command = headless;
  // Chromium prints the page as it stands after parsing, and Run sends that output to the file
  // read below.
  command.insert(command.end(), {"--dump-dom", url});
  if (!Run(command, dom.string())) fail("chromium could not dump the page");
  const std::string page = ReadFile(dom);
  // Serialized back, a text node holding the name shows it escaped; an element would not.
  if (page.find("&lt;script&gt;alert(1)&lt;/script&gt;") == std::string::npos) {
    fail("the name made of markup is not in the page as text");
  }
  // The second search is wider and also finds a script element with attributes, so the page may
  // not contain any script of its own.
  if (page.find(kMarkupName) != std::string::npos || page.find("<script") != std::string::npos) {
    fail("the page holds a script element");
  }
  if (page.find("Zażółć Gęślą") == std::string::npos) fail("a Polish name is not shown whole");
  if (page.find(">Hans<") != std::string::npos) fail("a player of another country is listed");

  // Stop comes before the join, which waits for Run to return. Both come before the service and
  // the store go out of scope, since the thread uses them.
  service.Stop();
  server.join();
  // With an error code remove_all does not throw for a file it cannot delete, so leftovers of the
  // profile do not change the result.
  std::error_code error;
  fs::remove_all(profile, error);
  std::cout << (failures == 0 ? "passed\n" : "failed\n");
  return failures == 0 ? 0 : 1;
}
