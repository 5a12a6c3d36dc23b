#pragma once

#include "core/registry/game_enums.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPainter;

namespace tolvaren {

class BoardBox;
class CartoonSurface;
class FrameTicker;
class GameSessionController;
class SessionLink;
class GestureArea;

// The frame of the aim-and-release games (bubble shooter, fruit merge): a
// framed board with a gesture overlay kept on it, where a tap aims at its
// point and releases and a drag aims, releasing when it ends; Left/A and
// Right/D aim one step (presses and repeats), Space and the game's own key
// release. Aiming works whatever the status, a release only while the
// session plays. The view takes the focus on first show, builds a fresh
// engine on every restart, runs the frame clock, and drops the board's
// painted cache on resize and palette change. A game builds the board, the
// next chip and its layout, and calls start() at the end of its constructor.
class AimAndReleaseView : public QWidget {
public:
    static constexpr int kSideInset = 16;

    ~AimAndReleaseView() override;

    BoardBox* board() const { return board_; }

protected:
    AimAndReleaseView(GameSessionController* controller, Qt::Key releaseKey, QWidget* parent);

    // The framed board of `world` units, painted by paintBoard, with the
    // gesture area over it.
    void buildBoard(QSizeF world, quint32 frameColor, quint32 surfaceColor, double clipRadius);
    // The "Next: " stadium chip: the label, then the preview `makePreview`
    // builds in the given parent.
    CartoonSurface* buildNextChip(const std::function<QWidget*(QWidget*)>& makePreview);
    QLabel* nextLabel() const { return nextLabel_; }
    // Builds the first engine and starts the language, restart and frame wiring.
    void start(FrameTicker* ticker);

    GameSessionController* controller() const;
    SessionLink& link() const { return *link_; }
    // After a step: a scoring step chimes and reports `score`, `end` ends the
    // session, and the view refreshes unless the report closed it.
    void reportStep(bool scored, int score, std::optional<GameSessionStatus> end);
    // Releases while the session plays; a release that went taps.
    void release();

    virtual void initFresh() = 0;
    virtual void retranslate() = 0;
    virtual void onFrame(double dt) = 0;
    virtual void paintBoard(QPainter& painter, const BoardBox& box) = 0;
    virtual void aimAtWorld(QPointF world) = 0;
    // One aiming step left (-1) or right (+1).
    virtual void aimBy(int direction) = 0;
    // The engine's shot or drop; true when it went.
    virtual bool releaseNow() = 0;
    // Redraws the board and brings the rows around it up to date.
    virtual void refresh() = 0;
    virtual void dropPaintCache() = 0;
    // Another key of the game; false leaves it to the base widget.
    virtual bool gameKey(int key);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void aimAt(QPointF screen);

    SessionLink* link_;
    Qt::Key releaseKey_;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    QLabel* nextLabel_ = nullptr;
};

}  // namespace tolvaren
