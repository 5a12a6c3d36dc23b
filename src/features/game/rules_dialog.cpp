#include "features/game/rules_dialog.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvaren {

namespace {
constexpr int kNumberSize = 24;
constexpr int kMinimumWidth = 320;
constexpr int kMaximumWidth = 460;
}  // namespace

RulesDialog::RulesDialog(const QString& title, const QStringList& rules, const QString& resumeLabel, bool dark,
                         QWidget* parent)
    : QDialog(parent), m_rules(rules) {
    setObjectName(QStringLiteral("rulesDialog"));
    setModal(true);
    setWindowTitle(title);
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);
    setStyleSheet(dark ? QStringLiteral("QDialog#rulesDialog { background: #1E293B; }")
                       : QStringLiteral("QDialog#rulesDialog { background: white; }"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto* book = new QLabel(this);
    book->setPixmap(IconFont::pixmap(QStringLiteral("menu_book_rounded"), 24, QColor::fromRgba(0xFF2563EB),
                                     devicePixelRatioF()));
    titleRow->addWidget(book);
    auto* heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(AppFonts::font(20, 900));
    heading->setStyleSheet(dark ? QStringLiteral("color: white;") : QStringLiteral("color: #1E293B;"));
    titleRow->addWidget(heading, 1);
    column->addLayout(titleRow);
    column->addSpacing(16);

    for (int i = 0; i < rules.size(); ++i) {
        auto* box = new QFrame(this);
        box->setObjectName(QStringLiteral("ruleBox"));
        box->setStyleSheet(dark ? QStringLiteral("QFrame#ruleBox { background: #0F172A; border: 2px solid #475569; "
                                                 "border-radius: 14px; }")
                                : QStringLiteral("QFrame#ruleBox { background: #FEF9C3; border: 2px solid #1E293B; "
                                                 "border-radius: 14px; }"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(10);
        auto* number = new QLabel(QString::number(i + 1), box);
        number->setAlignment(Qt::AlignCenter);
        number->setFixedSize(kNumberSize, kNumberSize);
        number->setFont(AppFonts::font(12, 900));
        number->setStyleSheet(QStringLiteral("background: #FACC15; border: 2px solid #1E293B; border-radius: 12px; "
                                             "color: #1E293B;"));
        row->addWidget(number, 0, Qt::AlignTop);
        auto* text = new QLabel(rules.at(i), box);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setFont(AppFonts::font(14, 700));
        text->setStyleSheet(dark ? QStringLiteral("color: #F1F5F9; background: transparent; border: none;")
                                 : QStringLiteral("color: #1E293B; background: transparent; border: none;"));
        row->addWidget(text, 1);
        column->addWidget(box);
        column->addSpacing(10);
    }

    column->addSpacing(6);
    m_resume = new QPushButton(resumeLabel, this);
    m_resume->setFont(AppFonts::font(15, 900));
    m_resume->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_resume, 0, Qt::AlignRight);
    connect(m_resume, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tolvaren
