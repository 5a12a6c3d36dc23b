#pragma once

#include "games/parking_jam/logic/parking_jam_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class CartoonPillButton;
class GameSessionController;
class SessionLink;
class ParkingJamBoard;

// The parking jam game: the framed lot of cars and a Hint button below it.
// While the session plays, tapping a car with a free way to the edge drives
// it out (a chime and the score; the finish once the lot is empty), and
// tapping a boxed-in car turns it red with the error sound. The Hint button
// frames the lowest car that can leave in yellow, at any status. Nothing is
// saved; a new restartNonce deals a fresh lot.
class ParkingJamView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardSide = 420;
    static constexpr int kButtonGap = 12;

    explicit ParkingJamView(GameSessionController* controller, QWidget* parent = nullptr);
    ~ParkingJamView() override;

    const ParkingJamEngine& engine() const { return *engine_; }
    ParkingJamBoard* board() const { return board_; }
    CartoonPillButton* hintButton() const { return hintButton_; }
    std::optional<int> blockedCarId() const { return blockedCar_; }
    std::optional<int> hintCarId() const { return hintCar_; }
    // The car's tap area in view coordinates.
    QRect carRect(int id) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void onTapCar(int id);
    void onHint();
    void showState();
    void layoutColumn();
    void retranslate();
    std::optional<int> carAt(QPoint point) const;

    SessionLink* link_;
    std::optional<ParkingJamEngine> engine_;
    ParkingJamBoard* board_ = nullptr;
    CartoonPillButton* hintButton_ = nullptr;
    std::optional<int> blockedCar_;
    std::optional<int> hintCar_;
    std::optional<int> pressedCar_;
};

}  // namespace tolvaren
