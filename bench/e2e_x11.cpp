// e2e_x11 [options] PROGRAM [ARGS...]
//
// Measures a program as a user meets it on an X11 desktop: it starts an Xvfb of its
// own, starts PROGRAM on it, sends keys through the XTest extension and watches the
// drawing through the DAMAGE extension. A measure ends with the last drawing before the
// window has drawn nothing for the settle time; the caret's blinking (damage narrower than 16 pixels)
// does not count as drawing.
//
//   --settle MS       quiet time that ends a measure (default 150)
//   --setup KEYS      keys sent once after the start, each followed by a settle:
//                     X keysym names separated by blanks, "Alt+x" for a chord
//   --key KEY         the key that is timed, sent --runs times (default: none)
//   --undo KEY        sent after each timed key and left to settle, untimed
//   --runs N          timed keys (default 21)
//   --exit KEY        at the end, the key that ends the program: timed to process end
//   --box KEY         after the timed keys, the key that makes the program open a new
//                     window (a message box): timed to that window's first drawing
//   --close KEY       then the key that closes that window: timed to the last drawn line
//   --shot FILE       an xwd picture of the screen after the setup keys, to see what
//                     is being measured
//
// E2E_TRACE=1 in the environment prints every key sent and every damage event on stderr,
// each with its time of day to the microsecond, as `strace -tt` prints the program's calls.
//
// Prints one "name value" line per figure: start_ms (start to the first complete
// frame), key_ms (median, key to the last drawn line), key_max_ms, rss_start_kb (after
// the start), rss_keys_kb (after the timed keys), box_ms, close_ms, exit_ms. Exits non-zero when the
// program did not come up, did not draw after a key, or did not end.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The time of day to the microsecond, as strace -tt prints it, to set a trace beside
// the program's system calls.
std::string wallClock() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  tm local{};
  localtime_r(&t.tv_sec, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%06ld", local.tm_hour, local.tm_min, local.tm_sec, t.tv_nsec / 1000);
  return text;
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "e2e_x11: %s\n", what.c_str());
  std::exit(1);
}

struct Options {
  int settleMs = 150;
  std::vector<std::string> setup;
  std::string key;
  std::string undo;
  int runs = 21;
  std::string exitKey;
  std::string boxKey;
  std::string closeKey;
  std::string shot;
  std::vector<std::string> program;
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  auto value = [&](const char* name) -> std::string {
    if (i + 1 >= argc) fail(std::string(name) + " needs a value");
    return argv[++i];
  };
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string a = argv[i];
    if (a == "--settle") {
      o.settleMs = std::atoi(value("--settle").c_str());
    } else if (a == "--setup") {
      o.setup = words(value("--setup"));
    } else if (a == "--key") {
      o.key = value("--key");
    } else if (a == "--undo") {
      o.undo = value("--undo");
    } else if (a == "--runs") {
      o.runs = std::atoi(value("--runs").c_str());
    } else if (a == "--exit") {
      o.exitKey = value("--exit");
    } else if (a == "--box") {
      o.boxKey = value("--box");
    } else if (a == "--close") {
      o.closeKey = value("--close");
    } else if (a == "--shot") {
      o.shot = value("--shot");
    } else {
      fail("unknown option " + a);
    }
  }
  for (; i < argc; ++i) o.program.emplace_back(argv[i]);
  if (o.program.empty()) fail("no program given");
  return o;
}

// Starts args[0] with extraEnv over our environment; keepFd becomes its descriptor 3,
// and `quiet` sends its error output to /dev/null.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int keepFd = -1,
            bool quiet = false) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& x : extraEnv) {
      if (entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0) replaced = true;
    }
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> argv;
  std::vector<std::string> a = args;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
  if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) fail("cannot start " + args[0]);
  return pid;
}

// An Xvfb of our own, on the first free display it finds.
class Xvfb {
 public:
  Xvfb() {
    int fds[2];
    if (::pipe(fds) != 0) fail("pipe");
    pid_ = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
                 {}, fds[1], true);
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) fail("Xvfb did not start");
    display_ = ":" + number;
  }
  ~Xvfb() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// Windows of the program come and go (menus, tool tips) while we watch; a request about
// one that is already gone is no failure of the measure.
int ignoreGoneWindows(Display*, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == BadMatch) return 0;
  char text[256];
  XGetErrorText(e->display, e->error_code, text, sizeof text);
  fail(std::string("X error: ") + text);
}

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

class Session {
 public:
  Session(const std::string& displayName, const Options& o) : options_(o) {
    dpy_ = XOpenDisplay(displayName.c_str());
    if (!dpy_) fail("cannot open " + displayName);
    XSetErrorHandler(ignoreGoneWindows);
    int major = 0, minor = 0, error = 0;
    if (!XTestQueryExtension(dpy_, &error, &error, &major, &minor)) fail("no XTest");
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) fail("no DAMAGE");
    root_ = DefaultRootWindow(dpy_);
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    XSync(dpy_, False);
  }
  ~Session() { XCloseDisplay(dpy_); }

  // Starts the program and waits for its first complete frame.
  double start(const std::string& displayName) {
    const auto begin = Clock::now();
    pid_ = spawn(options_.program, {"DISPLAY=" + displayName, "QT_QPA_PLATFORM=xcb"});
    const auto deadline = begin + std::chrono::seconds(30);
    while (!main_ || !lastDrawn_) {
      if (Clock::now() > deadline) fail("the program drew no window");
      pump(Clock::now() + std::chrono::milliseconds(5));
      if (exited()) fail("the program ended at its start");
    }
    settle();
    return msBetween(begin, *lastDrawn_);
  }

  // The window gets the keyboard, as a window manager would hand it over.
  void focus() {
    XSetInputFocus(dpy_, main_, RevertToParent, CurrentTime);
    XSync(dpy_, False);
    settle();
  }

  // Sends the key and returns the time to the last drawn line.
  double timedKey(const std::string& key) {
    lastDrawn_.reset();
    const auto begin = Clock::now();
    send(key);
    settle();
    if (!lastDrawn_) fail("nothing was drawn after the key " + key);
    return msBetween(begin, *lastDrawn_);
  }

  // Sends the key and returns the time until a window mapped after it has drawn.
  double timedNewWindow(const std::string& key) {
    const auto begin = Clock::now();
    const auto deadline = begin + std::chrono::seconds(120);
    newWindowDrawn_.reset();
    watchNewSince_ = begin;
    send(key);
    while (!newWindowDrawn_) {
      if (Clock::now() > deadline) fail("no window came up after the key " + key);
      pump(Clock::now() + std::chrono::milliseconds(1));
    }
    watchNewSince_.reset();
    const double ms = msBetween(begin, *newWindowDrawn_);
    settle();
    return ms;
  }

  void untimedKey(const std::string& key) {
    send(key);
    settle();
  }

  // Sends the key that ends the program and returns the time to its end.
  double timedExit(const std::string& key) {
    const auto begin = Clock::now();
    send(key);
    int status = 0;
    const auto deadline = begin + std::chrono::seconds(60);
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) fail("the program did not end after " + key);
      pump(Clock::now() + std::chrono::milliseconds(1));
    }
    const auto end = Clock::now();
    pid_ = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("the program did not end cleanly");
    return msBetween(begin, end);
  }

  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  pid_t pid() const { return pid_; }

 private:
  bool exited() {
    int status = 0;
    return ::waitpid(pid_, &status, WNOHANG) == pid_;
  }

  // Handles the X events that arrive until `until`.
  void pump(Clock::time_point until) {
    for (;;) {
      while (XPending(dpy_) > 0) {
        XEvent e;
        XNextEvent(dpy_, &e);
        handle(e);
      }
      const auto now = Clock::now();
      if (now >= until) return;
      pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
      const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(until - now).count();
      if (::poll(&p, 1, static_cast<int>(wait / 1000) + 1) <= 0) return;
    }
  }

  // Waits until nothing has been drawn for the settle time.
  void settle() {
    const auto quiet = std::chrono::milliseconds(options_.settleMs);
    auto quietSince = Clock::now();
    for (;;) {
      const auto before = lastDrawn_;
      pump(quietSince + quiet);
      if (lastDrawn_ != before && lastDrawn_) {
        quietSince = *lastDrawn_;
        continue;
      }
      if (Clock::now() >= quietSince + quiet) return;
    }
  }

  void handle(const XEvent& e) {
    if (e.type == CreateNotify && e.xcreatewindow.parent == root_) {
      XDamageCreate(dpy_, e.xcreatewindow.window, XDamageReportRawRectangles);
      XSelectInput(dpy_, e.xcreatewindow.window, StructureNotifyMask);
    } else if (e.type == MapNotify && e.xmap.event == root_ && watchNewSince_) {
      newWindows_.push_back(e.xmap.window);
    } else if (e.type == MapNotify && e.xmap.event == root_) {
      XWindowAttributes a;
      if (XGetWindowAttributes(dpy_, e.xmap.window, &a) && a.width * a.height > mainArea_) {
        mainArea_ = a.width * a.height;
        main_ = e.xmap.window;
      }
    } else if (e.type == damageEvent_ + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      // The caret's blinking draws a few pixels' width; that is not the result.
      if (d.area.width >= kCaretWidth) lastDrawn_ = Clock::now();
      if (watchNewSince_ && std::find(newWindows_.begin(), newWindows_.end(), d.drawable) != newWindows_.end()) {
        newWindowDrawn_ = Clock::now();
      }
      if (std::getenv("E2E_TRACE")) {
        std::fprintf(stderr, "damage %s %dx%d+%d+%d\n", wallClock().c_str(), d.area.width, d.area.height, d.area.x,
                     d.area.y);
      }
    }
  }

  void send(const std::string& key) {
    std::vector<KeyCode> codes;
    std::string rest = key;
    for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus > 0;) {
      codes.push_back(codeOf(rest.substr(0, plus) == "Alt" ? "Alt_L" : rest.substr(0, plus)));
      rest = rest.substr(plus + 1);
    }
    codes.push_back(codeOf(rest));
    if (std::getenv("E2E_TRACE")) std::fprintf(stderr, "key %s %s\n", wallClock().c_str(), key.c_str());
    for (KeyCode c : codes) XTestFakeKeyEvent(dpy_, c, True, CurrentTime);
    for (auto c = codes.rbegin(); c != codes.rend(); ++c) XTestFakeKeyEvent(dpy_, *c, False, CurrentTime);
    XFlush(dpy_);
  }

  KeyCode codeOf(const std::string& name) {
    KeySym sym = XStringToKeysym(name.c_str());
    KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy_, sym);
    if (code == 0) fail("no key " + name);
    return code;
  }

  static constexpr int kCaretWidth = 16;

  const Options& options_;
  Display* dpy_ = nullptr;
  Window root_ = 0;
  Window main_ = 0;
  int mainArea_ = 0;
  int damageEvent_ = 0;
  pid_t pid_ = 0;
  std::optional<Clock::time_point> lastDrawn_;
  std::optional<Clock::time_point> watchNewSince_;
  std::optional<Clock::time_point> newWindowDrawn_;
  std::vector<Window> newWindows_;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  Xvfb xvfb;
  Session s(xvfb.display(), o);
  std::printf("start_ms %.2f\n", s.start(xvfb.display()));
  std::printf("rss_start_kb %ld\n", residentKb(s.pid()));
  s.focus();
  for (const auto& k : o.setup) s.untimedKey(k);
  if (!o.shot.empty()) {
    pid_t xwd = spawn({"/usr/bin/xwd", "-root", "-silent", "-out", o.shot}, {"DISPLAY=" + xvfb.display()});
    ::waitpid(xwd, nullptr, 0);
  }
  if (!o.key.empty()) {
    std::vector<double> times;
    for (int i = 0; i < o.runs; ++i) {
      times.push_back(s.timedKey(o.key));
      if (!o.undo.empty()) s.untimedKey(o.undo);
    }
    std::printf("key_ms %.2f\n", median(times));
    std::printf("key_max_ms %.2f\n", *std::max_element(times.begin(), times.end()));
    std::printf("rss_keys_kb %ld\n", residentKb(s.pid()));
  }
  if (!o.boxKey.empty()) std::printf("box_ms %.2f\n", s.timedNewWindow(o.boxKey));
  if (!o.closeKey.empty()) std::printf("close_ms %.2f\n", s.timedKey(o.closeKey));
  if (!o.exitKey.empty()) {
    std::printf("exit_ms %.2f\n", s.timedExit(o.exitKey));
  } else {
    s.stop();
  }
  return 0;
}
