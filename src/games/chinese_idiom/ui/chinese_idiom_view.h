#pragma once

#include "games/chinese_idiom/logic/chinese_idiom_engine.h"
#include "shared/widgets/tap_tracker.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tolvaren {

class CartoonBoard3D;
class ChineseOptionList;
class GameSessionController;

// The Chinese word games: a row of three chips (round, streak, lives), the question panel framed in the accent
// colour (caption above the prompt) and the four options, in a vertically scrolling column at most 460 wide,
// centred. A tap on an option goes to the engine at any session status (the engine refuses answers after the end),
// reports the score and ends the game when the run is over; the view plays no sound of its own. Seeded by the
// session's effectiveSeed and level: a restart while playing at score 0 after an answer starts a new run in place.
class ChineseIdiomView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 460;
    static constexpr int kChipSpacing = 8;
    static constexpr int kGap = 16;
    static constexpr int kMargin = 12;

    ChineseIdiomView(GameSessionController* controller, ChineseWordMode mode, QColor accentColor,
                     QWidget* parent = nullptr);

    const ChineseIdiomEngine& engine() const { return engine_; }
    const QColor& accentColor() const { return accentColor_; }
    QPushButton* roundChip() const { return roundChip_; }
    QPushButton* streakChip() const { return streakChip_; }
    QPushButton* livesChip() const { return livesChip_; }
    QLabel* captionLabel() const { return caption_; }
    QLabel* promptLabel() const { return prompt_; }
    CartoonBoard3D* board() const { return board_; }
    ChineseOptionList* options() const { return options_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleAnswer(int index);
    void showEngine();
    void refreshTexts();
    void layoutColumn();

    QPointer<GameSessionController> controller_;
    ChineseIdiomEngine engine_;
    QColor accentColor_;
    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;
    QPushButton* roundChip_ = nullptr;
    QPushButton* streakChip_ = nullptr;
    QPushButton* livesChip_ = nullptr;
    CartoonBoard3D* board_ = nullptr;
    QWidget* question_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* prompt_ = nullptr;
    ChineseOptionList* options_ = nullptr;
};

// The four options of the question on screen, one white block of 50 a row, full width; a tap on one emits its
// position.
class ChineseOptionList : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBlockHeight = 50;
    static constexpr int kSpacing = 10;

    explicit ChineseOptionList(const ChineseIdiomEngine* engine, QWidget* parent = nullptr);

    static int listHeight();
    QRect optionRect(int index) const;

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<int> optionAt(QPointF point) const;

    const ChineseIdiomEngine* engine_;
    TapTracker tap_;
    std::optional<int> pressed_;
};

}  // namespace tolvaren
