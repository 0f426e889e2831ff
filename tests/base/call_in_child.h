#pragma once
// Runs a call in a child process and hands back the text it returned, or
// nullopt when it never came back. A test of a call that used to hang for
// ever must fail, not hang the suite; the wait is generous, since only a
// hang is in question, never speed.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace velda::testing {

inline std::optional<std::string> resultUnlessHung(const std::function<std::string()>& call) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const std::string result = call();
    std::size_t done = 0;
    while (done < result.size()) {
      const ssize_t n = ::write(channel[1], result.data() + done, result.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string result;
  bool finished = false;
  pollfd waiting{channel[0], POLLIN, 0};
  while (::poll(&waiting, 1, 60'000) > 0) {
    char buffer[4096];
    const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
    if (n <= 0) {
      finished = n == 0;
      break;
    }
    result.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(channel[0]);
  if (!finished) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!finished || !WIFEXITED(status)) return std::nullopt;
  return result;
}

}  // namespace velda::testing
