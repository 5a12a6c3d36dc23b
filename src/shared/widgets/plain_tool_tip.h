#pragma once

#include <QString>

namespace tolvaren {

// A tooltip that shows `text` exactly as written. Qt guesses whether a
// tooltip is rich text, so outside text (a remote title, an id) would render
// its markup; the escaped text inside an explicit rich-text frame shows every
// character literally, "<", ">" and "&" included.
QString plainToolTip(const QString& text);

}  // namespace tolvaren
