#include "engine/scene/pictures/Fonts.h"

#include "engine/core/Runtime.h"
#include "engine/scene/pictures/RasterFiles.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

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

/// The font that the library chose for each pattern that names a font's file, as Qt's font engine asks for each size
/// of a font that it loads, by the pattern without its size. The library's choice scores every font of the
/// configuration against the pattern (some 380,000 instructions with the game's 57 faces), and the file comes first
/// in that score: the font chosen is among those of the pattern's file, and where none of those has a size of its
/// own, as no scalable font has, their scores do not depend on the size asked for. The same font is then prepared for
/// each other size as the library would prepare it.
class ChosenFonts {
public:
    using MatchFunction = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

    ChosenFonts() : m_Match(reinterpret_cast<MatchFunction>(dlsym(RTLD_NEXT, "FcFontMatch")))
    {
        // Never this program's own answer, which would ask itself again.
        if (m_Match == &::FcFontMatch)
            m_Match = nullptr;
    }
    ChosenFonts(const ChosenFonts&) = delete;
    ChosenFonts& operator=(const ChosenFonts&) = delete;
    ~ChosenFonts() = delete; // lives as long as the library's configuration, which belongs to the process

    FcPattern* Match(FcConfig* config, FcPattern* pattern, FcResult* result)
    {
        if (!m_Match) {
            *result = FcResultNoMatch;
            return nullptr;
        }
        FcChar8* file = nullptr;
        if (config || FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch
            || FcPatternGetString(pattern, FC_FILE, 1, &file) == FcResultMatch)
            return m_Match(config, pattern, result);
        FcPattern* key = FcPatternDuplicate(pattern);
        FcPatternDel(key, FC_PIXEL_SIZE);
        FcPatternDel(key, FC_SIZE);

        const std::scoped_lock lock(m_Mutex);
        FcConfig* current = FcConfigGetCurrent();
        if (current != m_Config)
            Forget(current);
        for (const auto& [known, font] : m_Chosen) {
            if (FcPatternEqual(known, key)) {
                FcPatternDestroy(key);
                FcPattern* prepared = FcFontRenderPrepare(nullptr, pattern, font);
                *result = prepared ? FcResultMatch : FcResultNoMatch;
                ++m_FoundAgain;
                return prepared;
            }
        }
        FcPattern* match = m_Match(nullptr, pattern, result);
        if (FcPattern* font = match ? ChosenFrom(match, file) : nullptr)
            m_Chosen.emplace_back(key, font);
        else
            FcPatternDestroy(key);
        return match;
    }

    long long FoundAgain() const { return m_FoundAgain; }

private:
    /// The configuration's own font that the library prepared as `match`, when it is of the file asked for and each
    /// font of that file has no size.
    FcPattern* ChosenFrom(FcPattern* match, const FcChar8* asked)
    {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch
            || FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch
            || std::strcmp(reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(asked)) != 0)
            return nullptr;
        FcPattern* chosen = nullptr;
        for (const FcSetName name : {FcSetSystem, FcSetApplication}) {
            const FcFontSet* fonts = FcConfigGetFonts(m_Config, name);
            for (int i = 0; fonts && i < fonts->nfont; ++i) {
                FcPattern* font = fonts->fonts[i];
                FcChar8* itsFile = nullptr;
                if (FcPatternGetString(font, FC_FILE, 0, &itsFile) != FcResultMatch
                    || std::strcmp(reinterpret_cast<const char*>(itsFile), reinterpret_cast<const char*>(file)) != 0)
                    continue;
                FcValue ignored;
                if (FcPatternGet(font, FC_SIZE, 0, &ignored) == FcResultMatch
                    || FcPatternGet(font, FC_PIXEL_SIZE, 0, &ignored) == FcResultMatch)
                    return nullptr;
                int itsIndex = 0;
                if (FcPatternGetInteger(font, FC_INDEX, 0, &itsIndex) == FcResultMatch && itsIndex == index) {
                    if (chosen)
                        return nullptr; // two fonts that the match cannot tell apart
                    chosen = font;
                }
            }
        }
        return chosen;
    }

    /// A new configuration has fonts of its own.
    void Forget(FcConfig* current)
    {
        for (const auto& [key, font] : m_Chosen)
            FcPatternDestroy(key);
        m_Chosen.clear();
        if (m_Config)
            FcConfigDestroy(m_Config);
        m_Config = current;
        if (m_Config)
            FcConfigReference(m_Config);
    }

    MatchFunction m_Match;
    std::mutex m_Mutex;
    FcConfig* m_Config = nullptr;
    std::vector<std::pair<FcPattern*, FcPattern*>> m_Chosen;
    std::atomic<long long> m_FoundAgain = 0;
};

ChosenFonts& Chosen()
{
    static ChosenFonts& chosen = *new ChosenFonts;
    return chosen;
}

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

long long Fonts::MatchesFoundAgain()
{
    return Chosen().FoundAgain();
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

/// Qt's font engine asks the library for the font of each size that it loads; the game's program answers first.
extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result)
{
    return Engine::Chosen().Match(config, pattern, result);
}
