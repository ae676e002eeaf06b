// TPlayerWindow: the player details window. Created once as a child of the
// main window and reused for every person. ShowPlayer copies the texts the
// core builds for the person (the window's title; the caption, birth and
// position panels, every value label of the Profile and Hidden pages, the
// seven scout ratings and the Contract and Transfer pages) into the labels
// named after their fields, so this window and the command-line tool can
// never disagree. It adds only presentation: the 1-20 attribute values are
// coloured on a scale that also reads without colour vision, and the seven
// ratings are drawn as bars beside their numbers.
// Every rating it shows is the session's rating profile's: the seven rating
// rows of the Hidden page show the profile's first seven classes by their
// names under a heading that names any profile but the built-in one
// (player_details.h), and its "Ratings" page shows every class, each one
// taken apart input by input. While the session has an earlier save a
// section under the pages shows what changed since.
//
// The window is read-only, has no buttons of its own and is closed from its
// title bar; a feature may add a section of its own under the others
// (AddSection), which it fills for each person when told (Showing). Every showing rewrites
// everything, is centred over the window it belongs to (its parent) and starts on the Profile page.
// A person without playing data shows his own data (names, club, birth line, his own attributes,
// contract and transfer) with the player fields, ratings and position left empty.
#pragma once

#include <QDialog>
#include <QSet>

#include <array>

#include "common/ansi_codec.h"
#include "details/details_grid.h"

class QLabel;
class QTabWidget;

namespace talvoran {

struct TStaffRecord;
struct TGameDate;
class TDevelopmentSection;
class TGameSession;
class TScoutRatingChart;
class TRatingExplanationView;

class TPlayerWindow : public QDialog {
  Q_OBJECT
public:
  enum class TShowMode {
    Modal,       // returns when the user closes the window
    NonBlocking, // shows the (still modal) window and returns at once
  };

  // session: the game the persons shown come from.
  explicit TPlayerWindow(const TGameSession &session, QWidget *parent = nullptr);
  ~TPlayerWindow() override;

  // Fills every control for person and shows the window. The saved game's
  // current date (for ages and the protected period) is the session's.
  void ShowPlayer(const TStaffRecord &person, TShowMode mode = TShowMode::Modal);

  // Puts section, which the window then owns, under the others.
  void AddSection(QWidget *section);

  QTabWidget *Pages() const { return Parts.Pages; }
  TScoutRatingChart *RatingChart() const { return Parts.RatingChart; }
  // The "Ratings" page: the active profile's classes, each taken apart.
  TRatingExplanationView *Explanation() const { return Parts.Explanation; }
  // What changed since the session's earlier save, when it has one.
  TDevelopmentSection *DevelopmentSection() const { return Parts.Development; }

signals:
  // person is about to be shown: the sections added fill themselves.
  void Showing(const TStaffRecord &person);

private:
  QLabel *NewPanel(TDetailsField field, int designHeight, int designFontPixels);
  QWidget *BuildGridPage(TDetailsPage page, const char *name);
  QWidget *BuildLinesPage(const char *name, TDetailsField labels, int labelsWidth,
                          TDetailsField information, int informationLeft, int informationWidth);
  // A label for field's text, named after the field (details_labels.h).
  QLabel *NewTextLabel(TDetailsField field, QWidget *parent);
  void Fill(const TStaffRecord &person, const TGameDate &currentDate);

  const TGameSession &Session;
  TAnsiCodec Codec;
  // What the accessors above hand out, under the same names.
  struct TParts {
    QTabWidget *Pages = nullptr;
    TScoutRatingChart *RatingChart = nullptr;
    TRatingExplanationView *Explanation = nullptr;
    TDevelopmentSection *Development = nullptr;
  } Parts;
  std::array<QLabel *, DetailsFieldCount> TextLabels{}; // the label of each field
  // The captions the profile in use names: the ratings' heading, then the
  // seven rating rows.
  QLabel *RatingsHeading = nullptr;
  std::array<QLabel *, DetailsRatingRows> RatingCaptions{};
  QSet<QLabel *> ScaledValues; // value labels of 1-20 attributes
};

} // namespace talvoran
