#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "engine/scene/tweens/Tween.h"
#include "game/features/board/mahjonggametilecounting/MahjongGameTileCountingProgressViewSource.h"

#include <optional>

namespace Features::MahjongGameTileCounting {

/// Marks on a progress bar where one board of the level ends and the next begins.
class MahjongGameTileCountingProgressViewSubLevels : public Component {
    Q_OBJECT
    FIELD(SceneObject, container, m_Container)
    FIELD(SceneTemplate, delimiter, m_DelimiterTemplate)

public:
    void Construct(IMahjongGameTileCountingService& countingService) { m_CountingService = &countingService; }

    /// The bar is this wide, and centred on the container.
    void SetupDelimiterMinMaxPosX(qreal width);

private:
    void OnStart() override;
    void Rebuild();

    IMahjongGameTileCountingService* m_CountingService = nullptr;
    qreal m_BarWidth = 0;
};

/// A percentage as a bar and a number.
class MahjongGameTileCountingProgressView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, text, m_Text)
    /// With "{0}" for the number. A new one, as a change of language brings, shows the number in it at once.
    Q_PROPERTY(QString textTemplate READ TextTemplate WRITE SetTextTemplate)
    FIELD(SceneObject, group, m_CanvasGroup)
    FIELD(SceneObject, track, m_ParentProgressTransform)
    // The bar is this picture's fill amount, or else the width of `fill`.
    OPTIONAL_FIELD(Ref<Picture>, progressImage, m_ProgressImage)
    OPTIONAL_FIELD(SceneObject, fill, m_ProgressTransform)
    OPTIONAL_FIELD(float, rightShift, m_RightShift, 0)
    OPTIONAL_FIELD(Ref<MahjongGameTileCountingProgressViewSubLevels>, subLevels, m_CountingProgressViewSubLevels)
    /// Shows the level's tiles; otherwise somebody calls `SetSource`.
    OPTIONAL_FIELD(bool, useFieldSource, m_UseFieldSource, false)

public:
    void Construct(IMahjongGameTileCountingService& countingService) { m_CountingService = &countingService; }

    void SetSource(std::shared_ptr<IMahjongGameTileCountingProgressViewSource> source);

    QString TextTemplate() const { return QString::fromStdString(m_TextTemplate); }
    void SetTextTemplate(const QString& textTemplate);

private:
    void OnStart() override { SetUp(); }
    Task<> SetUp();
    void Update(bool isAnimated);
    void ShowNumber(int percent);
    void ShowFill(float share);

    IMahjongGameTileCountingService* m_CountingService = nullptr;
    std::string m_TextTemplate;
    std::shared_ptr<IMahjongGameTileCountingProgressViewSource> m_Source;
    Tween m_AnimationTween;
    Tween m_TextTween;
    int m_CurrentValueText = 0;
    /// The number that the label shows: a count's frames mostly show the one before.
    std::optional<int> m_ShownNumber;
    float m_CurrentValueProgress = 0;
};

} // namespace Features::MahjongGameTileCounting
