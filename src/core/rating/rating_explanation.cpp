#include "rating_explanation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace talvoran {

namespace {

__extension__ typedef __int128 TWide;

// Floor division and its remainder in [0, divisor), divisor > 0.
struct TQuotient {
  TWide Quotient;
  TWide Remainder;
};
TQuotient FloorDivide(TWide numerator, TWide divisor) {
  TQuotient q{numerator / divisor, numerator % divisor};
  if (q.Remainder < 0) {
    q.Quotient -= 1;
    q.Remainder += divisor;
  }
  return q;
}

// The points of terms n_i / d x 100, where n_i are the exact two-hundredths
// products and d = 2 W, as whole multiples of 2^-shift that add up to rating.
//
// rating = fl(N / d) with N = sum n_i. Taking shift so that 2^-shift is the
// unit of rating's last digit, K = rating x 2^shift is an integer below 2^53
// within half a unit of N 2^shift / d. Each term's floor in units leaves a
// remainder; the K - sum(floors) units missing go to the largest remainders.
// Terms of one sign then add up exactly in any order, every partial sum being
// a whole number of units no larger than K. Terms that partly cancel can have
// partial sums larger than the rating, which a double holds only to coarser
// units; their sum can then miss the rating's last digits.
std::vector<double> SharePoints(const std::vector<std::int64_t> &products, std::int64_t d,
                                double rating) {
  const std::size_t count = products.size();
  std::vector<double> points(count, 0.0);
  std::int64_t magnitude = 0;
  for (const std::int64_t n : products)
    magnitude += n < 0 ? -n : n;
  if (magnitude == 0 || d <= 0)
    return points;

  int shift = 0;
  TWide target = 0;
  if (rating != 0) {
    int exponent = 0;
    std::frexp(rating, &exponent);
    shift = 53 - exponent;
    target = static_cast<TWide>(std::ldexp(rating, shift));
  } else {
    // Terms that cancel out: a unit fine enough for the largest of them.
    while (shift < 64 &&
           (static_cast<TWide>(magnitude) << (shift + 1)) <= (static_cast<TWide>(d) << 53))
      ++shift;
  }
  // Every shifted product must fit the wide type; only a profile with weights
  // far beyond 1000 could ask for more.
  if (shift < 0 || std::bit_width(static_cast<std::uint64_t>(magnitude)) + shift > 120)
    return points;

  std::vector<TWide> units(count);
  std::vector<TWide> remainders(count);
  TWide given = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const TQuotient q = FloorDivide(static_cast<TWide>(products[i]) << shift, d);
    units[i] = q.Quotient;
    remainders[i] = q.Remainder;
    given += q.Quotient;
  }
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  // Missing units go to the largest remainders, surplus ones come off the
  // smallest; a rating worked out from the same parts misses at most count.
  const TWide missing = target - given;
  const TWide size = static_cast<TWide>(count);
  const TWide each = missing / size;
  const TWide rest = missing % size; // same sign as missing
  for (std::size_t rank = 0; rank < count; ++rank) {
    const TWide r = static_cast<TWide>(rank);
    units[order[rank]] += each + (rest > 0 && r < rest ? 1 : 0);
    units[order[count - 1 - rank]] -= rest < 0 && r < -rest ? 1 : 0;
  }
  for (std::size_t i = 0; i < count; ++i)
    points[i] = std::ldexp(static_cast<double>(units[i]), -shift);
  return points;
}

} // namespace

TClassExplanation ExplainClass(const TRatingScheme &scheme, const TStaffRecord &person, int cls) {
  TClassExplanation explanation;
  explanation.Class = cls;
  explanation.Rating = scheme.RateClass(person, cls);
  if (!person.Player)
    return explanation;
  const TPlayerRecord &player = *person.Player;
  explanation.Plays = scheme.Plays(player, cls);

  const auto inputs = scheme.Inputs(cls);
  std::vector<std::int64_t> products;
  products.reserve(inputs.size());
  for (const TWeightedInput &input : inputs) {
    const TInputInfo &info = Info(input.Input);
    const std::int32_t value = info.Value(person, player);
    products.push_back(static_cast<std::int64_t>(ScaledTwoHundredths(info.Scale, value)) *
                       input.Weight);
    explanation.Terms.push_back({input.Input, value, input.Weight, 0});
  }
  const std::vector<double> points =
      SharePoints(products, 2 * scheme.WeightSum(cls), explanation.Rating);
  for (std::size_t i = 0; i < points.size(); ++i)
    explanation.Terms[i].Points = points[i];

  std::stable_sort(
      explanation.Terms.begin(), explanation.Terms.end(),
      [](const TExplanationTerm &a, const TExplanationTerm &b) { return a.Points > b.Points; });
  return explanation;
}

std::vector<TClassExplanation> ExplainClasses(const TRatingScheme &scheme,
                                              const TStaffRecord &person) {
  std::vector<TClassExplanation> explanations;
  for (int cls = 0; cls < scheme.ClassCount(); ++cls)
    explanations.push_back(ExplainClass(scheme, person, cls));
  return explanations;
}

} // namespace talvoran
