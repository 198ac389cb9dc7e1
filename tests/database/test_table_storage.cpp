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

}  // namespace
}  // namespace navilot
