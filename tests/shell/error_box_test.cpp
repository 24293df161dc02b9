#include "shell/error_box.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "calendar/entry_conversion.h"
#include "file_output/file_write.h"
#include "shell/entry_messages.h"
#include "shell/failure_messages.h"
#include "shell/go_to_day_dialog.h"

namespace quoravel {
namespace {

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterCharactersSortingAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Invalid argument to date encode", "Invalid argument to date encode."},
      {"Resource M_3 not found", "Resource M_3 not found."},
      {"ends with a stop.", "ends with a stop."},
      {"ends with a dash -", "ends with a dash -"},
      {"what?", "what?."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)).toStdString(), c.shown) << c.message;
  }
}

// An echoed right-to-left text at the start of a line would make the whole
// line right to left; shown, the line keeps the window's direction.
TEST(ErrorBoxText, TheWindowsDirectionHoldsWhateverIsEchoed) {
  const QString refusal = QString::fromUtf8("„\u05e9\u05dc\u05d5\u05dd“ ist kein Tag");
  ASSERT_TRUE(refusal.isRightToLeft()) << "the fault this guards against";
  EXPECT_FALSE(ShownLine(ErrorBoxText(refusal)).isRightToLeft());
  EXPECT_EQ(ShownLine(refusal).mid(1), refusal);
  // A line that keeps its direction anyway is shown as it is.
  EXPECT_EQ(ShownLine(QStringLiteral("„abc“ ist kein Tag")), QStringLiteral("„abc“ ist kein Tag"));
}

// Whatever a message echoes, in every message the window has, reaches it
// escaped as the command line escapes it: no newline, no control, no
// override of the text's direction.
TEST(ErrorBoxText, EveryMessageEscapesWhatItEchoes) {
  const std::string typed = "12\n\xe2\x80\xae" "21\x1b";
  const QString messages[] = {
      ReadChosenDay(QString::fromStdString(typed), CivilCalendar::Gregorian).refusal,
      EntryMessages::Of(EntryError(EntryProblem::NotAWholeNumber, EntryField::Day, typed)),
      FailureMessages::SaveFailed(FileWriteError("cannot write", FileWriteProblem::System, ENOSPC),
                                  QString::fromStdString(typed)),
  };
  for (const QString& message : messages) {
    EXPECT_TRUE(message.contains(QStringLiteral("12\\n\\u202e21\\x1b"))) << message.toStdString();
    for (const QChar c : message) EXPECT_FALSE(c.category() == QChar::Other_Control || c == QChar(0x202E)) << message.toStdString();
  }
}

// Every line the box shows is one line of at most 300 bytes.
TEST(ErrorBoxText, IsOneLineOfAtMostThreeHundredBytes) {
  const QString shown = ErrorBoxText(QStringLiteral("two\nlines ") + QString(400, QChar(0xE4)));
  EXPECT_FALSE(shown.contains('\n'));
  EXPECT_LE(shown.toUtf8().size(), 300);
}

}  // namespace
}  // namespace quoravel
