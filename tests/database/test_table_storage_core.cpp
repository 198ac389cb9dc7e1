#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "database/database_file.h"
#include "database/file_buffer.h"
#include "database/provider_table.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "support/program_files.h"

namespace navilot {
namespace {

// The same insert and removal on the table and on the plain vector of rows it is checked
// against; a table of one row keeps it, emptied.
void insertRowInBoth(ProviderTable& table, std::vector<ProviderRow>& model, int at) {
  table.insertRow(at);
  model.insert(model.begin() + at, ProviderRow{});
}

void removeRowInBoth(ProviderTable& table, std::vector<ProviderRow>& model, int p) {
  table.removeRow(p);
  if (model.size() == 1) {
    model[0] = ProviderRow{};
  } else {
    model.erase(model.begin() + p);
  }
}

// The table keeps its rows in blocks and reuses the rows it gives back; whatever the
// sequence of operations, it must hold exactly what a plain vector of rows holds, and
// the name-order position must be the linear walk's.
TEST(ProviderTableStorage, BehavesAsAPlainVectorOfRows) {
  const std::vector<std::string> names = {"",  "A", "a", "B", "beta", "Beta", "C", "Zeta", ansi::fromUtf8("Ärger"),
                                          "m", "M"};
  std::mt19937 random(7);
  auto pick = [&](std::size_t n) { return static_cast<int>(random() % n); };
  for (int run = 0; run < 200; ++run) {
    ProviderTable table;
    std::vector<ProviderRow> model(1);
    for (int op = 0; op < 300; ++op) {
      const int n = static_cast<int>(model.size());
      switch (pick(6)) {
        case 0: {  // an import's insert at the name-order position
          const std::string& name = names[static_cast<std::size_t>(pick(names.size()))];
          const int p = table.nameOrderPosition(name);
          table.insertRow(p);
          table.setField(p, kName, name);
          model.insert(model.begin() + p, ProviderRow{});
          model[static_cast<std::size_t>(p)][kName] = name;
          break;
        }
        case 1: {
          const int p = pick(static_cast<std::size_t>(n));
          removeRowInBoth(table, model, p);
          break;
        }
        case 2: {
          const int count = pick(static_cast<std::size_t>(n + 3)) - 1;
          table.setRowCount(count);
          model.resize(static_cast<std::size_t>(std::max(count, 1)));
          break;
        }
        case 3: {
          const int p = pick(static_cast<std::size_t>(n));
          const int f = pick(kFieldCount);
          const std::string text =
              f == kName ? names[static_cast<std::size_t>(pick(names.size()))] : std::to_string(op);
          table.setField(p, f, text);
          model[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)] = text;
          break;
        }
        default: {
          const int p = pick(static_cast<std::size_t>(n + 1));
          insertRowInBoth(table, model, p);
          break;
        }
      }
      ASSERT_EQ(table.rowCount(), static_cast<int>(model.size())) << "run " << run << " op " << op;
      for (int r = 0; r < table.rowCount(); ++r) {
        ASSERT_EQ(table.row(r), model[static_cast<std::size_t>(r)]) << "run " << run << " op " << op << " row " << r;
      }
      const std::string& probe = names[static_cast<std::size_t>(pick(names.size()))];
      int linear = table.rowCount();
      for (int r = 0; r < table.rowCount(); ++r) {
        if (compareNames(model[static_cast<std::size_t>(r)][kName], probe) >= 0) {
          linear = r;
          break;
        }
      }
      ASSERT_EQ(table.nameOrderPosition(probe), linear) << "run " << run << " op " << op;
    }
  }
}

// A merge into a table whose rows fill more than the caches moves them by another way,
// in parts at once that meet at the table's quarters, where new rows land here too;
// the table must come out as inserting the rows one by one leaves it all the same.
TEST(ProviderTableStorage, MergeIntoALargeTableGivesTheOneByOneTable) {
  const std::vector<std::string> oldNames = {"B", "D", "F", "H"};
  constexpr int kRowsPerName = 150'000;  // 9.6 MB of rows in all
  std::string file;
  std::vector<std::size_t> offsets;
  for (const std::string& name : oldNames) {
    offsets.push_back(file.size());
    file += "N:" + name + "\r\n";
    for (const char* key : {"A:", "B:", "S:", "I:", "G:", "P:"}) file += std::string(key) + "\r\n";
    file += "\r\n";
  }
  auto filled = [&] {
    FileBuffer bytes = allocateFileBuffer(file.size());
    std::copy(file.begin(), file.end(), bytes.get());
    ProviderTable table;
    table.startFilling(std::move(bytes), file.size());
    for (const std::size_t offset : offsets) {
      for (int r = 0; r < kRowsPerName; ++r) table.appendFileRow(offset, {1, 0, 0, 0, 0, 0, 0}, 2);
    }
    table.finishFilling();
    // Rows of one name stand from the same bytes; their result positions tell them apart.
    for (int r = 0; r < table.rowCount(); ++r) table.setResultPosition(r, r);
    return table;
  };
  std::vector<ProviderRow> added;
  for (const char* name : {"C", "A", "G", "c", "b", "E", "C", "I", "h", "D"}) {
    ProviderRow row{};
    row[kName] = name;
    row[kInfo] = "new " + std::to_string(added.size());
    added.push_back(row);
  }
  ProviderTable oneByOne = filled();
  for (const ProviderRow& row : added) {
    const int p = oneByOne.nameOrderPosition(row[kName]);
    oneByOne.insertRow(p);
    for (int f = 0; f < kFieldCount; ++f) oneByOne.setField(p, f, row[static_cast<std::size_t>(f)]);
  }
  ProviderTable merged = filled();
  merged.insertInNameOrder(added);
  ASSERT_EQ(merged.rowCount(), oneByOne.rowCount());
  for (int r = 0; r < merged.rowCount(); ++r) {
    for (int f = 0; f < kFieldCount; ++f) ASSERT_EQ(merged.field(r, f), oneByOne.field(r, f)) << r << " " << f;
  }
}

// The positions of many names at once, sought side by side in batches, are each the
// linear walk's, in tables in name order and out of it, ties and case included.
TEST(ProviderTableStorage, PositionsOfManyNamesAreEachTheLinearWalks) {
  std::mt19937 random(5);
  auto name = [&] {
    std::string text;
    for (std::size_t i = random() % 4; i > 0; --i) text += "aAbB"[random() % 4];
    return text;
  };
  for (const bool sorted : {true, false}) {
    std::vector<ProviderRow> rows(300);
    for (ProviderRow& row : rows) row[kName] = name();
    if (sorted) {
      std::stable_sort(rows.begin(), rows.end(),
                       [](const ProviderRow& a, const ProviderRow& b) { return compareNames(a[kName], b[kName]) < 0; });
    }
    ProviderTable table;
    table.assign(rows);
    ASSERT_EQ(table.knownInNameOrder(), sorted);
    std::vector<std::string> probes(200);
    for (std::string& probe : probes) probe = name();
    const std::vector<int> positions = table.nameOrderPositions({probes.begin(), probes.end()});
    ASSERT_EQ(positions.size(), probes.size());
    for (std::size_t q = 0; q < probes.size(); ++q) {
      const auto linear = std::find_if(
          rows.begin(), rows.end(), [&](const ProviderRow& row) { return compareNames(row[kName], probes[q]) >= 0; });
      EXPECT_EQ(positions[q], linear - rows.begin()) << sorted << " " << probes[q];
    }
  }
}

// A table filled row by row, as the reader fills it, knows its order like one assigned.
TEST(ProviderTableStorage, FillingWorksOutTheNameOrder) {
  for (const auto& names : std::vector<std::vector<std::string>>{{}, {"A", "b", "C"}, {"B", "a"}}) {
    ProviderTable table;
    table.startFilling();
    for (const auto& n : names) table.appendRow({std::string_view(), n});
    table.finishFilling();
    EXPECT_EQ(table.rowCount(), std::max<int>(1, static_cast<int>(names.size())));
    EXPECT_EQ(table.knownInNameOrder(), names.size() != 2);
    for (std::size_t r = 0; r < names.size(); ++r) EXPECT_EQ(table.field(static_cast<int>(r), kName), names[r]);
  }
}

// The import's merge must give exactly the table that inserting the rows one by one at
// their name-order positions gives: equal names (also equal but for case) among the new
// rows and the old ones, tables out of name order, and a table with one row just
// renamed out of its place.
TEST(ProviderTableStorage, MergeInNameOrderGivesTheOneByOneTable) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* name;
    Names table;
    Names added;
    int renameRow = -1;  // this row is renamed to "Zz" first, leaving it out of place
  };
  const std::vector<Case> cases = {
      {"IntoOneEmptyRow", {""}, {"B", "A", "", "a"}},
      {"TiesWithOldAndNew", {"A", "b", "B", "C"}, {"B", "b", "a", "B", "D", "C", ""}},
      {"AllAfterTheLast", {"A", "B"}, {"Z", "Y", "z", "Z"}},
      {"AllBeforeTheFirst", {"M", "N"}, {"B", "A", "a"}},
      {"UmlautsSortAfterZ", {"A", "Z"}, {ansi::fromUtf8("Ärger"), "Zeta", ansi::fromUtf8("ärger")}},
      {"TableOutOfOrder", {"M", "C", "X", "A", "M"}, {"B", "M", "N", "a", "Z", "m", "D"}},
      {"OneRowOutOfPlace", {"A", "B", "C", "D"}, {"B", "Zz", "C", "E"}, 1},
      {"NothingAdded", {"A"}, {}},
  };
  auto build = [](const Case& c) {
    std::vector<ProviderRow> rows(c.table.size());
    for (std::size_t r = 0; r < c.table.size(); ++r) {
      rows[r][kName] = c.table[r];
      rows[r][kInfo] = "old " + std::to_string(r);
    }
    ProviderTable t;
    t.assign(std::move(rows));
    if (c.renameRow >= 0) t.setField(c.renameRow, kName, "Zz");
    return t;
  };
  auto added = [](const Case& c) {
    std::vector<ProviderRow> rows;
    for (std::size_t i = 0; i < c.added.size(); ++i) {
      ProviderRow row{};
      row[kName] = c.added[i];
      row[kInfo] = "new " + std::to_string(i);
      row[kGField] = std::string(300, 'g');  // cut to 255 either way
      rows.push_back(row);
    }
    return rows;
  };
  for (const auto& c : cases) {
    ProviderTable oneByOne = build(c);
    for (const ProviderRow& row : added(c)) {
      const int p = oneByOne.nameOrderPosition(row[kName]);
      oneByOne.insertRow(p);
      for (int f = 0; f < kFieldCount; ++f) oneByOne.setField(p, f, row[static_cast<std::size_t>(f)]);
    }
    ProviderTable merged = build(c);
    merged.insertInNameOrder(added(c));
    ASSERT_EQ(merged.rowCount(), oneByOne.rowCount()) << c.name;
    for (int r = 0; r < merged.rowCount(); ++r) EXPECT_EQ(merged.row(r), oneByOne.row(r)) << c.name << " row " << r;
    // What the merged table knows of its order must be true.
    for (int r = 1; r < merged.rowCount() && merged.knownInNameOrder(); ++r) {
      EXPECT_LE(compareNames(merged.field(r - 1, kName), merged.field(r, kName)), 0) << c.name << " row " << r;
    }
    for (const std::string& probe : {std::string("B"), std::string("m"), std::string("Zz"), std::string()}) {
      EXPECT_EQ(merged.nameOrderPosition(probe), oneByOne.nameOrderPosition(probe)) << c.name << " " << probe;
    }
  }
}

// The name scan narrow (16 bytes at once) or, where the processor has it, wide, for the
// guard's lifetime; the wide scan comes back on afterwards.
class NameScanWidth {
 public:
  explicit NameScanWidth(bool wide) : available_(setWideNameScan(wide)) {}
  ~NameScanWidth() { setWideNameScan(true); }
  NameScanWidth(const NameScanWidth&) = delete;
  NameScanWidth& operator=(const NameScanWidth&) = delete;
  bool available() const { return available_; }

 private:
  bool available_;
};

// The name scan runs over a folded copy of the names and the result positions are kept
// as numbers; under every change to the table both must answer as the rows themselves
// do. Short names of few letters make many hits that run on from one name into the next,
// and names that hold a needle twice.
TEST(ProviderTableStorage, NameScanAndResultPositionsFollowEveryChange) {
  const std::vector<std::string> names = {"", "a", "AB", "ba", ansi::fromUtf8("äb"), ansi::fromUtf8("ÄA"), "bab", "B"};
  const std::vector<std::string> needles = {"A", "AB", "BA", "ABA", ansi::fromUtf8("Ä"), ansi::fromUtf8("BÄ"),
                                            "",  "b",  "B"};
  std::mt19937 random(11);
  auto pick = [&](std::size_t n) { return static_cast<int>(random() % n); };
  auto name = [&] { return names[static_cast<std::size_t>(pick(names.size()))]; };
  for (int run = 0; run < 100; ++run) {
    const NameScanWidth width(run % 2 == 1);
    ProviderTable table;
    std::vector<ProviderRow> model(1);
    for (int op = 0; op < 200; ++op) {
      const int n = static_cast<int>(model.size());
      const int p = pick(static_cast<std::size_t>(n));
      switch (pick(8)) {
        case 0: {
          const int at = pick(static_cast<std::size_t>(n + 1));
          insertRowInBoth(table, model, at);
          break;
        }
        case 1:
          removeRowInBoth(table, model, p);
          break;
        case 2: {  // a new name, of the same length or not
          const std::string text = name();
          table.setField(p, kName, text);
          model[static_cast<std::size_t>(p)][kName] = text;
          break;
        }
        case 3: {  // the import's merge, against inserting one by one by the linear walk
          std::vector<ProviderRow> rows(static_cast<std::size_t>(pick(3)));
          for (auto& row : rows) row[kName] = name();
          for (const ProviderRow& row : rows) {
            auto at = std::find_if(model.begin(), model.end(),
                                   [&](const ProviderRow& m) { return compareNames(m[kName], row[kName]) >= 0; });
            model.insert(at, row);
          }
          table.insertInNameOrder(rows);
          break;
        }
        case 4: {
          const int position = pick(4) - 1;
          table.setResultPosition(p, position);
          model[static_cast<std::size_t>(p)][kResultPos] = position < 0 ? "" : std::to_string(position);
          break;
        }
        case 5: {
          const std::string text = pick(2) ? std::to_string(pick(3)) : "x";
          table.setField(p, kResultPos, text);
          model[static_cast<std::size_t>(p)][kResultPos] = text;
          break;
        }
        case 6:
          // A few rows at a time, as the search empties them.
          while (table.clearResultPositions(static_cast<std::size_t>(1 + pick(3)))) {
          }
          for (ProviderRow& row : model) row[kResultPos].clear();
          break;
        default: {
          const int to = p + pick(static_cast<std::size_t>(n - p + 1));
          table.clearResultPositions(p, to);
          for (int r = p; r < to; ++r) model[static_cast<std::size_t>(r)][kResultPos].clear();
        }
      }
      ASSERT_EQ(table.rowCount(), static_cast<int>(model.size()));
      for (int r = 0; r < table.rowCount(); ++r) {
        ASSERT_EQ(table.field(r, kResultPos), model[static_cast<std::size_t>(r)][kResultPos]) << run << " " << op;
        ASSERT_EQ(table.row(r), model[static_cast<std::size_t>(r)]) << run << " " << op;
      }
      const int line = pick(4);
      int wantedRow = -1;
      for (int r = 0; r < table.rowCount() && wantedRow < 0; ++r) {
        if (model[static_cast<std::size_t>(r)][kResultPos] == std::to_string(line)) wantedRow = r;
      }
      ASSERT_EQ(table.rowOfResultPosition(line), wantedRow) << run << " " << op;
      const std::string& needle = needles[static_cast<std::size_t>(pick(needles.size()))];
      const int from = pick(static_cast<std::size_t>(table.rowCount() + 1));
      const int to = from + pick(static_cast<std::size_t>(table.rowCount() - from + 1));
      std::vector<int> holding;
      for (int r = from; r < to; ++r) {
        if (!needle.empty() &&
            UpCaseUmlaut(model[static_cast<std::size_t>(r)][kName]).find(needle) != std::string::npos) {
          holding.push_back(r);
        }
      }
      ASSERT_EQ(table.nextNameContaining(from, to, needle), holding.empty() ? to : holding.front())
          << run << " " << op << " " << needle;
      std::vector<int> scanned{-1};  // appended to, as the walk's list is
      table.rowsWithNameContaining(from, to, needle, scanned);
      holding.insert(holding.begin(), -1);
      ASSERT_EQ(scanned, holding) << run << " " << op << " " << needle;
    }
  }
}

// Long names and needles longer than the few letters above: a needle is found at every
// place in a name, and one that starts in a name and ends in the next is not.
TEST(ProviderTableStorage, NameScanFindsLongNeedlesAnywhereInLongNames) {
  const std::string filler(70, 'X');
  for (bool wide : {false, true}) {
    const NameScanWidth width(wide);
    if (wide && !width.available()) continue;
    for (std::size_t length : {2u, 3u, 15u, 16u, 17u, 31u, 32u, 33u}) {
      const std::string needle = std::string(length - 1, 'N') + "E";
      for (std::size_t place = 0; place + length <= filler.size(); ++place) {
        ProviderTable table;
        table.insertRow(0);
        table.insertRow(0);
        table.setField(0, kName, filler.substr(0, filler.size() - length / 2) + needle.substr(0, length / 2));
        table.setField(1, kName, needle.substr(length / 2) + filler);
        table.setField(2, kName, filler.substr(0, place) + needle + filler.substr(place + length));
        ASSERT_EQ(table.nextNameContaining(0, 3, needle), 2) << wide << " " << length << " " << place;
        ASSERT_EQ(table.nextNameContaining(0, 2, needle), 2) << wide << " " << length << " " << place;
      }
    }
  }
}

// The scan folds the names block by block of 65,536 rows as it first reads them, and a
// change forgets only the blocks whose rows it touches: every scan after a change, over
// blocks folded before it or not, finds what a look at the names themselves finds.
TEST(ProviderTableStorage, NameScanFoldsBlockByBlockAndAChangeForgetsOnlyTheBlocksItTouches) {
  constexpr int kBlock = 65536;
  ProviderTable table;
  constexpr int kRows = 2 * kBlock + 300;
  table.setRowCount(kRows);
  for (int r = 0; r < table.rowCount(); ++r) table.setField(r, kName, "Name " + std::to_string(r));
  // Every row in [from, to) whose name holds `needle`, found by the scan and by a look at
  // the names.
  auto scanned = [&](int from, int to, const std::string& needle) {
    std::vector<int> rows;
    for (int r = table.nextNameContaining(from, to, needle); r < to; r = table.nextNameContaining(r + 1, to, needle))
      rows.push_back(r);
    return rows;
  };
  auto looked = [&](int from, int to, const std::string& needle) {
    std::vector<int> rows;
    for (int r = from; r < to; ++r) {
      if (UpCaseUmlaut(table.field(r, kName)).find(needle) != std::string::npos) rows.push_back(r);
    }
    return rows;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    int foldedAfterChange;
    int scanFrom, scanTo;  // the first scan after the change, which folds these rows' blocks
    int foldedAfterScan;
  };
  const Step steps[] = {
      {"nothing yet", [] {}, 0, 0, 10, kBlock},
      {"a name of another length in a folded block", [&] { table.setField(5, kName, test::cp("Zeitgeist Ä")); },
       kRows - kBlock, kBlock - 5, kBlock + 5, kRows},
      {"a name of the same length in a folded block", [&] { table.setField(kBlock + 1, kName, "Zeit 65537"); }, kRows,
       kRows - 1, kRows, kRows},
      {"a name in a block not folded",
       [&] {
         table.setField(2 * kBlock, kName, "Beta");  // forgets the last block
         table.setField(2 * kBlock + 7, kName, "zeit");
       },
       2 * kBlock, 0, 1, 2 * kBlock},
      {"an insert in the second block", [&] { table.insertRow(kBlock + 10); }, kBlock, kBlock + 10, kBlock + 11,
       2 * kBlock},
      {"a removal in the first block", [&] { table.removeRow(3); }, 0, 2 * kBlock, 2 * kBlock + 1, 300},
      {"fewer rows", [&] { table.setRowCount(kBlock + 20); }, kBlock, 0, kBlock + 20, kBlock + 20},
      {"more rows",
       [&] {
         table.setRowCount(kBlock + 40);
         table.setField(kBlock + 30, kName, "Neue Zeit");
       },
       kBlock, 0, kBlock + 40, kBlock + 40},
      {"the import's merge",
       [&] {
         table.insertInNameOrder({ProviderRow{"", "ZEIT 1"}});
       },
       0, kBlock, kBlock + 1, 41},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(table.foldedNameRows(), step.foldedAfterChange) << step.what;
    scanned(step.scanFrom, step.scanTo, "NAME");
    EXPECT_EQ(table.foldedNameRows(), step.foldedAfterScan) << step.what;
    const int n = table.rowCount();
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{0, n}, {kBlock - 3, kBlock + 12}, {6, n - 1}}) {
      for (const std::string& needle :
           {std::string("ZEIT"), std::string("NAME 6553"), std::string("5"), UpCaseUmlaut(test::cp("t ä"))}) {
        ASSERT_EQ(scanned(from, to, needle), looked(from, to, needle)) << step.what << " " << needle << " " << from;
      }
    }
  }
}

// Texts read from the table stay valid while the table lives: the arena that holds
// changed texts grows chunk by chunk and never moves one, and a row read from the file
// keeps the file's bytes when it changes.
TEST(ProviderTableStorage, ViewsStayValidWhileTheArenaGrows) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", test::crlf({"[AOL-DATEN]"}) + test::providerRecord("Alpha", "A1", "CO", "D", "Info") +
                                test::providerRecord("Beta", "B1"));
  ProviderTable table;
  readDatabase(dir.path() + "AOLLISTE.TXT", table, nullptr);
  struct Held {
    std::string_view view;
    std::string text;
  };
  std::vector<Held> held;
  for (int r = 0; r < table.rowCount(); ++r) {
    for (int f = kName; f < kFieldCount; ++f) held.push_back({table.field(r, f), std::string(table.field(r, f))});
  }
  // Far more than one chunk of the arena, each text different, every field changed.
  for (int i = 0; i < 3000; ++i) {
    const int r = i % table.rowCount();
    const int f = kName + i % (kFieldCount - 1);
    const std::string text =
        std::to_string(i) + std::string(static_cast<std::size_t>(i % 250), static_cast<char>('a' + i % 26));
    table.setField(r, f, text);
    if (i % 7 == 0) held.push_back({table.field(r, f), text});
    if (i % 500 == 0) table.insertRow(0);
  }
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i].view, held[i].text) << i;
}

// The table holds its own copy of the file's bytes: whatever happens to the file on
// the disk afterwards (written over in place, cut short), the rows read from it, the
// views handed out and the next save stay as they were read.
TEST(ProviderTableStorage, RowsKeepTheirTextsWhenTheFileChangesOnTheDisk) {
  test::ProgramDir dir;
  const std::string file = test::crlf({"[AOL-DATEN]"}) +
                           test::providerRecord("Alpha", "A1", "CO", "D", "Info", "g", "STANDARD ") +
                           test::providerRecord("Beta", "B1");
  dir.write("AOLLISTE.TXT", file);
  ProviderTable table;
  readDatabase(dir.path() + "AOLLISTE.TXT", table, nullptr);
  const std::string_view name = table.field(0, kName);
  const ProviderRow first = table.row(0);
  {
    std::FILE* out = std::fopen((dir.path() + "AOLLISTE.TXT").c_str(), "r+");
    ASSERT_NE(out, nullptr);
    const std::string other(file.size(), 'x');
    std::fwrite(other.data(), 1, other.size(), out);
    std::fclose(out);
  }
  EXPECT_EQ(name, "Alpha");
  EXPECT_EQ(table.row(0), first);
  std::filesystem::resize_file(dir.path() + "AOLLISTE.TXT", 3);
  EXPECT_EQ(table.field(1, kKeywords), "B1");
  writeDatabase(dir.path() + "AOLLISTE.TXT", table);
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), file);
}

// How a record may stand in the file besides the way the program writes it; each gives
// the same fields (a line too long is read cut to 255 bytes, key included).
enum class Layout { Written, LoneLf, LowerCaseKeys, Reversed, LongInfo, Count };

std::string recordLines(const ProviderRow& row, Layout layout) {
  static const char* const keys = "NABSIGP";
  std::vector<std::string> lines;
  for (int f = kName; f < kFieldCount; ++f) {
    char key = keys[f - 1];
    if (layout == Layout::LowerCaseKeys) key = static_cast<char>(key + 32);
    std::string value = row[static_cast<std::size_t>(f)];
    if (layout == Layout::LongInfo && f == kInfo) value += std::string(300, 'x');
    lines.push_back(std::string(1, key) + ":" + value);
  }
  if (layout == Layout::Reversed) std::reverse(lines.begin(), lines.end());
  const std::string end = layout == Layout::LoneLf ? "\n" : "\r\n";
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out + end;
}

// What the writer writes for rows: the header, then the seven lines and an empty line
// of every row with a name or keywords.
std::string writtenFile(const std::vector<ProviderRow>& rows) {
  std::string out = "[AOL-DATEN]\r\n";
  static const char* const keys = "NABSIGP";
  for (const ProviderRow& row : rows) {
    if (row[kName].empty() && row[kKeywords].empty()) continue;
    for (int f = kName; f < kFieldCount; ++f) {
      out += std::string(1, keys[f - 1]) + ":" + row[static_cast<std::size_t>(f)].substr(0, 253) + "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

// A table read from a file, its rows standing in the file's bytes in every layout, is
// changed at random alongside a plain vector of rows: it must hold what the vector
// holds after every change, and write and read back exactly the vector's rows. The
// rows that stand unchanged in the file's bytes are written from there, so this checks
// that a changed, moved or removed row is never written from stale bytes.
TEST(ProviderTableStorage, ATableReadFromAFileFollowsEveryChangeAndIsWrittenBack) {
  const std::vector<std::string> texts = {
      "", "A", "b", "Zeit", "zeit", ansi::fromUtf8("Ärger"), "NE ", "STANDARD ", std::string(253, 'w')};
  std::mt19937 random(23);
  auto pick = [&](std::size_t n) { return static_cast<int>(random() % n); };
  auto text = [&] { return texts[static_cast<std::size_t>(pick(texts.size()))]; };
  test::ProgramDir dir;
  for (int run = 0; run < 40; ++run) {
    std::vector<ProviderRow> model;
    std::string file = "junk before\r\n[AOL-DATEN]\r\n";
    const int records = 1 + pick(30);
    bool extraLast = false;
    for (int i = 0; i < records; ++i) {
      ProviderRow row{};
      for (int f = kName; f < kFieldCount; ++f) row[static_cast<std::size_t>(f)] = text();
      // Half of them as the program writes them, so that runs of such rows stand together.
      const auto layout =
          pick(2) == 0 ? Layout::Written : static_cast<Layout>(pick(static_cast<std::size_t>(Layout::Count)));
      file += recordLines(row, layout);
      if (layout == Layout::LongInfo) row[kInfo] = (row[kInfo] + std::string(300, 'x')).substr(0, 253);
      model.push_back(row);
      extraLast = pick(8) == 0;
      if (extraLast) {
        file += "\r\n";  // an empty line more: an empty row
        model.emplace_back();
      }
    }
    if (!extraLast && pick(2) == 0) {  // the last empty line missing
      file.resize(file.size() - (file.back() == '\n' && file[file.size() - 2] == '\r' ? 2 : 1));
    }
    dir.write("AOLLISTE.TXT", file);
    ProviderTable table;
    readDatabase(dir.path() + "AOLLISTE.TXT", table, nullptr);
    ASSERT_EQ(table.rowCount(), static_cast<int>(model.size())) << run;
    const int ops = pick(20);
    for (int op = 0; op < ops; ++op) {
      const int n = table.rowCount();
      const int p = pick(static_cast<std::size_t>(n));
      switch (pick(5)) {
        case 0: {
          const int f = kName + pick(kFieldCount - 1);
          const std::string t = pick(3) == 0 ? std::string(table.field(p, f)) : text();
          table.setField(p, f, t);
          model[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)] = t;
          break;
        }
        case 1: {
          const int at = pick(static_cast<std::size_t>(n + 1));
          insertRowInBoth(table, model, at);
          break;
        }
        case 2:
          removeRowInBoth(table, model, p);
          break;
        case 3: {
          ProviderRow row{};
          row[kName] = text();
          row[kKeywords] = text();
          auto at = std::find_if(model.begin(), model.end(),
                                 [&](const ProviderRow& m) { return compareNames(m[kName], row[kName]) >= 0; });
          model.insert(at, row);
          table.insertInNameOrder({row});
          break;
        }
        default: {
          table.setResultPosition(p, op);
          model[static_cast<std::size_t>(p)][kResultPos] = std::to_string(op);
        }
      }
      ASSERT_EQ(table.rowCount(), static_cast<int>(model.size())) << run << " " << op;
      for (int r = 0; r < table.rowCount(); ++r) {
        ASSERT_EQ(table.row(r), model[static_cast<std::size_t>(r)]) << run << " " << op;
      }
      // The rows with a field filled, found from the rows alone, whatever their kind.
      const int from = pick(static_cast<std::size_t>(table.rowCount() + 1));
      const int to = from + pick(static_cast<std::size_t>(table.rowCount() - from + 1));
      for (int f = kName; f < kFieldCount; ++f) {
        std::vector<int> filled, expected = {-1};
        for (int r = from; r < to; ++r) {
          if (!model[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)].empty()) expected.push_back(r);
        }
        filled.push_back(-1);  // what was there stays
        table.rowsWithField(from, to, f, filled);
        ASSERT_EQ(filled, expected) << run << " " << op << " " << f;
      }
    }
    writeDatabase(dir.path() + "AOLLISTE.TXT", table);
    ASSERT_EQ(dir.read("AOLLISTE.TXT"), writtenFile(model)) << run;
    ProviderTable again;
    readDatabase(dir.path() + "AOLLISTE.TXT", again, nullptr);
    writeDatabase(dir.path() + "AOLLISTE.TXT", again);
    ASSERT_EQ(dir.read("AOLLISTE.TXT"), writtenFile(model)) << run;
  }
}

// The save writes rows that stand unchanged in the file's bytes, one after the other,
// as one run of those bytes. Each case ends a file of such rows in its own way and
// changes the table where a run would begin, end or break; the file written must be
// exactly what writing every row line by line gives.
struct SavedRunCase {
  const char* name;
  const char* lastRecordEnd;  // what follows the last record's profile line
  std::function<void(ProviderTable&, std::vector<ProviderRow>&)> change;
  std::string middleRecord = {};  // in place of the third record, when given
};

void setFieldInBoth(ProviderTable& table, std::vector<ProviderRow>& model, int r, int f, const std::string& text) {
  table.setField(r, f, text);
  model[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)] = text;
}

TEST(ProviderTableStorage, UnchangedRowsAreWrittenFromTheFileAndEveryOtherRowLineByLine) {
  const std::vector<SavedRunCase> cases = {
      {"unchanged", "\r\n\r\n", [](ProviderTable&, std::vector<ProviderRow>&) {}},
      {"the last empty line missing", "\r\n", [](ProviderTable&, std::vector<ProviderRow>&) {}},
      {"the last line ended by LF alone", "\n\r\n", [](ProviderTable&, std::vector<ProviderRow>&) {}},
      {"the empty line ended by LF alone", "\r\n\n", [](ProviderTable&, std::vector<ProviderRow>&) {}},
      {"a field changed in the middle", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) { setFieldInBoth(t, m, 2, kInfo, "neu"); }},
      {"a field given the text it holds", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) { setFieldInBoth(t, m, 2, kName, "Cecilia"); }},
      {"the first and the last row changed", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) {
         setFieldInBoth(t, m, 0, kProfile, "STANDARD ");
         setFieldInBoth(t, m, 4, kKeywords, "E2;E3");
       }},
      {"a row removed from the middle", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) { removeRowInBoth(t, m, 2); }},
      {"the first and the last row removed", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) {
         removeRowInBoth(t, m, 4);
         removeRowInBoth(t, m, 0);
       }},
      {"two rows swapped", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) {
         const ProviderRow second = t.row(1);
         const ProviderRow third = t.row(2);
         for (int f = kName; f < kFieldCount; ++f) {
           setFieldInBoth(t, m, 1, f, third[static_cast<std::size_t>(f)]);
           setFieldInBoth(t, m, 2, f, second[static_cast<std::size_t>(f)]);
         }
       }},
      {"an empty row inserted, which is not written", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) { insertRowInBoth(t, m, 3); }},
      {"a row without name and keywords in the middle", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) {
         setFieldInBoth(t, m, 2, kName, "");
         setFieldInBoth(t, m, 2, kKeywords, "");
       }},
      {"a record without name and keywords in the file", "\r\n\r\n", [](ProviderTable&, std::vector<ProviderRow>&) {},
       test::providerRecord("", "", "CO", "D", "Info")},
      {"rows added by an import", "\r\n\r\n",
       [](ProviderTable& t, std::vector<ProviderRow>& m) {
         ProviderRow first{};
         first[kName] = "Aaron";
         first[kKeywords] = "AA";
         ProviderRow middle{};
         middle[kName] = "Bz";
         middle[kCategories] = "CONE";
         ProviderRow last{};
         last[kName] = "Zora";
         t.insertInNameOrder({first, middle, last});
         m.insert(m.begin() + 2, middle);
         m.insert(m.begin(), first);
         m.push_back(last);
       }},
  };
  const std::vector<std::string> names = {"Anna", "Bert", "Cecilia", "Dora", "Emil"};
  test::ProgramDir dir;
  for (const SavedRunCase& c : cases) {
    std::string file = test::crlf({"[AOL-DATEN]"});
    for (const std::string& name : names) {
      file += !c.middleRecord.empty() && name == names[2]
                  ? c.middleRecord
                  : test::providerRecord(name, name.substr(0, 1) + "1", "CO", "D", "Info " + name, "", "");
    }
    // The last record's profile line and empty line, ended as the case says.
    file.resize(file.size() - 4);
    file += c.lastRecordEnd;
    dir.write("AOLLISTE.TXT", file);
    ProviderTable table;
    readDatabase(dir.path() + "AOLLISTE.TXT", table, nullptr);
    std::vector<ProviderRow> model;
    for (int r = 0; r < table.rowCount(); ++r) model.push_back(table.row(r));
    ASSERT_EQ(model.size(), names.size()) << c.name;
    c.change(table, model);
    writeDatabase(dir.path() + "AOLLISTE.TXT", table);
    EXPECT_EQ(dir.read("AOLLISTE.TXT"), writtenFile(model)) << c.name;
  }
}

// The rows holding the import's mark letters are kept as a list, so that removing the
// marks need not look at every row; under every change it must name exactly the rows
// whose categories hold the letters, as a scan of all rows finds them.
TEST(ProviderTableStorage, TheMarkedRowsFollowEveryChange) {
  const std::vector<std::string> categories = {"",         "NE ",      "ABNE ",     "N",        "E",
                                               "ANEB",     "AB",       "NENE ",     "ABNE",     "NE",
                                               "ABCDEFNE", "ABCDEFGN", "ABCDEFGNE", "NEABCDEFG"};
  std::mt19937 random(31);
  auto pick = [&](std::size_t n) { return static_cast<int>(random() % n); };
  auto category = [&] { return categories[static_cast<std::size_t>(pick(categories.size()))]; };
  auto providerRow = [&] {
    ProviderRow row{};
    row[kName] = std::string(1, static_cast<char>('A' + pick(4)));
    row[kCategories] = category();
    return row;
  };
  test::ProgramDir dir;
  for (int run = 0; run < 60; ++run) {
    std::string file = "[AOL-DATEN]\r\n";
    for (int i = pick(12); i > 0; --i)
      file += recordLines(providerRow(), static_cast<Layout>(pick(static_cast<std::size_t>(Layout::Count))));
    dir.write("AOLLISTE.TXT", file);
    ProviderTable table;
    readDatabase(dir.path() + "AOLLISTE.TXT", table, nullptr);
    for (int op = 0; op < 60; ++op) {
      const int n = table.rowCount();
      const int p = pick(static_cast<std::size_t>(n));
      switch (pick(6)) {
        case 0:
          table.setField(p, kCategories, category());
          break;
        case 1:
          table.insertRow(pick(static_cast<std::size_t>(n + 1)));
          break;
        case 2:
          table.removeRow(p);
          break;
        case 3: {
          std::vector<ProviderRow> rows(static_cast<std::size_t>(1 + pick(4)));
          for (ProviderRow& row : rows) row = providerRow();
          table.insertInNameOrder(rows);
          break;
        }
        case 4:
          table.setRowCount(pick(static_cast<std::size_t>(n + 3)));
          break;
        default:
          table.setField(p, kName, providerRow()[kName]);
      }
      std::vector<int> scanned;
      for (int r = 0; r < table.rowCount(); ++r) {
        if (table.field(r, kCategories).find(kNewProviderLetters) != std::string_view::npos) scanned.push_back(r);
      }
      ASSERT_EQ(table.markedRows(), scanned) << run << " " << op;
    }
  }
}

}  // namespace
}  // namespace navilot
