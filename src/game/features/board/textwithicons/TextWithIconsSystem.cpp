/*
 * Turns a text with bracketed markers into a label with icons over it. The markers are first
 * replaced by single spaces and remembered by the index of their space; only then is the label's
 * text set and its old icons removed. One child object holds all the new icons, so the next call
 * can remove them together. Each icon then follows the box of its character whenever the label is
 * laid out.
 */
#include "game/features/board/textwithicons/TextWithIconsSystem.h"

#include "engine/core/Strings.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"

#include <map>

namespace Features::TextWithIcons {

using namespace TextWithIconsConstants;
using Kestrel::Template::Features::RewardsService::RewardSystemResourceType;

namespace {

constexpr char IconsName[] = "inlineIcons";

struct IconData {
    std::string Graphic;
    float Scale = 1;
    float YOffset = 0;
    float XOffset = 0;
};

// Content such as `Graphic=12, Scale=0.4` loses its spaces and is cut at the commas, then at `=`.
// Without a `Graphic` it is no icon, and the caller leaves the block in the text.
std::optional<IconData> TryToExtractIconData(std::string_view content)
{
    OrderedMap<std::string, std::string> entries;
    for (const std::string& entry : Strings::Split(Strings::Replace(content, " ", ""), ",")) {
        auto parts = Strings::Split(entry, "=");
        // An entry without `=` gets an empty value, so `parts[1]` exists in any case.
        parts.resize(2);
        entries.Add(parts[0], parts[1]);
    }
    if (!entries.contains("Graphic"))
        return std::nullopt;

    // A value that is not a number gives the fallback.
    const auto number = [&](const char* key, float fallback) {
        return static_cast<float>(Strings::TryParseDouble(entries.GetOr(key)).value_or(fallback));
    };
    return IconData{entries.at("Graphic"), number("Scale", 1), number("YOffset", 0), number("XOffset", 0)};
}

/// Turns each marker of the text into a space, and gives the markers by the index of their space.
std::map<int, IconData> ExtractIconsData(QString& text)
{
    std::map<int, IconData> icons;
    // Going from left to right, the text before a marker already has its final length: `Match
    // [Graphic=1] or [Graphic=2]` gives the indices 6 and 11.
    for (const QString& block : text.split(QLatin1Char(StartBlockKey)).mid(1)) {
        const qsizetype end = block.indexOf(QLatin1Char(EndBlockKey));
        if (end < 0)
            continue;
        const auto icon = TryToExtractIconData(block.first(end).toStdString());
        if (!icon)
            continue;

        // A repeated marker went along with its first occurrence, and is not found.
        const QString marker = QLatin1Char(StartBlockKey) + block.first(end + 1);
        if (const qsizetype position = text.indexOf(marker); position >= 0)
            icons.emplace(static_cast<int>(position), *icon);
        text.replace(marker, QStringLiteral(" "));
    }
    return icons;
}

/// Follows the character when the label is laid out anew, as it is when a layout gives it its size.
void Attach(QQuickItem* icon, TextLabel* label, int index, const IconData& data)
{
    const auto place = [icon, label, index, offset = QPointF(data.XOffset, data.YOffset)] {
        const auto box = label->CharacterBox(index);
        // A character without a box hides its icon until a later layout gives it one.
        icon->setVisible(box.has_value());
        if (box)
            icon->setPosition(box->center() + offset - icon->boundingRect().center());
    };
    // Scaling around the centre keeps the icon's middle where `place` puts it.
    icon->setTransformOrigin(QQuickItem::Center);
    icon->setScale(data.Scale);
    place();
    // With the icon as context, the connection ends when the icon is destroyed, so `place` never
    // runs on a dead one.
    QObject::connect(label, &TextLabel::laidOut, icon, place);
}

} // namespace

TextWithIconsSystem::TextWithIconsSystem(
    MahjongGame::IMahjongGameGraphicsFactory& graphicsFactory, IRewardsSystem& rewards)
    : m_MahjongGameGraphicsFactory(graphicsFactory), m_RewardsSystem(rewards)
{
}

Task<> TextWithIconsSystem::SetTextWithIcons(Ref<TextLabel> label, std::string text)
{
    QString shown = QString::fromStdString(text);
    // Fails on a repeated key, so it has to come before any change to the label.
    const auto markers = ExtractIconsData(shown);
    label->SetText(shown);

    const SceneObject labelObject(label.Get());
    for (const SceneObject& child : labelObject.Children()) {
        if (child.Name() == IconsName)
            child.Destroy();
    }
    if (markers.empty())
        co_return;

    const SceneObject icons = SceneObject::Create(IconsName, labelObject);
    for (const auto& [index, data] : markers) {
        SceneObject icon;
        if (const auto graphicsId = Strings::TryParseInt(data.Graphic)) {
            icon = CreateFaceIcon(*graphicsId, icons);
        } else {
            icon = co_await CreateRewardIcon(data.Graphic, icons);
            // A later call may have removed the container during the wait; the remaining icons
            // would belong to a text no longer shown.
            if (!icon || icons.IsDestroyed())
                co_return;
        }
        if (icon)
            Attach(icon, label.Get(), index, data);
    }
}

SceneObject TextWithIconsSystem::CreateFaceIcon(int graphicsId, const SceneObject& parent)
{
    const auto face = m_MahjongGameGraphicsFactory.GetIconByGraphicsId(graphicsId);
    if (!face)
        return {};
    const SceneObject icon = SceneObject::Create("faceIcon", parent);
    // Takes the size of the template's prototype, since `Attach` centres the icon by its bounding
    // rectangle.
    icon.SetSize(SceneTemplate(face->Template).Prototype().Size());
    MahjongGame::InstantiateFace(*face, icon);
    return icon;
}

Task<SceneObject> TextWithIconsSystem::CreateRewardIcon(std::string rewardType, SceneObject parent)
{
    const std::string iconPath = m_RewardsSystem[RewardSystemResourceType::Icon].GetResource(rewardType);
    const auto container =
        co_await m_RewardsSystem.CreateAndFillContainerByKeys(RewardsIconContainerPath, iconPath, parent);
    co_return container ? container->GetSceneObject() : SceneObject();
}

} // namespace Features::TextWithIcons
