// What a command-line program needs from the system when it starts: its
// arguments in UTF-8, standard streams that pass bytes through unchanged, and
// the number locale the environment asks for.
#pragma once

#include <string>
#include <vector>

namespace talvoran::platform {

// The arguments after the program's name, in UTF-8. POSIX passes argv on as
// the terminal gave it; Windows reads the UTF-16 command line instead, since
// its argv went through the ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char **argv);

// While it lives, standard output and error take bytes as they are: on
// Windows in binary mode (the C runtime's text mode would write each LF as
// CR LF, and the CSV and text exports already end their lines with CR LF),
// and a console shows them as UTF-8. Flush the C++ streams before it goes:
// it gives the console its former code page back.
class TStandardStreams {
public:
  TStandardStreams();
  ~TStandardStreams();
  TStandardStreams(const TStandardStreams &) = delete;
  TStandardStreams &operator=(const TStandardStreams &) = delete;

private:
  [[maybe_unused]] unsigned FormerConsoleCodePage = 0; // Windows only
};

// setlocale(LC_ALL, "") as on POSIX, where it reads LC_ALL, LC_NUMERIC and
// LANG. Windows' C runtime takes the user's settings instead and ignores the
// environment, so there the first of those variables that is set also
// chooses the numbers' locale, when the runtime knows its name ("C",
// "German_Germany.1252").
void UseEnvironmentLocale();

// Whether the current C locale writes its texts (such as localeconv()'s
// separators) in UTF-8 rather than a single-byte code page.
bool LocaleTextIsUtf8();

} // namespace talvoran::platform
