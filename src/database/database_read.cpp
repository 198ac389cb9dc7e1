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
  std::size_t room = 0;  // the buffer's size
};

// One read at `offset`, retried when a signal interrupts it: the bytes it got, or -1
// with errno set.
ssize_t readAt(int fd, char* at, std::size_t length, std::size_t offset) {
  ssize_t n;
  do {
    n = ::pread(fd, at, length, static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  return n;
}

// The reads of the serial way from `file.size` on, to the end of the file, the first
// of at most `chunk` bytes. Each first asks the fault seam. On a read error `bytes`
// keeps what was read and the error is thrown.
void readRest(int fd, const ReadPlan& plan, FileBytes& file, std::size_t chunk) {
  for (;; chunk = plan.laterRead) {
    if (int err = faults::check(faults::Step::Read)) throw IoError(dosCodeFromErrno(err));
    if (file.size == file.room) {
      // The file grew since it was looked at: more room, before any view is taken.
      file.room = std::max(file.room * 2, plan.firstRead);
      FileBuffer larger = allocateFileBuffer(file.room);
      std::memcpy(larger.get(), file.bytes.get(), file.size);
      file.bytes = std::move(larger);
    }
    const ssize_t n = readAt(fd, file.bytes.get() + file.size, std::min(chunk, file.room - file.size), file.size);
    if (n < 0) throw IoError(dosCodeFromErrno(errno));
    if (n == 0) return;
    file.size += static_cast<std::size_t>(n);
  }
}

// The reads the serial way would make of a file of `size` bytes, made on several threads
// at once, each into its place in the one buffer: so that the kernel's copying and
// faulting in of fresh pages is spread. The fault seam is asked for each read in file
// order before any is made, and reads from the first one it fails on are not made.
// The threads take the reads in file order, so the bytes come in about in file order,
// and each read done is told to those that wait for its bytes.
class PieceReads {
 public:
  PieceReads(std::size_t size, const ReadPlan& plan) : firstRead_(plan.firstRead), laterRead_(plan.laterRead) {
    std::size_t count = 0;
    for (std::size_t at = 0, chunk = firstRead_; at < size; at += chunk, chunk = laterRead_) ++count;
    pieces_ = std::vector<Piece>(count);
    for (std::size_t i = 0, at = 0; i < count; at += pieces_[i].length, ++i) {
      pieces_[i].begin = at;
      pieces_[i].length = std::min(i == 0 ? firstRead_ : laterRead_, size - at);
    }
    readable_ = count;
    for (std::size_t i = 0; i < count && seamError_ == 0; ++i) {
      if ((seamError_ = faults::check(faults::Step::Read)) != 0) readable_ = i;
    }
    for (std::size_t i = readable_; i < count; ++i) pieces_[i].state = kShort;
  }

  unsigned threads(unsigned most) const { return static_cast<unsigned>(std::min<std::size_t>(most, readable_)); }

  // The work of each reading thread: the next read not taken, until none is left. A
  // read fails by its errno; nothing here throws.
  void read(int fd, char* bytes) {
    for (std::size_t i; (i = next_++) < readable_;) {
      Piece& piece = pieces_[i];
      const ssize_t n = readAt(fd, bytes + piece.begin, piece.length, piece.begin);
      if (n < 0) piece.error = errno;
      piece.got = n < 0 ? 0 : static_cast<std::size_t>(n);
      // Its bytes are written before they are told.
      piece.state.store(piece.got == piece.length ? kIn : kShort, std::memory_order_release);
      piece.state.notify_all();
    }
  }

  // Waits for the read of the byte at `at` (within the file's size as looked at):
  // the end of its read once its bytes are in, or 0 when that read fell short or was
  // not made.
  std::size_t arrived(std::size_t at) const {
    const Piece& piece = pieces_[at < firstRead_ ? 0 : 1 + (at - firstRead_) / laterRead_];
    int state;
    while ((state = piece.state.load(std::memory_order_acquire)) == kPending) piece.state.wait(kPending);
    return state == kIn ? piece.begin + piece.length : 0;
  }

  // Once every read is done: `file.size` ends after the last read in file order that
  // got all its bytes; a read error before it is thrown, and a read that got fewer
  // bytes (the file shrank) leaves the rest to the serial way.
  void collect(FileBytes& file) const {
    for (std::size_t i = 0; i < readable_; ++i) {
      if (pieces_[i].error != 0) throw IoError(dosCodeFromErrno(pieces_[i].error));
      file.size += pieces_[i].got;
      if (pieces_[i].got < pieces_[i].length) return;
    }
    if (seamError_ != 0) throw IoError(dosCodeFromErrno(seamError_));
  }

 private:
  enum State : int { kPending, kIn, kShort };
  struct Piece {
    std::size_t begin = 0;
    std::size_t length = 0;
    std::size_t got = 0;
    int error = 0;
    std::atomic<int> state = kPending;
  };
  std::size_t firstRead_;
  std::size_t laterRead_;
  std::vector<Piece> pieces_;
  std::size_t readable_ = 0;
  int seamError_ = 0;
  std::atomic<std::size_t> next_ = 0;
};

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

// A profile field read on another thread, and the rows the part held when it was read.
struct ProfileField {
  std::string_view text;
  int rows;
};

// One run of records split on a worker thread, handed over once `done`; a run without
// a part and without a failure holds no record. Once this thread has reserved the
// run's place in the table, a worker copies its rows there.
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

// Thrown on a worker whose bytes a read of the file failed to bring: the read is then
// not whole, and what the workers did is not used.
struct BytesMissing {};

// The body of the table's file bytes from `begin` on, split on worker threads a run of
// records at a time. While the file is still being read (`reads`), a run is split as
// soon as its bytes are in. `handOver` (once the file is known to be read whole) takes
// the runs into the table in file order and hands over their profile fields in row
// order as each run is done; the first run's rows become the table's, and the workers
// copy each later run's rows into the place this thread reserved for them. Whatever
// fails, the table holds the rows the serial split would have appended until then.
// Destroying it stops and joins the workers.
class ParallelSplit {
 public:
  // The workers wait for `start`. While the file is read, the kernel's faulting in of
  // its pages holds up the making of threads, so they are made before the reads begin.
  ParallelSplit(const ProviderTable& table, unsigned threads, const PieceReads* reads)
      : table_(table),
        bytes_(table.fileBytes()),
        reads_(reads),
        n_(threads * kRunsPerThread),
        runs_(n_),
        workers_(threads, [this] { work(); }) {}
  ~ParallelSplit() {
    // However this thread leaves, the workers take no further run before they are joined.
    stop_ = true;
    if (started_.load() == kWaiting) {
      started_ = kDropped;
      started_.notify_all();
    }
    tell();
  }
  ParallelSplit(const ParallelSplit&) = delete;
  ParallelSplit& operator=(const ParallelSplit&) = delete;

  // Lets the workers split the body from `begin` on (where the header's line ends).
  void start(std::size_t begin) {
    begin_ = begin;
    started_.store(kStarted, std::memory_order_release);
    started_.notify_all();
    if (workers_.none()) work();
  }

  void handOver(ProviderTable& table, const std::function<void(const std::string&)>& onProfileField) {
    // Every run before one taken is taken too, so each run waited for here gets done.
    std::string text;
    for (std::size_t k = 0; k < n_; ++k) {
      Run& run = runs_[k];
      run.done.wait(false, std::memory_order_acquire);
      const int base = table.rowCount();
      if (run.failure || k == 0) {
        placeAll();
        if (run.part) table.appendPart(*run.part);
      } else {
        // A run without records gets no place; it is counted as placed all the same.
        if (run.part && !table.fitsPart(*run.part)) placeAll();
        if (run.part) run.place = table.reservePart(*run.part);
        reserved_ = k + 1;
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

 private:
  void tell() {
    ++news_;
    news_.notify_all();
  }

  // The end of the bytes in with the byte at `at`, waiting for them while the file is
  // being read.
  std::size_t through(std::size_t at) const {
    if (reads_ == nullptr) return bytes_.size();
    const std::size_t end = reads_->arrived(at);
    if (end == 0) throw BytesMissing{};
    return end;
  }

  // The body is looked at in windows, one per run, of about equal size; run k begins
  // at the first place in window k where the serial split ends a record too, and ends
  // where the next run that finds one begins (or at the end of the bytes).
  std::size_t windowStart(std::size_t j) const {
    if (j == 0) return begin_;
    if (j >= n_) return bytes_.size();
    return begin_ + (bytes_.size() - begin_) / n_ * j;
  }

  // Just after the first empty line ended by CR LF that follows a line end and begins
  // in window j (every LF ends a line, every empty line a record); npos when window j
  // holds none, or only one that ends the bytes.
  std::size_t cutIn(std::size_t j) const {
    constexpr std::string_view kRecordEnd = "\n\r\n";
    // A record end that begins in the window may end in the next one.
    const std::size_t scanEnd = std::min(windowStart(j + 1) + kRecordEnd.size() - 1, bytes_.size());
    std::size_t from = windowStart(j);
    for (std::size_t end = from; end < scanEnd;) {
      end = std::min(through(end), scanEnd);
      if (const std::size_t at = bytes_.substr(0, end).find(kRecordEnd, from); at != std::string_view::npos) {
        return at + kRecordEnd.size() < bytes_.size() ? at + kRecordEnd.size() : std::string_view::npos;
      }
      // One that lies across the end of the bytes looked at.
      from = std::max(from, end - std::min(end, kRecordEnd.size() - 1));
    }
    return std::string_view::npos;
  }

  bool placeOne() {
    for (std::size_t k = claimed_.load(); k < reserved_.load();) {
      if (claimed_.compare_exchange_weak(k, k + 1)) {
        if (runs_[k].part) ProviderTable::placePart(*runs_[k].part, runs_[k].place);
        ++placed_;
        placed_.notify_all();
        return true;
      }
    }
    return false;
  }

  // Every run reserved is copied: by the workers, or else by this thread.
  void placeAll() {
    while (placeOne()) {
    }
    for (std::size_t p; (p = placed_.load()) < reserved_.load() - 1;) placed_.wait(p);
  }

  void split(std::size_t k) {
    // Filled where no other thread writes; the first run's rows become the table's,
    // so it has room for them all.
    std::optional<ProviderTable::Part> part;
    std::vector<ProfileField> found;
    try {
      const std::size_t begin = k == 0 ? begin_ : cutIn(k);
      if (begin != std::string_view::npos) {
        std::size_t end = bytes_.size();
        for (std::size_t j = k + 1; j < n_; ++j) {
          if (const std::size_t cut = cutIn(j); cut != std::string_view::npos) {
            end = cut;
            break;
          }
        }
        for (std::size_t at = begin; at < end; at = through(at)) {
        }
        part.emplace(table_.startPart(k == 0 ? bytes_.size() : end - begin));
        Splitter in(bytes_.substr(0, end), true, begin);
        splitBody(in, *part, [&](std::string_view text) { found.push_back({text, part->rowCount()}); });
      }
    } catch (const BytesMissing&) {
      stop_ = true;
    } catch (...) {
      runs_[k].failure = std::current_exception();  // the rows split so far are kept
      stop_ = true;
    }
    runs_[k].part = std::move(part);
    runs_[k].profiles = std::move(found);
    runs_[k].done.store(true, std::memory_order_release);
    runs_[k].done.notify_one();
  }

  void work() {
    // This thread does the work itself when no worker could be started, and must not
    // wait for itself.
    const bool caller = std::this_thread::get_id() == caller_;
    int started;
    while ((started = started_.load(std::memory_order_acquire)) == kWaiting) {
      if (caller) return;
      started_.wait(kWaiting);
    }
    if (started == kDropped) return;
    for (;;) {
      const unsigned seen = news_.load();
      if (placeOne()) continue;
      if (!stop_.load()) {
        if (const std::size_t k = next_++; k < n_) {
          split(k);
          continue;
        }
      }
      if (stop_.load() || claimed_.load() >= n_ || caller) return;
      news_.wait(seen);
    }
  }

  const ProviderTable& table_;
  const std::string_view bytes_;
  const PieceReads* const reads_;
  // Set before `started` tells it.
  std::size_t begin_ = 0;
  enum Started : int { kWaiting, kStarted, kDropped };
  std::atomic<int> started_ = kWaiting;
  const std::size_t n_;
  std::vector<Run> runs_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> stop_ = false;
  // Runs [1, reserved) have their places, runs [1, claimed) are taken for copying, and
  // `placed` of them are copied. `news` wakes a waiting worker.
  std::atomic<std::size_t> reserved_ = 1;
  std::atomic<std::size_t> claimed_ = 1;
  std::atomic<std::size_t> placed_ = 0;
  std::atomic<unsigned> news_ = 0;
  const std::thread::id caller_ = std::this_thread::get_id();
  // Last, so that it is made when all else is, and joined first.
  const Workers workers_;
};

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
    ParallelSplit split(table, plan.threads, nullptr);
    split.start(in.position());
    split.handOver(table, onProfileField);
    return;
  }
  splitBody(in, table, [&](std::string_view text) {
    if (onProfileField) onProfileField(std::string(text));
  });
}

// A handful of threads spread the kernel's copying and faulting in of the buffer's
// fresh pages; the split, which takes several times their work, runs beside them on
// threads of its own.
constexpr unsigned kMostReadingThreads = 4;

// Where a large file's split may begin while it is still being read, its header must
// stand within its first bytes.
constexpr std::size_t kHeaderScan = std::size_t{64} << 10;

// The reads of a large file, and its split begun while they are made; the split waits
// for the reads' bytes, so it goes first.
struct EarlySplit {
  std::optional<PieceReads> reads;
  std::optional<ParallelSplit> split;
};

// A large file read on several threads (see PieceReads), and split on worker threads
// meanwhile, once its header has come in: true when it was read whole, and then the
// table holds its bytes and `early` the split begun, if one was. Else `file` holds what
// the serial way has read by then, and the serial way goes on from there (or the read
// error is thrown). The profile fields go to no one before the file is known to be
// whole and unchanged in size, so that a read that falls short, fails or finds more
// bytes than it looked for ends exactly as the serial way would have.
bool readInParallel(int fd, std::size_t size, const ReadPlan& plan, ProviderTable& table, FileBytes& file,
                    EarlySplit& early) {
  PieceReads& reads = early.reads.emplace(size, plan);
  char* const bytes = file.bytes.get();
  table.startFilling(std::move(file.bytes), size);
  // However this leaves without a whole read whose split has begun, the workers are
  // joined and the bytes come back.
  bool keep = false;
  struct GiveBack {
    bool& keep;
    std::optional<ParallelSplit>& split;
    ProviderTable& table;
    FileBytes& file;
    ~GiveBack() {
      if (keep) return;
      split.reset();
      file.bytes = table.takeFileBytes();
    }
  } const giveBack{keep, early.split, table, file};
  try {
    early.split.emplace(table, plan.threads, &reads);
  } catch (const std::bad_alloc&) {
    // Split once the file is in, as a small one is.
  }
  {
    const Workers readers(reads.threads(std::min(plan.threads, kMostReadingThreads)), [&] { reads.read(fd, bytes); });
    // The header is looked for as the serial split does, in the lines whole so far.
    bool header = false;
    std::size_t begin = 0;
    for (std::size_t end = 0; early.split && !header && begin <= kHeaderScan && end < size;) {
      if ((end = reads.arrived(end)) == 0) break;
      Splitter in(std::string_view(bytes, end), false, begin);
      Line line;
      while (!header && in.next(line)) header = line.text == kDatabaseHeader;
      begin = in.position();
    }
    if (header && size > begin && size - begin >= plan.parallelFrom) {
      early.split->start(begin);
    } else {
      early.split.reset();
    }
  }
  reads.collect(file);
  if (file.size < size) return false;
  // The read that finds the end, as the serial way's next one.
  if (int err = faults::check(faults::Step::Read)) throw IoError(dosCodeFromErrno(err));
  const ssize_t n = readAt(fd, bytes + size, std::min(plan.laterRead, file.room - size), size);
  if (n < 0) throw IoError(dosCodeFromErrno(errno));
  file.size += static_cast<std::size_t>(n);
  if (n > 0) return false;
  keep = early.split.has_value();
  return true;
}

// Reads the whole file into one buffer. On a read error `bytes` keeps what was read
// and the error is thrown. The first read is small, so that a file that fails early
// has read little; the rest goes in large reads straight into the one buffer.
void readAll(int fd, const ReadPlan& plan, ProviderTable& table, FileBytes& file, EarlySplit& early) {
  struct stat st {};
  const std::size_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  // One byte more than the file holds, so that the read that finds its end needs no
  // larger buffer.
  file.room = size + 1;
  file.bytes = allocateFileBuffer(file.room);
  std::size_t chunk = plan.firstRead;
  if (plan.threads > 1 && size >= plan.parallelFrom) {
    if (readInParallel(fd, size, plan, table, file, early)) return;
    chunk = plan.laterRead;
  }
  readRest(fd, plan, file, chunk);
}

}  // namespace

unsigned defaultReadThreads() {
  // The split's work is spread over up to ten threads while up to four read (see
  // kMostReadingThreads); with more, each waits longer for the memory and the
  // processors. No more than the processors this process may run on, which may be
  // fewer than the machine has.
  static constexpr unsigned kMostThreads = 10;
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
  EarlySplit early;
  try {
    withinMemory([&] { readAll(fd, plan, table, file, early); });
  } catch (const IoError&) {
    failure = std::current_exception();
  }
  ::close(fd);
  try {
    if (early.split) {
      // Read whole, and its split begun: the table holds the bytes.
      withinMemory([&] { early.split->handOver(table, onProfileField); });
    } else {
      // The rows point into the file's bytes, which the table keeps for as long as it
      // holds them: a save replaces the file, never these bytes.
      table.startFilling(std::move(file.bytes), file.size);
      withinMemory([&] { splitRecords(table, failure == nullptr, onProfileField, headerMissing, plan); });
    }
  } catch (...) {
    early.split.reset();
    table.finishFilling();
    throw;
  }
  early.split.reset();
  table.finishFilling();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace navilot
