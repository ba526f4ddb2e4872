#include "engine/core/Resources.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/Journey.h"

#include <QRegularExpression>

namespace Testing {
namespace {

class TemplatesJourney : public Journey {
protected:
    TemplatesJourney()
    {
        for (const std::filesystem::path& path : std::filesystem::recursive_directory_iterator(Resources::Root())) {
            if (path.extension() == ".qml")
                m_Texts[path.lexically_relative(Resources::Root()).replace_extension()] = Files::Read(path).value();
        }
    }

    /// A control or a part of other templates, which may need them to set its properties.
    bool IsPart(const std::filesystem::path& key) const
    {
        const auto folder = key.parent_path().filename();
        const QRegularExpression use(
            "\\b" + QRegularExpression::escape(QString::fromStdString(key.filename())) + "\\s*\\{");
        return folder == "Kit" || folder == "Controls" || std::ranges::any_of(m_Texts, [&](const auto& other) {
            return std::filesystem::path(other.first).parent_path() == key.parent_path() && other.first != key
                && QString::fromStdString(other.second).contains(use);
        });
    }

    std::map<std::string, std::string> m_Texts;
};

// Finds QML errors, unwired fields, missing pictures and bindings that nobody made. The objects stay inactive,
// so they are injected and created but never started.
TEST_F(TemplatesJourney, EveryTemplateLoads)
{
    Options.Device.IsDevelopment = true;
    Start();
    const SceneObject shelf = Scenes::CreateCanvas("Shelf");
    shelf.SetActive(false);

    ASSERT_FALSE(m_Texts.empty());
    for (const std::string& key : m_Texts | std::views::keys) {
        if (Strings::Contains(m_Texts[key], "pragma Singleton"))
            continue;
        const auto problemsBefore = m_Log.Problems().size();
        try {
            const SceneTemplate loaded = Await(Assets::LoadTemplate(key));
            if (!IsPart(key))
                Instantiate(loaded, shelf);
        } catch (const std::exception& error) {
            ADD_FAILURE() << key << ": " << error.what();
        }
        Frames();
        shelf.DestroyChildren();
        Frames();
        EXPECT_EQ(m_Log.Problems().size(), problemsBefore) << key << " logged an error";
    }
}

} // namespace
} // namespace Testing
