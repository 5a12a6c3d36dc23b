#pragma once

#include <QPushButton>
#include <QRgb>
#include <QString>

namespace tolvaren {

// The theme's tonal filled button (QPushButton[tvButton="tonal"]: the
// filled button's stadium on the secondary container colour, its on-colour
// for the label) with an optional icon (an IconFont name) before the label.
// The icon is drawn in the label's colour and follows a change of theme.
class TonalButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kIconSize = 20;

    explicit TonalButton(const QString& iconName = QString(), QWidget* parent = nullptr);

    void setIconName(const QString& iconName);
    const QString& iconName() const { return m_iconName; }
    // The colour the icon is drawn in (the label's colour).
    QRgb iconColor() const { return m_iconColor; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshIcon();

    QString m_iconName;
    QRgb m_iconColor = 0;
    Qt::LayoutDirection m_iconDirection = Qt::LeftToRight;
};

}  // namespace tolvaren
