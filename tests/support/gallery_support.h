#pragma once

// Saving offscreen renders of widgets for a person to look at.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tolvaren::testing {

// <build>/gallery/<folder>, created when missing.
inline QString galleryFolder(const QString& folder) {
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("gallery/") + folder);
    return dir.filePath(QStringLiteral("gallery/") + folder);
}

// Renders the widget at twice its size into <build>/gallery/<folder>/<name>.
inline bool saveGalleryPng(QWidget* widget, const QString& folder, const QString& name) {
    QApplication::processEvents();
    QImage image(widget->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
    return image.save(QDir(galleryFolder(folder)).filePath(name));
}

}  // namespace tolvaren::testing
