// talvoran-cli shortlist list|show|add|remove|delete|import: the user's
// shortlists, the same files the desktop program keeps (--shortlists DIR
// names another folder). A list is known by its name; a file that cannot be
// read is reported and left as it is, and no list is created while such a
// file might be the one asked for.
#include "commands.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/person_index.h"
#include "export/scout_list_reader.h"
#include "platform/utf8_path.h"
#include "shortlist/shortlist_library.h"
#include "shortlist/shortlist_matching.h"
#include "text/ansi.h"
#include "text/value_text.h"

#include "aligned_table.h"
#include "cli_errors.h"
#include "command_line.h"
#include "json_output.h"
#include "list_output.h"
#include "my_club_option.h"
#include "output_options.h"
#include "profile_option.h"
#include "saved_game.h"
#include "shortlists_option.h"

namespace talvoran::cli {

namespace {

using TStored = TShortlistLibrary::TStored;

// Writes to err, which keeps these lines out of the table or JSON on standard output. The exit
// status is not affected.
void ReportUnreadable(const std::vector<TUserFileError> &unreadable, const TCliContext &context) {
  for (const TUserFileError &error : unreadable)
    context.Err << "talvoran-cli: skipped " << error.Text() << "\n";
}

// The positional arguments a subcommand takes, by name for the message.
std::vector<std::string> Positional(const std::vector<std::string> &found,
                                    std::initializer_list<std::string_view> names) {
  // The number of arguments found is also the index of the first name without one: with SAVE and
  // NAME expected and one argument given, the message is "NAME is missing".
  if (found.size() < names.size())
    throw TUsageError(std::string(names.begin()[found.size()]) + " is missing");
  // The argument at names.size() is the first one too many. With no names, as RunList passes, any
  // argument is refused.
  if (found.size() > names.size())
    throw TUsageError("unexpected argument '" + found[names.size()] + "'");
  return found;
}

// The list called name, which must exist.
TStored ExistingList(const TShortlistLibrary &library, const std::string &name,
                     const TCliContext &context) {
  TShortlistLibrary::TLookup lookup = library.Find(name);
  // Done before the checks below, so unreadable files are reported even when the list is found.
  ReportUnreadable(lookup.Unreadable, context);
  // Not a usage error while a file that cannot be read may be the list.
  if (!lookup.Found && !lookup.Unreadable.empty())
    throw TRunFailure(
        "no readable shortlist named '" + name + "' (" + std::to_string(lookup.Unreadable.size()) +
        (lookup.Unreadable.size() == 1 ? " file" : " files") + " in the folder cannot be read)");
  // No file was unreadable if this is reached without a list, so the name itself is wrong.
  if (!lookup.Found)
    throw TUsageError("no shortlist named '" + name + "' in " +
                      PathToUtf8(library.Folder().Folder()));
  return std::move(*lookup.Found);
}

// The list called name, or none when there is none yet, which the caller
// then creates: only when every file could be read, since a damaged one may
// be that very list and a second list of its name would follow it.
std::optional<TStored> ListToChange(const TShortlistLibrary &library, const std::string &name,
                                    const TCliContext &context) {
  TShortlistLibrary::TLookup lookup = library.Find(name);
  ReportUnreadable(lookup.Unreadable, context);
  if (!lookup.Found && !lookup.Unreadable.empty())
    throw TRunFailure("no shortlist '" + name +
                      "' is created while a shortlist file cannot be "
                      "read: mend or remove " +
                      lookup.Unreadable.front().File);
  // An empty result means that no list has this name and every file could be read. Store later
  // takes it as the sign to create one.
  return std::move(lookup.Found);
}

// Writes list over its file, or as a new one when it has none.
void Store(const TShortlistLibrary &library, std::optional<TStored> &stored, TShortlist list) {
  // stored carries the file together with the list, so only its list is replaced before Save.
  // After Create it holds the new file as well.
  if (stored) {
    stored->List = std::move(list);
    library.Save(*stored);
  } else {
    stored = library.Create(std::move(list));
  }
}

// Zero takes the plural: 0 entries, 1 entry, 2 entries.
std::string Entries(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// Needs no saved game. A file that cannot be read does not stop it: the readable lists are printed
// first, the others are reported after them, and the status is still ExitSuccess.
int RunList(std::span<const std::string> args, const TCliContext &context) {
  bool json = false;
  TShortlistsOption folder;
  TCommandLine line;
  line.AddFlag("json", [&] { json = true; });
  folder.AddFlag(line);
  Positional(line.Parse(args), {});

  const TShortlistLibrary library = folder.Library();
  const TShortlistLibrary::TContents contents = library.ReadAll();
  if (json) {
    TJson lists = TJson::array();
    for (const TStored &stored : contents.Lists)
      lists.push_back({{"name", stored.List.Name},
                       {"entries", stored.List.Entries.size()},
                       {"file", stored.File.Name}});
    context.Out << JsonDocument(lists);
  } else {
    TAlignedTable table({{"", TAlignedTable::TAlign::Left}, {"  ", TAlignedTable::TAlign::Right}});
    // The headings are the first row, so rows is not empty even for a folder without lists.
    std::vector<std::vector<std::string>> rows = {{"Name", "Entries"}};
    for (const TStored &stored : contents.Lists)
      rows.push_back({stored.List.Name, std::to_string(stored.List.Entries.size())});
    context.Out << table.HeadedLines(rows);
  }
  ReportUnreadable(contents.Unreadable, context);
  return ExitSuccess;
}

// Shown where a note goes in a table: one line.
std::string OneLine(std::string text) {
  // Each break or tab becomes one space, so CR LF turns into two.
  for (char &c : text)
    if (c == '\n' || c == '\r' || c == '\t')
      c = ' ';
  return text;
}

// Matches the entries of a list to the persons of a save and writes those found with the same
// WriteList that the search uses. Options and list are checked before the save is loaded, so a
// wrong name fails without that wait. Entries without a match are named on err and do not make the
// command fail.
int RunShow(std::span<const std::string> args, const TCliContext &context) {
  TOutputOptions output;
  // Without --sort the rows keep the list's order.
  output.SortColumn = -1;
  TProfileOption profile;
  TShortlistsOption folder;
  TMyClubOption myClub;
  TTrace trace;
  TCommandLine line;
  AddOutputFlags(line, output);
  profile.AddFlag(line);
  folder.AddFlag(line);
  myClub.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  const std::vector<std::string> positional = Positional(line.Parse(args), {"SAVE", "NAME"});
  CheckOutputOptions(output);
  const TStored stored = ExistingList(folder.Library(), positional[1], context);
  const TShortlist &list = stored.List;

  TXelDatabase database;
  LoadSavedGame(database, positional[0], trace, context);
  // Runs parallel to list.Entries: position i holds the person for entry i, or null when the save
  // has no match.
  const std::vector<const TStaffRecord *> persons =
      FindShortlistEntries(list, TPersonIndex(database.Staffs()));

  const TRatingStore ratings(database, profile.Profile());
  const std::optional<TSquadFit> fit = myClub.Fit(database, ratings);
  TListContents contents(ratings, output.ListFormat(context.Format));
  // The notes are pointers into list, which belongs to stored and so outlives the call to
  // WriteList. Should two entries lead to the same person, emplace keeps the first note.
  std::unordered_map<const TStaffRecord *, const std::string *> notes;
  std::vector<const TShortlistEntry *> missing;
  for (std::size_t i = 0; i < persons.size(); ++i) {
    if (persons[i]) {
      contents.Add(persons[i]);
      notes.emplace(persons[i], &list.Entries[i].Note);
    } else {
      missing.push_back(&list.Entries[i]);
    }
  }
  output.Title = Utf8ToWindows1252(list.Name);
  const bool table = output.Format == TListFormat::Table;
  // The note comes last, after the squad fit.
  std::vector<TExtraColumn> extras;
  if (fit)
    extras.push_back(SquadFitColumn(*fit, ratings.Scheme(), contents.NumberFormat()));
  // The callback refers to notes and table, so it must not be used after this function returns.
  // Its at() needs a note for each person in contents, which holds because the loop above fills
  // both together. Only the table flattens the note; other formats get it with its line breaks.
  extras.push_back({"Note",
                    [&](const TStaffRecord &person) {
                      const std::string &text = *notes.at(&person);
                      return table ? OneLine(text) : text;
                    },
                    {}});
  WriteList(contents, output, context.Out, extras);

  // Goes to err, apart from the rows. When two entries have no match, two lines follow, with the
  // ID and birth date by which persons are matched.
  context.Err << contents.Count() << " of " << list.Entries.size() << " entries found\n";
  for (const TShortlistEntry *entry : missing)
    context.Err << "not in this saved game: " << entry->Name << " (ID " << entry->ID << ", born "
                << GameDateToStr(entry->DateOfBirth) << ")\n";
  return ExitSuccess;
}

// The flags add and remove share: the folder, --trace and the person.
struct TPersonFlags {
  TShortlistsOption Folder;
  TTrace Trace;
  // Optional instead of starting at 0, because 0 is a valid staff index and could not be told from
  // a missing flag.
  std::optional<std::int32_t> Index;

  // Registers them on line; this object must outlive line's Parse.
  void AddTo(TCommandLine &line) {
    Folder.AddFlag(line);
    line.AddFlag("trace", [this] { Trace.Enabled = true; });
    line.AddValue("staff-index", [this](std::string_view value) {
      Index = ParseWholeNumber("--staff-index", value);
    });
  }

  // To be called after Parse, which fills Index. The range is left to ChosenStaff, as it depends
  // on the loaded save.
  std::int32_t StaffIndex() const {
    if (!Index)
      throw TUsageError("--staff-index is missing");
    return *Index;
  }
};

// Puts one player on a list, creating the list if needed, or changes the note of a player already
// on it. Arguments and the list are checked before the save is loaded. The list's file is written
// only by Store, so any failure before that leaves it as it was.
int RunAdd(std::span<const std::string> args, const TCliContext &context) {
  TPersonFlags flags;
  // Tells a flag not given from an empty text: without --note an existing note is kept, with an
  // empty one it is cleared.
  std::optional<std::string> note;
  TCommandLine line;
  flags.AddTo(line);
  line.AddValue("note", [&](std::string_view value) { note = std::string(value); });
  const std::vector<std::string> positional = Positional(line.Parse(args), {"SAVE", "NAME"});
  const std::int32_t staffIndex = flags.StaffIndex();
  const std::string &name = positional[1];
  if (name.empty())
    throw TUsageError("a shortlist needs a name");
  const TShortlistLibrary library = flags.Folder.Library();
  // Looked up before the slow part, so an unreadable file stops the command without loading the
  // save.
  std::optional<TStored> stored = ListToChange(library, name, context);

  TXelDatabase database;
  LoadSavedGame(database, positional[0], flags.Trace, context);
  const TStaffRecord &person = ChosenStaff(database, staffIndex, true);
  // Someone whose ID another person of the save shares could not be found
  // again in a later save.
  if (TPersonIndex(database.Staffs()).Find(person.ID, person.DateOfBirth) != &person)
    throw TUsageError("--staff-index: " + std::to_string(staffIndex) + " shares his ID " +
                      std::to_string(person.ID) +
                      " with another person of this save, so no save could tell him apart");

  // Changes are made to a copy, and stored keeps the old list until Store replaces it. Without a
  // stored list, an empty one of this name is the start.
  TShortlist list = stored ? stored->List : TShortlist{name, {}};
  const TShortlistEntry entry = ShortlistEntryOf(person, database.CurrentDate(), note.value_or(""));
  // A person is recognised by ID and birth date together, not by name.
  if (const std::optional<std::size_t> at = list.Find(person.ID, person.DateOfBirth)) {
    // Nothing is written when nothing would change: either no note was given or the entry has that
    // very text.
    if (!note || list.Entries[*at].Note == *note) {
      context.Out << entry.Name << " is already on " << name << "\n";
      return ExitSuccess;
    }
    // Only the note is replaced; the rest of the entry stays as it was stored, and the new entry
    // built above is used just for its name.
    list.Entries[*at].Note = *note;
    Store(library, stored, std::move(list));
    context.Out << "Note of " << entry.Name << " on " << name << " changed\n";
    return ExitSuccess;
  }
  list.Add(entry);
  // Counted before the move below, after which the contents of list can no longer be relied on.
  const std::size_t count = list.Entries.size();
  Store(library, stored, std::move(list));
  context.Out << "Added " << entry.Name << " to " << name << " (" << Entries(count) << ")\n";
  return ExitSuccess;
}

// Needs the save only to turn the staff index into the ID and birth date the list is searched by.
// Unlike add, it takes a list that does not exist as an error.
int RunRemove(std::span<const std::string> args, const TCliContext &context) {
  TPersonFlags flags;
  TCommandLine line;
  flags.AddTo(line);
  const std::vector<std::string> positional = Positional(line.Parse(args), {"SAVE", "NAME"});
  const std::int32_t staffIndex = flags.StaffIndex();
  const TShortlistLibrary library = flags.Folder.Library();
  TStored stored = ExistingList(library, positional[1], context);

  TXelDatabase database;
  LoadSavedGame(database, positional[0], flags.Trace, context);
  // A player who retired is still in the save, without playing data, and can
  // be taken off.
  const TStaffRecord &person = ChosenStaff(database, staffIndex, false);
  // The entry is built just for its name, so the messages show the person the way add does.
  const std::string shown = ShortlistEntryOf(person, database.CurrentDate()).Name;
  // A false result means that no entry matched; the throw then keeps Save from running.
  if (!stored.List.Remove(person.ID, person.DateOfBirth))
    throw TUsageError(shown + " is not on " + stored.List.Name);
  // A list that loses its last entry is still saved, with 0 entries; only the delete subcommand
  // removes its file.
  library.Save(stored);
  context.Out << "Removed " << shown << " from " << positional[1] << " ("
              << Entries(stored.List.Entries.size()) << ")\n";
  return ExitSuccess;
}

// Works from the list's name alone, without a saved game. stored stays in memory after its file is
// gone, so the closing message can still count the entries.
int RunDelete(std::span<const std::string> args, const TCliContext &context) {
  TShortlistsOption folder;
  TCommandLine line;
  folder.AddFlag(line);
  const std::vector<std::string> positional = Positional(line.Parse(args), {"NAME"});
  const TShortlistLibrary library = folder.Library();
  const TStored stored = ExistingList(library, positional[0], context);
  // Delete returns its failure as an error code instead of throwing; a code that is set becomes a
  // TRunFailure here.
  if (const std::error_code error = library.Delete(stored))
    throw TRunFailure("cannot delete " + PathToUtf8(stored.File.Path) + ": " + error.message());
  context.Out << "Deleted " << positional[0] << " (" << Entries(stored.List.Entries.size())
              << ")\n";
  return ExitSuccess;
}

// Merges the persons of a scout list file, as far as the save has them, into the list given by
// --name, creating it when there is none. The list is looked up before the save is loaded and
// stored only after the import is done, so a failure on the way leaves its file alone.
int RunImport(std::span<const std::string> args, const TCliContext &context) {
  TShortlistsOption folder;
  TTrace trace;
  std::optional<std::string> name;
  std::optional<std::filesystem::path> file;
  TCommandLine line;
  folder.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  line.AddValue("name", [&](std::string_view value) { name = std::string(value); });
  const std::vector<std::string> positional = Positional(line.Parse(args), {"SAVE", "FILE"});
  // Has to precede the uses of *name: reading an optional without a value is undefined. A missing
  // flag and an empty name get messages of their own.
  if (!name)
    throw TUsageError("--name is missing");
  if (name->empty())
    throw TUsageError("a shortlist needs a name");
  if (positional[1].empty())
    throw TUsageError("FILE is missing");

  // The file first: one that is not a scout list stops the command before
  // anything is loaded or changed.
  const TUserFileResult<TScoutListFile> read = ReadScoutList(PathFromUtf8(positional[1]));
  if (!read.Ok())
    throw TRunFailure(read.Error().Text());
  const TShortlistLibrary library = folder.Library();
  std::optional<TStored> stored = ListToChange(library, *name, context);

  TXelDatabase database;
  LoadSavedGame(database, positional[0], trace, context);
  TShortlist list = stored ? stored->List : TShortlist{*name, {}};
  // Adds to list in place and returns the counts. Store follows whatever they are, so an import
  // that finds nobody still creates a new, empty list.
  const TScoutListImport counts = AddScoutListPersons(
      list, read.Value(), TPersonIndex(database.Staffs()), database.CurrentDate());
  Store(library, stored, std::move(list));
  context.Out << counts.Added << " added, " << counts.NotFound << " not found in " << positional[0];
  // Left out at zero, so a first import may read "12 added, 3 not found in" and the save's path.
  if (counts.AlreadyListed > 0)
    context.Out << ", " << counts.AlreadyListed << " already on " << *name;
  context.Out << "\n";
  return ExitSuccess;
}

struct TSubcommand {
  std::string_view Name;
  TRunCommand Run;
};

// The choices text in RunShortlist repeats these names by hand, so a new subcommand has to be
// entered in both places.
constexpr TSubcommand Subcommands[] = {
    {"list", RunList},     {"show", RunShow},     {"add", RunAdd},
    {"remove", RunRemove}, {"delete", RunDelete}, {"import", RunImport},
};

} // namespace

// Finds the subcommand by its exact name and passes on the arguments after it, so each one parses
// only its own. An empty args is refused first, because front() needs an element.
int RunShortlist(std::span<const std::string> args, const TCliContext &context) {
  const std::string choices = "list|show|add|remove|delete|import";
  if (args.empty())
    throw TUsageError("shortlist needs one of " + choices);
  for (const TSubcommand &subcommand : Subcommands)
    if (subcommand.Name == args.front())
      return subcommand.Run(args.subspan(1), context);
  throw TUsageError("'" + args.front() + "' is not one of " + choices);
}

} // namespace talvoran::cli
