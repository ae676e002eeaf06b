// TClampingSpinBox: a spin edit that takes every whole number typed into it
// and holds it to its range once the editing finishes (focus leaves it, or
// Enter): a number past the maximum becomes the maximum, one below the
// minimum the minimum. A plain QSpinBox drops the keystroke that would leave
// the range instead, so that 300 typed into 0..200 gives 30.
#pragma once

#include <QSpinBox>

#include <optional>

namespace talvoran {

class TClampingSpinBox : public QSpinBox {
  Q_OBJECT
public:
  using QSpinBox::QSpinBox;

  // What the text stands for, even while it is still being typed: a whole
  // number held to the range; none when the text is not a whole number
  // (empty, or a sign alone).
  std::optional<int> TypedValue() const;

protected:
  QValidator::State validate(QString &input, int &pos) const override;
  void fixup(QString &input) const override;
};

} // namespace talvoran
