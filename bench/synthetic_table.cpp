/*
 * Generates provider tables from a seeded random generator and writes them as database, import,
 * names and records files. One generator is passed by reference through every helper, so each
 * field depends on all draws made before it: adding, dropping or reordering a draw changes the
 * rows that follow. makeRow builds one provider, syntheticRows makes and sorts them, and the
 * writers stream the result. The functions that return a path keep finished files on disk by count
 * and generator version, so a change to the draws needs a new version string, or old files go on
 * being used.
 */
#include "bench/synthetic_table.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "database/database_file.h"
#include "database/vocabularies.h"
#include "platform/ansi.h"
#include "platform/code_page.h"

namespace navilot::bench {
namespace {

// The entry form's limit of a name.
constexpr std::size_t kMaxName = 45;

// splitmix64: small, fast and the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    // The state advances by an odd constant, modulo 2^64, so it runs through all 2^64 values
    // before repeating; the lines below only mix a copy of it.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // n must not be 0, since the remainder would be undefined. Results run from 0 to n - 1.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  // True for p of the 100 possible draws: percent(3) holds for 0, 1 and 2. It uses up one draw
  // whatever the outcome.
  bool percent(unsigned p) { return below(100) < p; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& a) {
    return a[below(N)];
  }

 private:
  std::uint64_t state_;
};

// Words of provider names as they stand in the shipped data: brands, German nouns,
// a few with umlauts and ß, and the "zeit" family the name benchmarks look for.
constexpr std::array<const char*, 96> kWords = {
    "Computer", "Online",  "Magazin",      "Verlag",      "Bank",       "Sparkasse", "Reise",       "Auto",
    "Club",     "Forum",   "Zeitung",      "Zeitschrift", "Freizeit",   "Börse",     "Software",    "Markt",
    "Service",  "Netz",    "Welt",         "Info",        "Deutsche",   "Telekom",   "Nachrichten", "Sport",
    "Fußball",  "Musik",   "Kino",         "Film",        "Radio",      "TV",        "Spiele",      "Games",
    "Shop",     "Versand", "Kaufhaus",     "Mode",        "Gesundheit", "Medizin",   "Apotheke",    "Wetter",
    "Stadt",    "Berlin",  "München",      "Hamburg",     "Köln",       "Frankfurt", "Stuttgart",   "Dresden",
    "Leipzig",  "Bremen",  "Versicherung", "Finanz",      "Immobilien", "Job",       "Karriere",    "Bildung",
    "Schule",   "Uni",     "Wissen",       "Technik",     "Hotel",      "Flug",      "Bahn",        "Urlaub",
    "Kochen",   "Garten",  "Wohnen",       "Tiere",       "Kinder",     "Familie",   "Politik",     "Wirtschaft",
    "Messe",    "Kultur",  "Theater",      "Kunst",       "Literatur",  "Bücher",    "Presse",      "Agentur",
    "PC",       "Mac",     "Hardware",     "Internet",    "Multimedia", "CD-ROM",    "Digital",     "Daten",
    "System",   "Mobil",   "Zeitgeist",    "Öko",         "Umwelt",     "Energie",   "Handel",      "Verein"};
constexpr std::array<const char*, 16> kPrefixes = {"AOL",  "Die",  "Der",   "Das",   "Neue",   "Top",  "Euro",  "Inter",
                                                   "Mega", "City", "Super", "Profi", "Global", "Info", "Ärzte", "Über"};
constexpr std::array<const char*, 12> kOdd = {"1&1",   "3sat",     "7 Tage",    " Hotline", "ßtrudel", "Élan",
                                              "@home", "24h Shop", "2000 plus", "ZDF",      "eBay",    "c't"};
constexpr std::array<const char*, 24> kInfoWords = {
    "aktuelle", "Nachrichten", "und",       "Informationen", "rund",   "um",         "das",       "Thema",
    "mit",      "Tipps",       "Angebote",  "für",           "alle",   "Mitglieder", "täglich",   "neu",
    "Forum",    "Chat",        "Downloads", "Service",       "Preise", "im",         "Überblick", "Beratung"};
constexpr std::array<const char*, 6> kSuffixes = {"Online", "GmbH", "AG", "e.V.", "Service", "Forum"};
constexpr std::array<const char*, 5> kProfiles = {"STANDARD ", "REISE ", "AUTO ", "STANDARD FINANZEN ", "COMPUTER "};

// The word lists as Windows-1252 texts, converted once.
template <std::size_t N>
std::vector<std::string> converted(const std::array<const char*, N>& words) {
  std::vector<std::string> out;
  for (const char* w : words) out.push_back(ansi::fromUtf8(w));
  return out;
}

struct Words {
  std::vector<std::string> words = converted(kWords);
  std::vector<std::string> prefixes = converted(kPrefixes);
  std::vector<std::string> odd = converted(kOdd);
  std::vector<std::string> info = converted(kInfoWords);
  std::vector<std::string> suffixes = converted(kSuffixes);
};

const Words& words() {
  // Built at the first call and then shared, so the conversion is not repeated for each row.
  static const Words w;
  return w;
}

const std::string& pick(Random& rnd, const std::vector<std::string>& list) { return list[rnd.below(list.size())]; }

// A made-up brand name of two or three syllables, so that names are nearly unique.
std::string brand(Random& rnd) {
  static constexpr std::array<const char*, 20> syllables = {"ka",  "lo",  "ri", "tex", "bin", "mo", "sa",
                                                            "vi",  "ron", "ta", "ne",  "dur", "pa", "li",
                                                            "gon", "me",  "zu", "fer", "ax",  "ol"};
  std::string out;
  std::size_t n = 2 + rnd.below(2);
  for (std::size_t i = 0; i < n; ++i) out += rnd.pick(syllables);
  // Subtracting 32 upper-cases an ASCII letter, 'k' (107) to 'K' (75). It works because each
  // syllable starts with a lower-case ASCII letter; a syllable starting with an umlaut or a digit
  // would break it.
  out[0] = static_cast<char>(out[0] - 32);
  return out;
}

void addWord(std::string& name, const std::string& w) {
  // A word that would pass the limit is dropped without notice, and a later, shorter one may still
  // fit. With 38 bytes in the name, "Online" gives 38 + 1 + 6 = 45 and goes in, "Telekom" gives 46
  // and does not. An empty name takes its first word unchecked.
  if (!name.empty() && name.size() + 1 + w.size() > kMaxName) return;
  if (!name.empty()) name += ' ';
  name += w;
}

// The result is never empty: at least one word is offered below, and an empty name accepts it.
// makeKeyword relies on this when it draws a position within the name.
std::string makeName(Random& rnd) {
  const Words& w = words();
  std::string name;
  if (rnd.percent(3)) {
    name = pick(rnd, w.odd);
  } else if (rnd.percent(25)) {
    // Reached only when the first draw failed, so about 24 names in 100 (25% of the other 97%) get
    // a prefix.
    name = pick(rnd, w.prefixes);
  }
  if (rnd.percent(30)) addWord(name, brand(rnd));
  static constexpr std::array<std::size_t, 7> counts = {1, 1, 1, 2, 2, 2, 3};
  std::size_t n = rnd.pick(counts);
  for (std::size_t i = 0; i < n; ++i) addWord(name, pick(rnd, w.words));
  if (rnd.percent(25)) addWord(name, pick(rnd, w.suffixes));
  return name;
}

// An AOL keyword: a word of the name, upper-cased or not, sometimes shortened.
std::string makeKeyword(Random& rnd, const std::string& name) {
  std::string k;
  if (rnd.percent(50)) {
    // Picks a byte, not a word, so longer words are chosen more often. The walk back stops behind
    // a blank: in "Neue Bank" position 4, the blank itself, goes back to 0 and yields "Neue".
    std::size_t start = rnd.below(name.size());
    while (start > 0 && name[start - 1] != ' ') --start;
    std::size_t end = name.find(' ', start);
    k = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
  } else {
    k = pick(rnd, words().words);
  }
  // Keeps between 3 bytes and the whole word: for 6 bytes, below(4) gives 0 to 3 and so a length
  // of 3 to 6. The size test comes first and keeps resize from lengthening a short word.
  if (k.size() > 3 && rnd.percent(40)) k.resize(3 + rnd.below(k.size() - 2));
  if (rnd.percent(50)) k = upCaseAscii(k);
  // An empty keyword does occur: for the name " Hotline" position 0 is a blank with nothing before
  // it, so the piece cut out has no length.
  if (k.empty() || k[0] == ' ') k = "AOL";
  return k;
}

// Keywords are drawn independently, so one provider can carry the same keyword twice. The counts
// average 1.8.
std::string makeKeywords(Random& rnd, const std::string& name) {
  static constexpr std::array<std::size_t, 10> counts = {1, 1, 1, 1, 1, 2, 2, 2, 3, 4};
  std::size_t n = rnd.pick(counts);
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    if (i) out += ';';
    out += makeKeyword(rnd, name);
  }
  return out;
}

std::string makeCategories(Random& rnd) {
  std::string out;
  static constexpr std::array<std::size_t, 10> counts = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3};
  std::size_t n = rnd.pick(counts);
  for (std::size_t i = 0; i < n; ++i) {
    // Computer is among the most frequent categories of the shipped data.
    int c = rnd.percent(10) ? 4 : static_cast<int>(rnd.below(kCategoryCount));
    // Codes are joined without a separator, and the same category can come up more than once.
    out += categoryCode(c);
  }
  return out;
}

std::string makeRegion(Random& rnd) {
  std::size_t p = rnd.below(100);
  // The thresholds are cumulative: region 1 gets 70%, region 0 15%, region 3 6%, region 2 5% and
  // region 4 the remaining 4%.
  int region = p < 70 ? 1 : p < 85 ? 0 : p < 91 ? 3 : p < 96 ? 2 : 4;
  return regionCode(region);
}

std::string makeInfo(Random& rnd) {
  if (rnd.percent(10)) return {};
  std::size_t limit = 30 + rnd.below(31);
  std::string out;
  for (;;) {
    const std::string& w = pick(rnd, words().info);
    // The first word that does not fit ends the text; no shorter one is tried. The limit is 30 to
    // 60 bytes, and the longest word has 13, so the first word always fits.
    if (out.size() + 1 + w.size() > limit) break;
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

ProviderRow makeRow(Random& rnd) {
  ProviderRow row{};
  row[kName] = makeName(rnd);
  // The name must be set before this, as about half of the keywords are cut from it.
  row[kKeywords] = makeKeywords(rnd, row[kName]);
  row[kCategories] = makeCategories(rnd);
  row[kRegion] = makeRegion(rnd);
  row[kInfo] = makeInfo(rnd);
  if (rnd.percent(10)) row[kGField] = std::to_string(rnd.below(10));
  if (rnd.percent(3)) row[kProfile] = rnd.pick(kProfiles);
  return row;
}

std::ofstream openOut(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  return out;
}

void finish(std::ofstream& out, const std::string& path) {
  // Buffered output may fail only when it is flushed, for instance on a full disk. Checking here
  // turns that into an exception before a caller renames the file into place.
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Part of the generated files' names, so that a changed generator never meets old files.
constexpr const char* kGeneratorVersion = "v1";

// The import file's providers are others than the table's.
constexpr std::uint64_t kImportSeed = 2;

// Indexed by field number. Slot 0 has no key and must not be written, which is why the writers'
// loops start at kName.
constexpr const char* kKeys[kFieldCount] = {nullptr, "N:", "A:", "B:", "S:", "I:", "G:", "P:"};

}  // namespace

std::vector<ProviderRow> syntheticRows(std::size_t count, std::uint64_t seed) {
  // The count is part of the seed, so a small table is not the beginning of a larger one.
  Random rnd(seed * 0x100000001B3ull + count);
  std::vector<ProviderRow> rows;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.push_back(makeRow(rnd));
  // Names can repeat; a stable sort keeps such rows in the order they were generated, so the file
  // does not depend on the library's sort.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ProviderRow& a, const ProviderRow& b) { return compareNames(a[kName], b[kName]) < 0; });
  return rows;
}

void writeDatabaseFile(const std::string& path, const std::vector<ProviderRow>& rows) {
  auto out = openOut(path);
  std::string buf = std::string(kDatabaseHeader) + "\r\n";
  for (const auto& row : rows) {
    for (int f = kName; f <= kProfile; ++f)
      buf.append(kKeys[f]).append(row[static_cast<std::size_t>(f)]).append("\r\n");
    buf += "\r\n";
    // Tested after whole records only, so the buffer passes 1 MiB by at most one record before it
    // is written out.
    if (buf.size() > (1u << 20)) {
      out << buf;
      buf.clear();
    }
  }
  out << buf;
  finish(out, path);
}

void writeImportFile(const std::string& path, const std::vector<ProviderRow>& rows) {
  auto out = openOut(path);
  out << "[ANBIETER+]\r\n";
  for (const auto& row : rows) {
    // Stops at kGField: an import record has no "P:" line, unlike a database record.
    for (int f = kName; f <= kGField; ++f) out << kKeys[f] << row[static_cast<std::size_t>(f)] << "\r\n";
    out << "\r\n";
  }
  finish(out, path);
}

void writeNamesFile(const std::string& path, const std::vector<ProviderRow>& rows) {
  auto out = openOut(path);
  for (const auto& row : rows) out << row[kName] << '\n';
  finish(out, path);
}

void writeRecordsFile(const std::string& path, const std::vector<ProviderRow>& rows) {
  auto out = openOut(path);
  for (const auto& row : rows) {
    for (int f = kName; f <= kProfile; ++f)
      out << row[static_cast<std::size_t>(f)] << (f == kProfile ? '\x1e' : '\x1f');
  }
  finish(out, path);
}

std::string dataDirectory() {
  std::filesystem::create_directories(NAVILOT_BENCH_DATA_DIR);
  return NAVILOT_BENCH_DATA_DIR;
}

// Asking for the path also creates the directory, through dataDirectory, so a caller can write
// there at once.
std::string syntheticDatabasePath(std::size_t count) {
  return dataDirectory() + "/providers_" + std::string(kGeneratorVersion) + "_" + std::to_string(count) + ".txt";
}

std::string syntheticDatabase(std::size_t count) {
  std::string path = syntheticDatabasePath(count);
  if (!std::filesystem::exists(path)) {
    std::string temp = path + ".part";
    writeDatabaseFile(temp, syntheticRows(count));
    // The final name appears only once the file is complete. A run broken off earlier leaves just
    // the ".part" file, which the next run overwrites.
    std::filesystem::rename(temp, path);
  }
  return path;
}

std::string syntheticImportFile(std::size_t count) {
  std::string path =
      dataDirectory() + "/import_" + std::string(kGeneratorVersion) + "_" + std::to_string(count) + ".txt";
  if (!std::filesystem::exists(path)) {
    std::string temp = path + ".part";
    // With the default seed, an import of 1,000 providers would be row for row the table of 1,000.
    // The seed is not in the file name, so changing it needs a new generator version too.
    writeImportFile(temp, syntheticRows(count, kImportSeed));
    std::filesystem::rename(temp, path);
  }
  return path;
}

std::string shippedDatabase() {
  // This is the path of the shipped file itself, not of a copy, so a caller that wants to change
  // the table has to copy it first.
  if (std::filesystem::exists(NAVILOT_SHIPPED_TABLE)) return NAVILOT_SHIPPED_TABLE;
  return syntheticDatabase(kShippedSize);
}

}  // namespace navilot::bench
