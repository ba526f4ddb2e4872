#pragma once

#include "engine/console/DebugService.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Hands the console's state to its template, "Console/Console".
class DebugConsoleView : public Component {
    Q_OBJECT
    Q_PROPERTY(bool hasTrigger READ HasTrigger NOTIFY stateChanged)
    Q_PROPERTY(bool isOpen READ IsOpen WRITE SetOpen NOTIFY stateChanged)
    /// Empty without a pad; otherwise `message`, `length`, `typed` (a count) and `canCancel`.
    Q_PROPERTY(QVariantMap pin READ Pin NOTIFY stateChanged)
    Q_PROPERTY(QStringList categories MEMBER m_Categories NOTIFY categoriesChanged)
    Q_PROPERTY(QString category MEMBER m_Category WRITE ShowCategory NOTIFY rowsChanged)
    /// Each with its `name` and `kind`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(QStringList values MEMBER m_Values NOTIFY valuesChanged)
    /// Why the last change failed.
    Q_PROPERTY(QString problem MEMBER m_Problem NOTIFY valuesChanged)

public:
    /// Puts the console above everything else, for the rest of the run.
    static void Install();

    void Construct(DebugService& service) { m_Service = &service; }

    Q_INVOKABLE void apply(int row, const QString& value);
    Q_INVOKABLE void step(int row, int direction);
    Q_INVOKABLE void typeDigit(int digit) { m_Service->TypePinDigit(static_cast<char>('0' + digit)); }
    Q_INVOKABLE void eraseDigit() { m_Service->ErasePinDigit(); }
    Q_INVOKABLE void cancelPin() { m_Service->CancelPin(); }

signals:
    void stateChanged();
    void categoriesChanged();
    void rowsChanged();
    void valuesChanged();

private:
    void OnCreate() override;

    bool HasTrigger() const { return m_Service && m_Service->IsTriggerEnabled(); }
    bool IsOpen() const { return m_Service && m_Service->IsPanelVisible(); }
    void SetOpen(bool isOpen) { m_Service->SetPanelVisible(isOpen); }
    QVariantMap Pin() const;
    QVariantList Rows() const;

    void OnKey(int key, int modifiers);
    void ShowCategory(const QString& category);
    Task<> RefreshWhileOpen(CancellationToken token);
    void ReadValues();
    void Change(const std::function<void()>& change);

    DebugService* m_Service = nullptr;
    QStringList m_Categories;
    QString m_Category;
    std::vector<const DebugOption*> m_Options;
    QStringList m_Values;
    QString m_Problem;
    CancellationTokenSource m_Refresh;
};

} // namespace Engine
