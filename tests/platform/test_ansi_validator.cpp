/*
 * Checks that the validator mends a text in place instead of refusing it: the arrow goes, and the
 * cursor falls from 10 to 9.
 */
#include <gtest/gtest.h>

#include "platform/ansi_validator_ui.h"

namespace navilot {
namespace {

TEST(Ansi, ValidatorDropsWhatTheCodePageCannotHold) {
  ansi::AnsiValidator v;
  QString text = QString::fromUtf8("Café → Bar");
  int pos = text.size();
  EXPECT_EQ(v.validate(text, pos), QValidator::Acceptable);
  EXPECT_EQ(text, QString::fromUtf8("Café  Bar"));
  EXPECT_EQ(pos, text.size());
}

}  // namespace
}  // namespace navilot
