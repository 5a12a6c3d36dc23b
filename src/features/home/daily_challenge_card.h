#pragma once

#include "core/daily/daily_challenge_descriptor.h"
#include "core/registry/game_module.h"
#include "shared/rendering/paint_cache.h"
#include "shared/widgets/cartoon_surface.h"

#include <QList>
#include <QPointer>

namespace tolvaren {

class CartoonPillButton;
class FrameTicker;

// The home screen's card of the day's challenge: the game's icon in a frame,
// "⚡ Daily Challenge • <date>" over the game's title, and the play button.
class DailyChallengeCard : public CartoonSurface {
    Q_OBJECT

public:
    explicit DailyChallengeCard(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    // heading: the localized "Daily Challenge"; playLabel: the button's text.
    void setChallenge(const GameModulePtr& module, const DailyChallengeDescriptor& descriptor, const QString& heading,
                      const QString& title, const QString& playLabel, bool isDark);
    CartoonPillButton* playButton() const { return m_play; }
    QString headline() const;
    const QString& title() const { return m_title; }

    // Height with the button beside the texts (more when the headline takes
    // three lines or more); narrow cards put the button below.
    static constexpr int kHeight = 100;
    static constexpr double kMinTextWidth = 150;

    bool isWrapped() const { return layoutFor(width()).wrapped; }

    // Where the parts of the card go at a width, mirrored in a right-to-left
    // interface (the icon at the right, the button at the left).
    struct Layout {
        bool wrapped = false;  // the button on a line of its own (narrow cards)
        int height = 0;
        QRectF iconFrame;
        QRectF texts;
        QPoint button;
        // The headline: "⚡ <heading> •", then the date, always whole and
        // read left to right; in a right-to-left interface the date stands at
        // the left of the label. A label too long for the width wraps at its
        // word breaks onto more lines (no word is cut); the date stays on the
        // last line, after the label's last part (the separator at least).
        struct Line {
            QRectF rect;
            QString text;
        };
        QList<Line> labelLines;  // top to bottom
        QRectF label;            // the last of them: the part beside the date
        QString labelText;
        QRectF date;
        QString dateText;
        QRectF title;
    };
    Layout layoutFor(int width) const;

signals:
    void playRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeChildren();
    void paintFace(QPainter& painter);

    GameModulePtr m_module;
    DailyChallengeDescriptor m_descriptor;
    QString m_heading;
    QString m_title;
    bool m_dark = false;
    QPointer<QWidget> m_icon;
    CartoonPillButton* m_play;
    PaintCache m_cache;
};

}  // namespace tolvaren
