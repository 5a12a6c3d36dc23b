#pragma once

#include <QByteArray>

#include <optional>

class QWidget;

namespace tolvaren {

// Renders the widget and its children into an image of its size times
// pixelRatio and encodes it as PNG. Nothing when there is no widget, it has no
// area, or rendering or encoding fails; never throws.
std::optional<QByteArray> captureRepaintBoundaryPng(const QWidget* boundary, double pixelRatio = 2.0);

}  // namespace tolvaren
