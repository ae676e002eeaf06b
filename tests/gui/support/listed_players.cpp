/*
 * Both fillers pass the session's ReplaceResults a callback that adds the persons; the reader asks
 * the model, so rows come in its current sort.
 */
#include "listed_players.h"

#include "app/game_session.h"
#include "app/main_window.h"
#include "list/player_list_model.h"

namespace talvoran::testing {

void ListEveryPerson(TMainWindow &main) {
  main.Session().ReplaceResults([&main](TListContents &list) {
    // By reference, so that Add gets the address of the database's own record, not a loop copy's.
    for (const TStaffRecord &person : main.Session().Database().Staffs())
      list.Add(&person);
  });
}

void ListPeople(TMainWindow &main, const std::vector<const TStaffRecord *> &people) {
  main.Session().ReplaceResults([&people](TListContents &list) {
    for (const TStaffRecord *person : people)
      list.Add(person);
  });
}

QStringList ColumnTexts(const TPlayerListModel &model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row)
    texts << model.data(model.index(row, column)).toString();
  return texts;
}

} // namespace talvoran::testing
