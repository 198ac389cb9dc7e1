/*
 * Keeps the category and region vocabularies as two lists that are built on first use and stay for
 * the rest of the run. The accessors look entries up by position, and that position ties a name to
 * its code, so an entry moves in both columns or not at all. Names are converted from UTF-8 once,
 * while a list is built.
 */
#include "database/vocabularies.h"

#include <array>
#include <utility>

#include "platform/ansi.h"

namespace navilot {
namespace {

struct Entry {
  std::string name;
  std::string code;
};

const std::vector<Entry>& categories() {
  static const std::vector<Entry> list = [] {
    // The array type fixes the upper size only: a table with fewer rows still compiles and leaves
    // null pointers at its end, so kHighestCategory must change together with the rows. Codes are
    // two letters each, and none is NE, which kNewProviderMark uses.
    const std::array<std::pair<const char*, const char*>, kCategoryCount> table = {{
        {"AOL Intern", "AO"},
        {"Auto und Verkehr", "AU"},
        {"Banken und Sparkassen", "BA"},
        {"Bildung und Wissenschaft", "BI"},
        {"Computer", "CO"},
        {"Datenbanken", "DA"},
        {"Dienstleistungen", "DL"},
        {"Erotik", "ER"},
        {"Finanzdienste", "FI"},
        {"Freizeit", "FR"},
        {"Gesundheit", "GE"},
        {"Immobilien", "IM"},
        {"Job und Stellenmarkt", "JO"},
        {"Kleinanzeigen", "KL"},
        {"Kommunikationsdienste", "KO"},
        {"Länderinformationen", "LA"},
        {"Medien", "ME"},
        {"Messen", "MS"},
        {"Nachrichten, Aktuelles", "NA"},
        {"Politik", "PO"},
        {"Reise", "RE"},
        {"Spiele und Unterhaltung", "SI"},
        {"Sport", "SP"},
        {"Stadtmagazine", "ST"},
        {"Telekommunikation", "TK"},
        {"Teleshopping", "TS"},
        {"Umwelt/Ökologie", "UW"},
        {"Veranstaltungen", "VA"},
        {"Verbände und Vereine", "VB"},
        {"Verlage", "VL"},
        {"Versicherungen", "VS"},
        {"Wirtschaft", "WI"},
        {"Zeitungen & Zeitschriften", "ZE"},
    }};
    std::vector<Entry> out;
    for (const auto& [name, code] : table) out.push_back({ansi::fromUtf8(name), code});
    return out;
  }();
  return list;
}

const std::vector<Entry>& regions() {
  // Nothing ties this list's length to kRegionCount, so both must be changed together; a loop up
  // to kRegionCount over a shorter list would throw in at().
  static const std::vector<Entry> list = {
      {ansi::fromUtf8("USA/International"), "A"},
      {ansi::fromUtf8("Deutschland"), "D"},
      {ansi::fromUtf8("Frankreich"), "F"},
      {ansi::fromUtf8("Großbritannien"), "U"},
      {ansi::fromUtf8("Japan"), "J"},
  };
  return list;
}

std::vector<std::string> namesOf(const std::vector<Entry>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.name);
  return out;
}

}  // namespace

// A negative position becomes a huge one in the cast, so at() throws std::out_of_range for -1 just
// as it does for 33.
const std::string& categoryName(int position) { return categories().at(static_cast<std::size_t>(position)).name; }
const std::string& categoryCode(int position) { return categories().at(static_cast<std::size_t>(position)).code; }
const std::string& regionName(int position) { return regions().at(static_cast<std::size_t>(position)).name; }
const std::string& regionCode(int position) { return regions().at(static_cast<std::size_t>(position)).code; }
std::vector<std::string> categoryNames() { return namesOf(categories()); }
std::vector<std::string> regionNames() { return namesOf(regions()); }

}  // namespace navilot
