#pragma once

#include "games/hangman/logic/hangman_engine.h"
#include "shared/widgets/tap_tracker.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace tolvaren {

class CartoonBoard3D;
class GallowsPainter;
class GameSessionController;
class SessionLink;

// Hangman: the "Lives: n/6" chip, the framed gallows, one tile per letter of
// the word and the A to Z keys, in a column at most 460 wide, centred. A key
// not yet guessed goes to the engine at any session status (the engine
// refuses guesses after the end), reports the score and ends the game on the
// found word or the sixth miss; the view plays no sound of its own. Seeded by
// the session's effectiveSeed alone: a restart while playing at score 0 after
// a guess takes the generator's next word in place.
class HangmanView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 460;
    static constexpr int kGallowsGap = 12;
    static constexpr int kWordGap = 14;
    static constexpr int kKeysGap = 16;
    static constexpr int kTileWidth = 38;
    static constexpr int kTileHeight = 44;
    static constexpr int kTileSpacing = 8;
    static constexpr int kKeyWidth = 36;
    static constexpr int kKeyHeight = 38;
    static constexpr int kKeySpacing = 5;
    static constexpr int kKeyRunSpacing = 7;

    explicit HangmanView(GameSessionController* controller, QWidget* parent = nullptr);

    const HangmanEngine& engine() const { return engine_; }
    QPushButton* livesChip() const { return livesChip_; }
    GallowsPainter* gallows() const { return gallows_; }
    // Rectangles in view coordinates.
    QRect keyRect(int letterIndex) const;
    QRect tileRect(int position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleKey(int letterIndex);
    void showEngine();
    void refreshTexts();
    void layoutColumn();
    std::optional<int> keyAt(QPointF point) const;

    SessionLink* link_;
    HangmanEngine engine_;
    QPushButton* livesChip_ = nullptr;
    CartoonBoard3D* board_ = nullptr;
    GallowsPainter* gallows_ = nullptr;
    int wordTop_ = 0;
    int keysTop_ = 0;
    TapTracker tap_;
    std::optional<int> pressedKey_;
};

// The gallows and as much of the figure as the misses give, on an area of
// 150 x 112; it takes no input.
class GallowsPainter : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 112;

    explicit GallowsPainter(QWidget* parent = nullptr);

    void setMisses(int misses);
    int misses() const { return misses_; }
    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int misses_ = 0;
};

}  // namespace tolvaren
