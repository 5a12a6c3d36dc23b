/*
 * Stores and reads back board-control marks as dynamic Qt properties on widgets: a direction as an
 * int and a board-order flag, which mirrors combines with the row's layout direction. arrowOf
 * separately maps icon names to directions by stripping a style suffix and matching side words
 * against the arrow families.
 */
#include "shared/widgets/board_controls.h"

#include <QVariant>
#include <QWidget>

#include <array>
#include <utility>

namespace tolvaren {

namespace {

constexpr const char* kDirectionProperty = "tolvarenBoardDirection";
constexpr const char* kBoardOrderProperty = "tolvarenBoardOrder";

// Only the first matching style suffix is removed, so "chevron_left_rounded" becomes
// "chevron_left".
QString withoutStyle(QString name) {
    for (const QLatin1String suffix :
         {QLatin1String("_rounded"), QLatin1String("_sharp"), QLatin1String("_outlined")}) {
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name;
}

}  // namespace

void BoardControls::markDirection(QWidget* control, GameDirection direction) {
    // Stored as the enum's int value; directionOf checks it against the range from up to right.
    control->setProperty(kDirectionProperty, static_cast<int>(direction));
}

std::optional<GameDirection> BoardControls::directionOf(const QObject* control) {
    const QVariant value = control->property(kDirectionProperty);
    // An unmarked widget has no such property, so the QVariant is invalid.
    if (!value.isValid()) {
        return std::nullopt;
    }
    const int index = value.toInt();
    // Values outside the range from up to right give none instead of being cast.
    if (index < static_cast<int>(GameDirection::up) || index > static_cast<int>(GameDirection::right)) {
        return std::nullopt;
    }
    return static_cast<GameDirection>(index);
}

void BoardControls::keepBoardOrder(QWidget* row) {
    row->setProperty(kBoardOrderProperty, true);
}

bool BoardControls::keepsBoardOrder(const QWidget* row) {
    // An unset property converts to false, so unmarked rows follow their layout direction.
    return row->property(kBoardOrderProperty).toBool();
}

bool BoardControls::mirrors(const QWidget* row) {
    return row->layoutDirection() == Qt::RightToLeft && !keepsBoardOrder(row);
}

std::optional<GameDirection> BoardControls::arrowOf(const QString& iconName) {
    const QString name = withoutStyle(iconName);
    // Each direction by the words the icon set ends its names with.
    static const std::array<std::pair<GameDirection, std::array<const char*, 2>>, 4> kSides{{
        {GameDirection::left, {"left", "west"}},
        {GameDirection::right, {"right", "east"}},
        {GameDirection::up, {"up", "north"}},
        {GameDirection::down, {"down", "south"}},
    }};
    // The arrow and chevron families whose names end in a side.
    static const std::array<const char*, 6> kArrows{"chevron_",      "keyboard_arrow_", "keyboard_double_arrow_",
                                                    "arrow_circle_", "arrow_",          "swipe_"};
    for (const auto& [direction, words] : kSides) {
        for (const char* word : words) {
            const QString side = QString::fromLatin1(word);
            if (name == side) {
                return direction;  // "north", "west", ...
            }
            for (const char* family : kArrows) {
                // Family plus side must match the whole name: "keyboard_arrow_left" gives left,
                // while "arrow_back" matches nothing here.
                if (name == QString::fromLatin1(family) + side) {
                    return direction;
                }
            }
        }
    }
    // The arrows named by where they go rather than by a side.
    if (name == QLatin1String("arrow_upward")) {
        return GameDirection::up;
    }
    if (name == QLatin1String("arrow_downward")) {
        return GameDirection::down;
    }
    // "arrow_back" and "arrow_forward" fall through to here.
    return std::nullopt;
}

}  // namespace tolvaren
