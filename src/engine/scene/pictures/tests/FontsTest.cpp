#include "engine/scene/pictures/Fonts.h"
#include "engine/scene/pictures/GlyphOutlines.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "support/SceneTest.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QLocale>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace Testing {
namespace {

class FontsTest : public SceneTest {};

/// The family of the font that draws the text, as a label lays it out.
QString FamilyOf(const QString& text, bool isBold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Quicksand"), QStringLiteral("Noto Color Emoji")});
    font.setPixelSize(44);
    font.setWeight(isBold ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.front().rawFont().familyName() : QStringLiteral("%1 runs").arg(runs.size());
}

TEST_F(FontsTest, EachScriptIsDrawnByTheFontThatTheSystemWouldChoose)
{
    // Where the system speaks one of them, the CJK face comes before DejaVu Sans, as the system has it too.
    if (const auto language = QLocale::system().language();
        language == QLocale::Japanese || language == QLocale::Chinese || language == QLocale::Korean)
        GTEST_SKIP() << "the system's language is written in CJK";
    const std::pair<const char*, const char*> cases[] = {
        {"Grüße, Wayfarer! 1.234 €", "Quicksand"},
        {"Иван", "DejaVu Sans"},
        {"★", "DejaVu Sans"},
        {"やまだ", "Noto Sans CJK JP"},
        {"山田", "Noto Sans CJK JP"},
        {"한글", "Noto Sans CJK KR"},
        {"🍓", "Noto Color Emoji"},
    };
    for (const bool isBold : {true, false}) {
        for (const auto& [text, family] : cases)
            EXPECT_EQ(FamilyOf(QString::fromUtf8(text), isBold), family) << text << (isBold ? " bold" : "");
    }
}

TEST_F(FontsTest, OnlyTheGamesFontsAreRead)
{
    if (!Engine::Fonts::UseGameFonts())
        GTEST_SKIP() << "the system's fonts are read here";
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains("Quicksand"));
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_FALSE(families.contains("Nimbus Sans"));
}

// Qt's font engine asks the font library for the font of each size that it loads, as the pattern of a family, a file
// and a size. The font found for another size of a pattern is the library's own choice, prepared as it prepares it:
// for every face of the game's fonts, the bitmap emoji among them, at sizes in either order.
TEST_F(FontsTest, AFontOfAnotherSizeIsTheOneThatTheLibraryWouldPrepare)
{
    using Match = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);
    const auto library = reinterpret_cast<Match>(dlsym(RTLD_NEXT, "FcFontMatch"));
    ASSERT_NE(library, nullptr);
    const long long before = Engine::Fonts::MatchesFoundAgain();
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family), FcResultMatch);
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        for (const double size : {44.0, 9.0, 109.0, 44.0, 150.5}) {
            SCOPED_TRACE(testing::Message() << file << " " << index << " at " << size);
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, family);
            FcPatternAddString(pattern, FC_FILE, file);
            FcPatternAddInteger(pattern, FC_INDEX, index);
            FcPatternAddDouble(pattern, FC_PIXEL_SIZE, size);
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult found = FcResultNoMatch;
            FcResult expected = FcResultNoMatch;
            FcPattern* match = FcFontMatch(nullptr, pattern, &found);
            FcPattern* own = library(nullptr, pattern, &expected);
            EXPECT_EQ(found, expected);
            ASSERT_TRUE(match && own);
            EXPECT_TRUE(FcPatternEqual(match, own));
            FcPatternDestroy(match);
            FcPatternDestroy(own);
            FcPatternDestroy(pattern);
        }
    }
    EXPECT_GT(Engine::Fonts::MatchesFoundAgain(), before) << "each size made the library search";
}

/// An emoji as the text engine draws it, trimmed to what it inks with a pixel to spare.
QImage DrawnEmoji(const QString& emoji)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(Engine::Fonts::EmojiStrike);
    font.setStyleStrategy(QFont::NoFontMerging);
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(inked.adjusted(-1, -1, 1, 1));
}

// A label's letters are outlined from the font file, unhinted, to the very path that the font engine makes at the cost
// of hinting each at the font's design size: the same points, to the last bit, for every letter of the game's fonts
// at the sizes that labels take.
TEST_F(FontsTest, ALettersOutlineIsTheFontEnginesOwn)
{
    int compared = 0;
    for (const char* file : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
             "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf",
             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        for (const int size : {13, 28, 44, 57, 133}) {
            const QRawFont font(QString::fromLatin1(file), size, QFont::PreferNoHinting);
            if (!font.isValid())
                continue;
            for (char16_t letter = 0x21; letter < 0x180; ++letter) {
                const auto glyphs = font.glyphIndexesForString(QString(QChar(letter)));
                if (glyphs.isEmpty() || glyphs.front() == 0)
                    continue;
                const QPainterPath engine = font.pathForGlyph(glyphs.front());
                const QPainterPath outline = GlyphOutline(font, glyphs.front());
                ASSERT_EQ(outline.elementCount(), engine.elementCount()) << file << ' ' << size << ' ' << int(letter);
                for (int i = 0; i < engine.elementCount(); ++i) {
                    const auto ours = outline.elementAt(i);
                    const auto theirs = engine.elementAt(i);
                    ASSERT_TRUE(ours.type == theirs.type && ours.x == theirs.x && ours.y == theirs.y)
                        << file << ' ' << size << ' ' << int(letter) << " element " << i;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 2000);
}

TEST_F(FontsTest, AnEmojiReadFromItsFontIsThePictureThatTheTextEngineDraws)
{
    // Tile faces, the last ones with a variation selector.
    for (const char* emoji :
        {"🍓", "🦊", "🐞", "🍄", "🦀", "🏀", "🎃", "🍋", "🫐", "🪐", "🧸", "🌶️", "☂️", "🗝️", "🛎️", "🕯️"}) {
        const QString text = QString::fromUtf8(emoji);
        const QImage expected = DrawnEmoji(text);
        const QString source = "emoji:" + text;
        EXPECT_EQ(Engine::PictureProvider::NaturalSize(source), QSizeF(expected.size())) << emoji;
        const QImage shown = Engine::PictureProvider::Get(source, expected.size());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected) << emoji;
    }
    EXPECT_FALSE(Engine::Fonts::EmojiBitmap(QString::fromUtf8("🍓")).isNull()) << "read from the font";
    EXPECT_TRUE(Engine::Fonts::EmojiBitmap(QString::fromUtf8("👩‍🚀")).isNull()) << "left to the text engine";
}

} // namespace
} // namespace Testing
