#pragma once
// Readable GoogleTest output for the Qt value types that tests compare.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>

inline void PrintTo(const QPoint& P, std::ostream* os) {
    *os << "(" << P.x() << ", " << P.y() << ")";
}
inline void PrintTo(const QSize& S, std::ostream* os) {
    *os << S.width() << " x " << S.height();
}
inline void PrintTo(const QRect& R, std::ostream* os) {
    *os << "(" << R.x() << ", " << R.y() << ") " << R.width() << " x " << R.height();
}
inline void PrintTo(const QColor& C, std::ostream* os) {
    *os << C.name().toStdString();
}
