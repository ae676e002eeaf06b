// The whole tool behind main(): picks the command, prints help, and turns
// every failure into its message on err and its exit status.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "text/number_format.h"

namespace talvoran::cli {

int RunCli(std::span<const std::string> args, std::ostream &out, std::ostream &err,
           const TNumberFormat &format);

} // namespace talvoran::cli
