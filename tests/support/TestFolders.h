#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kwm::test {

// A fresh folder per test, removed afterwards.
class TestFolder {
public:
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    QString file(const QString& relative) const { return path() + relative; }
    // Writes `bytes` to `relative`, creating the folders on the way.
    QString write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

QByteArray ReadAll(const QString& fileName);
// A file of the shared reference material beside the project.
QString SharedFile(const QString& relative);

}  // namespace kwm::test
