/*
 * Holds the shipped texts to what templates and code rely on: every module text exists in each
 * available language with equally many placeholders, and every literal text name found in the
 * sources is known. It also compares the build's catalogue with the files, and the properties that
 * Texts offers to QML with the list from ModuleTexts::All. That list is read once per run, so a
 * test that overrides a file must do so before its first call of All or ReadAhead.
 */
#include "engine/core/Resources.h"
#include "engine/device/Files.h"
#include "kestrel/platform/localization/AssetsLoader.h"
#include "kestrel/platform/localization/LocalizationConfigAssetChecker.h"
#include "kestrel/platform/localization/ModuleTexts.h"
#include "kestrel/platform/localization/StringParamsUtility.h"
#include "kestrel/platform/localization/views/Texts.h"
#include "support/RuleTest.h"
#include "support/SourceFolder.h"

#include <QMetaProperty>
#include <QRegularExpression>

#include <set>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Kestrel::Platform::Localization;

/// The literal names in `Texts.name`, `localizationId: "name"`, `Texts::Get("name"` and the like.
std::vector<std::string> NamesUsedIn(const fs::path& file)
{
    // Drops lines that are wholly comments, so that examples in documentation do not count as
    // uses. A comment behind code on the same line is still scanned.
    static const QRegularExpression comment(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    // The branch reset group "(?|" makes both alternatives capture into group 1, which is the one
    // read below. A literal followed by "+" is skipped, because in `localizationId: "level" + n`
    // it is only part of a name.
    static const QRegularExpression inTemplate(
        R"re((?|\bTexts\.(?!format\b)(\w+)|[lL]ocalizationId:\s*"([^"]+)"(?!\s*\+)))re");
    static const QRegularExpression inCode(
        R"re(\b(?:Texts::Get|GetText|GetTextTemplate|SetNewLocalizationId)\(\s*"([^"]+)"(?!\s*\+))re");

    std::vector<std::string> names;
    const QString source = QString::fromStdString(Files::Read(file).value()).remove(comment);
    for (const auto& match : (file.extension() == ".qml" ? inTemplate : inCode).globalMatch(source))
        names.push_back(match.captured(1).toStdString());
    return names;
}

/// Checks the texts that the game ships.
class GameTextsTest : public RuleTest {
protected:
    static void Collect(const LocalizationConfigAsset& asset, std::set<std::string>& names)
    {
        // Both go in, because a view or a call may name a text by its key or by its id.
        for (const auto& object : asset.Localizations.value())
            names.insert({object->Key, object->Id});
    }

    // Must stay declared before m_Texts, whose initializer already uses the loader.
    std::shared_ptr<AssetsLoader> m_Loader = MakeShared<AssetsLoader>(Logger());
    LocalizationConfigAsset m_Texts =
        *Await(m_Loader->LoadDefaultLocalization(LocalizationConstants::DefaultLocalizationConfigAssetPath));
};

TEST_F(GameTextsTest, EveryTextIsCompleteInEveryLanguage)
{
    const auto languages =
        Await(m_Loader->LoadAvailableLanguage(LocalizationConstants::AvailableLanguageConfigAssetPath));
    LocalizationConfigAssetChecker(Logger()).ValidateLocalizationConfigAsset(m_Texts, languages);

    std::set<std::string> names;
    for (const LocalizationObject& text : ModuleTexts::All()) {
        EXPECT_TRUE(names.insert(text.Key).second) << "Two modules have a text named " << text.Key;
        // Each text becomes a property of Texts under its own name, so it must not meet a property
        // that the class itself declares.
        EXPECT_EQ(Texts::staticMetaObject.indexOfProperty(text.Key.c_str()), -1) << text.Key << " is taken in QML";
        // The lookup above sees properties only, and NamesUsedIn does not take `Texts.format` for
        // a text.
        EXPECT_NE(text.Key, "format");

        std::set<std::size_t> argumentCounts;
        for (const SystemLanguage language : languages.AvailableLanguages) {
            const LocalizationRecord* record = text.Find(language);
            // An assertion rather than an expectation, since the next line reads through the
            // record.
            ASSERT_TRUE(record && !record->Text.empty()) << text.Key << " has no " << EnumName(language);
            argumentCounts.insert(StringParamsUtility::CountPlaceholders(record->Text));
        }
        // One entry means that all languages agree. "{0}/{1}" in English and "{0}" in German would
        // give the set {1, 2}, and ApplyParamsToString would then leave one of them unfilled.
        EXPECT_EQ(argumentCounts.size(), 1u) << "The languages of " << text.Key << " differ in their placeholders";
    }
}

TEST_F(GameTextsTest, EveryTextThatTemplatesAndCodeNameExists)
{
    std::set<std::string> known;
    Collect(m_Texts, known);
    for (const std::string& path : Resources::List("Localization")) {
        if (path.ends_with(".json"))
            Collect(Deserialize<LocalizationConfigAsset>(Resources::ReadText(path).value()), known);
    }

    int uses = 0;
    for (fs::recursive_directory_iterator entry(SourceFolder()), end; entry != end; ++entry) {
        const fs::path& path = entry->path();
        // Keeps the walk out of test folders, so names used only there need not exist.
        if (path.filename() == "tests")
            entry.disable_recursion_pending();
        if (path.extension() != ".qml" && path.extension() != ".cpp" && path.extension() != ".h")
            continue;
        for (const std::string& name : NamesUsedIn(path)) {
            EXPECT_TRUE(known.contains(name)) << path << " uses the text " << name << ", which no texts/*.json has";
            ++uses;
        }
    }
    // Without this the test would pass when the walk or the patterns find nothing at all.
    EXPECT_GT(uses, 0);
}

TEST_F(GameTextsTest, DerivedIdsNeverChange)
{
    EXPECT_EQ(ModuleTexts::DeriveId("abc"), "90015098-3cd2-4fb0-d696-3f7d28e17f72");
}

/// Every field of every text, in order.
std::vector<std::string> Described(const std::vector<LocalizationObject>& texts)
{
    std::vector<std::string> fields;
    for (const LocalizationObject& text : texts) {
        fields.insert(fields.end(), {text.Key, text.Id});
        for (const auto& record : text.Records)
            fields.insert(fields.end(), {EnumName(record->Language), record->Text});
    }
    return fields;
}

TEST_F(GameTextsTest, TheBuildsCatalogueHoldsTheTextsAsTheirFilesDo)
{
    const auto texts = Described(ModuleTexts::All());
    EXPECT_EQ(texts, Described(ModuleTexts::ReadFiles()));
    // Counts fields, not texts: a text gives its key and id plus two fields per record, so with
    // two languages it gives 6, and the bound asks for at least 334 texts. It also keeps two empty
    // lists from passing as equal.
    EXPECT_GT(texts.size(), 2000u);
}

/// Reads the texts itself, after what the test changes.
class ModuleTextsTest : public RuleTest {};

TEST_F(ModuleTextsTest, AFileUnlikeTheCataloguesIsReadItself)
{
    const std::string path = Resources::List("Texts").front();
    auto file = Json::Parse(Resources::ReadText(path).value());
    auto& [name, members] = file.Members().front();
    // The quotes and the newline have to survive being escaped in the dump and read back.
    members["English"] = "Changed \"here\"\n";
    members["Guid"] = "fixed-id";
    Resources::Override(path, file.Dump(true));

    const auto& all = ModuleTexts::All();
    const auto text = std::ranges::find(all, name, &LocalizationObject::Key);
    ASSERT_NE(text, all.end());
    EXPECT_EQ(text->Id, "fixed-id");
    EXPECT_EQ(text->Find(SystemLanguage::English)->Text, "Changed \"here\"\n");
}

TEST_F(ModuleTextsTest, TextsReadAheadAreTheFilesTexts)
{
    ModuleTexts::ReadAhead();
    EXPECT_EQ(Described(ModuleTexts::All()), Described(ModuleTexts::ReadFiles()));
}

TEST_F(ModuleTextsTest, AMalformedFileReadAheadIsToldByTheFirstReader)
{
    const std::string path = Resources::List("Texts").front();
    // An object that is never closed. ReadAhead itself must return normally here, and the error
    // surfaces in All, with the path in its message.
    Resources::Override(path, "{");
    ModuleTexts::ReadAhead();
    EXPECT_THAT([] { ModuleTexts::All(); }, testing::ThrowsMessage<JsonException>(testing::HasSubstr(path)));
}

TEST_F(ModuleTextsTest, EachTextIsAReadOnlyStringThatTheOneSignalAnnounces)
{
    const Texts texts;
    const QMetaObject& meta = *texts.metaObject();
    EXPECT_STREQ(meta.className(), Texts::staticMetaObject.className());
    EXPECT_EQ(meta.superClass(), &Texts::staticMetaObject);
    // The first two counts include what is inherited, while constructorCount covers the class
    // alone. Equal sums therefore show that the meta object built for the texts adds none of the
    // three.
    EXPECT_EQ(meta.classInfoCount() + meta.enumeratorCount() + meta.constructorCount(),
        Texts::staticMetaObject.classInfoCount() + Texts::staticMetaObject.enumeratorCount());
    // methodOffset is the number of inherited methods, so exactly one method is added: the signal
    // fetched next.
    ASSERT_EQ(meta.methodCount(), meta.methodOffset() + 1);
    const QMetaMethod signal = meta.method(meta.methodOffset());
    EXPECT_EQ(signal.methodSignature(), "textsChanged()");
    EXPECT_EQ(signal.methodType(), QMetaMethod::Signal);
    EXPECT_EQ(signal.access(), QMetaMethod::Public);
    EXPECT_EQ(signal.returnMetaType(), QMetaType::fromType<void>());

    const auto& all = ModuleTexts::All();
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(all.size()));
    for (std::size_t index = 0; index < all.size(); ++index) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + static_cast<int>(index));
        // Properties follow the order of All: with an offset of 1, all[4] is property 5. The
        // checks below depend on this pairing.
        ASSERT_EQ(property.name(), all[index].Key);
        // If two properties shared a name, the lookup would return the same index for both and
        // fail for one.
        EXPECT_EQ(meta.indexOfProperty(property.name()), property.propertyIndex());
        EXPECT_EQ(property.metaType(), QMetaType::fromType<QString>()) << property.name();
        EXPECT_STREQ(property.typeName(), "QString");
        EXPECT_TRUE(property.isReadable() && property.isScriptable() && !property.isWritable()) << property.name();
        EXPECT_FALSE(property.isDesignable() || property.isStored() || property.isConstant() || property.isFinal());
        EXPECT_EQ(property.notifySignalIndex(), signal.methodIndex()) << property.name();
        // The test sets no language, and the English text is expected.
        EXPECT_EQ(property.read(&texts).toString().toStdString(), all[index].Find(SystemLanguage::English)->Text);
    }
}

} // namespace
} // namespace Testing
