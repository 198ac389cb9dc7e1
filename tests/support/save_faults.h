#pragma once

// The faults a save can meet, for the tests that make every step of every writer fail:
// creating the temporary file, a write, the flush and the rename, each with a full disk,
// a refused access and a plain I/O error.

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace navilot::test {

struct SaveFault {
  faults::Step step;
  int err;
  int nth = 1;  // which occurrence of the step fails
  const char* name() const;
  // The error box's text for the fault (UTF-8).
  std::string boxText() const;
};

inline const char* SaveFault::name() const {
  switch (step) {
    case faults::Step::Create:
      return "Create";
    case faults::Step::Write:
      return "Write";
    case faults::Step::Flush:
      return "Flush";
    case faults::Step::Rename:
      return "Rename";
    case faults::Step::Read:
      return "Read";
    case faults::Step::Open:
      return "Open";
    case faults::Step::Memory:
      return "Memory";
  }
  return "?";
}

inline std::string SaveFault::boxText() const {
  switch (err) {
    case ENOSPC:
      return "Kapazität des Datenträgers erschöpft.";
    case EACCES:
      return "Dateizugriff verweigert.";
    default:
      return "I/O-Fehler 162.";
  }
}

inline std::ostream& operator<<(std::ostream& out, const SaveFault& f) {
  return out << f.name() << " #" << f.nth << " errno " << f.err;
}

// Every save step with every error; `writes` is the number of writes the save makes,
// and each of them fails in turn.
inline std::vector<SaveFault> everySaveFault(int writes = 1) {
  std::vector<SaveFault> out;
  for (int err : {ENOSPC, EACCES, EIO}) {
    out.push_back({faults::Step::Create, err});
    for (int n = 1; n <= writes; ++n) out.push_back({faults::Step::Write, err, n});
    out.push_back({faults::Step::Flush, err});
    out.push_back({faults::Step::Rename, err});
  }
  return out;
}

// A test name for a fault of the table.
inline std::string faultName(const SaveFault& f) {
  const char* err = f.err == ENOSPC ? "ENOSPC" : f.err == EACCES ? "EACCES" : "EIO";
  return std::string(f.name()) + std::to_string(f.nth) + "_" + err;
}

}  // namespace navilot::test
