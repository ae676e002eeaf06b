/*
 * Ranks players by likeness to the selected one and shows them as the session's results, with a
 * similarity column and the bar above. Like is the state everything hangs on: it is set while such
 * a list is shown and null otherwise. FindSimilarToSelected sets it, Rank builds the list and runs
 * again when the ratings or the bar change, and End takes the column and bar away once other
 * results or another game come.
 */
#include "similar/similar_players_command.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QWidget>

#include "app/game_session.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "search/player_search_dialog.h"
#include "search/show_results.h"
#include "similar/similar_players_bar.h"
#include "text/person_names.h"

namespace talvoran {

TSimilarPlayersCommand::TSimilarPlayersCommand(TGameSession &session, TPlayerSearchDialog &criteria,
                                               TSimilarPlayersBar &bar, TStatusBar &status,
                                               TPlayerListView &list, QWidget &window)
    : QObject(&window), Session(session), Criteria(criteria), Bar(bar), Status(status), List(list),
      Similarity(session.Results()) {
  FindAction = MakeAction(this,
                          {.Name = "FactFindSimilar",
                           .Text = "Find &Similar Players",
                           .Hint = "List the players most like the selected one",
                           .Shortcuts = {QKeySequence("Ctrl+Shift+F")}},
                          [this] { FindSimilarToSelected(); });
  List.AddRowAction(FindAction);
  connect(List.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TSimilarPlayersCommand::UpdateAction);
  // A model reset clears the selection without emitting selectionChanged, so the action has to be
  // updated here too.
  connect(List.model(), &QAbstractItemModel::modelReset, this,
          &TSimilarPlayersCommand::UpdateAction);
  // Ranking is set while Rank replaces the results itself; without the test, its own change would
  // end the list being built.
  connect(&Session, &TGameSession::ResultsAboutToChange, this, [this] {
    if (!Ranking)
      End();
  });
  connect(&Session, &TGameSession::OpenStarted, this, &TSimilarPlayersCommand::End);
  connect(&Session, &TGameSession::GameClosed, this, &TSimilarPlayersCommand::End);
  // Queued: the other followers of the change see the old ratings' results
  // first, then ours are replaced.
  connect(
      &Session, &TGameSession::RatingsChanged, this,
      [this] {
        // Tested when the queued call runs, as End may have cleared Like since the signal was
        // sent.
        if (Like)
          Rank();
      },
      Qt::QueuedConnection);
  connect(&Bar, &TSimilarPlayersBar::Changed, this, [this] {
    if (Like)
      Rank();
  });
  Bar.hide();
  UpdateAction();
}

void TSimilarPlayersCommand::UpdateAction() {
  const QModelIndexList rows = List.selectionModel()->selectedRows();
  const TStaffRecord *person =
      rows.size() == 1 ? List.PlayerModel()->Person(rows.front().row()) : nullptr;
  FindAction->setEnabled(person != nullptr && person->Player != nullptr);
}

void TSimilarPlayersCommand::FindSimilarToSelected() {
  const QModelIndexList rows = List.selectionModel()->selectedRows();
  if (rows.size() != 1)
    return;
  const TStaffRecord *person = List.PlayerModel()->Person(rows.front().row());
  if (!person || !person->Player)
    return;
  // Only the first search stores the sort. One started from a list of similar players would
  // otherwise store the similarity sort, and End could not bring back the earlier one.
  if (!Like) {
    SortBefore = List.PlayerModel()->SortColumn();
    DirectionBefore = List.PlayerModel()->SortDirection();
  }
  Like = person;
  Bar.ShowFor(TAnsiCodec().ToQString(ListName(*person)));
  Rank();
}

// Needs Like set, which each caller makes sure of.
void TSimilarPlayersCommand::Rank() {
  const TSearchCriteria criteria = Bar.WithinCriteria() ? Criteria.Criteria() : TSearchCriteria{};
  const std::vector<TSimilarPlayer> ranked =
      FindSimilarPlayers(Session.Ratings(), *Like, criteria, static_cast<std::size_t>(Bar.Count()));
  // Set before the results change, so that a column still in place from the last ranking finds the
  // new figures.
  Similarity.SetSimilarities(ranked);
  Ranking = true;
  ShowResults(Session, Status, [&](TListContents &list) {
    for (const TSimilarPlayer &entry : ranked)
      list.Add(entry.Person);
  });
  Ranking = false;
  TPlayerListModel &model = *List.PlayerModel();
  if (model.HasColumns(Similarity)) {
    model.ColumnsChanged(Similarity);
  } else {
    model.AddColumns(Similarity);
    List.ShowColumns(Similarity.FirstNumber(), Similarity.Count());
  }
  // SetSort takes a position, not a column number, so the column is looked up among those the
  // model has now. Each new ranking goes back to most similar first, whatever sort was chosen
  // meanwhile.
  const std::vector<int> numbers = model.ColumnNumbers();
  for (int column = 0; column < static_cast<int>(numbers.size()); ++column)
    if (numbers[static_cast<std::size_t>(column)] == Similarity.FirstNumber())
      model.SetSort(column, TSortDirection::Descending);
}

void TSimilarPlayersCommand::End() {
  // Without a list of ours there is nothing to undo, and going on would overwrite the current sort
  // with an old one.
  if (!Like)
    return;
  Like = nullptr;
  Bar.hide();
  TPlayerListModel &model = *List.PlayerModel();
  // Removed before the sort is restored, because SortBefore is a position taken while this column
  // was absent.
  model.RemoveColumns(Similarity);
  Similarity.Clear();
  model.SetSort(SortBefore, DirectionBefore);
}

} // namespace talvoran
