#include "shared/widgets/plain_tool_tip.h"

namespace tolvaren {

QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return text;  // an empty tooltip hides the tip
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

}  // namespace tolvaren
