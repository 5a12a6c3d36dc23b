#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace tolvaren {

// One hand-over to the platform: an in-memory file (when there is an image)
// with a text and a subject, and the screen rectangle a popover may point at.
struct ShareRequest {
    std::optional<QByteArray> fileBytes;
    QString mimeType;
    QString fileName;
    QString text;
    QString subject;
    QRect anchor;
};

enum class ShareOutcome { handedOver, failed };

// Where shares go. The outcome may be reported later; a dismissed share
// counts as handed over.
class ShareTarget {
public:
    virtual ~ShareTarget() = default;
    virtual void share(const ShareRequest& request, std::function<void(ShareOutcome)> done) = 0;
};

}  // namespace tolvaren
