#include "engine/scene/pictures/Fonts.h"

#include "engine/core/Runtime.h"
#include "engine/scene/pictures/RasterFiles.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

namespace Engine {

namespace {

/// The type, the emoji, Cyrillic and symbols, and kana and CJK ideographs, as the packages install them.
constexpr const char* Folders[] = {
    "/usr/share/fonts/truetype/quicksand",
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/opentype/noto",
};

/// Without it the game's own configuration would miss its main font, and every label would fall back.
constexpr const char* MainFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

/// The system's rules that touch these fonts, in the system's order: antialiasing, slight hinting and the LCD filter;
/// scaled colour bitmaps for the emoji; a generic family for the game's fonts, which brings DejaVu Sans for what
/// Quicksand lacks, and before it the CJK face of a text in Japanese, Korean or Chinese; and slanted or emboldened
/// faces where a font has none.
constexpr const char* Rules = R"(
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="scalable" compare="eq"><bool>false</bool></test>
    <test name="hinting" compare="eq"><bool>true</bool></test>
    <edit name="scalingnotneeded" mode="assign">
      <and>
        <less><name>pixelsizefixupfactor</name><double>1.2</double></less>
        <more><name>pixelsizefixupfactor</name><double>0.8</double></more>
      </and>
    </edit>
  </match>
  <match target="font">
    <test name="scalingnotneeded" compare="eq"><bool>true</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign"><double>1.0</double></edit>
  </match>
  <match target="font">
    <test name="outline" compare="eq"><bool>false</bool></test>
    <test name="pixelsizefixupfactor" compare="not_eq"><double>1.0</double></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name><double>0</double>
          <double>0</double><name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias>
    <family>sans-serif</family>
    <prefer><family>DejaVu Sans</family></prefer>
  </alias>
  <match target="pattern">
    <test name="lang"><string>ja</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend"><string>Noto Sans CJK JP</string></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>ko</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend"><string>Noto Sans CJK KR</string></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>zh-cn</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK SC</string></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>zh-tw</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK TC</string></edit>
  </match>
  <match target="pattern">
    <test name="lang"><string>zh-hk</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>Noto Sans CJK HK</string></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
)";

std::string Configuration()
{
    std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n";
    for (const char* folder : Folders)
        text += std::string("  <dir>") + folder + "</dir>\n";
    return text + Rules + "</fontconfig>\n";
}

/// The file of a family as the text engine finds it; empty when another family would stand in for it.
std::pair<std::string, int> FileOf(const char* family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::pair<std::string, int> file;
    FcChar8* found = nullptr;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch
        && std::strcmp(reinterpret_cast<const char*>(name), family) == 0
        && FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch) {
        file.first = reinterpret_cast<const char*>(found);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.second);
    }
    if (match)
        FcPatternDestroy(match);
    return file;
}

/// Where the colour emoji font is, found once.
struct EmojiFile {
    std::pair<std::string, int> PathAndIndex = FileOf("Noto Color Emoji");
};

/// The colour emoji font, opened once at its one strike. Pictures may be made on any thread.
class EmojiFont {
public:
    EmojiFont()
    {
        const auto& [path, index] = Static<EmojiFile>().PathAndIndex;
        if (path.empty() || FT_Init_FreeType(&m_Library) != 0)
            return;
        if (FT_New_Face(m_Library, path.c_str(), index, &m_Face) != 0) {
            m_Face = nullptr;
            return;
        }
        m_IsUsable = FT_HAS_COLOR(m_Face) && m_Face->num_fixed_sizes == 1
            && m_Face->available_sizes[0].y_ppem == Fonts::EmojiStrike * 64 && m_Face->available_sizes[0].height > 0
            && FT_Select_Size(m_Face, 0) == 0;
        // The text engine scales the bitmaps from their height to the size asked for, in its fixed point of a 64th,
        // cut off.
        if (m_IsUsable)
            m_Scale = (Fonts::EmojiStrike * 64 * 64) / (m_Face->available_sizes[0].height * 64) / 64.0;
    }
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;
    ~EmojiFont()
    {
        if (m_Face)
            FT_Done_Face(m_Face);
        if (m_Library)
            FT_Done_FreeType(m_Library);
    }

    QImage Bitmap(char32_t character)
    {
        const std::scoped_lock lock(m_Mutex);
        if (!m_IsUsable)
            return {};
        const FT_UInt glyph = FT_Get_Char_Index(m_Face, character);
        if (glyph == 0 || FT_Load_Glyph(m_Face, glyph, FT_LOAD_COLOR) != 0)
            return {};
        const FT_Bitmap& bitmap = m_Face->glyph->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
            return {};
        // Premultiplied blue, green, red and alpha in memory are Qt's premultiplied ARGB on this byte order.
        QImage image(
            static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
        bool isInked = false;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const unsigned char* pixels = bitmap.buffer + row * bitmap.pitch;
            std::memcpy(image.scanLine(static_cast<int>(row)), pixels, bitmap.width * 4);
            for (unsigned x = 0; x < bitmap.width && !isInked; ++x)
                isInked = pixels[x * 4 + 3] != 0;
        }
        // Such as a variation selector alone, which the text engine draws otherwise.
        if (!isInked)
            return {};
        return image.transformed(QTransform::fromScale(m_Scale, m_Scale), Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private:
    std::mutex m_Mutex;
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    bool m_IsUsable = false;
    double m_Scale = 1;
};

} // namespace

QImage Fonts::EmojiBitmap(const QString& emoji)
{
    auto characters = emoji.toUcs4();
    // Asking for the emoji's own picture over its text form changes nothing in a font of pictures only.
    if (characters.size() == 2 && characters.back() == 0xfe0f)
        characters.pop_back();
    if (characters.size() != 1 || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return {};
    return Static<EmojiFont>().Bitmap(characters.front());
}

QByteArray Fonts::EmojiFontStamp()
{
    struct Stamp {
        QByteArray Of = [] {
            const auto& [path, index] = Static<EmojiFile>().PathAndIndex;
            const QByteArray file = path.empty() ? QByteArray() : RasterFiles::StampOf(QString::fromStdString(path));
            return file.isEmpty() ? file
                                  : file + ' ' + QByteArray::number(index) + ' ' + QByteArray::number(EmojiStrike);
        }();
    };
    return Static<Stamp>().Of;
}

bool Fonts::UseGameFonts()
{
    // The library's configuration belongs to the process, as Qt's fonts do.
    static const bool isUsed = [] {
        std::error_code ignored;
        if (std::getenv("FONTCONFIG_FILE") || !std::filesystem::exists(MainFont, ignored))
            return false;
        FcConfig* config = FcConfigCreate();
        const std::string text = Configuration();
        // Parsing it alone also skips the descriptions of every rule that the system could turn on, which the
        // library's own start reads.
        const bool isSet =
            FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue)
            && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        return isSet;
    }();
    return isUsed;
}

} // namespace Engine
