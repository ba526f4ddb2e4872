/*
 * Scans the game's headers and sources as plain text for classes that derive from a
 * `SaveModel<...>` base and compares the names found with a pinned list. A model that is renamed
 * or added without a matching line in that list fails the test. Compiled code is asked only once,
 * to pin the form of a key for one known model.
 */
#include "engine/core/Resources.h"
#include "engine/device/Files.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/RuleTest.h"
#include "support/SourceFolder.h"

#include <set>

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// Every `Name` of a `public …SaveModel<Name>` in the game's sources.
std::multiset<std::string> DeclaredModels()
{
    std::multiset<std::string> names;
    for (fs::recursive_directory_iterator entry(SourceFolder()), end; entry != end; ++entry) {
        // The directory entry itself is still visited, but the iterator does not descend into it;
        // having no source extension, it is then passed over below.
        if (entry->path().filename() == "tests" || entry->path().filename() == "benchmarks")
            entry.disable_recursion_pending();
        if (entry->path().extension() != ".h" && entry->path().extension() != ".cpp")
            continue;
        const std::string source = Files::Read(entry->path()).value();
        if (!Strings::Contains(source, "SaveModel<"))
            continue;
        for (const auto& line : Strings::Split(source, "\n")) {
            const auto parts = Strings::Split(line, "SaveModel<");
            // For `class Foo : public SaveModel<Foo> {` the second part is `Foo> {`, cut at `>` to
            // `Foo`. Lines without " : " before the base, or with a comment there, do not count.
            if (parts.size() == 2 && !Strings::Contains(parts[0], "//") && Strings::Contains(parts[0], " : "))
                names.insert(parts[1].substr(0, parts[1].find('>')));
        }
    }
    names.erase("Model"); // The parameter of a base for several models.
    return names;
}

// A model's class name is its key in every player's store: a rename would silently reset their progress.
TEST(StoredNamesTest, SavedModelsKeepTheirNames)
{
    using Kestrel::Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey;
    EXPECT_EQ(GetSaveKey<Kestrel::Template::UserData::UserModel>(), "UserModel-UserModel");

    const auto pinned =
        Strings::Split(Files::Read(SourceFolder() / "game/startup/tests/saved-models.txt").value(), "\n");
    const auto declared = DeclaredModels();
    // Guards the loop below, which would pass without checking anything if the scan found no
    // models.
    ASSERT_TRUE(declared.contains("UserModel"));
    for (const auto& name : declared) {
        // The multiset keeps duplicates, so a name declared twice counts 2 here.
        EXPECT_EQ(declared.count(name), 1u) << "Two models named " << name << " would share one key";
        EXPECT_NE(std::ranges::find(pinned, name), pinned.end())
            << "Add " << name << " to saved-models.txt; if it had another name, give it FormerlySavedAs";
    }
}

} // namespace
} // namespace Testing
