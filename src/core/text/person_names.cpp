/*
 * Builds a person's names from up to three optional name records. Missing records become empty
 * text in NameText, so the other functions test only for emptiness, and a common name with text
 * takes precedence in DisplayName and AppendListName.
 */
#include "person_names.h"

namespace talvoran {

std::string_view NameText(const TNameRecord *name) {
  return name ? name->Name.View() : std::string_view();
}

std::string_view CommonNameText(const TStaffRecord &person) {
  return NameText(person.CommonName);
}

std::string FullName(const TStaffRecord &person) {
  // One blank between the two parts, none beside a missing one.
  const std::string_view first = NameText(person.FirstName);
  const std::string_view second = NameText(person.SecondName);
  std::string name(first);
  if (!first.empty() && !second.empty())
    name += ' ';
  name += second;
  return name;
}

std::string DisplayName(const TStaffRecord &person) {
  const std::string_view common = CommonNameText(person);
  return common.empty() ? FullName(person) : std::string(common);
}

std::string ListName(const TStaffRecord &person) {
  std::string name;
  AppendListName(person, name);
  return name;
}

// Adds to out without clearing it. Unlike FullName, the separator is written even beside an empty
// part, so a lone second name ends in ", ".
void AppendListName(const TStaffRecord &person, std::string &out) {
  const std::string_view common = CommonNameText(person);
  if (!common.empty()) {
    out += common;
    return;
  }
  out += NameText(person.SecondName);
  out += ", ";
  out += NameText(person.FirstName);
}

} // namespace talvoran
