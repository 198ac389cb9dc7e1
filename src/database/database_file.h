#pragma once

// The database file AOLLISTE.TXT: "[AOL-DATEN]", then per provider the seven lines
// N:, A:, B:, S:, I:, G:, P: and an empty line. The reader is lenient (lines before
// the header are skipped, keys in any case and order, unknown lines ignored); the
// writer writes exactly that layout, so a file the program wrote reads back and writes
// again byte for byte.

#include <cstddef>
#include <functional>
#include <string>

#include "database/provider_table.h"
#include "platform/text_file.h"

namespace navilot {

inline constexpr const char* kDatabaseFileName = "AOLLISTE.TXT";
inline constexpr const char* kDatabaseHeader = "[AOL-DATEN]";
// The key that begins each field's line, by field ("N:" for the name), two characters.
inline constexpr const char* kFieldKeys[kFieldCount] = {nullptr, "N:", "A:", "B:", "S:", "I:", "G:", "P:"};
inline constexpr std::size_t kFieldKeyLength = 2;

// The field a two-character line key stands for (the key already folded), or -1.
int fieldOfKey(std::string_view key);

// How the reader takes a file in: one read of `firstRead` bytes, then reads of
// `laterRead` bytes. A file of at least `parallelFrom` bytes is read on up to four
// threads at once and its records split on `threads` others meanwhile (1: all on the
// calling thread). Either way the table, the profile fields handed over and the
// errors are the same. The defaults suit the machine; tests make them small, so that
// small files go the way of large ones.
unsigned defaultReadThreads();
struct ReadPlan {
  std::size_t firstRead = std::size_t{64} << 10;
  std::size_t laterRead = std::size_t{4} << 20;
  std::size_t parallelFrom = std::size_t{4} << 20;
  unsigned threads = defaultReadThreads();
};

// Reads the file into `table`. For every non-empty profile field read, `onProfileField`
// gets its text (a second "P:" line in one record is handed over again). Throws
// IoError when the file cannot be opened or read; the table then holds the records
// read completely so far (one empty row when none). `opened` tells whether the file
// had been opened when it failed. `headerMissing` tells whether the file held lines
// but no header line: it then reads as one empty row, although it is not empty.
void readDatabase(const std::string& path, ProviderTable& table,
                  const std::function<void(const std::string&)>& onProfileField, bool* opened = nullptr,
                  bool* headerMissing = nullptr, const ReadPlan& plan = ReadPlan{});

// Writes every row whose name or keywords are non-empty, replacing the file atomically;
// answers the stamp of the file written. Throws IoError; the old file then stays as it
// was.
FileStamp writeDatabase(const std::string& path, const ProviderTable& table);

}  // namespace navilot
