// TOutput: where a writer puts its bytes. The writers produce their files
// through this interface so that the same bytes can go to a safely replaced
// file (TSafeFile), to standard output or into memory. Write either takes all
// the bytes or throws.
#pragma once

#include <string>
#include <string_view>

namespace talvoran {

class TOutput {
public:
  virtual ~TOutput() = default;
  virtual void Write(std::string_view bytes) = 0;
};

// Collects the bytes in memory.
class TStringOutput final : public TOutput {
public:
  void Write(std::string_view bytes) override { Bytes.append(bytes); }
  const std::string &Text() const { return Bytes; }

private:
  std::string Bytes;
};

} // namespace talvoran
