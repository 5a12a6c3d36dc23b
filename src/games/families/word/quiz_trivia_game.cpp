/*
 * Builds the quiz screen out of two parts: answer rows, and a view that stacks a header tile,
 * three chips, a prompt card and four rows on a framed board inside a scroll area. An answer row
 * emits a tap only when a left press and its release both land on it. The view holds an optional
 * engine, which refreshTexts creates on its first run and replaces whenever the content language
 * no longer matches the engine's. A tapped row calls answer with its index, which passes the
 * answer to the engine and reports the score and result. refreshTexts and rebuild then rewrite the
 * chips, the prompt and the rows from the engine's state.
 */
#include "games/families/word/quiz_trivia_game.h"

#include "games/common/rules/bilingual.h"
#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cached_cartoon_board3d.h"
#include "shared/widgets/cached_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {

constexpr double kPromptSize = 22;

// Every label here is a CachedLabel in plain-text mode, so prompt and option text is never read as
// rich text; its colour is set through the palette's WindowText role.
QLabel* plainLabel(const QString& text, double size, int weight, const QColor& color) {
    auto* label = new CachedLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

// ---- answer row --------------------------------------------------------------

QuizAnswerRow::QuizAnswerRow(const QString& letter, const QColor& accent, QWidget* parent) : CartoonBlock3D(parent) {
    setLook(Look{Qt::white, 14, 3.5, 2});
    setCursor(Qt::PointingHandCursor);
    auto* badge = new CartoonBlock3D;
    badge->setLook(Look{accent, 8, 2, 1.5});
    auto* badgeLabel = plainLabel(letter, 13, 900, Qt::white);
    badgeLabel->setAlignment(Qt::AlignCenter);
    badgeLabel->setFixedSize(26 - 3, 26 - 3);
    badge->setChild(badgeLabel);
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The badge, the text label and the content widget all let mouse events through, so a press
    // anywhere on the row reaches the row's own handlers.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    text_ = plainLabel(QString(), 15.5, 800, ColorShading::argb(QuizTriviaView::kInk));
    text_->setWordWrap(true);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    auto* content = new QWidget;
    content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(14, 11, 14, 11);
    layout->setSpacing(12);
    layout->addWidget(badge, 0, Qt::AlignVCenter);
    layout->addWidget(text_, 1);
    setChild(content);
}

void QuizAnswerRow::setText(const QString& text) {
    text_->setText(text);
}

QString QuizAnswerRow::text() const {
    return text_->text();
}

void QuizAnswerRow::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the row; any other button clears the flag, so a right press followed
    // by a left release emits nothing.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void QuizAnswerRow::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is read and cleared before emitting, so each press yields at most one tap. A
    // release outside rect(), for example after dragging off the row, cancels the tap.
    const bool pressed = pressed_;
    pressed_ = false;
    event->accept();
    if (pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit tapped();
    }
}

// ---- view --------------------------------------------------------------------

QuizTriviaView::QuizTriviaView(GameSessionController* controller, QuizTriviaConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent), config_(std::move(config)) {
    // A restart is offered only after at least one answer. It resets the engine in place, so the
    // new game draws from the same generator instead of building a new engine.
    installRestartRule([this] { return engine_ && engine_->answered() > 0; },
                       [this] {
                           if (engine_) {
                               engine_->reset();
                           }
                       });
    const QColor accent = ColorShading::argb(config_.accentColor);

    auto* header = new CartoonBlock3D;
    header->setLook(CartoonBlock3D::Look{accent, 16, 3.5, 2});
    auto* glyph = new QLabel;
    // Drawn at twice the size so that it stays sharp on high-density screens.
    glyph->setPixmap(IconFont::pixmap(QString::fromStdString(config_.icon), 32, Qt::white, 2.0));
    glyph->setContentsMargins(10, 10, 10, 10);
    header->setChild(glyph);
    header->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const QMarginsF padding(10, 4, 10, 4);
    const QColor ink = ColorShading::argb(kInk);
    roundChip_ = family_chips::blockChip(ColorShading::argb(kRoundFill), ink, 12, padding);
    streakChip_ = family_chips::blockChip(ColorShading::argb(kStreakFill), ink, 12, padding);
    livesChip_ = family_chips::blockChip(ColorShading::argb(kLivesFill), Qt::white, 12, padding);
    auto* hud = new FamilyHudRow;
    hud->addChip(roundChip_);
    hud->addChip(streakChip_);
    hud->addChip(livesChip_);

    promptCard_ = new CartoonBlock3D;
    promptCard_->setLook(CartoonBlock3D::Look{Qt::white, 18, 4, 2.2});
    prompt_ = plainLabel(QString(), kPromptSize, 900, ink);
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setWordWrap(true);
    prompt_->setContentsMargins(18, 18, 18, 18);
    promptCard_->setChild(prompt_);

    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(0);
    innerLayout->addWidget(header, 0, Qt::AlignHCenter);
    innerLayout->addSpacing(10);
    innerLayout->addWidget(hud);
    innerLayout->addSpacing(14);
    innerLayout->addWidget(promptCard_);
    innerLayout->addSpacing(14);
    for (int i = 0; i < 4; ++i) {
        // Rows are lettered A to D by offset from 'A'. Each row's lambda captures its own i by
        // value, so tapping a row answers that row's index.
        auto* row = new QuizAnswerRow(QString(QLatin1Char(static_cast<char>('A' + i))), accent);
        connect(row, &QuizAnswerRow::tapped, this, [this, i] {
            // Exceptions thrown while answering are swallowed here so they cannot leave the Qt
            // slot.
            try {
                answer(i);
            } catch (...) {
            }
        });
        // The first row gets a smaller gap (4) below the prompt card than the gaps between rows
        // (9).
        innerLayout->addSpacing(i == 0 ? 4 : 9);
        innerLayout->addWidget(row);
        rows_.append(row);
    }
    innerLayout->addSpacing(4);

    board_ = new CachedCartoonBoard3D;
    board_->setFrameColor(accent);
    board_->setSurfaceColor(ColorShading::argb(0xFFFEF9C3));
    board_->setPadding(QMarginsF(16, 16, 16, 16));
    board_->setRadius(24);
    board_->setChild(inner);

    auto* column = new QWidget;
    column->setMaximumWidth(440);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addStretch(1);
    columnLayout->addWidget(board_);
    columnLayout->addStretch(1);

    auto* content = new QWidget;
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(14, 14, 14, 14);
    contentLayout->addStretch(0);
    contentLayout->addWidget(column, 1);
    contentLayout->addStretch(0);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    // The engine is still empty at this point, so this call creates it and fills the chips, prompt
    // and rows; until then engine() returns null.
    refreshTexts();
}

void QuizTriviaView::answer(int index) {
    // Without an engine this is a no-op. Otherwise the engine judges the answer, and the score and
    // the won/lost pair are reported after every answer, including one the engine refuses after
    // the end.
    if (!engine_) {
        return;
    }
    engine_->answer(index);
    const int score = engine_->score();
    const FamilyResult result = resultOf(engine_->won(), engine_->lost());
    reportEveryInput(score, result);
}

void QuizTriviaView::refreshTexts() {
    const bool chinese = chineseContentActive();
    // The engine is created on the first call and recreated only when the content language flips.
    // For example, switching from English to Chinese mid-quiz starts a fresh game from
    // sessionSeed() and increments enginesMade_, while a refresh in the same language keeps all
    // progress.
    if (!engine_ || engine_->useChinese() != chinese) {
        engine_.emplace(config_, chinese, sessionSeed());
        ++enginesMade_;
    }
    const AppLocalizations& texts = currentTexts();
    // A finished quiz stays on its last round.
    const int round = std::min(engine_->answered() + 1, engine_->totalRounds());
    family_chips::setChipText(roundChip_, QStringLiteral("🎯 ") + texts.hudRound() + QStringLiteral(" ") +
                                              QString::number(round) + QStringLiteral("/") +
                                              QString::number(engine_->totalRounds()));
    family_chips::setChipText(streakChip_, QStringLiteral("🔥 ") + texts.hudStreak() + QStringLiteral(": ") +
                                               QString::number(engine_->streak()) + QStringLiteral("x"));
    family_chips::setChipText(livesChip_, QStringLiteral("❤️ ") + texts.gameLives() + QStringLiteral(": ") +
                                              QString::number(engine_->lives()));
    showQuestion();
}

void QuizTriviaView::showQuestion() {
    const QuizQuestion& question = engine_->current();
    prompt_->setText(question.prompt);
    // A style sheet of its own: the application's style sheet puts back the
    // palette a label had when first polished whenever the theme changes.
    const QColor ink = ColorShading::argb(question.inkColor.value_or(kInk));
    // The colour is written as HexRgb, so alpha is dropped. Colour-word questions show their
    // inkColor; every other question falls back to kInk.
    prompt_->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name(QColor::HexRgb)));
    // Rows past the question's option count are blanked and hidden, so a question with fewer than
    // four options shows fewer rows.
    for (int i = 0; i < rows_.size(); ++i) {
        rows_[i]->setText(i < question.options.size() ? question.options[i] : QString());
        rows_[i]->setVisible(i < question.options.size());
    }
}

void QuizTriviaView::rebuild() {
    // rebuild rereads all texts from the engine and then schedules a repaint.
    refreshTexts();
    update();
}

}  // namespace tolvaren
