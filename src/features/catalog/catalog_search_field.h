#pragma once

#include <QWidget>

class QHBoxLayout;
class QLineEdit;

namespace tolvaren {

// The catalog's one-line search field: a search icon at its start and the
// text in a filled stadium with a 2.2 px outline that becomes a 2.5 px blue
// outline while the field has the focus. The field keeps its own text.
class CatalogSearchField : public QWidget {
    Q_OBJECT

public:
    explicit CatalogSearchField(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    void setHint(const QString& hint);
    bool hasFieldFocus() const;
    // Where the search icon is drawn: at the start side (the right in a
    // right-to-left interface), clear of the text.
    QRect iconRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double kBorder = 2.2;
    static constexpr double kFocusBorder = 2.5;
    static constexpr int kHeight = 48;
    static constexpr int kIconSize = 22;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();
    void applyMargins();

    QHBoxLayout* m_row = nullptr;
    QLineEdit* m_edit;
};

}  // namespace tolvaren
