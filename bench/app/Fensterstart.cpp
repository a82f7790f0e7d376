// Whole-process start-up of a window program on an X display: the time from starting the
// program to the map of its first top-level window, taken from outside the program (which is
// then ended). Runs RUNS times after one warm-up and prints the median and the spread.
// Call: bench_fensterstart RUNS PROGRAM [ARGUMENTS...]   (DISPLAY names the X server)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

// Milliseconds from the start to the map of the first top-level window that is not a popup;
// nullopt when the program ends first or shows nothing within a minute.
std::optional<double> einLauf(xcb_connection_t* x, char** programm) {
  const Uhr::time_point anfang = Uhr::now();
  const pid_t kind = fork();
  if (kind < 0) return std::nullopt;
  if (kind == 0) {
    // What the program prints is not part of the figure.
    const int nichts = open("/dev/null", O_WRONLY);
    if (nichts >= 0) {
      dup2(nichts, STDOUT_FILENO);
      dup2(nichts, STDERR_FILENO);
    }
    execv(programm[0], programm);
    _exit(127);
  }
  std::optional<double> ms;
  const int fd = xcb_get_file_descriptor(x);
  while (!ms && Uhr::now() - anfang < std::chrono::minutes(1)) {
    int status = 0;
    if (waitpid(kind, &status, WNOHANG) == kind) return std::nullopt;
    while (xcb_generic_event_t* ereignis = xcb_poll_for_event(x)) {
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> halter(ereignis, &std::free);
      if ((ereignis->response_type & ~0x80) != XCB_MAP_NOTIFY || ms) continue;
      const auto* karte = reinterpret_cast<xcb_map_notify_event_t*>(ereignis);
      if (!karte->override_redirect) ms = std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
    }
    if (ms) break;
    fd_set lesen;
    FD_ZERO(&lesen);
    FD_SET(fd, &lesen);
    timeval warte{0, 2000};  // also looks after the child now and then
    select(fd + 1, &lesen, nullptr, nullptr, &warte);
  }
  kill(kind, SIGTERM);
  waitpid(kind, nullptr, 0);
  // What the ended program's windows still send belongs to no run.
  while (xcb_generic_event_t* rest = xcb_poll_for_event(x)) std::free(rest);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Call: %s RUNS PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const int laeufe = std::max(1, std::atoi(argv[1]));
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "No X display (DISPLAY).\n");
    return 2;
  }
  const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, bildschirm->root, XCB_CW_EVENT_MASK, &maske);
  xcb_flush(x);

  std::vector<double> zeiten;
  for (int i = 0; i <= laeufe; ++i) {
    const std::optional<double> ms = einLauf(x, argv + 2);
    if (!ms) {
      std::fprintf(stderr, "The program showed no window.\n");
      return 1;
    }
    if (i > 0) zeiten.push_back(*ms);  // the first run warms the caches
  }
  std::sort(zeiten.begin(), zeiten.end());
  std::printf("%.1f ms median (%.1f to %.1f, %zu runs)\n", zeiten[zeiten.size() / 2], zeiten.front(), zeiten.back(),
              zeiten.size());
  xcb_disconnect(x);
  return 0;
}
