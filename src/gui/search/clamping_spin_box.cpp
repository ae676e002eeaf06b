#include "search/clamping_spin_box.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace talvoran {

namespace {

// text without blanks and group separators (QSpinBox writes them for its
// lowest value), with the locale's signs as "+" and "-".
QString Plain(QString text, const QLocale &locale) {
  text.remove(locale.groupSeparator());
  text.replace(locale.negativeSign(), "-");
  text.replace(locale.positiveSign(), "+");
  return text.trimmed();
}

// text as a whole number held to [lowest, highest]; none when it is not one.
std::optional<int> HeldWholeNumber(const QString &text, const QLocale &locale, int lowest,
                                   int highest) {
  const QString plain = Plain(text, locale);
  static const QRegularExpression wholeNumber(R"(^([+-]?)\d+$)");
  const QRegularExpressionMatch match = wholeNumber.match(plain);
  if (!match.hasMatch())
    return std::nullopt;
  bool fits = false;
  qlonglong number = locale.toLongLong(plain, &fits);
  if (!fits)
    number = plain.toLongLong(&fits);
  if (!fits) // more digits than any range here can hold
    return match.captured(1) == "-" ? lowest : highest;
  return static_cast<int>(std::clamp<qlonglong>(number, lowest, highest));
}

} // namespace

std::optional<int> TClampingSpinBox::TypedValue() const {
  return HeldWholeNumber(cleanText(), locale(), minimum(), maximum());
}

QValidator::State TClampingSpinBox::validate(QString &input, int &pos) const {
  const QValidator::State state = QSpinBox::validate(input, pos);
  if (state != QValidator::Invalid)
    return state;
  // Digits, with or without a sign, are on their way to a number: keep them
  // and let fixup hold the number to the range when the editing finishes.
  static const QRegularExpression partialNumber(R"(^[+-]?\d*$)");
  return partialNumber.match(Plain(input, locale())).hasMatch() ? QValidator::Intermediate
                                                                : QValidator::Invalid;
}

void TClampingSpinBox::fixup(QString &input) const {
  QSpinBox::fixup(input);
  if (const std::optional<int> value = HeldWholeNumber(input, locale(), minimum(), maximum()))
    input = textFromValue(*value);
}

} // namespace talvoran
