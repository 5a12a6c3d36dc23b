#pragma once

#include "games/common/kit/board_box.h"
#include "games/families/family_view_base.h"
#include "games/families/word/word_guess_engine.h"

#include <QHash>
#include <QPixmap>

#include <optional>

class QScrollArea;

namespace tolvaren {

class CartoonBlock3D;
class CartoonPillButton;

// The guess rows of the word guess view: maxAttempts rows of 40 × 40 tiles,
// one per letter of the secret, framed by a CartoonBoard3D. Rows that do not
// fit the width are scaled down as a whole; tile faces are painted once.
class WordGuessBoard : public BoardBox {
    Q_OBJECT

public:
    static constexpr double kTile = 40;
    static constexpr double kTileGap = 2.5;  // on either side of a tile
    static constexpr double kRowGap = 3;     // above and below a row

    explicit WordGuessBoard(const WordGuessEngine& engine, QWidget* parent = nullptr);

    // Follows the secret's length and the attempts after a reset.
    void syncSize();
    // The tile at (row, column) in this widget.
    QRectF tileRect(int row, int column) const;
    int heightForBoardWidth(int width) const;

protected:
    void paintWorld(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Face {
        QChar letter;
        int kind;  // 0..2 a marked letter, 3 typed, 4 empty
    };
    QRectF tileWorld(int row, int column) const;
    const QPixmap& face(const Face& face, QSize size, qreal ratio);

    const WordGuessEngine& engine_;
    QHash<quint64, QPixmap> faces_;
    qreal facesRatio_ = 0;
};

// The on-screen keyboard: three centred rows of 32 × 36 letter keys, 4
// apart; a completed tap on a key emits its letter. Keys show no marks.
class WordGuessKeyboard : public QWidget {
    Q_OBJECT

public:
    static constexpr double kKeyWidth = 32;
    static constexpr double kKeyHeight = 36;
    static constexpr double kKeyGap = 4;
    static constexpr double kRowGap = 2.5;  // above and below a row

    explicit WordGuessKeyboard(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The key of a letter in this widget; empty for a letter it lacks.
    QRectF keyRect(QChar letter) const;

signals:
    void letterTapped(QChar letter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QChar> letterAt(QPointF point) const;
    double scale() const;

    std::optional<QChar> pressed_;
};

// The word guess view: the goal and moves chips, the guess rows, the
// keyboard and the delete and submit pills in a scrollable centred column.
// A refused submit reports nothing; a taken one reports the score and the
// end. There are no physical keys.
class WordGuessView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr unsigned kGoalFill = 0xFF38BDF8;
    static constexpr unsigned kMovesFill = 0xFFFACC15;

    WordGuessView(GameSessionController* controller, WordGuessConfig config, QWidget* parent = nullptr);

    const WordGuessEngine& engine() const { return engine_; }
    WordGuessBoard* board() const { return board_; }
    WordGuessKeyboard* keyboard() const { return keyboard_; }
    CartoonPillButton* deleteButton() const { return deleteButton_; }
    CartoonPillButton* submitButton() const { return submitButton_; }
    CartoonBlock3D* goalChip() const { return goalChip_; }
    CartoonBlock3D* movesChip() const { return movesChip_; }

    void typeLetter(QChar letter);
    void deleteLetter();
    void submitGuess();

protected:
    void refreshTexts() override;
    void rebuild() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitBoard();

    WordGuessEngine engine_;
    QScrollArea* scroll_ = nullptr;
    WordGuessBoard* board_ = nullptr;
    WordGuessKeyboard* keyboard_ = nullptr;
    CartoonPillButton* deleteButton_ = nullptr;
    CartoonPillButton* submitButton_ = nullptr;
    CartoonBlock3D* goalChip_ = nullptr;
    CartoonBlock3D* movesChip_ = nullptr;
};

}  // namespace tolvaren
