#pragma once

#include "engine/scene/Component.h"
#include "hosted/admediation/LocalAdMediation.h"

#include <QRectF>

#include <cmath>

namespace Hosted::AdMediation {

/// Keeps the stand-in's banner, ad and sheets on screen while its state says so. A phone suspends the game behind an
/// ad, so here game time stands still behind one: no bomb burns down and no animation is missed.
class AdPresenter final : public Owner {
public:
    explicit AdPresenter(LocalAdMediation& mediation);

private:
    struct Layer {
        std::string_view Key;
        int SortingOrder = 0;
        SceneObject Canvas = {};

        void SetShown(bool isShown);
    };

    void Update();
    void SetGameSuspended(bool isSuspended);

    LocalAdMediation& m_Mediation;
    // The banner lies under the loading screens; the rest lies over every popup.
    Layer m_Banner{"AdMediation/Banner", 850};
    Layer m_Sheet{"AdMediation/Sheet", 1500};
    Layer m_Ad{"AdMediation/FullScreenAd", 1510};
    /// What the time scale was, while the game is suspended.
    std::optional<double> m_GameTimeScale;
};

/// The stand-in's state and the player's actions, for its three templates.
class AdMediationView : public Component {
    Q_OBJECT
    Q_PROPERTY(int creative READ Creative NOTIFY changed)
    Q_PROPERTY(bool rewarded READ IsRewarded NOTIFY changed)
    Q_PROPERTY(bool watched READ IsWatched NOTIFY changed)
    Q_PROPERTY(bool clicked READ WasClicked NOTIFY changed)
    Q_PROPERTY(double elapsed READ Elapsed NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)
    Q_PROPERTY(int bannerCreative READ BannerCreative NOTIFY changed)
    Q_PROPERTY(QRectF bannerRect READ BannerRect NOTIFY changed)
    Q_PROPERTY(QString report READ Report NOTIFY changed)

public:
    void Construct(LocalAdMediation& mediation) { m_Mediation = &mediation; }

    int Creative() const { return m_Ad.Creative; }
    bool IsRewarded() const { return m_Ad.Format == AdFormat::Rewarded; }
    bool IsWatched() const { return m_Ad.IsWatched(); }
    bool WasClicked() const { return m_Ad.WasClicked; }
    /// Real seconds. The ad moves by these, since clips run on game time.
    double Elapsed() const { return m_Ad.Elapsed; }
    double Progress() const { return std::min(m_Ad.Elapsed / m_Ad.Duration, 1.0); }
    int SecondsLeft() const { return static_cast<int>(std::ceil((1 - Progress()) * m_Ad.Duration)); }
    int BannerCreative() const { return m_Banner.Creative; }
    QRectF BannerRect() const;
    /// Empty unless the debugger is open.
    QString Report() const { return m_Report; }

    Q_INVOKABLE void ClickAd() { m_Mediation->ClickAd(); }
    Q_INVOKABLE void CloseAd() { m_Mediation->CloseAd(); }
    Q_INVOKABLE void ClickBanner() { m_Mediation->ClickBanner(); }
    Q_INVOKABLE void CloseSheet() { m_Mediation->CloseSheet(); }

signals:
    void changed();

private:
    void OnCreate() override;
    void Read();

    LocalAdMediation* m_Mediation = nullptr;
    // Copies, because a template outlives what it shows until the end of the frame.
    LocalAdMediation::PlayingAd m_Ad{.Format = AdFormat::Interstitial, .UnitId = {}, .Duration = 1};
    LocalAdMediation::Banner m_Banner;
    QString m_Report;
};

} // namespace Hosted::AdMediation
