#pragma once
// The fonts the picture writes with, named by what they write. The scene
// draws with them, and the places of its texts are measured with them.
#include <QFont>
#include <QString>

namespace quoravel {

class Canvas;

// The family of every text the program writes in letters and digits: the
// picture's read-outs and labels and the window's own controls.
inline constexpr char kTextFontFamily[] = "Verdana";

struct TextStyle {
  bool glyphFont;  // the glyph font, else kTextFontFamily
  int points;
  bool bold;
  bool operator==(const TextStyle&) const = default;
};

inline constexpr TextStyle kNumberRingText{false, 12, true};  // also the Haab' day numbers
inline constexpr TextStyle kDaySignRingText{true, 24, false};
inline constexpr TextStyle kReadOutText{false, 16, true};
inline constexpr TextStyle kLongCountText{false, 14, true};
inline constexpr TextStyle kGlyphLineText{true, 26, false};
inline constexpr TextStyle kSignNameText{false, 8, false};  // the worksheet's day-sign names

QString FamilyOf(const TextStyle& style);

// The upright font as the canvas makes it for the style.
QFont FontOf(const TextStyle& style);

// Sets the canvas font to the style: name, size and weight, in that order,
// each change making an upright font.
void SetTextStyle(Canvas& canvas, const TextStyle& style);

}  // namespace quoravel
