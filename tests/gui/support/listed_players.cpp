#include "listed_players.h"

#include <algorithm>

#include "app/game_session.h"
#include "app/main_window.h"
#include "list/player_list_model.h"

namespace talvoran::testing {

void ListEveryPerson(TMainWindow &main) {
  main.Session().ReplaceResults([&main](TListContents &list) {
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

int ColumnOf(const TPlayerListModel &model, int number) {
  const std::vector<int> numbers = model.ColumnNumbers();
  const auto found = std::find(numbers.begin(), numbers.end(), number);
  return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
}

} // namespace talvoran::testing
