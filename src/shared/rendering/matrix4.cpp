/*
 * A 4×4 matrix of doubles whose rotate and scale calls multiply a new matrix on the right, so the
 * latest call acts first on a point. mapFlat and toTransform read only rows and columns 0, 1 and
 * 3, since flat content has z = 0.
 */
#include "shared/rendering/matrix4.h"

#include <cmath>

namespace tolvaren {

// m{} zeroes all 16 entries before the diagonal is set to 1, giving the identity.
Matrix4::Matrix4() : m{} {
    for (int i = 0; i < 4; ++i) {
        set(i, i, 1.0);
    }
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += at(r, k) * other.at(k, c);
            }
            result.set(r, c, sum);
        }
    }
    return result;
}

// Right-multiplied, so on a point this rotation acts before every earlier call; rotateY and scale
// work the same way.
Matrix4& Matrix4::rotateX(double radians) {
    Matrix4 r;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    r.set(1, 1, c);
    r.set(1, 2, -s);
    r.set(2, 1, s);
    r.set(2, 2, c);
    *this = *this * r;
    return *this;
}

Matrix4& Matrix4::rotateY(double radians) {
    Matrix4 r;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    r.set(0, 0, c);
    r.set(0, 2, s);
    r.set(2, 0, -s);
    r.set(2, 2, c);
    *this = *this * r;
    return *this;
}

Matrix4& Matrix4::scale(double sx, double sy, double sz) {
    Matrix4 r;
    r.set(0, 0, sx);
    r.set(1, 1, sy);
    r.set(2, 2, sz);
    *this = *this * r;
    return *this;
}

// With z = 0 the third column drops out, and w comes from row 3, e.g. w is 1 for a matrix with no
// perspective entries.
QPointF Matrix4::mapFlat(QPointF point) const {
    const double x = at(0, 0) * point.x() + at(0, 1) * point.y() + at(0, 3);
    const double y = at(1, 0) * point.x() + at(1, 1) * point.y() + at(1, 3);
    const double w = at(3, 0) * point.x() + at(3, 1) * point.y() + at(3, 3);
    return QPointF(x / w, y / w);
}

QTransform Matrix4::toTransform(QPointF origin) const {
    // Rows x, y and w of the matrix restricted to the inputs x, y and 1 (z = 0).
    const QTransform flat(at(0, 0), at(1, 0), at(3, 0),
                          at(0, 1), at(1, 1), at(3, 1),
                          at(0, 3), at(1, 3), at(3, 3));
    // QTransform uses row vectors, so the left factor acts first: shift origin to zero, apply
    // flat, then shift back.
    return QTransform::fromTranslate(-origin.x(), -origin.y()) * flat *
           QTransform::fromTranslate(origin.x(), origin.y());
}

}  // namespace tolvaren
