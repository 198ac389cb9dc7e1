#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "database/provider_table.h"
#include "platform/ansi.h"

namespace navilot {
namespace {

// The table keeps its rows in blocks and reuses the rows it gives back; whatever the
// sequence of operations, it must hold exactly what a plain vector of rows holds, and
// the name-order position must be the linear walk's.
TEST(ProviderTableStorage, BehavesAsAPlainVectorOfRows) {
  const std::vector<std::string> names = {"", "A", "a", "B", "beta", "Beta", "C", "Zeta", ansi::fromUtf8("Ärger"), "m", "M"};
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
          table.removeRow(p);
          if (n == 1) {
            model[0] = ProviderRow{};
          } else {
            model.erase(model.begin() + p);
          }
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
          const std::string text = f == kName ? names[static_cast<std::size_t>(pick(names.size()))] : std::to_string(op);
          table.setField(p, f, text);
          model[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)] = text;
          break;
        }
        default: {
          const int p = pick(static_cast<std::size_t>(n + 1));
          table.insertRow(p);
          model.insert(model.begin() + p, ProviderRow{});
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

// A table filled row by row, as the reader fills it, knows its order like one assigned.
TEST(ProviderTableStorage, FillingWorksOutTheNameOrder) {
  for (const auto& names : std::vector<std::vector<std::string>>{{}, {"A", "b", "C"}, {"B", "a"}}) {
    ProviderTable table;
    table.startFilling();
    for (const auto& n : names) table.appendRow()[kName] = n;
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

}  // namespace
}  // namespace navilot
