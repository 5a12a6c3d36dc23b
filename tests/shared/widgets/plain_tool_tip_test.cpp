#include "shared/widgets/plain_tool_tip.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace tolvaren {
namespace {

TEST(PlainToolTip, ShowsOutsideTextLiterally) {
    for (const QString& text : {QStringLiteral("<b>Bold</b>"), QStringLiteral("Rules & help"),
                                QStringLiteral("a/b\"c' <img src=x>"), QStringLiteral("Plain title")}) {
        const QString tip = plainToolTip(text);
        // Qt reads the tooltip as rich text, whose visible text is the original.
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << tip.toStdString();
        QTextDocument document;
        document.setHtml(tip);
        EXPECT_EQ(document.toPlainText(), text);
    }
    EXPECT_EQ(plainToolTip(QString()), QString());
}

}  // namespace
}  // namespace tolvaren
