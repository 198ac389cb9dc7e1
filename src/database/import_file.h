#pragma once

// The import file AOLNEU.TXT: lines up to "[ANBIETER+]" are skipped, then records of
// "N:", "A:", "B:", "S:", "I:", "G:" lines, each ended by an empty line or the end of
// the file; a line beginning with "[" ends the import. Every provider read is inserted
// at its name-order position and marked "NE ", so the next import can unmark it.

#include <functional>
#include <string>

#include "database/provider_table.h"

namespace navilot {

class LineReader;

inline constexpr const char* kImportFileName = "AOLNEU.TXT";
inline constexpr const char* kImportSection = "[ANBIETER+]";

// Removes the mark of the previous import from every row.
void removeNewProviderMarks(ProviderTable& table);
// A categories field with the mark appended (after a blank when it lacks one).
std::string withNewProviderMark(const std::string& categories);

// The import's status while it reads record `n`: "Anbieter 3 wird eingelesen."
std::string importCountStatus(int n);

// Reads the records from `in` and inserts each, marked, at its name-order position.
// `onRecord` gets the number of each record (1, 2, ...) before it is inserted. Returns
// the number of providers inserted. Throws IoError on a read error; the providers
// inserted so far stay.
int importProviders(LineReader& in, ProviderTable& table, const std::function<void(int)>& onRecord);

}  // namespace navilot
