/*
 * Starts the child with CreateProcessW, waits for it to end and then reads its captured output.
 * Arguments and environment arrive as UTF-8 and are converted to UTF-16, the arguments joined into
 * one quoted command line, the variables merged into one sorted block. The standard streams are
 * inheritable file handles, held by THandle objects that must outlive the child's start. Temporary
 * files take the output, so the child cannot block on a full pipe during the wait.
 */
#include "process_runner.h"

#include <stdexcept>
#include <utility>

#include <windows.h>

namespace talvoran::clitest {

namespace {

// The first call only counts and also rejects malformed input; the second fills a buffer of that
// size. Empty text returns early because the API reports a length of 0 as a failure, which would
// be taken for bad UTF-8.
std::wstring Wide(const std::string &utf8) {
  if (utf8.empty())
    return {};
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                       static_cast<int>(utf8.size()), nullptr, 0);
  if (size <= 0)
    throw std::runtime_error("not UTF-8: " + utf8);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// One argument as the C runtime's command-line parser reads it back:
// quotes around it when needed, a backslash doubled only before a quote.
void AppendQuoted(std::wstring &line, const std::wstring &arg) {
  if (!line.empty())
    line += L' ';
  // An empty argument needs quotes, or it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows their meaning. One backslash before
    // a quote becomes three, then the quote: two read back as one backslash, the third escapes the
    // quote. Before another character, as in C:\x, the count stays as it is.
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  // The closing quote follows, so trailing backslashes are doubled; otherwise the last one would
  // escape it.
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

// Environment names are case-insensitive on Windows; the block lists them
// sorted, each "NAME=value" ended by a NUL, the whole ended by another.
std::wstring EnvironmentBlock(const std::map<std::string, std::string> &overrides) {
  std::map<std::wstring, std::wstring> variables; // upper-case name -> "Name=value"
  // Works on its own copy, so the entry keeps its spelling. With upper-case keys an override of
  // "path" replaces an inherited "Path" instead of standing beside it, and the map's order sorts
  // the block.
  const auto key = [](std::wstring name) {
    CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
    return name;
  };
  if (wchar_t *const strings = GetEnvironmentStringsW()) {
    // Each step skips one string and its NUL; an empty string marks the end.
    for (const wchar_t *entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
      const std::wstring text = entry;
      // Entries such as "=C:=C:\x" begin with their own '='.
      const std::size_t equals = text.find(L'=', 1);
      if (equals != std::wstring::npos)
        variables[key(text.substr(0, equals))] = text;
    }
    FreeEnvironmentStringsW(strings);
  }
  for (const auto &[name, value] : overrides)
    variables[key(Wide(name))] = Wide(name) + L"=" + Wide(value);
  std::wstring block;
  for (const auto &[name, entry] : variables) {
    block += entry;
    block += L'\0';
  }
  block += L'\0';
  return block;
}

// Owns one handle and closes it once. Both INVALID_HANDLE_VALUE and null count as no handle, since
// Windows functions differ in which of them reports failure.
class THandle {
public:
  explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : Value(handle) {}
  ~THandle() {
    if (Value != INVALID_HANDLE_VALUE && Value != nullptr)
      CloseHandle(Value);
  }
  // The source is left without a handle, so its destructor closes nothing. Declaring this move
  // also rules out copying.
  THandle(THandle &&other) noexcept : Value(std::exchange(other.Value, INVALID_HANDLE_VALUE)) {}
  THandle &operator=(THandle &&) = delete;
  HANDLE Get() const { return Value; }

private:
  HANDLE Value;
};

// An inheritable file the child writes one output stream to, deleted when
// the last handle closes.
THandle CaptureFile() {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  // With 0 as its number GetTempFileNameW picks an unused name and creates the file, which
  // CREATE_ALWAYS below then opens again.
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"tcl", 0, name) == 0)
    throw std::runtime_error("cannot create a capture file");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  THandle file(CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE)
    throw std::runtime_error("cannot create a capture file");
  return file;
}

std::string ReadAll(HANDLE file) {
  std::string bytes;
  // The child wrote through an inherited handle with the same file pointer, so reading must go
  // back to the start.
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  char buffer[65536];
  DWORD count = 0;
  while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0)
    bytes.append(buffer, count);
  return bytes;
}

// Used for the input and for a given stdoutPath. With OPEN_EXISTING a missing file throws here and
// is not created.
THandle OpenInherited(const std::wstring &path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  THandle file(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE)
    throw std::runtime_error("cannot open a standard stream for the child");
  return file;
}

} // namespace

TProcessResult RunProcess(const std::vector<std::string> &argv,
                          const std::map<std::string, std::string> &environment,
                          const std::string &stdoutPath) {
  std::wstring commandLine;
  for (const std::string &arg : argv)
    AppendQuoted(commandLine, Wide(arg));
  std::wstring env = EnvironmentBlock(environment);

  const THandle input = OpenInherited(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const THandle out = stdoutPath.empty()
                          ? CaptureFile()
                          : OpenInherited(Wide(stdoutPath), GENERIC_WRITE, OPEN_EXISTING);
  const THandle err = CaptureFile();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Without this flag the three handles below would be ignored.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.Get();
  startup.hStdOutput = out.Get();
  startup.hStdError = err.Get();
  PROCESS_INFORMATION info{};
  // Wine now and then fails a start with ERROR_INTERNAL_ERROR and succeeds
  // on the next try: a test of the program must not fail for it.
  for (int attempt = 1;; ++attempt) {
    // The program is given by path, so no search takes place; argv[0] still opens the command line
    // as the child's own first argument. CreateProcessW may write to the command line, hence the
    // mutable buffer. TRUE lets the child inherit the stream handles, and the Unicode flag is
    // needed because the block is UTF-16.
    if (CreateProcessW(Wide(argv.at(0)).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, env.data(), nullptr, &startup, &info))
      break;
    // Read at once, before another call can overwrite it.
    const DWORD error = GetLastError();
    // The first two internal errors each lead to a pause of 100 ms and a new try; the third, or a
    // different error at any attempt, throws.
    if (error != ERROR_INTERNAL_ERROR || attempt == 3)
      throw std::runtime_error("cannot start " + argv.at(0) + " (error " + std::to_string(error) +
                               ")");
    Sleep(100);
  }
  const THandle process(info.hProcess);
  const THandle thread(info.hThread);
  // Before the process has ended, its exit code would read as still active.
  WaitForSingleObject(process.Get(), INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.Get(), &code);

  TProcessResult result;
  // A crash ends the process with an exception code such as 0xC0000005.
  result.Status = code >= 0xC0000000u ? -1 : static_cast<int>(code);
  // A handle opened for stdoutPath has write access only and cannot be read back.
  if (stdoutPath.empty())
    result.Out = ReadAll(out.Get());
  result.Err = ReadAll(err.Get());
  return result;
}

} // namespace talvoran::clitest
