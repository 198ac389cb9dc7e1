// Reading the database file: the one-thread reader and the parallel read plan, which
// takes a large file in and splits its records on several threads with the same
// result.

#include "database/database_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include "database/workers.h"
#include "platform/text_file.h"

namespace navilot {
namespace {

// The field of a line by its key, the first two characters folded (-1 for none). Of
// the folding only a-z matters here: no key holds an umlaut.
int fieldOfLine(std::string_view line) {
  if (line.size() < 2) return -1;
  const char first = line[0] >= 'a' && line[0] <= 'z' ? static_cast<char>(line[0] - 32) : line[0];
  const char key[2] = {first, line[1]};
  return fieldOfKey(std::string_view(key, 2));
}

// ---------------------------------------------------------------- reading

struct FileBytes {
  FileBuffer bytes;
  std::size_t size = 0;
};

// One read of the parallel way: the bytes it got, or the errno it failed with.
struct Piece {
  std::size_t begin = 0;
  std::size_t length = 0;
  std::size_t got = 0;
  int error = 0;
};

// The reads the serial way would make of a file of `size` bytes, made on several threads
// at once, each into its place in the one buffer: so that the kernel's copying and
// faulting in of fresh pages is spread. The fault seam is asked for each read in file
// order before any is made, and reads from the first one it fails on are not made.
// `file.size` ends after the last read in file order that got all its bytes; a read
// error before it is thrown, and a read that got fewer bytes (the file shrank) leaves
// the rest to the serial way.
void readInParallel(int fd, std::size_t size, const ReadPlan& plan, FileBytes& file) {
  std::vector<Piece> pieces;
  for (std::size_t at = 0, chunk = plan.firstRead; at < size; at += chunk, chunk = plan.laterRead) {
    pieces.push_back({at, std::min(chunk, size - at)});
  }
  int seamError = 0;
  std::size_t readable = pieces.size();
  for (std::size_t i = 0; i < pieces.size() && seamError == 0; ++i) {
    if ((seamError = faults::check(faults::Step::Read)) != 0) readable = i;
  }
  const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(plan.threads, readable));
  std::atomic<unsigned> next = 0;
  {
    // Each thread reads a run of pieces, and stops at the first that falls short. A
    // read fails by its errno; nothing here throws.
    const Workers workers(threads, [&] {
      for (unsigned t; (t = next++) < threads;) {
        for (std::size_t i = readable * t / threads; i < readable * (t + 1) / threads; ++i) {
          Piece& piece = pieces[i];
          ssize_t n;
          do {
            n = ::pread(fd, file.bytes.get() + piece.begin, piece.length, static_cast<off_t>(piece.begin));
          } while (n < 0 && errno == EINTR);
          if (n < 0) piece.error = errno;
          piece.got = n < 0 ? 0 : static_cast<std::size_t>(n);
          if (piece.got < piece.length) break;
        }
      }
    });
  }
  for (std::size_t i = 0; i < readable; ++i) {
    if (pieces[i].error != 0) throw IoError(dosCodeFromErrno(pieces[i].error));
    file.size += pieces[i].got;
    if (pieces[i].got < pieces[i].length) return;
  }
  if (seamError != 0) throw IoError(dosCodeFromErrno(seamError));
}

// Reads the whole file into one buffer. On a read error `bytes` keeps what was read
// and the error is thrown. The first read is small, so that a file that fails early
// has read little; the rest goes in large reads straight into the one buffer.
void readAll(int fd, const ReadPlan& plan, FileBytes& file) {
  struct stat st {};
  const std::size_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  // One byte more than the file holds, so that the read that finds its end needs no
  // larger buffer.
  std::size_t room = size + 1;
  file.bytes = allocateFileBuffer(room);
  std::size_t chunk = plan.firstRead;
  if (plan.threads > 1 && size >= plan.parallelFrom) {
    readInParallel(fd, size, plan, file);
    chunk = plan.laterRead;
  }
  for (;; chunk = plan.laterRead) {
    if (int err = faults::check(faults::Step::Read)) throw IoError(dosCodeFromErrno(err));
    if (file.size == room) {
      // The file grew since it was looked at: more room, before any view is taken.
      room = std::max(room * 2, plan.firstRead);
      FileBuffer larger = allocateFileBuffer(room);
      std::memcpy(larger.get(), file.bytes.get(), file.size);
      file.bytes = std::move(larger);
    }
    ssize_t n;
    do {
      n = ::pread(fd, file.bytes.get() + file.size, std::min(chunk, room - file.size), static_cast<off_t>(file.size));
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw IoError(dosCodeFromErrno(errno));
    if (n == 0) return;
    file.size += static_cast<std::size_t>(n);
  }
}

// How a line ends: with CR LF, with a lone LF, or otherwise (the file's last line
// without an end, or a line too long to keep whole).
enum LineEnd : int { kOtherEnd = 0, kLf = 1, kCrLf = 2 };

struct Line {
  std::string_view text;  // as the reader keeps it: cut to 255, without its end
  std::size_t begin = 0;  // offset of its first byte
  int end = kOtherEnd;
};

// Splits the file's bytes into lines by the line reader's rules. Of a file that could
// not be read to its end only the lines that the line reader would have handed out
// before it needed the missing bytes count: a line is whole when a byte follows its LF.
class Splitter {
 public:
  // The lines of `bytes` from `from` on, which must be where a line begins.
  Splitter(std::string_view bytes, bool whole, std::size_t from = 0) : bytes_(bytes), whole_(whole), pos_(from) {}
  std::size_t position() const { return pos_; }
  // True when no byte is left (never for bytes read only in part: there the next
  // read would have failed first).
  bool eof() const { return whole_ && pos_ >= bytes_.size(); }
  // The next line; an empty one at the end of the file. False where the bytes read
  // in part run out.
  bool next(Line& line) {
    line.begin = pos_;
    if (pos_ >= bytes_.size()) {
      line.text = {};
      line.end = kOtherEnd;
      return whole_;
    }
    const void* lf = std::memchr(bytes_.data() + pos_, '\n', bytes_.size() - pos_);
    const std::size_t lfAt =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes_.data()) : bytes_.size();
    if (!whole_ && lfAt + 1 >= bytes_.size()) return false;
    const std::string_view raw = bytes_.substr(pos_, lfAt - pos_);
    pos_ = lf ? lfAt + 1 : lfAt;
    line.text = lineText(raw);
    line.end = kOtherEnd;
    if (lf && raw.size() == line.text.size() + 1 && raw.back() == '\r') line.end = kCrLf;
    if (lf && raw.size() == line.text.size()) line.end = kLf;
    return true;
  }

  // A record exactly as the program writes it, taken in one go: the seven lines N: to
  // P:, each whole and ended by CR LF, then an empty line ended by CR LF. It gives the
  // record's offset and its lengths, as reading its lines one by one would, and its
  // profile field; false (and nothing taken) for any other record.
  bool takeWrittenRecord(std::size_t& offset, std::array<std::uint8_t, ProviderTable::kFileFields>& lengths,
                         std::string_view& profile) {
    const char* const data = bytes_.data();
    const std::size_t size = bytes_.size();
    // The longest whole line with its CR and its LF.
    constexpr std::size_t kLongestLine = LineReader::kMaxLine + 2;
    std::size_t at = pos_;
    for (int f = kName; f <= kProfile; ++f) {
      if (at + kFieldKeyLength > size || data[at] != kFieldKeys[f][0] || data[at + 1] != ':') return false;
      const std::size_t lineEnd = at + std::min(size - at, kLongestLine);
      const std::size_t lfAt = findLf(at, lineEnd);
      if (lfAt == lineEnd) return false;
      if (lfAt < at + kFieldKeyLength + 1 || data[lfAt - 1] != '\r') return false;
      lengths[static_cast<std::size_t>(f - 1)] = static_cast<std::uint8_t>(lfAt - 1 - at - kFieldKeyLength);
      if (f == kProfile) profile = bytes_.substr(at + kFieldKeyLength, lengths[kProfile - 1]);
      at = lfAt + 1;
    }
    if (at + 2 > size || data[at] != '\r' || data[at + 1] != '\n') return false;
    at += 2;
    if (!whole_ && at >= size) return false;
    offset = pos_;
    pos_ = at;
    return true;
  }

 private:
  // The first LF in [at, end), or end. A line of a record is short, shorter than a
  // call of memchr takes to get going: sixteen bytes are looked at at once, where they
  // lie within the bytes.
  std::size_t findLf(std::size_t at, std::size_t end) const {
    const char* const data = bytes_.data();
#if defined(__SSE2__)
    constexpr std::size_t kLanes = 16;
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + kLanes <= end; at += kLanes) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
      if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)))) {
        return at + static_cast<std::size_t>(__builtin_ctz(mask));
      }
    }
#endif
    for (; at < end; ++at) {
      if (data[at] == '\n') return at;
    }
    return end;
  }

  std::string_view bytes_;
  bool whole_;
  std::size_t pos_;
};

// One record as its lines come: its fields as views into the file's bytes, and
// whether it stands as the program writes it (the keys N: to P: in this order, in
// capitals, every line whole and ended alike), so that the table keeps it as an
// offset and seven lengths.
class Record {
 public:
  template <class OnProfile>
  void add(const Line& line, OnProfile& onProfile) {
    const int f = fieldOfLine(line.text);
    if (f > 0) {
      fields_[static_cast<std::size_t>(f)] = line.text.substr(kFieldKeyLength);
      if (f == kProfile && !line.text.substr(kFieldKeyLength).empty()) onProfile(line.text.substr(kFieldKeyLength));
    }
    if (!line.text.empty()) follow(line, f);
  }

  // Into the table or a part of it.
  template <class Rows>
  void appendTo(Rows& rows) const {
    if (written_ && seen_ == ProviderTable::kFileFields) {
      rows.appendFileRow(offset_, lengths_, lineEnd_);
    } else {
      rows.appendRow(fields_);
    }
  }

 private:
  void follow(const Line& line, int f) {
    if (!written_ || seen_ == ProviderTable::kFileFields || f != seen_ + 1 ||
        line.text.substr(0, kFieldKeyLength) != kFieldKeys[f]) {
      written_ = false;
      return;
    }
    if (seen_ == 0) {
      offset_ = line.begin;
      lineEnd_ = line.end;
    }
    // The last line's end does not matter for where the fields stand.
    if (f != kProfile && (line.end == kOtherEnd || line.end != lineEnd_)) written_ = false;
    lengths_[static_cast<std::size_t>(seen_)] = static_cast<std::uint8_t>(line.text.size() - kFieldKeyLength);
    ++seen_;
  }

  std::array<std::string_view, kFieldCount> fields_{};
  bool written_ = true;
  int seen_ = 0;
  std::size_t offset_ = 0;
  int lineEnd_ = kOtherEnd;
  std::array<std::uint8_t, ProviderTable::kFileFields> lengths_{};
};

// The records from where `in` stands to its end, into `rows` (the table or a part of
// it): every record ends at an empty line or at the end of the bytes. A record the
// bytes read in part leave unfinished is not appended. Each non-empty profile field
// goes to `onProfile` as it is read.
template <class Rows, class OnProfile>
void splitBody(Splitter& in, Rows& rows, OnProfile&& onProfile) {
  Line line;
  std::size_t offset = 0;
  std::array<std::uint8_t, ProviderTable::kFileFields> lengths{};
  std::string_view profile;
  for (;;) {
    if (in.takeWrittenRecord(offset, lengths, profile)) {
      rows.appendWrittenRow(offset, lengths);
      if (!profile.empty()) onProfile(profile);
      if (in.eof()) break;
      continue;
    }
    Record record;
    for (;;) {
      if (!in.next(line)) return;
      const bool atEnd = in.eof();
      record.add(line, onProfile);
      if (line.text.empty() || atEnd) break;
    }
    record.appendTo(rows);
    if (in.eof()) break;
  }
}

// Where the body from `begin` on may be cut into up to `parts` runs of records of about
// equal size: just after an empty line ended by CR LF that follows a line end, where
// the serial split ends a record too (every LF ends a line, every empty line a record).
std::vector<std::size_t> recordCuts(std::string_view bytes, std::size_t begin, unsigned parts) {
  constexpr std::string_view kRecordEnd = "\n\r\n";
  std::vector<std::size_t> cuts{begin};
  for (unsigned k = 1; k < parts; ++k) {
    const std::size_t from = std::max(cuts.back(), begin + (bytes.size() - begin) / parts * k);
    const std::size_t at = bytes.find(kRecordEnd, from);
    if (at == std::string_view::npos || at + kRecordEnd.size() >= bytes.size()) break;
    cuts.push_back(at + kRecordEnd.size());
  }
  cuts.push_back(bytes.size());
  return cuts;
}

// A profile field read on another thread, and the rows the part held when it was read.
struct ProfileField {
  std::string_view text;
  int rows;
};

// One run of records split on a worker thread, handed over once `done`. Once this
// thread has reserved the run's place in the table, a worker copies its rows there.
struct Run {
  std::optional<ProviderTable::Part> part;
  std::vector<ProfileField> profiles;
  std::exception_ptr failure;
  std::atomic<bool> done = false;
  ProviderTable::Place place;
};

// Runs of records per thread: more runs than threads let this thread take the runs
// done into the table and hand over their profile fields while the workers split the
// later ones.
constexpr unsigned kRunsPerThread = 4;

// The body of a whole file from `begin` on, split on worker threads a run of records at
// a time, in file order. This thread takes the runs into the table in file order and
// hands over their profile fields in row order as each run is done; the first run's
// rows become the table's, and the workers copy each later run's rows into the place
// this thread reserved for them. Whatever fails, the table holds the rows the serial
// split would have appended until then.
void splitInParallel(ProviderTable& table, std::size_t begin, unsigned threads,
                     const std::function<void(const std::string&)>& onProfileField) {
  const std::string_view bytes = table.fileBytes();
  const std::vector<std::size_t> cuts = recordCuts(bytes, begin, threads * kRunsPerThread);
  const std::size_t n = cuts.size() - 1;
  std::vector<Run> runs(n);
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> stop = false;
  // Runs [1, reserved) have their places, runs [1, claimed) are taken for copying, and
  // `placed` of them are copied. `news` wakes a waiting worker.
  std::atomic<std::size_t> reserved = 1;
  std::atomic<std::size_t> claimed = 1;
  std::atomic<std::size_t> placed = 0;
  std::atomic<unsigned> news = 0;
  auto tell = [&] {
    ++news;
    news.notify_all();
  };
  auto placeOne = [&] {
    for (std::size_t k = claimed.load(); k < reserved.load();) {
      if (claimed.compare_exchange_weak(k, k + 1)) {
        ProviderTable::placePart(*runs[k].part, runs[k].place);
        ++placed;
        placed.notify_all();
        return true;
      }
    }
    return false;
  };
  // Every run reserved is copied: by the workers, or else by this thread.
  auto placeAll = [&] {
    while (placeOne()) {
    }
    for (std::size_t p; (p = placed.load()) < reserved.load() - 1;) placed.wait(p);
  };
  auto split = [&](std::size_t k) {
    // Filled where no other thread writes; the first run's rows become the table's,
    // so it has room for them all.
    std::optional<ProviderTable::Part> part;
    std::vector<ProfileField> found;
    try {
      part.emplace(table.startPart(k == 0 ? bytes.size() : cuts[k + 1] - cuts[k]));
      Splitter in(bytes.substr(0, cuts[k + 1]), true, cuts[k]);
      splitBody(in, *part, [&](std::string_view text) { found.push_back({text, part->rowCount()}); });
    } catch (...) {
      runs[k].failure = std::current_exception();  // the rows split so far are kept
      stop = true;
    }
    runs[k].part = std::move(part);
    runs[k].profiles = std::move(found);
    runs[k].done.store(true, std::memory_order_release);
    runs[k].done.notify_one();
  };
  const std::thread::id caller = std::this_thread::get_id();
  auto work = [&] {
    for (;;) {
      const unsigned seen = news.load();
      if (placeOne()) continue;
      if (!stop.load()) {
        if (const std::size_t k = next++; k < n) {
          split(k);
          continue;
        }
      }
      // This thread does the work itself when no worker could be started, and must
      // not wait for itself.
      if (stop.load() || claimed.load() >= n || std::this_thread::get_id() == caller) return;
      news.wait(seen);
    }
  };
  const Workers workers(threads, work);
  // However this thread leaves, the workers take no further run before they are joined.
  struct StopOnLeaving {
    std::atomic<bool>& stop;
    std::atomic<unsigned>& news;
    ~StopOnLeaving() {
      stop = true;
      ++news;
      news.notify_all();
    }
  } const stopOnLeaving{stop, news};
  // Every run before one taken is taken too, so each run waited for here gets done.
  std::string text;
  for (std::size_t k = 0; k < n; ++k) {
    Run& run = runs[k];
    run.done.wait(false, std::memory_order_acquire);
    const int base = table.rowCount();
    if (run.failure || k == 0) {
      placeAll();
      if (run.part) table.appendPart(*run.part);
    } else {
      if (!table.fitsPart(*run.part)) placeAll();
      run.place = table.reservePart(*run.part);
      reserved = k + 1;
      tell();
    }
    for (const ProfileField& field : run.profiles) {
      if (!onProfileField) break;
      try {
        text.assign(field.text);
        onProfileField(text);
      } catch (...) {
        placeAll();
        table.setRowCount(base + field.rows);
        throw;
      }
    }
    if (run.failure) std::rethrow_exception(run.failure);
  }
  placeAll();
}

// The records of the table's file bytes, into the table: the header is looked for
// first, then the records of the body. A large body of a whole file is split on
// several threads.
void splitRecords(ProviderTable& table, bool whole, const std::function<void(const std::string&)>& onProfileField,
                  bool* headerMissing, const ReadPlan& plan) {
  Splitter in(table.fileBytes(), whole);
  Line line;
  bool header = false;
  bool content = false;
  while (!in.eof()) {
    if (!in.next(line)) return;
    if (line.text == kDatabaseHeader) {
      header = true;
      break;
    }
    content = content || !line.text.empty();
  }
  if (headerMissing) *headerMissing = !header && content;
  const std::size_t body = table.fileBytes().size() - in.position();
  if (header && whole && plan.threads > 1 && body > 0 && body >= plan.parallelFrom) {
    splitInParallel(table, in.position(), plan.threads, onProfileField);
    return;
  }
  splitBody(in, table, [&](std::string_view text) {
    if (onProfileField) onProfileField(std::string(text));
  });
}

}  // namespace

unsigned defaultReadThreads() {
  // A handful of threads spread the kernel's page faults and the split; with more, on
  // a machine that runs other work too, each waits longer for the memory. No more than
  // the processors this process may run on, which may be fewer than the machine has.
  static constexpr unsigned kMostThreads = 6;
  static const unsigned threads = [] {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int usable = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    const unsigned processors = usable > 0 ? static_cast<unsigned>(usable) : std::thread::hardware_concurrency();
    return std::clamp(processors, 1u, kMostThreads);
  }();
  return threads;
}

void readDatabase(const std::string& path, ProviderTable& table,
                  const std::function<void(const std::string&)>& onProfileField, bool* opened, bool* headerMissing,
                  const ReadPlan& plan) {
  if (opened) *opened = false;
  if (headerMissing) *headerMissing = false;
  // Whatever happens, the table ends up holding the complete records read (and at
  // least its one row).
  const int fd = openRegularFile(path);
  if (fd < 0) {
    const int err = errno;
    table.startFilling();
    table.finishFilling();
    throw IoError(dosCodeFromErrno(err));
  }
  if (opened) *opened = true;
  FileBytes file;
  std::exception_ptr failure;
  try {
    withinMemory([&] { readAll(fd, plan, file); });
  } catch (const IoError&) {
    failure = std::current_exception();
  }
  ::close(fd);
  // The rows point into the file's bytes, which the table keeps for as long as it
  // holds them: a save replaces the file, never these bytes.
  table.startFilling(std::move(file.bytes), file.size);
  try {
    withinMemory([&] { splitRecords(table, failure == nullptr, onProfileField, headerMissing, plan); });
  } catch (...) {
    table.finishFilling();
    throw;
  }
  table.finishFilling();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace navilot
