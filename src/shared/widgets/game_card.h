#pragma once

#include "core/registry/game_module.h"
#include "shared/rendering/paint_cache.h"
#include "shared/widgets/game_card_actions.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;
class InkTap;
class RoundIconButton;

// The tile of one game in the game lists: category-tinted header with the
// game's icon, the "⭐ 30" badge, a favourite heart and a share button; below
// it the title, the description, the category pill and the best score. A tap
// on the card opens the game; the heart toggles the favourite and follows
// the favourites; the share button opens the share sheet: each through the
// screen's actions.
class GameCard : public QWidget {
    Q_OBJECT

public:
    GameCard(GameCardActions actions, GameModulePtr module, std::optional<std::int64_t> bestScore,
             QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    const GameModulePtr& module() const { return m_module; }
    std::optional<std::int64_t> bestScore() const { return m_bestScore; }
    // Whether the heart is shown filled (the game is in the latest favourite set).
    bool showsFavorite() const { return m_favorite; }
    // 0 at rest, 1 fully lifted under the pointer.
    double hoverAmount() const;
    RoundIconButton* heartButton() const { return m_heart; }
    RoundIconButton* shareButton() const { return m_share; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }

    static QString categoryEmoji(GameCategory category);
    // Header and pill tint; in the dark theme blended 72 % towards navy.
    static QColor categoryTint(GameCategory category, bool dark);

    QSize sizeHint() const override { return QSize(175, 205); }

    static constexpr double kHeaderHeight = 82;
    static constexpr double kBorderWidth = 2.4;
    static constexpr double kRadius = 20;
    // Room above the box for the hover lift and below it for the shadow.
    static constexpr double kLiftRoom = 3;
    static constexpr double kShadowRoom = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintFace(QPainter& painter);
    void refreshTexts();
    void refreshFavorite();
    void placeChildren();
    QRectF boxRect() const;
    void openGame();
    void toggleFavorite();
    void share();

    GameCardActions m_actions;
    GameModulePtr m_module;
    std::optional<std::int64_t> m_bestScore;
    QString m_title;
    QString m_description;
    QString m_categoryLabel;
    bool m_favorite = false;
    QWidget* m_icon = nullptr;
    RoundIconButton* m_heart;
    RoundIconButton* m_share;
    AnimatedValue* m_hover;
    InkTap* m_tap;
    PaintCache m_cache;
};

}  // namespace tolvaren
