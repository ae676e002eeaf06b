// Builds a multi-line label text: lines separated by "\r\n", no break after
// the last one; SplitPageLines takes one apart again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvoran {

class TPageLines {
public:
  void Add(std::string_view line) {
    if (Count++ > 0)
      Text += "\r\n";
    Text += line;
  }
  const std::string &Str() const { return Text; }

private:
  std::string Text;
  int Count = 0;
};

// The lines of a multi-line text; an empty text is one empty line.
inline std::vector<std::string> SplitPageLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos)
      return lines;
    start = end + 2;
  }
}

} // namespace talvoran
