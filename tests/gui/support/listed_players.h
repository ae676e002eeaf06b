// The main window's player list in the window tests: filled as a search
// fills it, and read back as the user sees it.
#pragma once

#include <QStringList>

#include <vector>

namespace talvoran {
class TMainWindow;
class TPlayerListModel;
struct TStaffRecord;
} // namespace talvoran

namespace talvoran::testing {

// Lists every person of the open game, in stored order.
void ListEveryPerson(TMainWindow &main);
// Lists people, in that order.
void ListPeople(TMainWindow &main, const std::vector<const TStaffRecord *> &people);

// The texts of the list's column, top row first.
QStringList ColumnTexts(const TPlayerListModel &model, int column);
// The list's column showing the column numbered number (e.g. a group's
// first, SimilarColumnNumbers); -1 when the list does not have it.
int ColumnOf(const TPlayerListModel &model, int number);

} // namespace talvoran::testing
