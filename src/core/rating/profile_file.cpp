/*
 * Turns JSON text into a rating profile and a profile back into JSON text. Reading goes through
 * stages, each relying on the one before: the parse, during which a callback limits nesting and
 * notes repeated keys, then a walk that checks shapes and names while filling the profile, then
 * ValidateProfile for ranges and rules across classes. The first fault ends the reading and is
 * reported by its JSON pointer, with the class name where one is known. Writing needs no checks
 * and uses an ordered document, so keys come out in the order they are added.
 */
#include "profile_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/utf8_path.h"
#include "profile_validation.h"
#include "userfiles/user_file.h"

namespace talvoran {

namespace {

using TJson = nlohmann::json;

constexpr std::string_view TextExpected = "must be a text in double quotes";
constexpr std::string_view ObjectExpected = "must be an object in braces";
constexpr std::string_view ListExpected = "must be a list in brackets";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Thrown while parsing at a container nested deeper than any profile's: a
// file of a megabyte of brackets would otherwise cost far more memory.
struct TTooDeep {
  // The innermost container still open when the limit was met, which is the parent of the one
  // refused.
  std::string Pointer;
};
constexpr std::size_t MaxDepth = 16; // a profile needs 5

// Finds the first key that an object holds twice, which the parser itself
// would let pass with the last value winning. Follows the parse events to
// know where each key stands.
class TDuplicateKeyFinder {
public:
  // Called by the parser for every event. Returning true keeps each value in the document, so this
  // only watches and never filters.
  bool operator()(int, TJson::parse_event_t event, TJson &parsed) {
    switch (event) {
    case TJson::parse_event_t::object_start:
    case TJson::parse_event_t::array_start:
      // Tested before the new frame is added, so 16 containers may be open at once and the start
      // of a 17th throws.
      if (Frames.size() >= MaxDepth)
        throw TTooDeep{Pointer()};
      Frames.emplace_back();
      Frames.back().Array = event == TJson::parse_event_t::array_start;
      // The frame is added first, so its parent is the one before the last. ChildToken also counts
      // the container as an element when the parent is an array, so it must run exactly once per
      // child. The outermost container has no parent and gets an empty token.
      Frames.back().Token = Frames.size() > 1 ? ChildToken(Frames[Frames.size() - 2]) : "";
      break;
    case TJson::parse_event_t::object_end:
    case TJson::parse_event_t::array_end:
      Frames.pop_back();
      break;
    case TJson::parse_event_t::key: {
      TFrame &frame = Frames.back();
      frame.LastKey = parsed.get<std::string>();
      // insert reports false in second when the key is already in this object. Testing Found as
      // well keeps the first repeat when more follow; the same key in two different objects is no
      // repeat, as each frame has its own set.
      if (!frame.Keys.insert(frame.LastKey).second && Found.empty())
        Found = Pointer() + JsonPointer({frame.LastKey});
      break;
    }
    case TJson::parse_event_t::value:
      // Called for its count, not its result: a plain value in an array must advance the index
      // too. In [5, {"a": 1, "a": 2}] the 5 takes index 0, the object becomes "1", and Found is
      // "/1/a". A document that is a single plain value has no frame.
      if (!Frames.empty())
        ChildToken(Frames.back());
      break;
    }
    return true;
  }

  // The pointer to the first repeated key; empty when there is none.
  std::string Found;

private:
  struct TFrame {
    bool Array = false;
    std::string Token; // where this container stands in its parent
    // The last element's index; it starts at -1 because ChildToken raises it before use, giving
    // the first element 0.
    long Index = -1;
    std::string LastKey;
    std::set<std::string> Keys;
  };

  // The token of a value that starts in frame.
  static std::string ChildToken(TFrame &frame) {
    return frame.Array ? std::to_string(++frame.Index) : frame.LastKey;
  }

  // Starts at the second frame, since the outermost container is the document itself and adds no
  // token to a pointer.
  std::string Pointer() const {
    std::string pointer;
    for (std::size_t i = 1; i < Frames.size(); ++i)
      pointer += JsonPointer({Frames[i].Token});
    return pointer;
  }

  // The containers now open, outermost first; the size is the current nesting depth.
  std::vector<TFrame> Frames;
};

// Limits a number to the 32-bit range instead of letting it wrap, so that the range checks see it
// as too large or too small. A weight of 4294967301 would wrap to a valid 5; here it becomes
// 2147483647 and is refused.
std::int32_t ClampedInt32(const TJson &number) {
  constexpr auto low = std::numeric_limits<std::int32_t>::min();
  constexpr auto high = std::numeric_limits<std::int32_t>::max();
  // The parser holds non-negative integers as unsigned. They need a branch of their own, because
  // one above the signed 64-bit maximum would turn negative if read as int64.
  if (number.is_number_unsigned()) {
    const auto value = number.get<std::uint64_t>();
    return value > static_cast<std::uint64_t>(high) ? high : static_cast<std::int32_t>(value);
  }
  const auto value = number.get<std::int64_t>();
  return value < low ? low : value > high ? high : static_cast<std::int32_t>(value);
}

// A fault at pointer, with the class it lies in when it lies in one.
TProfileFault FaultAt(const TJson &document, std::string pointer, std::string_view message) {
  TProfileFault fault{std::move(pointer), -1, {}, std::string(message)};
  constexpr std::string_view prefix = "/classes/";
  // A view into fault.Pointer, not into the moved-from parameter, so fault must stay unchanged
  // while at and rest are in use.
  const std::string_view at = fault.Pointer;
  if (!at.starts_with(prefix))
    return fault;
  const std::string_view rest = at.substr(prefix.size());
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
  // The index must fill the whole token: "/classes/12/code" gives 12, while "/classes/1x" names no
  // class.
  if (error != std::errc{} || (end != rest.data() + rest.size() && *end != '/'))
    return fault;
  // Nothing about the document's shape is certain here: a repeated key is reported before
  // TProfileReader has checked anything, and "classes" may then be an object whose key merely
  // looks like an index.
  if (!document.is_object() || !document.contains("classes"))
    return fault;
  const TJson &classes = document["classes"];
  if (!classes.is_array() || index >= classes.size())
    return fault;
  fault.ClassIndex = static_cast<int>(index);
  const TJson &source = classes[index];
  if (source.is_object() && source.contains("name") && source["name"].is_string())
    fault.ClassName = source["name"].get<std::string>();
  return fault;
}

// Walks the parsed document into a profile, stopping at the first fault.
class TProfileReader {
public:
  // Keeps a reference, so the document must outlive the reader.
  explicit TProfileReader(const TJson &document) : Document(document) {}

  // On nullopt the reason is in Fault; otherwise Fault says nothing. An empty list of classes gets
  // through here and is left to ValidateProfile.
  std::optional<TRatingProfile> Read() {
    TRatingProfile profile;
    if (!Document.is_object())
      return Fail("", "not a rating profile: expected an object with \"name\" and \"classes\"");
    if (!OnlyKeys(Document, "", {"name", "classes"}) || !Text(Document, "", "name", profile.Name))
      return std::nullopt;
    const TJson *classes = Member(Document, "", "classes");
    if (!classes)
      return std::nullopt;
    if (!classes->is_array())
      return Fail("/classes", ListExpected);
    for (std::size_t i = 0; i < classes->size(); ++i)
      if (!ReadClass((*classes)[i], i, profile.Classes.emplace_back()))
        return std::nullopt;
    return profile;
  }

  TProfileFault Fault;

private:
  // Returns nullopt so that Read can record a fault and leave in one statement; the bool helpers
  // ignore the result and return false themselves.
  std::nullopt_t Fail(std::string pointer, std::string_view message) {
    Fault = FaultAt(Document, std::move(pointer), message);
    return std::nullopt;
  }

  // Runs before the members are read, so a misspelt key is reported as unknown rather than as the
  // right one missing. Items come sorted by key, so of several unknown keys the alphabetically
  // first is named.
  bool OnlyKeys(const TJson &object, const std::string &at,
                std::initializer_list<std::string_view> known) {
    for (const auto &[key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        Fail(at + JsonPointer({key}), "unknown key");
        return false;
      }
    }
    return true;
  }

  // The fault points at the object, because a missing key has no place of its own. The pointer
  // returned leads into the document and is null after a fault.
  const TJson *Member(const TJson &object, const std::string &at, const char *key) {
    const auto found = object.find(key);
    if (found == object.end()) {
      Fail(at, Quoted(key) + " is missing");
      return nullptr;
    }
    return &*found;
  }

  bool Text(const TJson &object, const std::string &at, const char *key, std::string &text) {
    const TJson *member = Member(object, at, key);
    if (!member)
      return false;
    if (!member->is_string()) {
      Fail(at + JsonPointer({key}), TextExpected);
      return false;
    }
    text = member->get<std::string>();
    return true;
  }

  // A whole number; anything else gets fault, which names the valid range.
  bool Number(const TJson &value, const std::string &at, std::string_view fault,
              std::int32_t &number) {
    // A number written with a fraction or exponent, such as 5.0, is held as floating point and
    // refused, as is an integer too large for 64 bits.
    if (!value.is_number_integer()) {
      Fail(at, fault);
      return false;
    }
    number = ClampedInt32(value);
    return true;
  }

  // Serves positions and sides alike: find turns a name into its enumerator, whose value is the
  // flag's index. The flags double as the record of names already seen, so listed must be all
  // false on entry.
  template <typename TEnum, std::size_t N>
  bool Names(const TJson &list, const std::string &at, const char *what,
             std::optional<TEnum> (*find)(std::string_view), std::array<bool, N> &listed) {
    if (!list.is_array()) {
      Fail(at, ListExpected);
      return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string place = at + JsonPointer({std::to_string(i)});
      if (!list[i].is_string()) {
        Fail(place, TextExpected);
        return false;
      }
      const auto name = list[i].get<std::string>();
      const std::optional<TEnum> found = find(name);
      if (!found) {
        Fail(place, std::string("unknown ") + what + " " + Quoted(name));
        return false;
      }
      bool &flag = listed[static_cast<std::size_t>(*found)];
      if (flag) {
        Fail(place, std::string(what) + " " + Quoted(name) + " is listed twice");
        return false;
      }
      flag = true;
    }
    return true;
  }

  bool ReadPlays(const TJson &plays, const std::string &at, TClassRule &rule) {
    if (!plays.is_object()) {
      Fail(at, ObjectExpected);
      return false;
    }
    if (!OnlyKeys(plays, at, {"positions", "sides", "threshold"}))
      return false;
    const TJson *positions = Member(plays, at, "positions");
    if (!positions ||
        !Names(*positions, at + "/positions", "position", FindPosition, rule.Positions))
      return false;
    if (plays.contains("sides") &&
        !Names(plays["sides"], at + "/sides", "side", FindSide, rule.Sides))
      return false;
    // PlaysPosition stands when the file gives no threshold. A given one is checked here only for
    // being a whole number; its range is left to ValidateProfile.
    std::int32_t threshold = PlaysPosition;
    if (plays.contains("threshold") &&
        !Number(plays["threshold"], at + "/threshold", ThresholdRangeFault, threshold))
      return false;
    rule.Threshold = threshold;
    return true;
  }

  bool ReadWeights(const TJson &weights, const std::string &at, TRatingClass &out) {
    if (!weights.is_object()) {
      Fail(at, ObjectExpected);
      return false;
    }
    for (const auto &[key, value] : weights.items()) {
      const std::string place = at + JsonPointer({key});
      const std::optional<TRatingInput> input = FindInput(key);
      if (!input) {
        Fail(place, "unknown attribute");
        return false;
      }
      // Writes straight into the class's slot for the input, so inputs the file leaves out keep
      // the value a new class starts with.
      if (!Number(value, place, WeightRangeFault, out.Weight(*input)))
        return false;
    }
    return true;
  }

  // The caller passes a newly added class, which may be left half filled on failure; Read then
  // drops the whole profile.
  bool ReadClass(const TJson &source, std::size_t index, TRatingClass &out) {
    const std::string at = JsonPointer({"classes", std::to_string(index)});
    if (!source.is_object()) {
      Fail(at, ObjectExpected);
      return false;
    }
    if (!OnlyKeys(source, at, {"name", "code", "plays", "weights"}) ||
        !Text(source, at, "name", out.Name) || !Text(source, at, "code", out.Code))
      return false;
    const TJson *plays = Member(source, at, "plays");
    if (!plays || !ReadPlays(*plays, at + "/plays", out.Plays))
      return false;
    const TJson *weights = Member(source, at, "weights");
    return weights && ReadWeights(*weights, at + "/weights", out);
  }

  const TJson &Document;
};

// A fault of the profile's content in the file's error.
TUserFileError ContentError(std::string label, const TProfileFault &fault) {
  std::string where = fault.Pointer;
  if (!fault.ClassName.empty())
    where += " (class \"" + fault.ClassName + "\")";
  return {std::move(label), 0, 0, std::move(where), fault.Message};
}

} // namespace

TProfileReadResult ParseProfile(std::string_view text, std::string_view fileLabel) {
  const std::string label(fileLabel);
  TDuplicateKeyFinder duplicates;
  TJson document;
  try {
    // std::ref matters: the parser stores its callback by value, so without it a copy would
    // collect the repeated key and duplicates.Found would stay empty.
    document = TJson::parse(text.begin(), text.end(), std::ref(duplicates));
  } catch (const TJson::parse_error &error) {
    return TProfileReadResult::Failure(JsonSyntaxError(label, text, error.byte, error.what()));
  } catch (const TTooDeep &deep) {
    return TProfileReadResult::Failure(
        {label, 0, 0, deep.Pointer, "nested deeper than a rating profile is"});
  }
  // Must come before the reader, which sees only the last value of a repeated key, and after the
  // parse, as FaultAt looks up the class name in the finished document.
  if (!duplicates.Found.empty())
    return TProfileReadResult::Failure(
        ContentError(label, FaultAt(document, duplicates.Found, "key appears twice")));

  TProfileReader reader(document);
  std::optional<TRatingProfile> profile = reader.Read();
  if (!profile)
    return TProfileReadResult::Failure(ContentError(label, reader.Fault));
  const std::vector<TProfileFault> faults = ValidateProfile(*profile);
  // Validation lists every fault, but a file error has room for one place, so the first in file
  // order is given.
  if (!faults.empty())
    return TProfileReadResult::Failure(ContentError(label, faults.front()));
  return TProfileReadResult::Success(std::move(*profile));
}

TProfileReadResult ReadProfileFile(const std::filesystem::path &path) {
  TUserFileResult<std::string> read = ReadUserFile(path, MaxProfileFileBytes, "a rating profile");
  if (!read.Ok())
    return TProfileReadResult::Failure(read.Error());
  return ParseProfile(read.Value(), PathToUtf8(path));
}

std::string ProfileToJson(const TRatingProfile &profile) {
  using TOrdered = nlohmann::ordered_json;
  // Made an array explicitly, so that a profile without classes gives [] and not null.
  TOrdered classes = TOrdered::array();
  for (const TRatingClass &cls : profile.Classes) {
    TOrdered plays = TOrdered::object();
    // The reference is good only until plays gains another key: an ordered object keeps its
    // members in a vector, which may move them. Positions are therefore filled before "sides" is
    // added.
    TOrdered &positions = plays["positions"] = TOrdered::array();
    for (int p = 0; p < PositionCount; ++p)
      if (cls.Plays.Positions[static_cast<std::size_t>(p)])
        positions.push_back(PositionFields[static_cast<std::size_t>(p)].Name);
    // With no side flagged the key is left out altogether, which the reader accepts as no sides
    // listed.
    if (std::find(cls.Plays.Sides.begin(), cls.Plays.Sides.end(), true) != cls.Plays.Sides.end()) {
      TOrdered &sides = plays["sides"] = TOrdered::array();
      for (int s = 0; s < SideCount; ++s)
        if (cls.Plays.Sides[static_cast<std::size_t>(s)])
          sides.push_back(SideFields[static_cast<std::size_t>(s)].Name);
    }
    if (cls.Plays.Threshold != PlaysPosition)
      plays["threshold"] = cls.Plays.Threshold;
    TOrdered weights = TOrdered::object();
    for (const TInputInfo &input : InputTable)
      if (cls.Weight(input.Input) != 0)
        weights[std::string(InputKey(input.Input))] = cls.Weight(input.Input);
    classes.push_back(TOrdered{{"name", cls.Name},
                               {"code", cls.Code},
                               {"plays", std::move(plays)},
                               {"weights", std::move(weights)}});
  }
  const TOrdered document = {{"name", profile.Name}, {"classes", std::move(classes)}};
  // The false keeps non-ASCII names as UTF-8 instead of escapes. With replace, bytes that are not
  // valid UTF-8 become U+FFFD, where the default handler would throw.
  return document.dump(2, ' ', false, TOrdered::error_handler_t::replace) + "\n";
}

} // namespace talvoran
