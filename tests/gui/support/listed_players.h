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

} // namespace talvoran::testing
