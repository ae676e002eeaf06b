/*
 * Turns shortlist text into a TShortlist and back. Reading runs from ReadShortlist to
 * ParseShortlist, where the JSON library builds the whole document before TReader walks it from
 * the list down to entries and their dates. The walk stops at the first fault, thrown as
 * TShortlistFault and caught again in ParseShortlist, so callers see it as a failed result.
 * Writing dumps each entry separately and joins the pieces by hand.
 */
#include "shortlist_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>

#include "platform/utf8_path.h"
#include "userfiles/json_whole_number.h"
#include "userfiles/user_file.h"

namespace talvoran {

namespace {

using TJson = nlohmann::ordered_json;

// A key with what would break the error's line (a line break, bytes beyond
// ASCII) written as JSON escapes.
std::string OneLine(const std::string &key) {
  const std::string quoted = TJson(key).dump(-1, ' ', true, TJson::error_handler_t::replace);
  // dump puts the text in quotes, so the first and last characters are cut off: the key ab dumps
  // as four characters, of which the middle two are kept.
  return quoted.substr(1, quoted.size() - 2);
}

// The first fault of a file, thrown out of the walk over its values.
struct TShortlistFault {
  TUserFileError Error;
};

class TReader {
public:
  explicit TReader(const std::string &source) : Source(source) {}

  // Never returns, so the checks that call it need no else: the code after them can rely on the
  // value having passed.
  [[noreturn]] void Fault(std::string where, std::string reason) const {
    throw TShortlistFault{{Source, 0, 0, std::move(where), std::move(reason)}};
  }

  // The object's members, each known; a member the format does not know is
  // a fault (a misspelt key would otherwise be lost on the next save).
  void CheckKeys(const TJson &object, const std::string &where,
                 std::initializer_list<std::string_view> known) const {
    // Must come before the loop: items() also walks an array, with the indexes as keys, and would
    // report an unknown key instead of the wrong type. The callers' lookups by key rely on it too.
    if (!object.is_object())
      Fault(where.empty() ? "/" : where, "expected an object");
    for (const auto &[key, value] : object.items())
      if (std::find(known.begin(), known.end(), key) == known.end())
        Fault(where + JsonPointer({OneLine(key)}), "unknown key");
  }

  // Both bounds are allowed values. Callers narrow the result with a cast, which loses nothing
  // only because the bounds they pass fit the target type; widen a range and its field together.
  std::int64_t Whole(const TJson &value, const std::string &where, std::int64_t lowest,
                     std::int64_t highest) const {
    const std::string range = std::to_string(lowest) + ".." + std::to_string(highest);
    // A number written with a decimal point or exponent is parsed as floating point and refused
    // even if its value is whole: 40 passes, 40.0 does not.
    if (!value.is_number_integer())
      Fault(where, "expected a whole number within " + range);
    const std::int64_t number = WideWholeNumber(value);
    if (number < lowest || number > highest)
      Fault(where, value.dump() + " is not within " + range);
    return number;
  }

  std::string Text(const TJson &value, const std::string &where) const {
    if (!value.is_string())
      Fault(where, "expected a text");
    return value.get<std::string>();
  }

  TGameDate Date(const TJson &value, const std::string &where) const {
    CheckKeys(value, where, {"year", "day", "leap-year"});
    TGameDate date;
    // Looking up an absent key in a const JSON object is not allowed, so each lookup here is
    // preceded by contains.
    if (!value.contains("year"))
      Fault(where, "\"year\" is missing");
    if (!value.contains("day"))
      Fault(where, "\"day\" is missing");
    date.Year = static_cast<std::uint16_t>(Whole(value["year"], where + "/year", 0, 65535));
    date.Day = static_cast<std::uint16_t>(Whole(value["day"], where + "/day", 0, 365));
    if (value.contains("leap-year"))
      date.LeapYear = static_cast<std::int32_t>(Whole(value["leap-year"], where + "/leap-year",
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
    return date;
  }

  // Keys that may be left out keep the defaults of TShortlistEntry. The place is passed down and
  // extended, so a bad day of birth in the third entry is reported at /entries/2/born/day.
  TShortlistEntry Entry(const TJson &value, const std::string &where) const {
    CheckKeys(value, where, {"id", "born", "name", "note", "added"});
    if (!value.contains("id"))
      Fault(where, "\"id\" is missing");
    if (!value.contains("born"))
      Fault(where, "\"born\" is missing");
    TShortlistEntry entry;
    entry.ID = static_cast<std::int32_t>(Whole(value["id"], where + "/id",
                                               std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
    entry.DateOfBirth = Date(value["born"], where + "/born");
    if (value.contains("name"))
      entry.Name = Text(value["name"], where + "/name");
    if (value.contains("note"))
      entry.Note = Text(value["note"], where + "/note");
    if (value.contains("added"))
      entry.Added = Date(value["added"], where + "/added");
    return entry;
  }

  TShortlist List(const TJson &document) const {
    CheckKeys(document, "", {"name", "entries"});
    TShortlist list;
    if (!document.contains("name"))
      Fault({}, "\"name\" is missing");
    list.Name = Text(document["name"], "/name");
    if (list.Name.empty())
      Fault("/name", "a shortlist needs a name");
    // A list with a name and no entries key is valid and simply empty.
    if (!document.contains("entries"))
      return list;
    const TJson &entries = document["entries"];
    if (!entries.is_array())
      Fault("/entries", "expected a list of entries");
    list.Entries.reserve(entries.size());
    // Who is listed where, to find a person listed twice without a quadratic
    // search: by ID, year and day.
    std::map<TShortlistPersonKey, std::size_t> listed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string where = "/entries/" + std::to_string(i);
      TShortlistEntry entry = Entry(entries[i], where);
      // try_emplace leaves an earlier record alone and returns it, so the fault can name both
      // places: if entries 1 and 4 are the same person, the fault stands at /entries/4 and points
      // to /entries/1.
      const auto [at, added] =
          listed.try_emplace(ShortlistPersonKey(entry.ID, entry.DateOfBirth), i);
      if (!added)
        Fault(where, "the same person as /entries/" + std::to_string(at->second));
      // Appended directly, since the map has already ruled out a duplicate; Add would scan the
      // whole list again for each entry.
      list.Entries.push_back(std::move(entry));
    }
    return list;
  }

private:
  // A reference, not a copy: the string given to the constructor must outlive the reader.
  const std::string &Source;
};

// The ordered JSON type keeps keys in the order they are set here, so the written file has a fixed
// key order.
TJson DateJson(const TGameDate &date) {
  TJson object = TJson::object();
  object["year"] = date.Year;
  object["day"] = date.Day;
  object["leap-year"] = date.LeapYear;
  return object;
}

// A text the user gave may hold bytes that are not UTF-8; the file gets the
// replacement character for them instead of failing to be written.
std::string Dump(const TJson &value) {
  return value.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

} // namespace

TUserFileResult<TShortlist> ParseShortlist(std::string_view json, std::string source) {
  TJson document;
  try {
    document = TJson::parse(json);
  } catch (const TJson::parse_error &error) {
    // source is moved from only on this path, which returns; the reader below still needs it
    // whole.
    return TUserFileResult<TShortlist>::Failure(
        JsonSyntaxError(std::move(source), json, error.byte, error.what()));
  }
  try {
    return TUserFileResult<TShortlist>::Success(TReader(source).List(document));
  } catch (const TShortlistFault &fault) {
    return TUserFileResult<TShortlist>::Failure(fault.Error);
  }
}

TUserFileResult<TShortlist> ReadShortlist(const std::filesystem::path &path) {
  TUserFileResult<std::string> read = ReadUserFile(path, MaxShortlistFileBytes, "a shortlist");
  if (!read.Ok())
    return TUserFileResult<TShortlist>::Failure(read.Error());
  return ParseShortlist(read.Value(), PathToUtf8(path));
}

std::string ShortlistJson(const TShortlist &list) {
  // One entry per line: a long list stays short to read and to compare.
  std::string text = "{\n  \"name\": " + Dump(list.Name) + ",\n  \"entries\": [";
  for (std::size_t i = 0; i < list.Entries.size(); ++i) {
    const TShortlistEntry &entry = list.Entries[i];
    // The keys set here and in DateJson must stay among those Entry and Date know, or CheckKeys
    // would refuse a file this function has written.
    TJson object = TJson::object();
    object["id"] = entry.ID;
    object["born"] = DateJson(entry.DateOfBirth);
    object["name"] = entry.Name;
    object["note"] = entry.Note;
    object["added"] = DateJson(entry.Added);
    // The separator goes before each entry, so no comma follows the last one, which the parser
    // would refuse.
    text += (i == 0 ? "\n    " : ",\n    ") + Dump(object);
  }
  // An empty list closes its bracket on the line that opened it; otherwise the bracket gets a line
  // of its own.
  text += list.Entries.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return text;
}

} // namespace talvoran
