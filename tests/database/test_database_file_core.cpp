#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database/database_file.h"
#include "database/membership.h"
#include "database/provider_table.h"
#include "database/vocabularies.h"
#include "platform/ansi.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "support/program_files.h"

namespace navilot {
namespace {

using test::cp;
using test::crlf;
using test::providerRecord;

// Pairs the filled table with the profile fields in the order the reader handed them to its
// callback.
struct Read {
  ProviderTable table;
  std::vector<std::string> profiles;
};

Read readBytes(const test::ProgramDir& dir, const std::string& bytes) {
  dir.write("AOLLISTE.TXT", bytes);
  Read r;
  readDatabase(dir.path() + "AOLLISTE.TXT", r.table, [&](const std::string& p) { r.profiles.push_back(p); });
  return r;
}

// Saves under a second name, so the input file stays untouched and the result can be compared with
// it.
std::string writeBack(const test::ProgramDir& dir, const ProviderTable& t) {
  writeDatabase(dir.path() + "OUT.TXT", t);
  return dir.read("OUT.TXT");
}

TEST(DatabaseFile, ProgramWrittenFileRoundTripsByteForByte) {
  test::ProgramDir dir;
  // The records cover a code-page letter, a region list with blanks, empty fields and a name with
  // a leading blank, each of which must survive unchanged.
  const std::string file =
      crlf({"[AOL-DATEN]"}) + providerRecord(cp("Ärzte Zeitung"), "AERZTE;AZ", "GEZE", "D", "Info", "g", "STANDARD ") +
      providerRecord("Bahn", "BAHN", "RE NE ", "D", "", "", "") + providerRecord(" blank", "X", "", "U");
  Read r = readBytes(dir, file);
  EXPECT_EQ(r.table.rowCount(), 3);
  EXPECT_EQ(r.table.field(0, kGField), "g");
  // Three records but one entry: an empty profile field is not handed to the callback, and the
  // trailing blank of the other is kept.
  EXPECT_EQ(r.profiles, std::vector<std::string>{"STANDARD "});
  EXPECT_EQ(writeBack(dir, r.table), file);
}

// One input file with the table and the saved text it must lead to; `name` also becomes the test's
// name, so it has to be a valid identifier part.
struct LenientCase {
  const char* name;
  std::string file;
  int rows;
  std::vector<std::pair<int, std::string>> names;  // row, name
  std::string written;                             // body after the header line
};

class LenientReader : public ::testing::TestWithParam<LenientCase> {};

TEST_P(LenientReader, ReadsAndSavesAsTheProgramDoes) {
  test::ProgramDir dir;
  const auto& c = GetParam();
  Read r = readBytes(dir, c.file);
  EXPECT_EQ(r.table.rowCount(), c.rows);
  for (auto& [row, name] : c.names) EXPECT_EQ(r.table.field(row, kName), name);
  // The header is expected even where the input had none, because saving writes it in every case.
  EXPECT_EQ(writeBack(dir, r.table), crlf({"[AOL-DATEN]"}) + c.written);
}

// A row count of 1 with an empty name means nothing was read, as the table keeps one row at least.
// In the double-blank case the first blank line ends A and the second ends a record without lines,
// giving rows A, empty and B; the empty row is not saved. In the long-field case "N:" and 254
// letters make 256 characters, the cut at 255 takes one off, and 253 letters remain after the key.
// The garbage case passes its length because the text starts with a zero byte, which would
// otherwise end it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientReader,
    ::testing::Values(
        LenientCase{"header_only", crlf({"[AOL-DATEN]"}), 1, {{0, ""}}, ""},
        LenientCase{"no_header", crlf({"N:A", "A:B", ""}), 1, {{0, ""}}, ""},
        LenientCase{"header_not_exact", crlf({" [AOL-DATEN]", "N:A", "A:B"}), 1, {{0, ""}}, ""},
        LenientCase{"lines_before_header",
                    crlf({"junk", "[AOL-DATEN]", "N:A", "A:K"}),
                    1,
                    {{0, "A"}},
                    providerRecord("A", "K")},
        LenientCase{"lower_case_keys_any_order",
                    crlf({"[AOL-DATEN]", "a:K", "n: A", "x:unknown", ""}),
                    1,
                    {{0, " A"}},
                    providerRecord(" A", "K")},
        LenientCase{
            "later_key_wins", crlf({"[AOL-DATEN]", "N:A", "N:B", "A:K"}), 1, {{0, "B"}}, providerRecord("B", "K")},
        LenientCase{"double_blank_gives_empty_row",
                    crlf({"[AOL-DATEN]", "N:A", "A:K", "", "", "N:B", "A:L"}),
                    3,
                    {{0, "A"}, {1, ""}, {2, "B"}},
                    providerRecord("A", "K") + providerRecord("B", "L")},
        LenientCase{"last_record_without_blank", "[AOL-DATEN]\r\nN:A\r\nA:K", 1, {{0, "A"}}, providerRecord("A", "K")},
        LenientCase{"record_without_keywords_is_kept",
                    crlf({"[AOL-DATEN]", "N:A", "", "A:K"}),
                    2,
                    {{0, "A"}, {1, ""}},
                    providerRecord("A", "") + providerRecord("", "K")},
        LenientCase{"blank_key_line_is_ignored",
                    crlf({"[AOL-DATEN]", "N:A", "  ", "A:K"}),
                    1,
                    {{0, "A"}},
                    providerRecord("A", "K")},
        LenientCase{"long_field_cut_with_its_key",
                    crlf({"[AOL-DATEN]", "N:" + std::string(254, 'n'), "A:K"}),
                    1,
                    {{0, std::string(253, 'n')}},
                    providerRecord(std::string(253, 'n'), "K")},
        LenientCase{"binary_garbage", std::string("\0\xff\r\r\n[AOL-DATEN]\n\0N:\x01\n", 20), 1, {{0, ""}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseFile, TellsAFileWithLinesButNoHeaderFromAnEmptyOne) {
  test::ProgramDir dir;
  // The flag is true only for a file with some non-blank line and no exact header: two blank lines
  // count as empty, and a header with a leading blank does not count as one.
  const std::pair<std::string, bool> cases[] = {{"", false},
                                                {crlf({"", ""}), false},
                                                {crlf({"[AOL-DATEN]"}), false},
                                                {crlf({"N:A", "A:K"}), true},
                                                {crlf({"x", "[AOL-DATEN]", "N:A"}), false},
                                                {crlf({" [AOL-DATEN]", "N:A"}), true}};
  for (const auto& [bytes, missing] : cases) {
    dir.write("AOLLISTE.TXT", bytes);
    ProviderTable t;
    // Starts as the opposite of the expected value, so the check fails if the reader leaves the
    // flag alone.
    bool headerMissing = !missing;
    readDatabase(dir.path() + "AOLLISTE.TXT", t, nullptr, nullptr, &headerMissing);
    EXPECT_EQ(headerMissing, missing) << bytes;
  }
}

TEST(DatabaseFile, SecondProfileLineIsCountedAgain) {
  test::ProgramDir dir;
  // Each non-empty P line is handed over when met, though the field keeps only the last one. The
  // closing empty "P:" adds no call but overwrites AUTO, so the field ends up empty.
  Read r = readBytes(dir, crlf({"[AOL-DATEN]", "N:A", "A:K", "P:STANDARD REISE ", "P:AUTO ", "P:"}));
  EXPECT_EQ(r.profiles, (std::vector<std::string>{"STANDARD REISE ", "AUTO "}));
  EXPECT_EQ(r.table.field(0, kProfile), "");
}

TEST(DatabaseFile, MissingFileIsError2AndTableKeepsOneRow) {
  test::ProgramDir dir;
  ProviderTable t;
  // Starts true so that the later check proves the reader cleared it.
  bool opened = true;
  try {
    readDatabase(dir.path() + "AOLLISTE.TXT", t, nullptr, &opened);
    FAIL();
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), 2);
  }
  EXPECT_FALSE(opened);
  EXPECT_EQ(t.rowCount(), 1);
}

// Memory that runs out while the file is read (for its bytes, or for what its rows
// need) is a read error, IoError 8: the table keeps the records read completely, the
// file counts as opened, and the caller goes on.
TEST(DatabaseFile, MemoryThatRunsOutIsAReadError) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", crlf({"[AOL-DATEN]"}) + providerRecord("Abc", "ABC", "", "", "", "", "A ") +
                                providerRecord("Xyz", "XYZ", "", "", "", "", "X "));
  struct Case {
    const char* where;
    bool bytes;  // the memory for the file's bytes; else for the second profile field
    int rows;
  };
  for (const Case& c : {Case{"bytes", true, 1}, Case{"rows", false, 2}}) {
    SCOPED_TRACE(c.where);
    if (c.bytes) faults::arm(faults::Step::Memory, 1, ENOMEM);
    ProviderTable t;
    bool opened = false;
    int fields = 0;
    try {
      readDatabase(
          dir.path() + "AOLLISTE.TXT", t,
          [&](const std::string&) {
            if (!c.bytes && ++fields == 2) throw std::bad_alloc();
          },
          &opened);
      ADD_FAILURE() << "read";
    } catch (const IoError& e) {
      EXPECT_EQ(e.code(), kDosNotEnoughMemory);
      EXPECT_EQ(ansi::toUtf8(dosErrorText(e.code())), "I/O-Fehler 8");
    }
    faults::reset();
    EXPECT_TRUE(opened);
    EXPECT_EQ(t.rowCount(), c.rows);
  }
}

// A sparse file of 200 GB behind a valid header, read by a process whose address space
// is limited: the reader reports it like a read error instead of ending the process.
TEST(DatabaseFile, ADatabaseLargerThanMemoryIsAReadError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", crlf({"[AOL-DATEN]"}) + providerRecord("Abc", "ABC"));
  const std::string path = dir.path() + "AOLLISTE.TXT";
  ASSERT_EQ(::truncate(path.c_str(), off_t{200} << 30), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
      std::fclose(f);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{1} << 30);
    const struct rlimit lim = {limit, limit};
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &lim) != 0) ::_exit(99);
    try {
      ProviderTable t;
      readDatabase(path, t, nullptr);
    } catch (const IoError& e) {
      ::_exit(e.code());
    } catch (...) {
      ::_exit(98);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kDosNotEnoughMemory);
}

// A process allowed on one processor reads on one thread. Run in a process of its own,
// which asks for the thread count first.
TEST(DatabaseFileDeathTest, ReadsOnNoMoreThreadsThanTheProcessorsItMayRunOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(static_cast<unsigned>(std::max(::sched_getcpu(), 0)), &one);
        if (::sched_setaffinity(0, sizeof one, &one) != 0) ::_exit(99);
        ::_exit(static_cast<int>(defaultReadThreads()));
      },
      testing::ExitedWithCode(1), "");
}

TEST(DatabaseFile, ReadErrorMidwayKeepsTheRecordsReadSoFar) {
  test::ProgramDir dir;
  std::string big = crlf({"[AOL-DATEN]"});
  // Enough records that one read does not take in the whole file; otherwise the fault on the
  // second read would not cut anything off.
  for (int i = 0; i < 3000; ++i) big += providerRecord("Name" + std::to_string(i), "K");
  dir.write("AOLLISTE.TXT", big);
  faults::arm(faults::Step::Read, 2, EIO);
  ProviderTable t;
  bool opened = false;
  EXPECT_THROW(readDatabase(dir.path() + "AOLLISTE.TXT", t, nullptr, &opened), IoError);
  // Comes before the remaining checks so that the armed fault cannot reach later file reads.
  faults::reset();
  EXPECT_TRUE(opened);
  // The bounds leave the exact row count open, since it depends on the reader's default read size.
  EXPECT_GT(t.rowCount(), 1);
  EXPECT_LT(t.rowCount(), 3000);
  EXPECT_EQ(t.field(0, kName), "Name0");
}

// What a read leaves: every row's fields and written form, the marked rows, whether the
// order is known, the profile fields handed over, the header flag and the error code.
struct ReadResult {
  std::vector<ProviderRow> rows;
  std::vector<std::string> written;
  std::vector<int> marked;
  bool ordered = false;
  std::vector<std::string> profiles;
  bool headerMissing = false;
  // Stays 0 when the read raised no IoError.
  int error = 0;
  // Being defaulted, it compares every member, so a member added here joins the thread tests by
  // itself.
  bool operator==(const ReadResult&) const = default;
};

// Catches IoError and still collects the table afterwards, so that a partial read can be compared
// too. Other exceptions pass through, which is why the failing profile count has its own helper.
ReadResult readWith(const std::string& path, const ReadPlan& plan) {
  ReadResult r;
  ProviderTable t;
  try {
    readDatabase(
        path, t, [&](const std::string& p) { r.profiles.push_back(p); }, nullptr, &r.headerMissing, plan);
  } catch (const IoError& e) {
    r.error = e.code();
  }
  for (int row = 0; row < t.rowCount(); ++row) {
    r.rows.push_back(t.row(row));
    r.written.emplace_back(t.writtenForm(row));
  }
  r.marked = t.markedRows();
  r.ordered = t.knownInNameOrder();
  return r;
}

// Files of every kind a reader meets, each long enough to be cut in several places.
std::vector<std::pair<const char*, std::string>> filesOfEveryKind() {
  std::string written = crlf({"[AOL-DATEN]"});
  std::string mixed = crlf({"junk", "", "[AOL-DATEN]"});
  std::string unordered = crlf({"[AOL-DATEN]"});
  std::string laterHalfFirst = crlf({"[AOL-DATEN]"});
  // Far more rows than the bytes hold records as the program writes them.
  std::string emptyRows = crlf({"[AOL-DATEN]"});
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(100 + i);
    written +=
        providerRecord("Name" + n, "K" + n, i % 7 == 0 ? "CO NE " : "GE", "D", "Info", "", i % 3 ? "" : "STANDARD ");
    unordered += providerRecord((i % 5 == 0 ? "zz" : "a") + n, "K");
    laterHalfFirst += providerRecord((i <= 20 ? "b" : "a") + n, "K");
    emptyRows += providerRecord("Name" + n, "K", i % 4 ? "" : "NE ") + std::string(static_cast<std::size_t>(i), '\n');
    switch (i % 6) {
      case 0:  // written with LF alone
        mixed += "N:Lf" + n + "\nA:K\nB:NE\nS:D\nI:\nG:\nP:AUTO \n\n";
        break;
      case 1:  // keys in any case and order, a second profile line, a lone CR in a line
        mixed += "a:K\r\nn:Low" + n + "\r\nP:REISE \r\nI:x\ry\r\nP:AUTO \r\n\r\n";
        break;
      case 2:  // blank lines of both ends in a row: empty rows
        mixed += "\r\n\n\r\n";
        break;
      case 3:  // a line too long to keep, and a record ended by a line that holds only a CR before CR LF
        mixed += "N:" + std::string(300, 'l') + "\r\nA:K\r\n\r\r\n\r\n";
        break;
      case 4:  // the empty line's CR LF follows a line end that is a lone LF
        mixed += providerRecord("Crlf" + n, "K", "", "", "", "", "STANDARD ") + "N:x\n\r\n";
        break;
      default:
        mixed += providerRecord("Plain" + n, "K");
    }
  }
  return {{"written", written},
          {"written_cut_short", written.substr(0, written.size() - 5)},
          {"mixed_line_ends_and_forms", mixed},
          {"mixed_without_last_line_end", mixed + "N:last"},
          {"out_of_name_order", unordered},
          {"each_half_in_order_but_not_the_whole", laterHalfFirst},
          {"mostly_empty_rows", emptyRows},
          {"no_header", written.substr(std::string("[AOL-DATEN]\r\n").size())},
          {"header_only", crlf({"[AOL-DATEN]"})},
          {"header_without_line_end", "x\n[AOL-DATEN]"}};
}

// Read on several threads in small reads and parts, a file gives exactly what the one
// thread gives, whatever the number of threads and the size of the reads.
TEST(DatabaseFile, ParallelReadGivesTheSerialResult) {
  test::ProgramDir dir;
  for (const auto& [name, bytes] : filesOfEveryKind()) {
    dir.write("AOLLISTE.TXT", bytes);
    // This read uses the default read sizes, so the comparison covers the size of the reads as
    // well as the number of threads.
    const ReadResult serial = readWith(dir.path() + "AOLLISTE.TXT", ReadPlan{.threads = 1});
    for (const unsigned threads : {2u, 3u, 7u}) {
      // Reads of one byte put a cut inside the header, inside keys and between CR and LF; 4096
      // leaves far fewer cuts.
      for (const std::size_t read : {std::size_t{1}, std::size_t{97}, std::size_t{4096}}) {
        // The low `parallelFrom` keeps small files from falling back to one thread. First and
        // later reads differ in size, 97 and then 100 for instance, so the cuts do not fall at
        // multiples of one number.
        const ReadPlan plan{.firstRead = read, .laterRead = read + 3, .parallelFrom = 1, .threads = threads};
        EXPECT_EQ(readWith(dir.path() + "AOLLISTE.TXT", plan), serial)
            << name << ", " << threads << " threads, reads of " << read;
      }
    }
  }
}

// A file in name order but for one name smaller than the one before it is out of
// order wherever that name falls: inside a run of a parallel read or at its first row,
// after the first run or after any later one.
TEST(DatabaseFile, ParallelReadFindsTheOneNameOutOfOrderWhereverItFalls) {
  test::ProgramDir dir;
  for (int out = 1; out < 40; ++out) {
    std::string bytes = crlf({"[AOL-DATEN]"});
    for (int i = 0; i < 40; ++i) bytes += providerRecord((i == out ? "m" : "n") + std::to_string(100 + i), "K");
    dir.write("AOLLISTE.TXT", bytes);
    for (const unsigned threads : {2u, 3u, 7u}) {
      const ReadPlan plan{.firstRead = 97, .laterRead = 100, .parallelFrom = 1, .threads = threads};
      EXPECT_FALSE(readWith(dir.path() + "AOLLISTE.TXT", plan).ordered)
          << "row " << out << ", " << threads << " threads";
    }
  }
}

// A profile count that fails (the memory runs out) leaves, on several threads as on
// one, the rows read before the failing profile field was handed over.
TEST(DatabaseFile, ParallelReadKeepsTheRowsReadBeforeAProfileCountFails) {
  test::ProgramDir dir;
  dir.write("AOLLISTE.TXT", filesOfEveryKind()[0].second);
  auto rowsUntilFailure = [&](const ReadPlan& plan, int failing) {
    ProviderTable t;
    int counted = 0;
    EXPECT_THROW(readDatabase(
                     dir.path() + "AOLLISTE.TXT", t,
                     [&](const std::string&) {
                       if (++counted == failing) throw std::bad_alloc();
                     },
                     nullptr, nullptr, plan),
                 IoError);
    std::vector<ProviderRow> rows;
    for (int r = 0; r < t.rowCount(); ++r) rows.push_back(t.row(r));
    return std::pair(rows, t.markedRows());
  };
  for (const int failing : {1, 2, 7, 14}) {
    EXPECT_EQ(rowsUntilFailure(ReadPlan{.parallelFrom = 1, .threads = 3}, failing),
              rowsUntilFailure(ReadPlan{.threads = 1}, failing))
        << failing;
  }
}

// A read that fails part way keeps, on several threads as on one, the records of the
// bytes read before it; the fault seam counts the same reads either way.
TEST(DatabaseFile, ParallelReadErrorKeepsWhatTheSerialReadKeeps) {
  test::ProgramDir dir;
  const std::string bytes = filesOfEveryKind()[2].second;
  dir.write("AOLLISTE.TXT", bytes);
  const ReadPlan serialPlan{.firstRead = 500, .laterRead = 700, .threads = 1};
  // Copied from the serial plan so that both have the same read sizes; only then does fault number
  // n strike at the same byte.
  ReadPlan parallelPlan = serialPlan;
  parallelPlan.parallelFrom = 1;
  parallelPlan.threads = 3;
  // The first read, the later ones, and the read that finds the end.
  const int reads = static_cast<int>(1 + (bytes.size() - 500 + 699) / 700 + 1);
  // The count rounds the later reads up: 2000 bytes would take 1 + 3 + 1 = 5 reads. One round more
  // than that arms a fault no read reaches, which shows that the error is then 0 and the whole
  // file is compared.
  for (int nth = 1; nth <= reads + 1; ++nth) {
    faults::arm(faults::Step::Read, nth, EIO);
    const ReadResult serial = readWith(dir.path() + "AOLLISTE.TXT", serialPlan);
    // Armed anew so that the parallel read, too, is counted from its first read.
    faults::arm(faults::Step::Read, nth, EIO);
    const ReadResult parallel = readWith(dir.path() + "AOLLISTE.TXT", parallelPlan);
    faults::reset();
    EXPECT_EQ(serial.error, nth <= reads ? kDosOtherIo : 0) << nth;
    EXPECT_EQ(parallel, serial) << "read " << nth << " fails";
  }
}

// Another program changes the file's length while it is read: the fault seam's action
// at a read, with the file's path and the length it is cut to.
std::string changingPath;
std::size_t cutTo = 0;
void appendToTheFile() {
  std::FILE* f = std::fopen(changingPath.c_str(), "ab");
  const std::string more = providerRecord("Zulauf", "K", "NE ", "", "", "", "STANDARD ") + "N:Ende";
  if (f == nullptr || std::fwrite(more.data(), 1, more.size(), f) != more.size()) std::abort();
  std::fclose(f);
}
void cutTheFileShort() {
  if (::truncate(changingPath.c_str(), static_cast<off_t>(cutTo)) != 0) std::abort();
}

// A file that becomes longer or shorter while it is read on several threads, whose
// records the workers begin to split as their bytes come in, reads exactly as the
// serial read of what the file has become: the rows, the marks, and each profile
// field handed over once.
TEST(DatabaseFile, ParallelReadOfAFileThatChangesLengthGivesTheSerialResultOfWhatItBecame) {
  test::ProgramDir dir;
  const std::string bytes = filesOfEveryKind()[0].second;
  changingPath = dir.path() + "AOLLISTE.TXT";
  const ReadPlan plan{.firstRead = 500, .laterRead = 700, .parallelFrom = 1, .threads = 3};
  // The seam is asked for every read of the file's length before any is made, then
  // for the read that finds the end.
  const int reads = static_cast<int>(1 + (bytes.size() - 500 + 699) / 700);
  struct Case {
    const char* what;
    int nth;
    void (*change)();
    std::size_t cut;
  };
  for (const Case& c :
       {Case{"longer before the read that finds the end", reads + 1, appendToTheFile, 0},
        Case{"longer before the reads", 1, appendToTheFile, 0}, Case{"cut in its first read", 1, cutTheFileShort, 300},
        Case{"cut in a later read", reads, cutTheFileShort, bytes.size() * 2 / 3},
        Case{"cut at a read's end", reads, cutTheFileShort, 500 + 700 * 2}}) {
    SCOPED_TRACE(c.what);
    dir.write("AOLLISTE.TXT", bytes);
    cutTo = c.cut;
    faults::armAction(faults::Step::Read, c.nth, c.change);
    const ReadResult changing = readWith(changingPath, plan);
    faults::reset();
    EXPECT_NE(dir.read("AOLLISTE.TXT"), bytes);
    EXPECT_EQ(changing, readWith(changingPath, ReadPlan{.threads = 1}));
  }
}

TEST(ProviderTable, NameOrderPosition) {
  ProviderTable t;
  t.setRowCount(3);
  t.setField(0, kName, "Alpha");
  t.setField(1, kName, "beta");
  t.setField(2, kName, "Gamma");
  // Letter case does not matter, so "Beta" lands on the row that holds "beta".
  EXPECT_EQ(t.nameOrderPosition("Beta"), 1);
  // A name behind all others gives the row count, the place where it would be appended.
  EXPECT_EQ(t.nameOrderPosition("Zeta"), 3);
  // In Windows-1252 the byte for Ä lies above the ASCII letters, so the name comes after Gamma and
  // not near Alpha.
  EXPECT_EQ(t.nameOrderPosition(cp("Ärger")), 3);
  EXPECT_EQ(t.nameOrderPosition(""), 0);
  // A name that is the beginning of another sorts before it.
  EXPECT_EQ(t.nameOrderPosition("Al"), 0);
}

TEST(ProviderTable, BinarySearchAgreesWithTheLinearWalk) {
  // A table whose order is broken somewhere must still give the walk's answer.
  const std::vector<std::string> sorted = {"", "1. FC", "Abend", "adac", "Bahn", "Zeit", cp("Ärzte")};
  // For the probe "b" the walk stops at row 0, as Zeit is already not less. A search by halving
  // that looked at the empty name in row 2 first would go on to Bahn in row 3, so the table may
  // halve only while its order is known.
  const std::vector<std::string> unsorted = {"Zeit", "Abend", "", "Bahn"};
  const std::vector<std::string> probes = {"", "0", "abend", "ABEND", "b", "Zz", cp("Ö"), "1. FC"};
  for (const auto* names : {&sorted, &unsorted}) {
    std::vector<ProviderRow> rows;
    for (const auto& n : *names) {
      ProviderRow r{};
      r[kName] = n;
      rows.push_back(r);
    }
    ProviderTable t;
    t.assign(rows);
    for (const auto& p : probes) {
      // Stands when no name reaches the probe, as with "Zz" in the unsorted table, where the
      // answer is 4.
      int linear = t.rowCount();
      for (int r = 0; r < t.rowCount(); ++r) {
        if (compareNames(t.field(r, kName), p) >= 0) {
          linear = r;
          break;
        }
      }
      EXPECT_EQ(t.nameOrderPosition(p), linear) << p;
    }
    // Compares addresses to tell which of the two lists is being tested.
    EXPECT_EQ(t.knownInNameOrder(), names == &sorted);
  }
}

TEST(ProviderTable, InsertingAtTheNamePositionKeepsTheOrderKnown) {
  ProviderTable t;
  t.setField(0, kName, "M");
  // Starting from M, the positions are 0 for C, 2 for X, 0 for A, 2 for m and 5 for Z. An equal
  // name goes in front of the one already there, so m ends up before M.
  for (const char* n : {"C", "X", "A", "m", "Z"}) {
    int p = t.nameOrderPosition(n);
    t.insertRow(p);
    t.setField(p, kName, n);
  }
  EXPECT_TRUE(t.knownInNameOrder());
  std::vector<std::string> names;
  for (int r = 0; r < t.rowCount(); ++r) names.emplace_back(t.field(r, kName));
  EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "m", "M", "X", "Z"}));
  // Breaks the order by a plain field change, after which the table must no longer answer by
  // halving.
  t.setField(0, kName, "zz");
  EXPECT_EQ(t.nameOrderPosition("B"), 0);  // the walk stops at the first name >= B, now row 0
}

TEST(ProviderTable, RowCountNeverBelowOneAndRemoveEmptiesTheLastRow) {
  ProviderTable t;
  t.setRowCount(0);
  EXPECT_EQ(t.rowCount(), 1);
  t.setField(0, kName, "A");
  // Removing the only row clears its fields instead of dropping it.
  t.removeRow(0);
  EXPECT_EQ(t.rowCount(), 1);
  EXPECT_EQ(t.field(0, kName), "");
  t.setRowCount(3);
  // The table itself cuts a field to 255 characters, whatever length is handed in.
  t.setField(2, kInfo, std::string(300, 'i'));
  EXPECT_EQ(t.field(2, kInfo).size(), 255u);
  // The long field was in row 2 and must now be found whole in row 1.
  t.removeRow(0);
  EXPECT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.field(1, kInfo).size(), 255u);
}

TEST(Vocabularies, NamesAndCodesByPosition) {
  EXPECT_EQ(categoryName(0), "AOL Intern");
  EXPECT_EQ(categoryCode(21), "SI");
  // Names are held as Windows-1252 bytes, so those with umlauts are converted before being
  // compared with this file's UTF-8 literals.
  EXPECT_EQ(ansi::toUtf8(categoryName(26)), "Umwelt/Ökologie");
  EXPECT_EQ(categoryCode(kHighestCategory), "ZE");
  EXPECT_EQ(ansi::toUtf8(regionName(3)), "Großbritannien");
  EXPECT_EQ(regionCode(3), "U");
  EXPECT_EQ(regionCode(0), "A");
  EXPECT_EQ(categoryNames().size(), 33u);
  EXPECT_EQ(regionNames().size(), 5u);
}

TEST(Membership, WholeCategoryCodes) {
  EXPECT_TRUE(hasCategory("GERE", "RE"));
  // Codes are read in pairs from the start: GERE is GE and RE, and the ER in its middle belongs to
  // two different codes.
  EXPECT_FALSE(hasCategory("GERE", "ER"));
  EXPECT_FALSE(hasCategory("BIME", "IM"));
  EXPECT_FALSE(hasCategory("MSTK", "ST"));
  EXPECT_TRUE(hasCategory("CO NE ", "CO"));
  // The blank shifts the pairs: after CO come " N" and "E ", so NE is not found.
  EXPECT_FALSE(hasCategory("CO NE ", "NE"));
  EXPECT_TRUE(hasCategory("XXCO", "CO"));  // an unknown code stays a code
  // The pairs are AO, CO, SP, " N" and "E "; the last two do not appear in the answer.
  EXPECT_EQ(categoryCodesOf("AOCOSP NE "), (std::vector<std::string>{"AO", "CO", "SP"}));
}

}  // namespace
}  // namespace navilot
