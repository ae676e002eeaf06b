// The layout of the JSON documents the tool prints whole (info, player,
// profile): the value nlohmann/json builds, indented by two spaces, texts in
// UTF-8 as they are (only quotes, backslashes and control characters
// escaped), a line break at the end. Lists are written a row at a time
// instead (json_stream.h).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace talvoran::cli {

// Keeps keys in the order they are added, which is the order the tool
// promises (columns as chosen, the details texts as the window lists them).
using TJson = nlohmann::ordered_json;

inline std::string JsonDocument(const TJson &value) {
  return value.dump(2) + "\n";
}

} // namespace talvoran::cli
