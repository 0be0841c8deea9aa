#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure output for Qt texts in GoogleTest assertions.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.size() << " bytes: " << bytes.toHex(' ').left(600).toStdString();
}
QT_END_NAMESPACE
