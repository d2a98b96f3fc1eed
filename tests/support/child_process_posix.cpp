// POSIX: fork, the standard streams opened onto the files, exec.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/child_process.h"

namespace testsupport {

int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const Redirection& redirection) {
  // A program built for another processor runs under the build's emulator (QUOZMAR_EMULATOR,
  // empty for a native build): without binfmt_misc the system cannot start it by itself.
  std::vector<std::string> words;
  if (const std::string emulator = QUOZMAR_EMULATOR; !emulator.empty()) words.push_back(emulator);
  words.push_back(program.string());
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    const auto reopen = [](const std::filesystem::path& file, int flags, int stream) {
      const int fd = ::open(file.c_str(), flags, 0644);
      if (fd < 0 || ::dup2(fd, stream) < 0) ::_exit(127);
      ::close(fd);
    };
    if (!redirection.input.empty()) reopen(redirection.input, O_RDONLY, STDIN_FILENO);
    reopen(redirection.output, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    reopen(redirection.error, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
