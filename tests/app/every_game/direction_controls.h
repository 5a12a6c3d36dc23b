#pragma once

// The controls of a game view that move something on its board (direction
// pills, arrow pads, left and right buttons), and the check that a game
// opened right to left keeps each of them where English has it. A board is
// drawn the same way in every language, so these controls keep the board's
// side and arrow: the control at the left moves left and shows the left
// arrow in Arabic and Hebrew too.
//
// A control is found by its BoardControls mark, and also by an arrow or
// chevron icon, so that an arrow control a view forgot to mark is caught.

#include "core/input/game_direction.h"
#include "shared/widgets/board_controls.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_pressable.h"
#include "shared/widgets/dpad_key3d.h"
#include "shared/widgets/round_icon_button.h"
#include "shared/widgets/tonal_button.h"

#include <QAbstractButton>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tolvaren::testing {

// One control that moves something on the board.
struct DirectionControl {
    GameDirection direction = GameDirection::up;  // its mark, or else its arrow's
    QRectF place;                                 // in the view's coordinates
    QString iconName;                             // empty for a control without an icon
    QString label;                                // a pill's label, else empty
    bool marked = false;                          // marked with BoardControls::markDirection
    std::optional<GameDirection> arrow;           // where its icon points, if it shows an arrow

    // For messages: "left pill 'Left' chevron_left_rounded at (120, 700)".
    QString describe() const {
        static const char* const kNames[] = {"up", "down", "left", "right"};
        QString text = QString::fromLatin1(kNames[static_cast<int>(direction)]);
        text += label.isEmpty() ? QStringLiteral(" control") : QStringLiteral(" pill '") + label + QLatin1Char('\'');
        if (!iconName.isEmpty()) {
            text += QLatin1Char(' ') + iconName;
        }
        return text + QStringLiteral(" at (%1, %2)").arg(qRound(place.center().x())).arg(qRound(place.center().y()));
    }
};

// The icon a control shows, for the widgets that show one by name.
inline QString iconNameOf(const QWidget& widget) {
    if (const auto* pill = qobject_cast<const CartoonPillButton*>(&widget)) {
        return pill->iconName();
    }
    if (const auto* key = qobject_cast<const DPadKey3D*>(&widget)) {
        return key->iconName();
    }
    if (const auto* tonal = qobject_cast<const TonalButton*>(&widget)) {
        return tonal->iconName();
    }
    if (const auto* round = qobject_cast<const RoundIconButton*>(&widget)) {
        return round->iconName();
    }
    return {};
}

// Whether the widget is something a player taps.
inline bool isControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const CartoonPressable*>(&widget) != nullptr ||
           qobject_cast<const RoundIconButton*>(&widget) != nullptr;
}

// Every control shown in `view` that moves something on the board: each one
// marked with a direction and each one showing an arrow or chevron, with its
// direction and its place in the view, in the order of the widget tree.
inline std::vector<DirectionControl> directionControls(const QWidget& view) {
    std::vector<DirectionControl> found;
    for (const QWidget* widget : view.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&view)) {
            continue;
        }
        const std::optional<GameDirection> mark = BoardControls::directionOf(widget);
        const QString icon = iconNameOf(*widget);
        const std::optional<GameDirection> arrow =
            icon.isEmpty() ? std::nullopt : BoardControls::arrowOf(icon);
        if (!mark && !(arrow && isControl(*widget))) {
            continue;
        }
        DirectionControl control;
        control.direction = mark ? *mark : *arrow;
        control.place = QRectF(QPointF(widget->mapTo(&view, QPoint(0, 0))), QSizeF(widget->size()));
        control.iconName = icon;
        if (const auto* pill = qobject_cast<const CartoonPillButton*>(widget)) {
            control.label = pill->label();
        }
        control.marked = mark.has_value();
        control.arrow = arrow;
        found.push_back(control);
    }
    return found;
}

// Where a control stands across a view `width` wide: -1 left of the middle,
// 0 on it (within 3 % of the width), 1 right of it.
inline int sideOf(const DirectionControl& control, double width) {
    const double offset = control.place.center().x() - width / 2.0;
    if (std::abs(offset) <= 0.03 * width) {
        return 0;
    }
    return offset < 0 ? -1 : 1;
}

// The faults of one set of direction controls on their own: a mark that
// its arrow contradicts, an arrow control left unmarked, a left control not
// left of a right one, an up control not above a down one.
inline QStringList directionFaults(const std::vector<DirectionControl>& controls) {
    QStringList faults;
    for (const DirectionControl& control : controls) {
        if (!control.marked) {
            faults << QStringLiteral("%1 shows an arrow but is not marked with its board direction")
                          .arg(control.describe());
        } else if (control.arrow && *control.arrow != control.direction) {
            faults << QStringLiteral("%1 shows an arrow the other way").arg(control.describe());
        }
    }
    for (const DirectionControl& first : controls) {
        for (const DirectionControl& second : controls) {
            if (first.direction == GameDirection::left && second.direction == GameDirection::right &&
                first.place.center().x() >= second.place.center().x()) {
                faults << QStringLiteral("%1 is not left of %2").arg(first.describe(), second.describe());
            }
            if (first.direction == GameDirection::up && second.direction == GameDirection::down &&
                first.place.center().y() >= second.place.center().y()) {
                faults << QStringLiteral("%1 is not above %2").arg(first.describe(), second.describe());
            }
        }
    }
    return faults;
}

// The misfits of a game's direction controls opened right to left
// (`mirrored`) against the same game in English (`english`), both in a view
// `width` wide: the faults of each set on its own, a control missing or
// added, and a control that stands on another side of the view (left of its
// middle, on it, right of it) or more than a quarter of the width away from
// its English place. Controls pair up by direction, in the order found. One
// line per misfit; none when every control keeps the board's side.
inline QStringList directionMisfits(const std::vector<DirectionControl>& english,
                                    const std::vector<DirectionControl>& mirrored, double width) {
    QStringList misfits;
    for (const QString& fault : directionFaults(english)) {
        misfits << QStringLiteral("English: ") + fault;
    }
    for (const QString& fault : directionFaults(mirrored)) {
        misfits << QStringLiteral("right to left: ") + fault;
    }
    for (const GameDirection direction :
         {GameDirection::up, GameDirection::down, GameDirection::left, GameDirection::right}) {
        std::vector<const DirectionControl*> before;
        std::vector<const DirectionControl*> after;
        for (const DirectionControl& control : english) {
            if (control.direction == direction) {
                before.push_back(&control);
            }
        }
        for (const DirectionControl& control : mirrored) {
            if (control.direction == direction) {
                after.push_back(&control);
            }
        }
        for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
            if (i >= after.size()) {
                misfits << QStringLiteral("right to left lacks the %1").arg(before[i]->describe());
                continue;
            }
            if (i >= before.size()) {
                misfits << QStringLiteral("right to left adds a %1").arg(after[i]->describe());
                continue;
            }
            const DirectionControl& was = *before[i];
            const DirectionControl& is = *after[i];
            if (sideOf(was, width) != sideOf(is, width) ||
                std::abs(was.place.center().x() - is.place.center().x()) > 0.25 * width) {
                misfits << QStringLiteral("right to left the %1 stands elsewhere than the English %2")
                               .arg(is.describe(), was.describe());
            }
        }
    }
    return misfits;
}

}  // namespace tolvaren::testing
