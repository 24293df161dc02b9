#include "shell/error_box.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quoravel
