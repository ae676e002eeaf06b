// Builds a multi-line label text: lines separated by "\r\n", no break after
// the last one.
#pragma once

#include <string>
#include <string_view>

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

} // namespace talvoran
