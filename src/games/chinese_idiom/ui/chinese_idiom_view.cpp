/*
 * Presents `ChineseIdiomEngine` runs as a scrollable column: three chips for round, streak and
 * lives, a `ChineseQuestionPanel` and a `ChineseOptionList` of four blocks. Only the option list
 * takes the mouse; it emits `chosen(index)` after a completed tap, and the view answers through
 * the engine. `showEngine` then pushes the current question into the panel and the list, dropping
 * their cached backgrounds, and refreshes the chip texts and the layout. After each answer the
 * score goes to the `SessionLink`, followed by a win or loss once the engine finishes or fails.
 * The panel and the list paint from `CachedBoard` pixmaps at the painter's pixel ratio.
 */
#include "games/chinese_idiom/ui/chinese_idiom_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
// The prompt is navy, so the panel stays light in the dark theme too (a
// surface this light is not swapped for the dark one).
constexpr quint32 kPanelSurface = 0xFFDDE6F0;
constexpr int kOptionSize = 20;
constexpr double kBlockDepth = 4;
// From the panel's edge to its text, on each side.
constexpr double kPanelInset = ChineseQuestionPanel::kPadding + CartoonBoard3D::kFrameInset +
                               CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder;

QPushButton* makeChip(QWidget* parent) {
    auto* chip = new QPushButton(parent);
    chip->setProperty("tvChip", true);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setFont(withEmojiFallback(chip->font()));
    // It only informs; presses go through it.
    chip->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return chip;
}

// The prompt as shown: the blanks inside 【 】 do not break, so a bracket never
// starts a line of its own.
QString unbrokenBrackets(QString prompt) {
    // One pass toggles `inside` at each bracket and turns only the spaces between 【 and 】 into
    // no-break spaces. For the chain prompt, the bracketed character and blanks therefore wrap as
    // one unit.
    bool inside = false;
    for (QChar& c : prompt) {
        if (c == QChar(u'【')) {
            inside = true;
        } else if (c == QChar(u'】')) {
            inside = false;
        } else if (inside && c == QLatin1Char(' ')) {
            c = QChar(QChar::Nbsp);
        }
    }
    return prompt;
}

QFont captionFont() {
    return AppFonts::font(ChineseQuestionPanel::kCaptionSize, QFont::Bold);
}

QFont promptFont() {
    return AppFonts::font(ChineseQuestionPanel::kPromptSize, QFont::Black);
}

// The pixel ratio a cache is painted at: the device's, or the scale a render
// into a larger image paints at.
qreal paintRatio(const QPainter& painter) {
    // `m11` is the horizontal scale of the device transform. Rendering the widget into an image at
    // 2x gives 2 even on a 1x screen, so the cache matches that scale.
    return std::max<qreal>(painter.device()->devicePixelRatio(), painter.deviceTransform().m11());
}

// The same flags serve both measuring and painting, so the measured height matches what is drawn.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

ChineseQuestionPanel::ChineseQuestionPanel(const QColor& accentColor, QWidget* parent)
    : CachedBoard(parent), accentColor_(accentColor) {
    // The panel only displays; it takes no input.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(accentColor_);
    frame()->setSurfaceColor(ColorShading::argb(kPanelSurface));
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

void ChineseQuestionPanel::setQuestion(const QString& caption, const QString& prompt) {
    caption_ = caption;
    // The stored prompt already holds the no-break spaces, so `heightForWidth` and painting both
    // wrap it the same way.
    prompt_ = unbrokenBrackets(prompt);
    // The cached background still shows the old question, so it is dropped before the repaint.
    dropCaches();
    update();
}

int ChineseQuestionPanel::heightForWidth(int width) const {
    // The text width is what remains inside the frame insets on both sides, never below 1.
    const int textWidth = std::max(1, static_cast<int>(width - 2 * kPanelInset));
    // The very tall bound lets `boundingRect` report the full wrapped height without clipping.
    const QRect wide(0, 0, textWidth, 100000);
    const int captionHeight =
        caption_.isEmpty() ? 0 : QFontMetrics(captionFont()).boundingRect(wide, kTextFlags, caption_).height() + kLineGap;
    const int promptHeight = QFontMetrics(promptFont()).boundingRect(wide, kTextFlags, prompt_).height();
    // Adding 0.999 before truncating rounds up, so a total of 120.2 becomes 121 and the last line
    // is not cut off.
    return static_cast<int>(captionHeight + promptHeight + 2 * kPanelInset + CartoonBoard3D::kShadow + 0.999);
}

QRect ChineseQuestionPanel::textRect(QSize size) const {
    // The text area leaves the shadow strip at the bottom out, matching what `heightForWidth`
    // added.
    return QRectF(kPanelInset, kPanelInset, size.width() - 2 * kPanelInset,
                  size.height() - 2 * kPanelInset - CartoonBoard3D::kShadow)
        .toAlignedRect();
}

void ChineseQuestionPanel::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRect text = textRect(size());
    if (!caption_.isEmpty()) {
        painter.setFont(captionFont());
        painter.setPen(accentColor_);
        QRect used;
        painter.drawText(text, kTextFlags, caption_, &used);
        // The prompt starts one row below where the caption actually ended, plus the gap, so a
        // caption that wraps pushes it down.
        text.setTop(used.bottom() + 1 + kLineGap);
    }
    painter.setFont(promptFont());
    painter.setPen(ColorShading::argb(kNavy));
    painter.drawText(text, kTextFlags, prompt_);
}

void ChineseQuestionPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background(paintRatio(painter)));
}

ChineseOptionList::ChineseOptionList(const ChineseIdiomEngine* engine, QWidget* parent)
    : CachedBoard(parent), engine_(engine) {}

void ChineseOptionList::showQuestion() {
    // The option texts live in the cached background, so a new question needs a fresh cache.
    dropCaches();
    update();
}

int ChineseOptionList::listHeight() {
    // The height depends only on constants, so `layoutColumn` can reserve it before the list has a
    // size.
    return ChineseIdiomEngine::kOptions * kBlockHeight + (ChineseIdiomEngine::kOptions - 1) * kSpacing;
}

QRect ChineseOptionList::optionRect(int index) const {
    // Blocks are stacked top to bottom at full width, one `kSpacing` apart.
    return QRect(0, index * (kBlockHeight + kSpacing), width(), kBlockHeight);
}

std::optional<int> ChineseOptionList::optionAt(QPointF point) const {
    for (int index = 0; index < ChineseIdiomEngine::kOptions; ++index) {
        // Points in the gaps between blocks match no option.
        if (optionRect(index).contains(point.toPoint())) {
            return index;
        }
    }
    return std::nullopt;
}

void ChineseOptionList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background(paintRatio(painter)));
}

void ChineseOptionList::paintBackground(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(AppFonts::font(kOptionSize, QFont::Black));
    const QStringList& options = engine_->current().options;
    // Bounded by the options' size as well, so a question with fewer options draws fewer blocks.
    for (int index = 0; index < ChineseIdiomEngine::kOptions && index < options.size(); ++index) {
        CartoonBlock3D::Look look;
        look.color = Qt::white;
        look.radius = 14;
        look.depth = kBlockDepth;
        // The slot is inset one pixel on the sides and top. The face then also gives up the depth
        // and one more pixel at the bottom.
        const QRectF slot = QRectF(optionRect(index)).adjusted(1, 1, -1, 0);
        const QRectF face(slot.x(), slot.y(), slot.width(), slot.height() - kBlockDepth - 1);
        CartoonBlock3D::paintTile(painter, face, look);
        painter.setPen(ColorShading::argb(kNavy));
        painter.drawText(face, Qt::AlignCenter, options.at(index));
    }
}

void ChineseOptionList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = optionAt(event->position());
    // A press in a gap cancels any tap under way, so its release emits nothing.
    if (pressed_) {
        tap_.press(event->position());
    } else {
        tap_.cancel();
    }
}

void ChineseOptionList::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a press like any other.
    mousePressEvent(event);
}

void ChineseOptionList::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (tap_.isDown()) {
        tap_.move(event->position());
    }
}

void ChineseOptionList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !tap_.release() || !pressed_) {
        return;
    }
    const int index = *pressed_;
    // Cleared before emitting, so no press is left over for the next release.
    pressed_.reset();
    // Emitted whatever the engine's state; the engine refuses answers after the end.
    emit chosen(index);
}

ChineseIdiomView::ChineseIdiomView(GameSessionController* controller, ChineseWordMode mode, QColor accentColor,
                                   QWidget* parent)
    : QWidget(parent),
      link_(new SessionLink(controller, this)),
      engine_(mode, controller ? controller->effectiveSeed() : 0,
              ChineseIdiomEngine::totalQuestionsForLevel(controller ? controller->level() : 1)),
      accentColor_(accentColor) {
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // `layoutColumn` sizes the page itself, which lets it choose the width left by the scroll bar.
    scroll_->setWidgetResizable(false);
    // The page shows the frame's background through it.
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    page_ = new QWidget;
    page_->setAutoFillBackground(false);
    scroll_->setWidget(page_);

    roundChip_ = makeChip(page_);
    streakChip_ = makeChip(page_);
    livesChip_ = makeChip(page_);

    panel_ = new ChineseQuestionPanel(accentColor_, page_);
    options_ = new ChineseOptionList(&engine_, page_);
    // An exception from answering stops here and does not reach the mouse release handler that
    // emitted the signal.
    connect(options_, &ChineseOptionList::chosen, this, [this](int index) {
        try {
            handleAnswer(index);
        } catch (...) {
            // Nothing of a tap may leave the event handler.
        }
    });

    // Restarting resets in place only once a question has been answered. The reset continues the
    // engine's generator, so the new run gets new questions.
    link_->resetInPlaceOnRestart(
        [this] { return engine_.answered() > 0; },
        [this] {
            engine_.reset();
            showEngine();
        });
    link_->retranslate([this] { refreshTexts(); });
    // This uses `showEngine` rather than `refreshTexts` alone, so the first question reaches the
    // panel and the list.
    showEngine();
}

void ChineseIdiomView::refreshTexts() {
    const auto& texts = currentTexts();
    // The round being answered; once the run is over, the last one answered.
    const bool over = engine_.finished() || engine_.failed();
    // After 3 of 8 answers mid-run the chip shows 4/8. A run failed on its fifth answer shows 5/8,
    // and a finished run shows 8/8.
    const int round = std::min(engine_.answered() + (over ? 0 : 1), engine_.totalQuestions());
    roundChip_->setText(texts.hudRound() + QStringLiteral(" ") + QString::number(round) +
                        QStringLiteral("/") + QString::number(engine_.totalQuestions()));
    streakChip_->setText(texts.hudStreak() + QStringLiteral(": ") + QString::number(engine_.streak()) +
                         QStringLiteral("x"));
    livesChip_->setText(texts.gameLives() + QStringLiteral(": ") + QString::number(engine_.lives()));
    layoutColumn();
}

void ChineseIdiomView::showEngine() {
    const ChineseWordQuestion& question = engine_.current();
    panel_->setQuestion(question.caption, question.prompt);
    options_->showQuestion();
    refreshTexts();
}

void ChineseIdiomView::handleAnswer(int index) {
    // The result of `answer` is not used; the state is read back through `showEngine` and the
    // finished and failed checks.
    engine_.answer(index);
    showEngine();
    // When the link tests false nothing is reported. It is tested again after `reportScore`, since
    // reporting may change it.
    if (!*link_) {
        return;
    }
    const std::int64_t score = engine_.score();
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    if (engine_.finished()) {
        link_->report(score, GameSessionStatus::won);
    } else if (engine_.failed()) {
        link_->report(score, GameSessionStatus::lost);
    }
}

void ChineseIdiomView::layoutColumn() {
    scroll_->setGeometry(rect());
    // The chips in a row across the page, wrapping when they do not fit; right
    // to left the round chip comes first from the right.
    const auto chipsHeightAt = [this](int pageWidth) {
        // The chip row is measured across the whole page width, not just the column.
        return flowRowHeight({roundChip_, streakChip_, livesChip_}, pageWidth, kChipSpacing, kChipSpacing);
    };
    // The column is at most `kMaxWidth` wide and leaves `kMargin` on each side; on a page narrower
    // than two margins it is 0, not negative.
    const auto columnFor = [](int pageWidth) { return std::max(0, std::min(kMaxWidth, pageWidth - 2 * kMargin)); };
    // The total height is chips, gap, panel at the column width, gap and the option list, with no
    // outer margins.
    const auto usedAt = [&](int pageWidth) {
        return chipsHeightAt(pageWidth) + kGap + panel_->heightForWidth(columnFor(pageWidth)) + kGap +
               ChineseOptionList::listHeight();
    };

    // The scroll bar shows only when the column is taller than the view; the
    // page is then narrower by the bar.
    int pageWidth = width();
    int used = usedAt(pageWidth);
    // Whether the column fits is judged at the full width, before any scroll bar is taken into
    // account.
    const bool fits = used + 2 * kMargin <= height();
    // The policy is set explicitly on each layout so the bar's presence always matches the page
    // width computed below.
    scroll_->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    if (!fits) {
        // The narrower page can make the panel text wrap onto more lines, so the height is
        // measured again.
        pageWidth = std::max(0, width() - scroll_->verticalScrollBar()->sizeHint().width());
        used = usedAt(pageWidth);
    }
    const int columnWidth = columnFor(pageWidth);
    const int left = (pageWidth - columnWidth) / 2;
    // The page is never shorter than the view, so a column that fits is centred vertically in it.
    const int pageHeight = std::max(height(), used + 2 * kMargin);
    page_->resize(pageWidth, pageHeight);

    int top = (pageHeight - used) / 2;
    // `layoutFlowRow` places the chips across the page, and its result moves `top` below them and
    // the gap.
    top += layoutFlowRow({roundChip_, streakChip_, livesChip_}, QRect(0, top, pageWidth, 0), kChipSpacing,
                         kChipSpacing) +
           kGap;
    // The panel is measured again at the final column width, which may differ from the width used
    // for the first estimate.
    const int panelHeight = panel_->heightForWidth(columnWidth);
    panel_->setGeometry(left, top, columnWidth, panelHeight);
    top += panelHeight + kGap;
    options_->setGeometry(left, top, columnWidth, ChineseOptionList::listHeight());
}

void ChineseIdiomView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
