/*
 * Builds invented names by gluing syllables from per-language tables, drawing them at random and
 * retrying until a name is new and short enough. A public call picks its style with StyleOf and
 * hands Unique a lambda. For each try the lambda draws a middle count and lets Word assemble the
 * parts, with Join smoothing every seam. Unique then checks the result against the set kept for
 * that kind of name. All kinds draw from the same Random, so an extra or missing draw in one
 * method shifts every name made after it. Lengths are counted in bytes, which equal letters here
 * because accented letters are single bytes.
 */
#include "sample/name_generator.h"

#include <array>
#include <span>
#include <string_view>

namespace talvoran::sample {

namespace {

using Parts = std::span<const std::string_view>;

// A made-up language: how its words begin, continue and end. The \x escapes
// are windows-1252 letters (stored as single bytes, as in the game's files).
struct TStyle {
  // These are views of the arrays below, which last for the whole program, so a style copies no
  // text. Styles fills the fields by position, so their order here must match its rows. Word skips
  // an empty list of endings but draws from Starts and Middles without such a check, so keep both
  // filled.
  Parts Starts;
  Parts Middles;
  Parts FirstEnds;
  Parts SecondEnds;
  Parts TownEnds;
};

constexpr std::string_view IberianStarts[] = {"Al", "Be", "Ca", "Da", "Es",    "Fe", "Gu", "Ja",
                                              "Lo", "Ma", "Ni", "Pa", "Ra",    "Sa", "Te", "Va",
                                              "Xa", "Jo", "Ro", "Mi", "\xC1l", "In"};
constexpr std::string_view IberianMiddles[] = {"ri",    "lo",    "se", "do", "ni", "ve",
                                               "ti",    "ga",    "be", "ra", "mo", "qui",
                                               "l\xED", "\xF1o", "ce", "ju", "nu", "mar"};
constexpr std::string_view IberianFirst[] = {"o",    "a",  "io",    "el",  "an",
                                             "\xE9", "or", "\xE3o", "ino", "ia"};
// Some entries are split into two literals because a \x escape swallows every hex digit after it.
// Written in one piece, the letter a would become part of the number. Where a letter such as l, n
// or o follows, which is no hex digit, one literal is enough.
constexpr std::string_view IberianSecond[] = {"ez",
                                              "es",
                                              "eira",
                                              "ado",
                                              "ito",
                                              "\xE1n",
                                              "ro",
                                              "\xE7"
                                              "a",
                                              "\xF1"
                                              "a",
                                              "ada",
                                              "uez"};
constexpr std::string_view IberianTown[] = {"ena", "al",    "ira",  "osa",
                                            "ada", "\xF3n", "illa", "edo"};

constexpr std::string_view NordicStarts[] = {"Sv", "Bj", "Ha", "In", "Ul", "To", "St",
                                             "Da", "Kj", "Le", "Ma", "Ei", "Ru", "\xC5s",
                                             "Ga", "Ol", "Fr", "Vi", "Ra", "Si", "\xD6r"};
constexpr std::string_view NordicMiddles[] = {"en",    "\xF6r", "al", "ar",  "ik", "un", "ve",
                                              "\xE4l", "\xF8r", "ri", "ste", "ul", "ga"};
constexpr std::string_view NordicFirst[] = {"e",   "a",     "ar",  "ulf", "rid",
                                            "vin", "\xF8r", "ild", "is"};
constexpr std::string_view NordicSecond[] = {"sen", "son",   "berg",  "lund", "str\xF6m", "dahl",
                                             "vik", "gaard", "\xE5s", "heim", "qvist"};
constexpr std::string_view NordicTown[] = {"holm",      "stad",  "vik",      "by",
                                           "k\xF6ping", "fjord", "s\xE4ter", "dal"};

constexpr std::string_view GermanicStarts[] = {"He",  "Wa", "Fr", "G\xFC", "K\xF6", "Br",
                                               "Sch", "Ma", "Jo", "Ul",    "Di",    "Ro",
                                               "Lu",  "Kl", "Ot", "Be",    "\xC4r", "We"};
constexpr std::string_view GermanicMiddles[] = {"in",
                                                "al",
                                                "ter",
                                                "ri",
                                                "\xE4n",
                                                "mi",
                                                "den",
                                                "ber",
                                                "st",
                                                "ol",
                                                "ke",
                                                "\xFC"
                                                "b"};
constexpr std::string_view GermanicFirst[] = {"rich", "ter",  "tz", "as", "mar",
                                              "bert", "hard", "an", "o",  "ut"};
constexpr std::string_view GermanicSecond[] = {"mann", "ler",     "er",     "berg",
                                               "hof",  "schmidt", "dorf",   "k\xE4mper",
                                               "wald", "brandt",  "rie\xDF"};
constexpr std::string_view GermanicTown[] = {"burg",
                                             "heim",
                                             "dorf",
                                             "hausen",
                                             "stein",
                                             "br\xFC"
                                             "ck",
                                             "au",
                                             "feld"};

// The letters at 0x8A, 0x8E, 0x9A and 0x9E lie below 0xC0, so Vowel takes them for consonants,
// unlike the accented letters of the other styles. "Vl" followed by 0x9A and "a" therefore counts
// three consonants and gets a filler vowel in between.
constexpr std::string_view SlavicStarts[] = {"Vl",
                                             "Mi",
                                             "Bo",
                                             "Ja",
                                             "Pe",
                                             "Dr",
                                             "Zo",
                                             "Ra",
                                             "Iv",
                                             "Lj",
                                             "Ko",
                                             "Sv",
                                             "Du",
                                             "Ne",
                                             "Go",
                                             "\x8A"
                                             "e",
                                             "\x8E"
                                             "el",
                                             "Ta"};
constexpr std::string_view SlavicMiddles[] = {"di",
                                              "ro",
                                              "la",
                                              "ni",
                                              "\x9A"
                                              "a",
                                              "ko",
                                              "va",
                                              "\x9E"
                                              "e",
                                              "mi",
                                              "sa",
                                              "te",
                                              "bra"};
constexpr std::string_view SlavicFirst[] = {"mir", "an", "o", "slav", "ko", "ja", "ek", "ena"};
constexpr std::string_view SlavicSecond[] = {"ovic",
                                             "ski",
                                             "ova",
                                             "enko",
                                             "ak",
                                             "\x9A"
                                             "ek",
                                             "ov",
                                             "in",
                                             "uk",
                                             "\x9E"
                                             "ny"};
constexpr std::string_view SlavicTown[] = {"ovo",
                                           "grad",
                                           "ice",
                                           "ava",
                                           "nik",
                                           "\x9A"
                                           "ov",
                                           "ino"};

constexpr std::string_view FrenchStarts[] = {"Je", "Lu", "Ma", "Fr", "Th", "Ge", "Be",    "Ju",
                                             "Cl", "Re", "Ga", "Pi", "Ol", "No", "\xC9m", "Ya"};
constexpr std::string_view FrenchMiddles[] = {"an", "ri", "\xE9", "\xE8", "ca",   "lo",
                                              "ni", "ve", "mo",   "ra",   "\xEB", "bo"};
constexpr std::string_view FrenchFirst[] = {"ois", "ien",  "ard", "el",      "ine",
                                            "on",  "\xE9", "ic",  "\xE7ois", "\xE8s"};
constexpr std::string_view FrenchSecond[] = {"ier",    "eau", "ard", "ot",   "in",
                                             "\xE8re", "ont", "ec",  "ille", "ac"};
constexpr std::string_view FrenchTown[] = {"ville", "court", "mont", "lieu",
                                           "\xE8s", "ac",    "bourg"};

constexpr std::string_view EasternStarts[] = {"Ka", "Ta", "Lo", "Mi", "Zu", "Re", "Do", "Va",
                                              "Ni", "So", "Ke", "Ha", "Yo", "Ri", "Ao"};
constexpr std::string_view EasternMiddles[] = {"ka", "ta", "lo", "mi", "zu", "ren", "do",
                                               "va", "ni", "so", "ke", "ha", "yo"};
constexpr std::string_view EasternFirst[] = {"ro", "ki", "an", "ou", "i", "a", "en"};
constexpr std::string_view EasternSecond[] = {"moto", "da", "ra", "kawa", "shi",
                                              "no",   "wa", "to", "ga",   "yama"};
constexpr std::string_view EasternTown[] = {"saki", "hama", "oka", "mura", "tani"};

constexpr std::string_view EnglishStarts[] = {"Ja", "Wi", "Ro", "Ed", "Ge", "Ha", "Th",
                                              "Ch", "Da", "Be", "Al", "Os", "Ne", "Ma"};
// These middles hold no vowel, so Join counts the whole part as a cluster, both when it is added
// and when the next part follows. "Ja" + "th" stays "Jath", but adding "ward" then meets two
// consonants plus one and gives "Jathaward".
constexpr std::string_view EnglishMiddles[] = {"m", "ll", "b", "w", "r", "n", "dd", "th", "v", "s"};
constexpr std::string_view EnglishFirst[] = {"es",    "iam", "ert", "ward", "orge", "ry", "omas",
                                             "arles", "vid", "n",   "fred", "car",  "il"};
constexpr std::string_view EnglishSecond[] = {"son", "ton",  "ley",  "wood", "field", "by",
                                              "ham", "well", "ford", "ing",  "s",     "er"};
constexpr std::string_view EnglishTown[] = {"ton",   "ford", "mouth",   "bury",
                                            "field", "wick", "chester", "pool"};

// The position in this table is the style number. Reordering rows gives existing style numbers
// another language, and adding one changes the wrap-around too: with seven rows style 7 is the
// first row again, with eight it would be the new one.
constexpr TStyle Styles[] = {
    {IberianStarts, IberianMiddles, IberianFirst, IberianSecond, IberianTown},
    {NordicStarts, NordicMiddles, NordicFirst, NordicSecond, NordicTown},
    {GermanicStarts, GermanicMiddles, GermanicFirst, GermanicSecond, GermanicTown},
    {SlavicStarts, SlavicMiddles, SlavicFirst, SlavicSecond, SlavicTown},
    {FrenchStarts, FrenchMiddles, FrenchFirst, FrenchSecond, FrenchTown},
    {EasternStarts, EasternMiddles, EasternFirst, EasternSecond, EasternTown},
    {EnglishStarts, EnglishMiddles, EnglishFirst, EnglishSecond, EnglishTown},
};

// Nation word endings with the matching nationality ending.
struct TNationEnding {
  // May be empty: the stem then serves as the country's name unchanged, and only the nationality
  // gets an ending.
  std::string_view Nation;
  std::string_view Nationality;
};
// Both endings of a pair open with the same consonants, or both with none, so Join treats the two
// words alike. "Sv" with "stan" and "stani" gives "Svastan" and "Svastani"; a pair that began
// differently could get the filler vowel in one word only.
constexpr TNationEnding NationEndings[] = {
    {"ia", "ian"},
    {"land", "lander"},
    {"stan", "stani"},
    {"ark", "arkian"},
    {"ora", "oran"},
    {"", "ese"},
    {"ania", "anian"},
    {"esh", "eshi"},
    {"ova", "ovan"},
    {"inia", "inian"},
    {"\xE9"
     "a",
     "\xE9"
     "an"},
    {"any", "ani"},
    {"ay", "ayan"},
};
// The trailing space belongs to the prefix, since it is put straight before the name. The longest
// take 6 bytes, which leaves 20 of the 26 allowed for the name itself.
constexpr std::string_view NationPrefixes[] = {"North ", "South ", "New ",  "Upper ",
                                               "East ",  "West ",  "Saint "};

// Wraps any number into the table, negative ones too. In C++ the remainder takes the sign of the
// dividend, so -1 % 7 is -1; adding 7 and taking the remainder again gives 6, the last row. 9
// gives 2.
const TStyle &StyleOf(int style) {
  const int count = static_cast<int>(std::size(Styles));
  return Styles[static_cast<std::size_t>(((style % count) + count) % count)];
}

std::string_view Pick(TRandom &random, Parts parts) {
  return random.Pick(parts);
}

bool Vowel(char c) {
  // Where char is signed, a byte such as 0xE9 is negative and would fail the comparison with 0xC0,
  // so it is compared as unsigned.
  const auto b = static_cast<unsigned char>(c);
  // The accented letters from 0xC0 up are nearly all vowels; the few that are
  // not (ç, ñ, ß) read well enough either way.
  return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos || b >= 0xC0;
}

// Appends a part, putting a vowel between two clusters that would otherwise
// make three consonants in a row ("Lj" + "mi" becomes "Ljami").
void Join(std::string &word, std::string_view part) {
  // Consonants at the end of the word so far, counted backwards to its last vowel. A word without
  // a vowel, such as "Th", counts in full.
  int trailing = 0;
  for (auto it = word.rbegin(); it != word.rend() && !Vowel(*it); ++it)
    ++trailing;
  int leading = 0;
  for (auto it = part.begin(); it != part.end() && !Vowel(*it); ++it)
    ++leading;
  // Both sides must bring a consonant, because a filler at the seam can't break up a cluster that
  // lies wholly on one side. "Sch" + "in" is 3 + 0 and stays "Schin", while "Th" + "n" is 2 + 1
  // and becomes "Than".
  if (!word.empty() && trailing > 0 && leading > 0 && trailing + leading >= 3)
    word += 'a';
  word += part;
}

// A word of the style: a start, some middles and an ending.
std::string Word(TRandom &random, const TStyle &style, int middles, Parts endings) {
  // The starts are the only parts written with a capital, so the finished word is capitalised
  // without a further step.
  std::string text(Pick(random, style.Starts));
  for (int i = 0; i < middles; ++i)
    Join(text, Pick(random, style.Middles));
  // An empty list means a bare stem, which Nation asks for so that it can put two different
  // endings on it.
  if (!endings.empty())
    Join(text, Pick(random, endings));
  return text;
}

// Most names have one or two syllables between start and end, few have more.
int Middles(TRandom &random, double none, double one) {
  // A single draw decides among the three cases. With 0.35 and 0.5, a draw below 0.35 gives no
  // middle, one below 0.85 gives one, and the remaining 0.15 gives two.
  const double r = random.Unit();
  return r < none ? 0 : r < none + one ? 1 : 2;
}

} // namespace

int TNameGenerator::StyleCount() {
  return static_cast<int>(std::size(Styles));
}

std::string Capitalised(std::string text) {
  if (text.empty())
    return text;
  // Works on the byte value, independent of any locale; unsigned, so that the ranges above 0x7F
  // compare correctly.
  auto c = static_cast<unsigned char>(text[0]);
  // Each range has its own distance to the capitals: 0xE9 becomes 0xC9, 0x9A becomes 0x8A. 0xF7 is
  // left out because it is the division sign. 0xDF and 0xFF match no case and stay as they are, as
  // their capitals are not at these distances.
  if (c >= 'a' && c <= 'z')
    c = static_cast<unsigned char>(c - 32);
  else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
    c = static_cast<unsigned char>(c - 0x20);
  else if (c == 0x9A || c == 0x9C || c == 0x9E)
    c = static_cast<unsigned char>(c - 0x10);
  text[0] = static_cast<char>(c);
  return text;
}

// Calls make until it returns a name that is not empty, fits limit and is not yet in seen. The
// first 24 tries pass 0 as extra, the next 24 pass 1, and so on. make must draw afresh each time,
// or a retry would only repeat the rejected name.
template <typename Make>
std::string TNameGenerator::Unique(std::unordered_set<std::string> &seen, std::size_t limit,
                                   Make make) {
  // More syllables make more room: each round of failed tries allows one more.
  for (int extra = 0;; ++extra) {
    for (int attempt = 0; attempt < 24; ++attempt) {
      std::string name = make(extra);
      // The order matters: insert comes last, so a name that is empty or too long never enters the
      // set. Its second value is false for a name already there, which makes a duplicate one more
      // failed try.
      if (!name.empty() && name.size() <= limit && seen.insert(name).second)
        return name;
    }
  }
}

std::string TNameGenerator::FirstName(int style) {
  const auto &s = StyleOf(style);
  return Unique(FirstSeen, 24, [&](int extra) {
    return Word(Random, s, Middles(Random, 0.35, 0.5) + extra, s.FirstEnds);
  });
}

std::string TNameGenerator::SecondName(int style) {
  const auto &s = StyleOf(style);
  // Kept outside the lambda and captured by reference, so it spans all tries of this call. Only
  // the first try rolls for a second half; if that name is too long or taken, the later ones are
  // single.
  bool first = true;
  return Unique(SecondSeen, 30, [&](int extra) {
    std::string name = Word(Random, s, Middles(Random, 0.3, 0.45) + extra, s.SecondEnds);
    // A few double-barrelled names, as some countries have; only on a first
    // try, or the names that collide would all come back double-barrelled.
    if (first && Random.Chance(0.02))
      name += "-" + Word(Random, s, 1, s.SecondEnds);
    first = false;
    return name;
  });
}

std::string TNameGenerator::CommonName(int style) {
  const auto &s = StyleOf(style);
  // Uses the same endings as first names but a set of its own, so a nickname may equal somebody's
  // first name. Half of the first tries have no middle, which keeps nicknames short.
  return Unique(CommonSeen, 20, [&](int extra) {
    return Word(Random, s, Middles(Random, 0.5, 0.4) + extra, s.FirstEnds);
  });
}

std::string TNameGenerator::Town(int style) {
  const auto &s = StyleOf(style);
  return Unique(TownSeen, 20, [&](int extra) {
    return Word(Random, s, Middles(Random, 0.35, 0.5) + extra, s.TownEnds);
  });
}

TNationName TNameGenerator::Nation(int style) {
  const auto &s = StyleOf(style);
  TNationName result;
  result.ShortName = Unique(NationSeen, 26, [&](int extra) {
    const auto &ending = Random.Pick(std::span<const TNationEnding>(NationEndings));
    // The stem has no ending yet, so the country and its nationality both grow from the same word:
    // "Mari" with the pair "land" and "lander" gives "Mariland" and "Marilander".
    std::string stem = Word(Random, s, Random.Range(0, 1) + extra, {});
    std::string prefix =
        Random.Chance(0.08)
            ? std::string(Random.Pick(std::span<const std::string_view>(NationPrefixes)))
            : std::string();
    // Overwritten on every try, before the name is judged. Unique stops at the first name it
    // accepts, so what remains here belongs to that name and not to a rejected one.
    result.Nationality = stem;
    Join(result.Nationality, ending.Nationality);
    std::string name = stem;
    Join(name, ending.Nation);
    // Measured without the prefix, so "New " can't carry a two-letter stem through. "Ma" with the
    // empty ending is dropped, "Maia" just passes. The empty string counts as a failed try in
    // Unique.
    if (name.size() < 4)
      return std::string(); // too short to pass for a country
    // Only the country's name carries the prefix; the nationality was built from the bare stem.
    return prefix + name;
  });
  return result;
}

} // namespace talvoran::sample
