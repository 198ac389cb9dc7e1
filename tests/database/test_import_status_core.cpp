/*
 * Checks that importCountStatus puts the given number unchanged into its German status sentence,
 * from 1 up to 50000, with no digit grouping in the large one.
 */
#include <gtest/gtest.h>

#include "database/import_file.h"

namespace navilot {
namespace {

TEST(ImportCountStatus, NamesTheRecordBeingRead) {
  const std::pair<int, const char*> cases[] = {{1, "Anbieter 1 wird eingelesen."},
                                               {3, "Anbieter 3 wird eingelesen."},
                                               {50000, "Anbieter 50000 wird eingelesen."}};
  for (const auto& [n, status] : cases) EXPECT_EQ(importCountStatus(n), status) << n;
}

}  // namespace
}  // namespace navilot
