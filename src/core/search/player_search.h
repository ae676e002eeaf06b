// TPlayerSearch: the staged player search. Execute(criteria) first appends to
// Contents every person of the database who has playing data, in staff
// order ("Checking Players"), then runs one stage per active criterion in a
// fixed order, each removing the candidates that fail it; the survivors keep
// their order. Criteria combine with AND.
//
// Each stage sends its status text ("Checking ...") through OnStatus, then,
// after each candidate, the stage's progress 0..100 through OnProgress (last
// report 100; a stage that finds the list empty reports no progress). Unset
// notifications are skipped.
//
// The search reads the criteria snapshot it is given, never a widget; it does
// not clear Contents first nor tell any view afterwards (the caller does). A
// person already in Contents without playing data fails every criterion that
// reads playing data. One object serves one search; it owns nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/database.h"
#include "data/notifications.h"
#include "results/list_contents.h"
#include "search_criteria.h"

namespace talvoran {

class TPlayerSearch {
public:
  TPlayerSearch(const TXelDatabase &database, TListContents &contents);
  TPlayerSearch(const TPlayerSearch &) = delete;
  TPlayerSearch &operator=(const TPlayerSearch &) = delete;

  TStatusEvent OnStatus;
  TProgressEvent OnProgress;

  void Execute(const TSearchCriteria &criteria);

  const TXelDatabase &Database() const { return Db; }
  TListContents &Contents() const { return List; }

private:
  void CheckPlayers();
  // Announces the stage and removes every candidate for which keep(person)
  // is false, reporting progress after each candidate.
  template <typename Keep> void Stage(std::string_view status, Keep keep);

  void CheckGeneral(const TSearchCriteria &criteria);
  void CheckAbilityAndReputation(const TSearchCriteria &criteria);
  void CheckContract(const TSearchCriteria &criteria);
  void CheckAttributes(const TSearchCriteria &criteria);

  void DoStatus(std::string_view text) const {
    if (OnStatus)
      OnStatus(text);
  }
  void DoProgress(std::int32_t done, std::int32_t total) const;

  const TXelDatabase &Db;
  TListContents &List;
};

} // namespace talvoran
