#pragma once

#include "shared/widgets/cartoon_surface.h"

class QLabel;

namespace tolvaren {

class CartoonPillButton;
class FrameTicker;

// What the favourites tab shows without favourites: a red heart in a pale
// circle, the invitation text and a yellow button that leads to the catalog.
class FavoritesEmptyState : public CartoonSurface {
    Q_OBJECT

public:
    explicit FavoritesEmptyState(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    void setTexts(const QString& message, const QString& buttonLabel);
    QString message() const;
    CartoonPillButton* browseButton() const { return m_button; }

    // As wide as its maximum width allows (a row that centres it gives it
    // this width, or all it has when that is less).
    QSize sizeHint() const override;

    static constexpr int kHeartSize = 40;
    static constexpr int kCircleSize = 76;

signals:
    void browseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColors();

    QLabel* m_message;
    CartoonPillButton* m_button;
};

}  // namespace tolvaren
