#include "number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace talvoran {

std::string FormatRating(double value, const TNumberFormat &format) {
  // A value exactly halfway between two hundredths (an attacking
  // midfielder's rating can be 70.125 exactly) rounds away from zero, the way
  // people round; to_chars alone would round it to even.
  const double twice = value * 200;
  const bool exact = std::isfinite(twice) && std::fma(value, 200, -twice) == 0;
  if (exact && twice == std::trunc(twice) && std::fmod(twice, 2) != 0)
    value += std::copysign(0.001, value);
  std::array<char, 320> buffer{}; // room for the largest double in fixed notation
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 2);
  if (error != std::errc{})
    return {}; // cannot happen with the buffer above
  std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  // A tiny negative value rounds to zero; show it without a sign.
  if (digits == "-0.00")
    digits.remove_prefix(1);
  std::string text;
  text.reserve(digits.size() + format.DecimalSeparator.size());
  for (const char c : digits) {
    if (c == '.')
      text += format.DecimalSeparator;
    else
      text += c;
  }
  return text;
}

std::string FormatGrouped(std::int64_t amount, const TNumberFormat &format) {
  // Work on the magnitude as unsigned so the most negative amount has one too.
  const bool negative = amount < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::array<char, 24> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::string text;
  if (negative)
    text += '-';
  for (std::size_t i = count; i-- > 0;) {
    text += digits[i];
    if (i != 0 && i % 3 == 0)
      text += format.ThousandsSeparator;
  }
  return text;
}

std::string FormatMoney(std::int64_t amount, const TNumberFormat &format) {
  return "\xA3" + FormatGrouped(amount, format);
}

std::string FormatShortMoney(std::int64_t amount, const TNumberFormat &format) {
  // In 64 bits without the sign: the smallest int64 has no positive twin.
  const std::uint64_t size =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string text = amount < 0 ? "-\xA3" : "\xA3";
  // Whole units of a hundredth of a million or a tenth of a thousand.
  const auto scaled = [&text, &format](std::uint64_t units, int decimals, char suffix) {
    const std::uint64_t factor = decimals == 2 ? 100 : 10;
    text += std::to_string(units / factor);
    std::string fraction = std::to_string(units % factor);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
      fraction.pop_back();
    if (!fraction.empty())
      text += format.DecimalSeparator + fraction;
    text += suffix;
  };
  const std::uint64_t tenthsOfThousands = size / 100 + (size % 100 >= 50 ? 1 : 0);
  if (size < 1000) {
    text += std::to_string(size);
  } else if (tenthsOfThousands < 10000) { // below 1,000.0K once rounded
    scaled(tenthsOfThousands, 1, 'K');
  } else {
    scaled(size / 10000 + (size % 10000 >= 5000 ? 1 : 0), 2, 'M');
  }
  return text;
}

} // namespace talvoran
