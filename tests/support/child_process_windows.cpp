// Windows: CreateProcessW with the standard handles set to the files, and a command line quoted
// by the rules the C runtime's argument parser undoes.
#include <windows.h>

#include <string>

#include "platform/windows/utf8.h"
#include "tests/support/child_process.h"

namespace testsupport {
namespace {

// Backslashes are literal except before a quotation mark, where each one must be doubled.
std::wstring quoted(const std::wstring& argument) {
  std::wstring text = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows what they mean. Before a quotation
    // mark, n of them become 2n + 1, the last one escaping the mark: one backslash and a mark come
    // out as three backslashes and a mark. Before any other character they go out unchanged.
    text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    text += c;
  }
  // Trailing backslashes end up before the closing mark, so they are doubled; otherwise a path
  // ending in one would escape that mark and swallow the next argument.
  text.append(2 * backslashes, L'\\');
  return text + L"\"";
}

class File {
 public:
  File(const std::filesystem::path& path, bool write) {
    // The TRUE makes the handle inheritable, which the child needs in addition to the inherit flag
    // passed to CreateProcessW.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    handle_ =
        CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherited,
                    write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  ~File() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  // A copy would close the same handle a second time in its destructor.
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace

int runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const Redirection& redirection) {
  std::wstring commandLine = quoted(program.wstring());
  for (const std::string& argument : arguments)
    commandLine += L" " + quoted(platform::utf16(argument));

  // NUL gives the child an input that is at its end from the first read.
  const File input(redirection.input.empty() ? std::filesystem::path(L"NUL") : redirection.input,
                   false);
  const File output(redirection.output, true);
  const File error(redirection.error, true);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.handle();
  startup.hStdOutput = output.handle();
  startup.hStdError = error.handle();
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the mutable buffer.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process))
    return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  const bool ended = GetExitCodeProcess(process.hProcess, &exitCode) != 0;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ended ? static_cast<int>(exitCode) : -1;
}

}  // namespace testsupport
