/*
 * Builds the details window once and refills the same labels, chart and pages for each person.
 * ShowPlayer runs the steps in a fixed order: Fill writes the texts, the development section and
 * the listeners to Showing follow, and only then is the layout settled and the window centred.
 * Since labels are reused, each fill must also undo the look the previous person left.
 */
#include "details/player_window.h"

#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

#include "app/game_session.h"
#include "common/design_metrics.h"
#include "details/player_attribute_scale.h"
#include "details/player_details.h"
#include "details/player_rating_chart.h"
#include "details/rating_explanation_view.h"
#include "development/development_section.h"
#include "dialogs/dialog_placement.h"
#include "rating/rating_scheme.h"

namespace talvoran {

namespace {

// A value label on the attribute scale: coloured and maybe bold for a value
// in 1..20, the page's own look for anything else (an empty text included).
void ApplyAttributeLook(QLabel &label) {
  // toInt fails on an empty or non-numeric text, which leaves look empty just as a number outside
  // the scale does.
  bool number = false;
  const int value = label.text().toInt(&number);
  const std::optional<TAttributeLook> look =
      number ? AttributeLook(value) : std::optional<TAttributeLook>();
  // Palettes and fonts that set nothing inherit everything from the page.
  QPalette palette;
  QFont font;
  if (look) {
    palette.setColor(QPalette::Window, look->Background);
    palette.setColor(QPalette::WindowText, look->Text);
    font.setBold(look->Bold);
  }
  // A label paints its Window colour only when it fills its background. Setting all three without
  // a look too clears the colours and bold type of the person shown before.
  label.setAutoFillBackground(look.has_value());
  label.setPalette(palette);
  label.setFont(font);
}

} // namespace

// Sizes are given in design pixels and scaled by px, so the window grows with the font. The texts
// set here only stand in until Fill replaces them.
TPlayerWindow::TPlayerWindow(const TGameSession &session, QWidget *parent)
    : QDialog(parent), Session(session) {
  setObjectName("FfrmPlayer");
  setWindowTitle("Player Name (Club)");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // Holds for both show modes: with NonBlocking the call returns at once, but the program's other
  // windows still get no input while this one is open.
  setModal(true);

  const QFontMetrics metrics = fontMetrics();
  const auto px = [&metrics](int pixels) { return DesignPixels(pixels, metrics); };

  QLabel *caption = NewPanel(TDetailsField::Caption, 35, 21);
  QLabel *born = NewPanel(TDetailsField::Born, 22, 13);
  caption->setMinimumWidth(px(465));
  caption->setText("Player Name (Club)");
  born->setText("Born 1.1.1980 (Age 21). Nationality.");

  Parts.Pages = new QTabWidget(this);
  Parts.Pages->setObjectName("FpcData");
  Parts.Pages->addTab(BuildGridPage(TDetailsPage::Profile, "FtsProfile"), "&Profile");
  Parts.Pages->addTab(BuildGridPage(TDetailsPage::HiddenAttributes, "FtsHidden"), "&Hidden");
  Parts.Pages->addTab(BuildLinesPage("FtsContract", TDetailsField::ContractLabels, 66,
                                     TDetailsField::ContractInformation, 88, 361),
                      "&Contract");
  Parts.Pages->addTab(BuildLinesPage("FtsTransfer", TDetailsField::TransferLabels, 92,
                                     TDetailsField::TransferInformation, 104, 345),
                      "&Transfer");
  // Made without a parent because addTab hands it to the tab widget, which then owns and deletes
  // it.
  Parts.Explanation = new TRatingExplanationView;
  Parts.Pages->addTab(Parts.Explanation, "&Ratings");
  Parts.Pages->setMinimumSize(px(465), px(229));

  QLabel *position = NewPanel(TDetailsField::Position, 22, 13);
  position->setText("Position");

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(px(8), px(8), px(8), px(8));
  layout->setSpacing(px(4));
  layout->addWidget(caption);
  layout->addWidget(born);
  layout->addWidget(Parts.Pages);
  layout->addWidget(position);
  Parts.Development = new TDevelopmentSection(this);
  layout->addWidget(Parts.Development);
  // The window takes the size its contents need for the person shown: the
  // classic size as a rule, larger rather than cutting a long text off. The
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TPlayerWindow::~TPlayerWindow() = default;

// The window takes ownership of the section and puts it below everything added so far; the
// fixed-size constraint makes the window grow to hold it.
void TPlayerWindow::AddSection(QWidget *section) {
  section->setParent(this);
  layout()->addWidget(section);
}

QLabel *TPlayerWindow::NewPanel(TDetailsField field, int designHeight, int designFontPixels) {
  QLabel *panel = NewTextLabel(field, this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMargin(DesignPixels(2, fontMetrics()));
  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // Set in pixels, so that the type keeps its proportion to the panel's height: at twice the
  // design font height, 21 becomes 42 and a panel of 35 becomes 70.
  font.setPixelSize(DesignPixels(designFontPixels, fontMetrics()));
  panel->setFont(font);
  panel->setMinimumHeight(DesignPixels(designHeight, fontMetrics()));
  return panel;
}

// All texts come ready-made from BuildPlayerDetails, using the system locale's number format and
// the session's present rating scheme, so a changed scheme shows at the next fill.
void TPlayerWindow::Fill(const TStaffRecord &person, const TGameDate &currentDate) {
  const TRatingScheme &ratings = Session.Ratings().Scheme();
  const TPlayerDetails details =
      BuildPlayerDetails(person, currentDate, NumberFormatFromLocale(QLocale::system()), ratings);
  const auto show = [this](const std::string &text) {
    // Qt breaks lines at "\n" alone.
    return Codec.ToQString(text).replace("\r\n", "\n");
  };
  setWindowTitle(show(details.Title));
  for (const TDetailsField field : DetailsFields()) {
    QLabel *label = TextLabels[static_cast<std::size_t>(field)];
    label->setText(show(details.Text(field)));
    // Only labels in ScaledValues are coloured, so another field that happens to hold 12 keeps its
    // plain look. The text must be set first, as the value is read back from the label.
    if (ScaledValues.contains(label))
      ApplyAttributeLook(*label);
  }

  RatingsHeading->setText(show(details.RatingsHeading));
  for (std::size_t row = 0; row < RatingCaptions.size(); ++row)
    RatingCaptions[row]->setText(show(details.RatingCaptions[row]));
  // The chart's bars stand beside the rows: as many as rows with a class.
  std::vector<double> bars;
  // Classes beyond the last caption row have no bar; with fewer classes than rows, there are fewer
  // bars.
  for (std::size_t c = 0; c < details.Ratings.size() && c < RatingCaptions.size(); ++c)
    bars.push_back(details.Ratings[c].Value);
  const bool rated = person.Player != nullptr;
  // The number of tracks comes from the scheme, not from the bars, so a person without playing
  // data still gets the empty tracks: five for a scheme of five classes.
  Parts.RatingChart->SetRatings(rated ? std::optional<TScoutRatingChart::TRatings>(std::move(bars))
                                      : std::nullopt,
                                std::min<int>(DetailsRatingRows, ratings.ClassCount()));

  Parts.Explanation->Show(ratings, person, NumberFormatFromLocale(QLocale::system()));
  // Each person starts on the Profile page, whichever page was open before.
  Parts.Pages->setCurrentIndex(0);
}

void TPlayerWindow::ShowPlayer(const TStaffRecord &person, TShowMode mode) {
  Fill(person, Session.Database().CurrentDate());
  Parts.Development->ShowFor(person, Session.EarlierSave().Development());
  // Sent before the size is worked out, so that what a directly connected listener changes in the
  // window still counts towards it.
  emit Showing(person);
  // Centred once the size this person's texts need is known.
  layout()->activate();
  // Without a parent there is nothing to centre on, and the position is left as it is.
  if (const QWidget *owner = parentWidget())
    CentreDialog(*this, *owner);
  if (mode == TShowMode::Modal)
    exec();
  else
    show();
}

} // namespace talvoran
