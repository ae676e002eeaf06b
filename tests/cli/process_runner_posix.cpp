/*
 * Starts the child with fork and execve, waits for it to end and then reads what it wrote. Output
 * goes to temporary files instead of pipes, so a child that writes a lot cannot block on a full
 * pipe while this process waits. Each TCapture owns one such file and closes it on every way out
 * of RunProcess in the parent.
 */
#include "process_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace talvoran::clitest {

namespace {

// An unlinked temporary file that collects one output stream of the child.
class TCapture {
public:
  TCapture() {
    char name[] = "/tmp/talvoran-cli-test-XXXXXX";
    Descriptor = mkstemp(name);
    if (Descriptor < 0)
      throw std::runtime_error("cannot create a capture file");
    // The open descriptor keeps the file alive without a name; closing it frees the space.
    unlink(name);
  }
  ~TCapture() { close(Descriptor); }
  // A copy would close the same descriptor twice.
  TCapture(const TCapture &) = delete;
  TCapture &operator=(const TCapture &) = delete;

  int Fd() const { return Descriptor; }
  std::string Read() const {
    std::string bytes;
    char buffer[65536];
    // The child's duplicated descriptor shares this file offset, which its writes have moved to
    // the end.
    lseek(Descriptor, 0, SEEK_SET);
    for (;;) {
      const ssize_t n = read(Descriptor, buffer, sizeof buffer);
      if (n <= 0)
        return bytes;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }

private:
  int Descriptor = -1;
};

} // namespace

TProcessResult RunProcess(const std::vector<std::string> &argv,
                          const std::map<std::string, std::string> &environment,
                          const std::string &stdoutPath) {
  std::map<std::string, std::string> variables;
  for (char **entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // The first '=' splits, so "A=b=c" gives A the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos)
      variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto &[name, value] : environment)
    variables[name] = value;
  std::vector<std::string> envText;
  for (const auto &[name, value] : variables)
    envText.push_back(name + "=" + value);

  // Everything the child needs is prepared before fork.
  std::vector<char *> args, env;
  for (const std::string &arg : argv)
    args.push_back(const_cast<char *>(arg.c_str()));
  args.push_back(nullptr);
  // The pointers lead into envText, which must not change or grow from here on.
  for (const std::string &entry : envText)
    env.push_back(const_cast<char *>(entry.c_str()));
  env.push_back(nullptr);

  TCapture out, err;
  const pid_t child = fork();
  if (child < 0)
    throw std::runtime_error("fork failed");
  if (child == 0) {
    const int devNull = open("/dev/null", O_RDONLY);
    // A child that reads standard input sees its end at once instead of waiting for a terminal.
    dup2(devNull, 0);
    const int stdoutFd = stdoutPath.empty() ? out.Fd() : open(stdoutPath.c_str(), O_WRONLY);
    dup2(stdoutFd, 1);
    dup2(err.Fd(), 2);
    execve(args[0], args.data(), env.data());
    // Reached only when execve fails. _exit skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
  }
  int status = 0;
  // A signal can interrupt the wait, which is then repeated.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR)
      throw std::runtime_error("waitpid failed");
  TProcessResult result;
  // Exit code 2 gives 2; death by a signal gives -1.
  result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.Out = out.Read();
  result.Err = err.Read();
  return result;
}

} // namespace talvoran::clitest
