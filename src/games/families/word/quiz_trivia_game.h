#pragma once

#include "games/families/family_view_base.h"
#include "games/families/word/quiz_trivia_engine.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QList>

#include <optional>

class QLabel;
class QScrollArea;

namespace tolvaren {

class CartoonBoard3D;

// One answer of the quiz: a white raised row with a lettered badge and the
// option's text; a completed tap on it emits tapped().
class QuizAnswerRow : public CartoonBlock3D {
    Q_OBJECT

public:
    QuizAnswerRow(const QString& letter, const QColor& accent, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* text_ = nullptr;
    bool pressed_ = false;
};

// The quiz trivia view: a header tile, the round, streak and lives chips,
// the prompt card and four answer rows on a framed board, in a scrollable
// centred column. Questions are in Chinese when the interface language is,
// in English otherwise: the engine is made when the view is set up and made
// anew (a fresh game) only when a language change crosses that line. The
// score and end are reported after every answer.
class QuizTriviaView : public FamilyViewBase {
    Q_OBJECT

public:
    static constexpr unsigned kRoundFill = 0xFF38BDF8;
    static constexpr unsigned kStreakFill = 0xFFFACC15;
    static constexpr unsigned kLivesFill = 0xFFEF4444;
    static constexpr unsigned kInk = 0xFF0F172A;

    QuizTriviaView(GameSessionController* controller, QuizTriviaConfig config, QWidget* parent = nullptr);

    const QuizTriviaConfig& config() const { return config_; }
    // The engine playing now; none before the view is set up.
    const QuizTriviaEngine* engine() const { return engine_ ? &*engine_ : nullptr; }
    // How many engines the view made so far (a language switch may add one).
    int enginesMade() const { return enginesMade_; }
    QLabel* promptLabel() const { return prompt_; }
    const QList<QuizAnswerRow*>& answerRows() const { return rows_; }
    CartoonBlock3D* roundChip() const { return roundChip_; }
    CartoonBlock3D* streakChip() const { return streakChip_; }
    CartoonBlock3D* livesChip() const { return livesChip_; }

    void answer(int index);

protected:
    void refreshTexts() override;
    void rebuild() override;

private:
    void showQuestion();

    QuizTriviaConfig config_;
    std::optional<QuizTriviaEngine> engine_;
    int enginesMade_ = 0;
    QScrollArea* scroll_ = nullptr;
    CartoonBoard3D* board_ = nullptr;
    CartoonBlock3D* roundChip_ = nullptr;
    CartoonBlock3D* streakChip_ = nullptr;
    CartoonBlock3D* livesChip_ = nullptr;
    CartoonBlock3D* promptCard_ = nullptr;
    QLabel* prompt_ = nullptr;
    QList<QuizAnswerRow*> rows_;
};

}  // namespace tolvaren
