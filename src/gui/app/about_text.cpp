/*
 * Builds the About box's texts from UTF-8 constants, each converted to QString; the body repeats
 * the caption as its first line.
 */
#include "app/about_text.h"

#include "talvoran_version.h"

namespace talvoran {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString AboutCaption() {
  return Text(ProgramTitle);
}

QString AboutText() {
  return AboutCaption() + "\n\nA scouting tool for saved games.\n" + Text(AuthorCredit) + "\n\n" +
         Text(CopyrightLine) + "\n" + Text(LicenceLine);
}

} // namespace talvoran
