#pragma once

#include "games/common/kit/duel_board_view.h"
#include "games/reversi/logic/reversi_engine.h"

#include <QPixmap>

#include <array>
#include <optional>

class QLabel;
class QPainter;

namespace tolvaren {

class AnimatedValue;
class CartoonSurface;
class FrameTicker;
class GameSessionController;

// Reversi against the computer (white) or by two players on one screen: the
// mode switch and a pill with the disc counts above a green 8 × 8 board of
// at most 420 × 420. A tap on a legal square plays it with the tap sound and
// reports the engine's score; against the computer white answers at once,
// as often as black must pass. The end reports the engine's outcome and
// score. Discs grow into place over 160 ms on the frame ticker (the shared one
// unless given). A new restartNonce or a mode change starts a fresh board.
class ReversiView : public DuelBoardView {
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
    QString countText() const;
    // The size of the disc on a square (0 none, 1 full), as drawn now.
    double discScale(int row, int col) const;

protected:
    void initFresh() override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void tapCell(int row, int col) override;

private:
    // Shows the engine's position: counts, and the discs that changed grow in.
    void showEngine(bool animate);
    void prepareCaches(QSize boxSize, qreal pixelRatio);

    FrameTicker* ticker_;
    std::optional<ReversiEngine> engine_;
    CartoonSurface* pill_ = nullptr;
    QLabel* counts_ = nullptr;
    ReversiEngine::Board shown_{};
    std::array<AnimatedValue*, ReversiEngine::kSize * ReversiEngine::kSize> discs_{};

    QPixmap cells_;
    QPixmap blackDisc_;
    QPixmap whiteDisc_;
    QSize cacheSize_;
    qreal cacheRatio_ = 0;
};

}  // namespace tolvaren
