#pragma once

#include <QPointF>
#include <QTransform>

#include <array>

namespace tolvaren {

// A 4 × 4 matrix in doubles (row-major, column vectors) for the perspective
// transforms of flat content. Each operation multiplies on the right, so the
// last one applied acts first on a point. For content lying in the z = 0
// plane the matrix is exactly a 2-D homography (toTransform).
class Matrix4 {
public:
    Matrix4();  // identity

    double at(int row, int column) const { return m[static_cast<std::size_t>(row * 4 + column)]; }
    void set(int row, int column, double value) { m[static_cast<std::size_t>(row * 4 + column)] = value; }

    Matrix4 operator*(const Matrix4& other) const;

    Matrix4& rotateX(double radians);
    Matrix4& rotateY(double radians);
    Matrix4& scale(double sx, double sy, double sz = 1.0);

    // Maps the point (x, y, 0, 1) and divides by w.
    QPointF mapFlat(QPointF point) const;

    // The homography that maps a point p of the plane as the matrix maps
    // p − origin, then adds origin back (a transform about origin).
    QTransform toTransform(QPointF origin = QPointF()) const;

private:
    std::array<double, 16> m;
};

}  // namespace tolvaren
