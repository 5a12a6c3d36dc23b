#pragma once

// A check that everything a window shows fits it: the walk over the visible
// widgets of a window (or of a part of it) that collects every
//   - page (a scroll area that scrolls vertically) whose content is wider
//     than its viewport;
//   - control (button, switch, combo box, line edit, tab, pressable) or
//     text label that is not wholly inside the window or is cut by a widget
//     around it;
//   - widget whose height follows its width (wrapped text) given less;
//   - text that needs more room than it has: a label not word-wrapped whose
//     lines are wider than it, a wrapped one with a word wider than it or
//     more lines than its height holds, a button, combo box or line edit
//     whose text is wider than its contents, a painted control narrower than
//     its minimum, a painted label shown shortened.
// The texts that are one line with an ellipsis by design are painted by
// their widgets (the banner, game cards, the poster, the frame's metric
// pills) or say so (the difficulty pill), and are left out.

#include "core/router/nav_bottom_bar.h"
#include "core/router/nav_rail_item.h"
#include "features/achievements/achievement_card.h"
#include "features/catalog/catalog_category_pill.h"
#include "features/game/game_press_surface.h"
#include "features/game/game_top_bar.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_pressable.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/game_card.h"
#include "shared/widgets/icon_label_button.h"
#include "shared/widgets/round_icon_button.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace tolvaren::testing {

inline QString describe(const QWidget* widget, const QString& text = QString()) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")) {
        name += u'#' + widget->objectName();
    }
    if (!text.isEmpty()) {
        name += QStringLiteral(" \"%1\"").arg(text.simplified());
    }
    // A plain box says little: name the first widget around it of a class of
    // its own.
    if (name == QStringLiteral("QWidget")) {
        for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
            if (qstrcmp(outer->metaObject()->className(), "QWidget") != 0) {
                name += QStringLiteral(" in ") + QString::fromLatin1(outer->metaObject()->className());
                break;
            }
        }
    }
    return name;
}

inline QString px(double value) {
    return QString::number(std::ceil(value - 0.01));
}

// The widest line of `text` when it is laid out in `width` with `font`,
// breaking only where the text engine may break (words, and the places
// scripts without spaces allow).
inline double widestWrappedLine(const QString& text, const QFont& font, double width) {
    double widest = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
    }
    return widest;
}

inline double widestLine(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

inline QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Collects the misfits of a run: one line per language and widget, with
// the first state of the window (or game) it was seen in.
class FitCheck {
public:
    void setLanguage(const QString& locale) { locale_ = locale; }

    // Every visible widget of `window` in the state `page`.
    void check(QWidget* window, const QString& page) { check(window, window, page); }

    // Every visible widget inside `part` of `window` in the state `page`;
    // each must still be inside the window and every widget around it.
    void check(QWidget* window, QWidget* part, const QString& page) {
        page_ = page;
        window_ = window;
        if (part != window && part->isVisible()) {
            checkWidget(part);
        }
        walk(part);
    }

    bool empty() const { return misfits_.empty(); }
    std::size_t size() const { return misfits_.size(); }

    // One line per misfit: language | state | widget | measure.
    QStringList lines() const {
        QStringList lines;
        for (const auto& [key, page] : misfits_) {
            lines += QStringLiteral("%1 | %2 | %3 | %4").arg(key.first, page, key.second.first, key.second.second);
        }
        return lines;
    }

    std::string report() const {
        QString text = QStringLiteral("%1 misfits at 390 x 844 (language | state | widget | measure):\n")
                           .arg(misfits_.size());
        for (const QString& line : lines()) {
            text += QStringLiteral("  ") + line + u'\n';
        }
        return text.toStdString();
    }

private:
    void misfit(const QString& widget, const QString& measure) {
        misfits_.try_emplace({locale_, {widget, measure}}, page_);
    }

    void walk(QWidget* widget) {
        for (QObject* child : widget->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (childWidget && childWidget->isVisible() && !childWidget->isWindow() &&
                !qobject_cast<QScrollBar*>(childWidget)) {
                checkWidget(childWidget);
                walk(childWidget);
            }
        }
    }

    void checkWidget(QWidget* widget) {
        if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
            checkPage(scroll);
        }
        if (isControl(widget)) {
            checkInside(widget, controlText(widget));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            checkInside(label, label->text(), textRect(label));
        }
        // A widget whose height follows its width (wrapped text) given less.
        if (widget->hasHeightForWidth() && widget->heightForWidth(widget->width()) > widget->height()) {
            misfit(describe(widget, controlText(widget)), QStringLiteral("needs %1 px of height at its width, has %2")
                                                              .arg(widget->heightForWidth(widget->width()))
                                                              .arg(widget->height()));
        }
        if (auto* bar = qobject_cast<GameTopBar*>(widget->parentWidget()); bar && widget == bar->titleLabel()) {
            checkFrameTitle(bar);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            checkLabel(label);
        } else if (auto* iconLabel = qobject_cast<IconLabelButton*>(widget)) {
            checkIconLabelButton(iconLabel);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            checkPushButton(button);
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (!tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly &&
                tool->width() < tool->sizeHint().width()) {
                misfit(describe(tool, tool->text()),
                       QStringLiteral("needs %1 px, has %2").arg(tool->sizeHint().width()).arg(tool->width()));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            checkCombo(combo);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            checkLineEdit(edit);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            checkTabs(tabs);
        } else if (auto* bar = qobject_cast<NavBottomBar*>(widget)) {
            for (int i = 0; i < 5; ++i) {
                if (bar->shownLabel(i) != bar->label(i)) {
                    misfit(describe(bar, bar->label(i)), QStringLiteral("shown as \"%1\"").arg(bar->shownLabel(i)));
                }
            }
        } else if (auto* item = qobject_cast<NavRailItem*>(widget)) {
            if (item->shownLabel() != item->label()) {
                misfit(describe(item, item->label()), QStringLiteral("shown as \"%1\"").arg(item->shownLabel()));
            }
        } else if (auto* card = qobject_cast<AchievementCard*>(widget)) {
            for (const auto& [shown, full] : {std::pair{card->shownTitle(), card->row().title},
                                              std::pair{card->shownDescription(), card->row().description}}) {
                // Lines break at spaces, hyphens or between characters.
                if (QString(shown).remove(u' ') != QString(full).remove(u' ')) {
                    misfit(describe(card, full), QStringLiteral("shown as \"%1\"").arg(shown));
                }
            }
        } else if (auto* pill = qobject_cast<CartoonPillButton*>(widget)) {
            checkPill(pill);
        } else if (isPaintedControl(widget) && widget->width() < widget->minimumSizeHint().width()) {
            misfit(describe(widget, controlText(widget)), QStringLiteral("squeezed: needs %1 px, has %2")
                                                              .arg(widget->minimumSizeHint().width())
                                                              .arg(widget->width()));
        }
    }

    static bool isPaintedControl(const QWidget* widget) {
        return qobject_cast<const CartoonPressable*>(widget) || qobject_cast<const GamePressSurface*>(widget) ||
               qobject_cast<const CatalogCategoryPill*>(widget) || qobject_cast<const RoundIconButton*>(widget);
    }

    static bool isControl(const QWidget* widget) {
        return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
               qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTabBar*>(widget) ||
               qobject_cast<const NavRailItem*>(widget) || qobject_cast<const GameCard*>(widget) ||
               isPaintedControl(widget);
    }

    static QString controlText(const QWidget* widget) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            return button->text().isEmpty() ? button->toolTip() : withoutMnemonic(button->text());
        }
        if (const auto* pill = qobject_cast<const CartoonPillButton*>(widget)) {
            return pill->label();
        }
        if (const auto* pill = qobject_cast<const CatalogCategoryPill*>(widget)) {
            return pill->label();
        }
        if (const auto* item = qobject_cast<const NavRailItem*>(widget)) {
            return item->label();
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            return label->text();
        }
        return widget->toolTip();
    }

    // A page that scrolls up and down must not be wider than its viewport.
    void checkPage(QScrollArea* scroll) {
        QWidget* content = scroll->widget();
        if (!content || scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            return;  // a row that scrolls sideways
        }
        if (content->width() > scroll->viewport()->width()) {
            misfit(describe(scroll) + QStringLiteral(" content ") + describe(content),
                   QStringLiteral("content %1 px wide in a viewport of %2")
                       .arg(content->width())
                       .arg(scroll->viewport()->width()));
        }
    }

    // The widget's rectangle must be inside the window and inside every
    // widget around it. Along the direction in which a scroll area moves its
    // content, only the part its viewport shows counts (none: nothing to
    // check).
    void checkInside(QWidget* widget, const QString& text, const QRect& part = QRect()) {
        const QRect own = part.isValid() ? part : widget->rect();
        QRect shown(widget->mapTo(window_, own.topLeft()), own.size());
        for (QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
            QRect box(outer->mapTo(window_, QPoint(0, 0)), outer->size());
            QString name = outer == window_ ? QStringLiteral("the window") : describe(outer);
            if (auto* scroll = qobject_cast<QAbstractScrollArea*>(outer->parentWidget());
                scroll && scroll->viewport() == outer) {
                const bool vertical = scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
                const bool sideways = !vertical || scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
                if (vertical) {
                    shown.setTop(std::max(shown.top(), box.top()));
                    shown.setBottom(std::min(shown.bottom(), box.bottom()));
                }
                if (sideways) {
                    shown.setLeft(std::max(shown.left(), box.left()));
                    shown.setRight(std::min(shown.right(), box.right()));
                }
                if (shown.isEmpty()) {
                    return;  // scrolled out of view
                }
                name = QStringLiteral("the viewport of ") + describe(scroll);
            }
            if (!box.contains(shown)) {
                misfit(describe(widget, text), QStringLiteral("at (%1,%2 %3x%4), outside %5 (%6,%7 %8x%9)")
                                                   .arg(shown.x())
                                                   .arg(shown.y())
                                                   .arg(shown.width())
                                                   .arg(shown.height())
                                                   .arg(name)
                                                   .arg(box.x())
                                                   .arg(box.y())
                                                   .arg(box.width())
                                                   .arg(box.height()));
                return;
            }
            if (outer == window_) {
                return;
            }
        }
    }

    // Where a label's text is: the whole label when it wraps, else its line
    // placed by the label's alignment.
    static QRect textRect(const QLabel* label) {
        const QRect contents = label->contentsRect();
        if (label->wordWrap()) {
            return contents;
        }
        const int width = std::min(contents.width(), static_cast<int>(std::ceil(widestLine(label->text(), label->font()))));
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, contents.height()),
                                   contents);
    }

    void checkLabel(QLabel* label) {
        QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull()) {
            return;
        }
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        }
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        if (label->indent() > 0) {
            room.setWidth(room.width() - label->indent());
        }
        if (!label->wordWrap()) {
            const double needed = widestLine(text, label->font());
            if (needed > room.width() + 0.5) {
                misfit(describe(label, text), QStringLiteral("one line of %1 px in %2").arg(px(needed)).arg(room.width()));
            }
            return;
        }
        const double widest = widestWrappedLine(text, label->font(), room.width());
        if (widest > room.width() + 0.5) {
            misfit(describe(label, text), QStringLiteral("a word of %1 px in %2").arg(px(widest)).arg(room.width()));
        }
    }

    // The game frame's title. Until the bar reports the title it shows, its
    // label is checked as any label: a title wider than its room is cut.
    // The frame's title is one line that ends in an ellipsis where it is
    // cut: what it shows fits its room and is the whole title or its start
    // followed by "…", so its first letter always shows.
    void checkFrameTitle(GameTopBar* bar) {
        const QLabel* label = bar->titleLabel();
        const QString full = bar->titleText();
        const QString shown = bar->shownTitle();
        const int margin = label->margin();
        const int room = label->contentsRect().width() - 2 * margin;
        const double needed = widestLine(shown, label->font());
        if (needed > room + 0.5) {
            misfit(describe(label, full), QStringLiteral("shown \"%1\" in one line of %2 px in %3")
                                              .arg(shown, px(needed))
                                              .arg(room));
        }
        const QString start = shown.endsWith(u'\u2026') ? shown.chopped(1).trimmed() : QString();
        if (shown != full && (start.isEmpty() || !full.startsWith(start))) {
            misfit(describe(label, full), QStringLiteral("shown as \"%1\"").arg(shown));
        }
    }

    void checkPushButton(QPushButton* button) {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty()) {
            return;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->isFlat()) {
            option.features |= QStyleOptionButton::Flat;
        }
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        double needed = widestLine(text, button->font());
        if (!button->icon().isNull()) {
            needed += button->iconSize().width() + 4;
        }
        if (needed > contents.width() + 0.5) {
            misfit(describe(button, text), QStringLiteral("text %1 px in %2").arg(px(needed)).arg(contents.width()));
        }
    }

    // A button that wraps its label is checked by what it paints: each line
    // inside the label's block and the button, the icon inside the button,
    // and the lines together the whole label, no word dropped or shortened.
    void checkIconLabelButton(IconLabelButton* button) {
        const QString text = withoutMnemonic(button->text()).trimmed();
        if (text.isEmpty()) {
            return;
        }
        const IconLabelButton::Placement placement = button->placement();
        const QRectF label = QRectF(button->labelRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        const QRectF bounds(button->rect());
        QString joined;
        for (const IconLabelButton::Line& line : placement.lines) {
            if (!label.contains(line.rect) || !bounds.contains(line.rect)) {
                misfit(describe(button, text), QStringLiteral("line \"%1\" of %2 px outside its %3 px")
                                                   .arg(line.text.trimmed(), px(line.rect.width()))
                                                   .arg(button->labelRect().width()));
            }
            // Lines break at spaces, after hyphens or, in a language
            // written without spaces, between characters.
            const bool spaced = text.contains(u' ') && !joined.isEmpty() && !joined.endsWith(u'-');
            joined += (spaced ? QStringLiteral(" ") : QString()) + line.text.trimmed();
        }
        if (!button->icon().isNull() && !bounds.contains(placement.icon)) {
            misfit(describe(button, text), QStringLiteral("icon outside the button"));
        }
        if (joined != text) {
            misfit(describe(button, text), QStringLiteral("shown as \"%1\"").arg(joined));
        }
    }

    // A pill is checked by what it paints, as a wrapping button is: each
    // line of its label and its icon on its face, and the lines together
    // the whole label.
    void checkPill(CartoonPillButton* pill) {
        const QString text = pill->label().trimmed();
        if (pill->width() < pill->minimumSizeHint().width()) {
            misfit(describe(pill, text), QStringLiteral("squeezed: needs %1 px, has %2")
                                             .arg(pill->minimumSizeHint().width())
                                             .arg(pill->width()));
        }
        const QRectF face = pill->faceRect().adjusted(-0.5, -0.5, 0.5, 0.5);
        QString joined;
        for (const CartoonPillButton::Line& line : pill->labelLines()) {
            const QRectF ink = line.rect.adjusted(0, 0, -1, 0);
            if (!face.contains(ink)) {
                misfit(describe(pill, text), QStringLiteral("line \"%1\" at (%2,%3 %4x%5) off its face %6x%7")
                                                 .arg(line.text.trimmed())
                                                 .arg(ink.x(), 0, 'f', 0)
                                                 .arg(ink.y(), 0, 'f', 0)
                                                 .arg(px(ink.width()))
                                                 .arg(px(ink.height()))
                                                 .arg(pill->faceRect().width())
                                                 .arg(pill->faceRect().height()));
            }
            const bool spaced = text.contains(u' ') && !joined.isEmpty() && !joined.endsWith(u'-');
            joined += (spaced ? QStringLiteral(" ") : QString()) + line.text.trimmed();
        }
        if (!pill->iconRect().isEmpty() && !face.contains(pill->iconRect())) {
            misfit(describe(pill, text), QStringLiteral("icon off its face"));
        }
        if (!text.isEmpty() && joined != text) {
            misfit(describe(pill, text), QStringLiteral("shown as \"%1\"").arg(joined));
        }
    }

    void checkCombo(QComboBox* combo) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        double needed = QFontMetricsF(combo->font()).horizontalAdvance(combo->currentText());
        if (!combo->itemIcon(combo->currentIndex()).isNull()) {
            needed += combo->iconSize().width() + 4;
        }
        if (needed > field.width() + 0.5) {
            misfit(describe(combo, combo->currentText()),
                   QStringLiteral("text %1 px in %2").arg(px(needed)).arg(field.width()));
        }
    }

    void checkLineEdit(QLineEdit* edit) {
        const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
        if (text.isEmpty() || (!edit->text().isEmpty() && edit->hasFocus())) {
            return;
        }
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        // The line edit keeps a little room on each side of its text.
        const int room = contents.width() - 4;
        const double needed = QFontMetricsF(edit->font()).horizontalAdvance(text);
        if (needed > room + 0.5) {
            misfit(describe(edit, text), QStringLiteral("text %1 px in %2").arg(px(needed)).arg(room));
        }
    }

    void checkTabs(QTabBar* tabs) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            const QString text = withoutMnemonic(tabs->tabText(i));
            if (!tabs->rect().contains(tab)) {
                misfit(describe(tabs, text), QStringLiteral("tab %1 outside its bar").arg(i));
            }
            const double needed = QFontMetricsF(tabs->font()).horizontalAdvance(text);
            if (tabs->elideMode() == Qt::ElideNone && needed > tab.width()) {
                misfit(describe(tabs, text), QStringLiteral("tab text %1 px in %2").arg(px(needed)).arg(tab.width()));
            }
        }
    }

    QString locale_;
    QString page_;
    QWidget* window_ = nullptr;
    // (language, (widget, measure)) -> the first state it was seen in.
    std::map<std::pair<QString, std::pair<QString, QString>>, QString> misfits_;
};

}  // namespace tolvaren::testing
