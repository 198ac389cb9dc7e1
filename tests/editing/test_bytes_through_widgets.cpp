// Every byte a provider's texts can hold, 0x20 to 0xFF with the five that the Windows
// code page leaves undefined, goes out to the widgets and comes back unchanged: shown in
// the result list, the details and the entry form, saved through the form after a change
// of another field, and written back to the file.

#include <gtest/gtest.h>

#include <QAbstractItemModel>

#include "database/vocabularies.h"
#include "editing_fixture.h"
#include "platform/ansi.h"
#include "search/search_core.h"

namespace navilot {
namespace {

using test::Provider;

constexpr int kFirstByte = 0x20;
constexpr int kChunk = 40;  // within the entry form's limits for a name and an info text

// Providers under "A.." whose names, keywords and info texts together hold every byte
// from 0x20 to 0xFF.
std::vector<Provider> everyByte() {
  std::vector<Provider> out;
  for (int from = kFirstByte, i = 0; from <= 0xFF; from += kChunk, ++i) {
    std::string chunk;
    for (int b = from; b < std::min(from + kChunk, 0x100); ++b) chunk.push_back(static_cast<char>(b));
    std::string keyword = chunk;
    std::erase(keyword, ';');  // the one byte a keyword cannot hold: it separates them
    out.push_back(
        {std::string("A") + static_cast<char>('a' + i) + chunk, keyword, "CO", "D", chunk, i == 0 ? "STANDARD " : ""});
  }
  return out;
}

class BytesThroughWidgets : public test::EditingTest {};

TEST_F(BytesThroughWidgets, UntouchedBytesComeBackFromEveryWidget) {
  const std::vector<Provider> providers = everyByte();
  std::string all;
  for (const Provider& p : providers) all += p.name;
  for (int b = kFirstByte; b <= 0xFF; ++b) ASSERT_NE(all.find(static_cast<char>(b)), std::string::npos) << b;

  start(providers);
  ASSERT_EQ(w().resultLines().size(), providers.size());
  // The undefined bytes are the C1 controls of the same number on screen, and back.
  for (char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
    EXPECT_EQ(ansi::toQString(std::string(1, undefined)), QString(QChar(static_cast<unsigned char>(undefined))));
  }

  const int region = 0;  // another region than every provider's D
  ASSERT_NE(regionCode(region), "D");
  for (std::size_t line = 0; line < providers.size(); ++line) {
    const Provider& p = providers[line];
    selectLine(static_cast<int>(line));
    const QModelIndex shown = w().ListBox1->model()->index(static_cast<int>(line), 0);
    EXPECT_EQ(ansi::fromQString(shown.data().toString()), resultLine(table().row(static_cast<int>(line))));
    EXPECT_EQ(w().detailLines().back(), "Infos         : " + p.info);
    ui.onModal<TInsertForm>([&](TInsertForm& f) {
      EXPECT_EQ(ansi::fromQString(f.EdName->text()), p.name);
      EXPECT_EQ(f.keywordEntries(), std::vector<std::string>{p.keywords});
      EXPECT_EQ(ansi::fromQString(f.EdInfo->text()), p.info);
      f.RegionCombo->setCurrentIndex(region);
      f.SpeedButton2->click();
    });
    w().EditButton->click();
  }

  w().Datenbankspeichern1Click();
  std::vector<Provider> expected = providers;
  for (Provider& p : expected) p.region = regionCode(region);
  EXPECT_EQ(dir.read("AOLLISTE.TXT"), test::databaseOf(expected));
}

}  // namespace
}  // namespace navilot
