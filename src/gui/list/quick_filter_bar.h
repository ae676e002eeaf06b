// TQuickFilterBar: the one-line filter above the result list (FpnlQuickFilter),
// hidden until asked for: a "Filter:" label, the edit FedQuickFilter and a
// close button. Every change of the edit's text is reported at once
// (TextChanged), so the list narrows as the user types. Escape anywhere in
// the window while the bar is shown, or the close button, closes it.
#pragma once

#include <QWidget>

class QLineEdit;

namespace talvoran {

class TQuickFilterBar : public QWidget {
  Q_OBJECT
public:
  explicit TQuickFilterBar(QWidget *parent = nullptr);

  QLineEdit *Edit() const { return FilterEdit; }

  // Shows the bar, focused, its text selected so that typing replaces it.
  void Open();
  // Empties the edit (reported as a change) and hides the bar.
  void Close();
  // Empties and hides the bar without reporting it: the list it filtered
  // has been replaced already.
  void Reset();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

signals:
  void TextChanged(const QString &text);
  // After Close.
  void Closed();

private:
  QLineEdit *FilterEdit = nullptr;
};

} // namespace talvoran
