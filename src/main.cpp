#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tolvaren"));
    QApplication::setApplicationName(QStringLiteral("Tolvaren"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tolvaren"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
