// Nations, divisions, clubs and the three name lists of a generated world.
#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "sample/world_builder.h"

namespace talvoran::sample {

namespace {

constexpr std::string_view TierNames[] = {"Premier Division", "First Division",  "Second Division",
                                          "Third Division",   "Fourth Division", "Regional League",
                                          "Fifth Division",   "Sixth Division"};

// How clubs call themselves; {} stands for the town.
constexpr std::string_view ClubPatterns[] = {
    "{} United", "{} Athletic", "FC {}",      "Sporting {}", "Real {}",  "{} Rovers",
    "Dynamo {}", "{} City",     "AS {}",      "SV {}",       "IF {}",    "{} Wanderers",
    "Racing {}", "{} Town",     "Olympic {}", "{} Albion",   "Union {}", "Atl\xE9tico {}",
};

std::string Fill(std::string_view pattern, const std::string &town) {
  std::string text(pattern);
  const auto at = text.find("{}");
  return text.replace(at, 2, town);
}

// Names that readers and writers of texts trip over; they are put on the
// first records of each list and given to people on purpose.
const std::string LeftoverFirstName("Rui\0naldo", 9); // bytes after the NUL are old junk
constexpr std::string_view AwkwardFirstNames[] = {"Jean;Luc", "Jos\xE9",
                                                  "\xC9"
                                                  "mile"};
constexpr std::string_view AwkwardSecondNames[] = {
    "O\"Hara", "Smith;Jones", "Castellanos-Montgomery de la Fuente y Vilaverde Gil",
    "M\xFCller-N\xFA\xF1"
    "ez",
    "\x8Akrti\xE7"};
constexpr std::string_view AwkwardCommonNames[] = {"\"Kiko\"", "Z\xE9 Carlos", "Dani;el"};

// A nation name that fills its field without a NUL, and a club name pair
// that fills both of its fields.
constexpr std::string_view FullNationName = "United Republic of Vastora";
constexpr std::string_view FullClubName = "Sporting Clube Vastoranese de Futebol e Desporto SA";
constexpr std::string_view FullClubShortName = "Sporting Clube Vastoranese";

} // namespace

int TWorldBuilder::StyleOfNation(std::int32_t nation) const {
  if (nation < 0 || static_cast<std::size_t>(nation) >= NationStyles.size())
    return 0;
  return NationStyles[static_cast<std::size_t>(nation)];
}

int TWorldBuilder::NationOfStyle(int style) {
  const auto &nations = NationsByStyle[static_cast<std::size_t>(style)];
  if (nations.empty())
    return Random.Range(0, Sizes.Nations - 1);
  return nations[static_cast<std::size_t>(Random.Range(0, static_cast<int>(nations.size()) - 1))];
}

void TWorldBuilder::MakeNations() {
  const int styles = TNameGenerator::StyleCount();
  NationsByStyle.assign(static_cast<std::size_t>(styles), {});
  for (int i = 0; i < Sizes.Nations; ++i) {
    // Every style has a nation, the rest are mixed.
    const int style = i < styles ? i : Random.Range(0, styles - 1);
    TNationName name = Names.Nation(style);
    if (i == std::min(5, Sizes.Nations - 1))
      name = {std::string(FullNationName), "Vastoran"};
    TWorldNation nation;
    nation.ShortName = name.ShortName;
    nation.Nationality = name.Nationality;
    nation.NationLink1 = (i + 1) % Sizes.Nations;
    nation.NationLink2 = Random.Chance(0.5) ? Random.Range(0, Sizes.Nations - 1) : -1;
    NationStyles.push_back(style);
    NationsByStyle[static_cast<std::size_t>(style)].push_back(World.AddNation(nation));
  }
  // Links that lead nowhere, as in real files.
  World.Nations[0].NationLink3 = Sizes.Nations;
  World.Nations.back().NationLink2 = -5;

  // Members of the union are spread over the list; a few other status
  // values say other things that do not count as membership.
  std::vector<std::int32_t> order(static_cast<std::size_t>(Sizes.Nations));
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1],
              order[static_cast<std::size_t>(Random.Range(0, static_cast<int>(i) - 1))]);
  for (std::size_t i = 0; i < order.size(); ++i) {
    auto &nation = World.Nations[static_cast<std::size_t>(order[i])];
    if (static_cast<int>(i) < Sizes.EUNations) {
      nation.EUStatus = 2;
      EUNations.push_back(order[i]);
    } else {
      nation.EUStatus =
          Random.Chance(0.1)
              ? static_cast<std::uint8_t>(Random.Pick(std::span<const int>(std::array{1, 3, 4})))
              : 0;
    }
  }
  std::sort(EUNations.begin(), EUNations.end());
}

void TWorldBuilder::MakeDivisions() {
  for (int n = 0; n < Sizes.LeagueNations; ++n) {
    for (int tier = 0; tier < Sizes.DivisionsPerNation; ++tier) {
      const auto &nation = World.Nations[static_cast<std::size_t>(n)];
      const auto tierName = TierNames[static_cast<std::size_t>(tier) % std::size(TierNames)];
      std::string name = nation.ShortName + " " + std::string(tierName);
      if (tier >= static_cast<int>(std::size(TierNames)))
        name += " " + std::to_string(tier);
      World.AddDivision({name.substr(0, 51), n});
      DivisionTier.push_back(tier);
    }
  }
  if (World.Divisions.size() > 1)
    World.Divisions[1].Nation = -1;
}

void TWorldBuilder::MakeClubs() {
  const int divisions = static_cast<int>(World.Divisions.size());
  for (int c = 0; c < Sizes.Clubs; ++c) {
    TWorldClub club;
    int tier = Sizes.DivisionsPerNation; // below the leagues
    std::int32_t nation = 0;
    if (c < divisions * Sizes.ClubsPerDivision) {
      club.Division = c / Sizes.ClubsPerDivision;
      tier = DivisionTier[static_cast<std::size_t>(club.Division)];
      nation = club.Division / Sizes.DivisionsPerNation;
      // A reserve or cup competition now and then; neighbouring tiers otherwise.
      club.DivisionLink1 = tier + 1 < Sizes.DivisionsPerNation ? club.Division + 1 : -1;
      club.DivisionLink2 = Random.Chance(0.1) ? Random.Range(0, divisions - 1) : -1;
    } else {
      nation = Random.Chance(0.7) ? Random.Range(0, Sizes.LeagueNations - 1)
                                  : Random.Range(0, Sizes.Nations - 1);
    }
    club.Nation = nation;
    // The first nations have the strongest leagues.
    const double strength = 1.0 - 0.6 * nation / std::max(1, Sizes.LeagueNations);
    int reputation = tier < Sizes.DivisionsPerNation
                         ? static_cast<int>(9'500 * strength * (1.0 - 0.16 * tier))
                         : Random.Range(50, 1'500);
    reputation += Random.Range(-600, 600);
    club.Reputation = static_cast<std::uint16_t>(std::clamp(reputation, 30, 10'000));

    const std::string town = Names.Town(StyleOfNation(nation));
    club.Name = Fill(Random.Pick(std::span<const std::string_view>(ClubPatterns)), town);
    club.ShortName = town;
    if (club.Name.size() > 51)
      club.Name = town;
    ClubTier.push_back(tier);
    const auto index = World.AddClub(club);
    // Rivals are clubs of the same division, or of the same nation outside.
    if (index > 0 && Random.Chance(0.5))
      World.Clubs[static_cast<std::size_t>(index)].ClubLinks[0] = Random.Range(0, index - 1);
  }
  auto &full = World.Clubs[std::min<std::size_t>(2, World.Clubs.size() - 1)];
  full.Name = FullClubName;
  full.ShortName = FullClubShortName;
  World.Clubs[std::min<std::size_t>(3, World.Clubs.size() - 1)].ClubLinks[2] = Sizes.Clubs + 2;
  World.Clubs[std::min<std::size_t>(4, World.Clubs.size() - 1)].DivisionLink2 = divisions;
  World.Clubs.back().Nation = -1; // a club outside every nation's records
}

void TWorldBuilder::MakeNames() {
  const int styles = TNameGenerator::StyleCount();
  auto fill = [&](std::vector<TWorldName> &list, std::vector<std::vector<std::int32_t>> &byStyle,
                  int count, auto make) {
    byStyle.assign(static_cast<std::size_t>(styles), {});
    for (int i = 0; i < count; ++i) {
      const int style = i % styles;
      std::int32_t nation = NationOfStyle(style);
      if (Random.Chance(0.08))
        nation = -1;
      // IDs are the game's own numbers: ascending, with gaps.
      const std::int32_t id = list.empty() ? 1 : list.back().ID + Random.Range(1, 4);
      list.push_back({make(style), id, nation});
      byStyle[static_cast<std::size_t>(style)].push_back(i);
    }
  };
  fill(World.FirstNames, FirstNamesByStyle, Sizes.FirstNames,
       [&](int style) { return Names.FirstName(style); });
  fill(World.SecondNames, SecondNamesByStyle, Sizes.SecondNames,
       [&](int style) { return Names.SecondName(style); });
  fill(World.CommonNames, CommonNamesByStyle, Sizes.CommonNames,
       [&](int style) { return Capitalised(Names.CommonName(style)); });

  auto plant = [](std::vector<TWorldName> &list, std::size_t at, std::string text,
                  std::vector<std::int32_t> &planted) {
    at = std::min(at, list.size() - 1);
    list[at].Name = std::move(text);
    planted.push_back(static_cast<std::int32_t>(at));
  };
  std::size_t at = 0;
  plant(World.FirstNames, at++, LeftoverFirstName, PlantedFirstNames);
  for (auto text : AwkwardFirstNames)
    plant(World.FirstNames, at++, std::string(text), PlantedFirstNames);
  at = 0;
  for (auto text : AwkwardSecondNames)
    plant(World.SecondNames, at++, std::string(text), PlantedSecondNames);
  at = 0;
  for (auto text : AwkwardCommonNames)
    plant(World.CommonNames, at++, std::string(text), PlantedCommonNames);
  // Some common names are empty: they count as no common name at all.
  EmptyCommonName =
      static_cast<std::int32_t>(std::min<std::size_t>(at, World.CommonNames.size() - 1));
  World.CommonNames[static_cast<std::size_t>(EmptyCommonName)].Name.clear();
  for (std::size_t i = at + 1; i < World.CommonNames.size(); ++i)
    if (Random.Chance(0.01))
      World.CommonNames[i].Name.clear();
  World.FirstNames.back().Nation = Sizes.Nations; // out of range
}

} // namespace talvoran::sample
