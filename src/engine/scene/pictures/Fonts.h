#pragma once

#include <QByteArray>
#include <QImage>

namespace Engine::Fonts {

/// Has the font library know only the fonts that the game draws with, from the folders of the font packages that it
/// installs, with the rules of the system's configuration that decide how they look and which one draws a letter that
/// the game's own font lacks. Reading every font and rule of the system took a good part of each start. It must run
/// before Qt reads the fonts. Where `FONTCONFIG_FILE` names a configuration, or where the game's fonts are not in those
/// folders, the system's configuration stays. Only the first call does anything; each tells whether the game's
/// configuration is in place.
bool UseGameFonts();

/// How many fonts of a size were found as another size of the same font had been, without the library's search.
long long MatchesFoundAgain();

/// The size, in pixels, at which the colour emoji font holds its bitmaps.
constexpr int EmojiStrike = 109;

/// A colour emoji at `EmojiStrike`, the pixels that the text engine draws for it, read straight from the font: the text
/// engine decodes each emoji's bitmap four times as it lays out and draws it. Null where it takes more than one
/// character and a variation selector, and so shaping, or where the font lacks it.
QImage EmojiBitmap(const QString& emoji);

/// What decides the pixels of every emoji: the colour emoji font's file as it is now. Empty without that font.
QByteArray EmojiFontStamp();

} // namespace Engine::Fonts
