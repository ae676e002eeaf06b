// TExportError: why a list could not be written to a file. The message is
// meant for the user as it stands ("Cannot create file C:/x.pls", "Cannot
// write file C:/x.csv: No space left on device"); Code() keeps the system's
// reason for callers that want it separately.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace talvoran {

class TExportError : public std::runtime_error {
public:
  TExportError(const std::string &message, std::error_code code)
      : std::runtime_error(message), ErrorCode(code) {}

  std::error_code Code() const noexcept { return ErrorCode; }

private:
  std::error_code ErrorCode;
};

} // namespace talvoran
