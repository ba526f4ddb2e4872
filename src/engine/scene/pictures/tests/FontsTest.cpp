#include "engine/scene/pictures/Fonts.h"
#include "support/SceneTest.h"

#include <QFontDatabase>
#include <QGlyphRun>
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

} // namespace
} // namespace Testing
