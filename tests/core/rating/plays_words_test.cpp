// The words the profile editor shows for positions and sides are the details
// window's: a player who plays one position (or one side) alone reads it in
// his long position text.
#include <gtest/gtest.h>

#include <string>

#include "rating/plays_words.h"
#include "text/value_text.h"

namespace talvoran {
namespace {

TEST(PlaysWords, AreTheDetailsWindowsPositionWords) {
  // Attacker, wing back and free role are written otherwise there
  // ("Striker", "Attacking Midfielder", nothing); their words are the search
  // dialog's.
  for (const TPosition position :
       {TPosition::Goalkeeper, TPosition::Sweeper, TPosition::Defender,
        TPosition::DefensiveMidfielder, TPosition::Midfielder, TPosition::AttackingMidfielder}) {
    TPlayerRecord player;
    player.*PositionFields[static_cast<std::size_t>(position)].Rating = PlaysPosition;
    const std::string text = PositionToLongStr(player);
    const std::string_view words = PositionFieldWords[static_cast<std::size_t>(position)];
    EXPECT_EQ(text.substr(0, text.find(' ', words.size())), words) << text;
  }
}

TEST(PlaysWords, AreTheDetailsWindowsSideWords) {
  for (const TSide side : {TSide::LeftSide, TSide::RightSide, TSide::Central}) {
    TPlayerRecord player;
    player.Midfielder = PlaysPosition;
    player.*SideFields[static_cast<std::size_t>(side)].Rating = PlaysPosition;
    const std::string_view words = SideFieldWords[static_cast<std::size_t>(side)];
    EXPECT_EQ(PositionToLongStr(player), "Midfielder (" + std::string(words) + ")");
  }
}

} // namespace
} // namespace talvoran
