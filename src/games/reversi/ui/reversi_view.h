#pragma once

#include "games/reversi/logic/reversi_engine.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QPainter;

namespace tolvaren {

class AnimatedValue;
class BoardBox;
class CartoonSurface;
class FrameTicker;
class GameSessionController;
class GestureArea;
class ModeSelector;

// Reversi against the computer (white) or by two players on one screen: the
// mode switch and a pill with the disc counts above a green 8 × 8 board of
// at most 420 × 420. A tap on a legal square plays it with the tap sound and
// reports ten points per black disc; against the computer white answers at
// once, as often as black must pass. The end reports 20 points per black
// disc (won or lost; every decisive end in two-player mode is won), a draw
// 15. Discs grow into place over 160 ms on the frame ticker (the shared one
// unless given). A new restartNonce or a mode change starts a fresh board.
class ReversiView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxBoardSide = 420;
    static constexpr double kCellGap = 3;
    static constexpr int kDiscAnimationMs = 160;
    static constexpr double kDiscShare = 0.8;  // of a cell's width
    static constexpr double kHintDot = 11;

    explicit ReversiView(GameSessionController* controller, QWidget* parent = nullptr,
                         FrameTicker* ticker = nullptr);
    ~ReversiView() override;

    const ReversiEngine& engine() const { return *engine_; }
    bool isVsAi() const { return vsAi_; }
    BoardBox* board() const { return board_; }
    ModeSelector* modeSelector() const { return modes_; }
    QString countText() const;
    // The size of the disc on a square (0 none, 1 full), as drawn now.
    double discScale(int row, int col) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initFresh();
    void onTapDown(QPointF at);
    void onTap(int row, int col);
    bool checkEnd();
    // Shows the engine's position: counts, and the discs that changed grow in.
    void showEngine(bool animate);
    void paintBoard(QPainter& painter, const BoardBox& box);
    void prepareCaches(QSize boxSize, qreal pixelRatio);

    QPointer<GameSessionController> controller_;
    FrameTicker* ticker_;
    std::optional<ReversiEngine> engine_;
    bool vsAi_ = true;
    ModeSelector* modes_ = nullptr;
    CartoonSurface* pill_ = nullptr;
    QLabel* counts_ = nullptr;
    BoardBox* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    ReversiEngine::Board shown_{};
    std::array<AnimatedValue*, ReversiEngine::kSize * ReversiEngine::kSize> discs_{};

    QPixmap cells_;
    QPixmap blackDisc_;
    QPixmap whiteDisc_;
    QSize cacheSize_;
    qreal cacheRatio_ = 0;
};

}  // namespace tolvaren
