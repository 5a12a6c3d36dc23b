#pragma once

#include "games/chinese_idiom/logic/chinese_idiom_engine.h"
#include "games/common/kit/cached_board.h"
#include "shared/widgets/tap_tracker.h"

#include <QColor>
#include <QWidget>

#include <optional>

class QPushButton;
class QScrollArea;

namespace tolvaren {

class ChineseOptionList;
class ChineseQuestionPanel;
class GameSessionController;
class SessionLink;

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
    ChineseQuestionPanel* panel() const { return panel_; }
    ChineseOptionList* options() const { return options_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleAnswer(int index);
    void showEngine();
    void refreshTexts();
    void layoutColumn();

    SessionLink* link_;
    ChineseIdiomEngine engine_;
    QColor accentColor_;
    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;
    QPushButton* roundChip_ = nullptr;
    QPushButton* streakChip_ = nullptr;
    QPushButton* livesChip_ = nullptr;
    ChineseQuestionPanel* panel_ = nullptr;
    ChineseOptionList* options_ = nullptr;
};

// The question panel: a cartoon board framed in the accent colour holding the caption (accent colour, centred)
// above the prompt (large, navy, centred, wrapped). Frame and texts are painted once per question and size; it
// takes no input.
class ChineseQuestionPanel : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 14;
    static constexpr int kCaptionSize = 15;
    static constexpr int kPromptSize = 24;
    static constexpr int kLineGap = 8;

    ChineseQuestionPanel(const QColor& accentColor, QWidget* parent = nullptr);

    void setQuestion(const QString& caption, const QString& prompt);
    const QString& caption() const { return caption_; }
    // The prompt as shown: the blanks inside 【 】 do not break, so a bracket never starts a line of its own.
    const QString& shownPrompt() const { return prompt_; }
    // The panel's height (its shadow strip included) at a width.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;

private:
    QRect textRect(QSize size) const;

    QColor accentColor_;
    QString caption_;
    QString prompt_;
};

// The four options of the question on screen, one white block of 50 a row, full width; a tap on one emits its
// position. The blocks and their texts are painted once per question and size.
class ChineseOptionList : public CachedBoard {
    Q_OBJECT

public:
    static constexpr int kBlockHeight = 50;
    static constexpr int kSpacing = 10;

    explicit ChineseOptionList(const ChineseIdiomEngine* engine, QWidget* parent = nullptr);

    static int listHeight();
    QRect optionRect(int index) const;
    // Paints the options of the engine's question again.
    void showQuestion();

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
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
