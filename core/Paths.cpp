/*
 * Handles path text and a per-user temp folder. NormalizePath underlies the other path functions:
 * it turns backslashes into "/" and controls the trailing separator. JoinPath, PathEndsWithFolder,
 * StripTrailingFolder and ResolveCaseInsensitive all normalize first. FindProgram resolves a bare
 * program name inside one folder through the case-insensitive lookup. The switch helpers search
 * the command-line arguments that follow the program name.
 */
#include "core/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kwm {

namespace {
const QLatin1Char kSep('/');

// Stops at one character so that the root "/" survives.
QString withoutTrailing(QString path) {
    while (path.size() > 1 && path.endsWith(kSep)) path.chop(1);
    return path;
}
}  // namespace

QString NormalizePath(const QString& path, bool withTrailingSeparator) {
    QString result = path;
    // For example, "a\b\\" becomes "a/b", or "a/b/" when a trailing separator is requested.
    result.replace(QLatin1Char('\\'), kSep);
    result = withoutTrailing(result);
    if (withTrailingSeparator && !result.endsWith(kSep)) result += kSep;
    return result;
}

QString JoinPath(const QString& folder, const QString& relative) {
    // Leading separators are removed so that the relative part cannot make the join absolute:
    // folder "/srv" with "\a\b" gives "/srv/a/b".
    QString tail = NormalizePath(relative, false);
    while (tail.startsWith(kSep)) tail.remove(0, 1);
    if (folder.isEmpty()) return tail;
    return NormalizePath(NormalizePath(folder, true) + tail, false);
}

bool EnsureDirectory(const QString& path) {
    if (path.isEmpty()) return false;
    return QDir().mkpath(NormalizePath(path, false));
}

bool PathEndsWithFolder(const QString& path, const QString& folder) {
    const QString p = NormalizePath(path, false);
    const QString f = NormalizePath(folder, false);
    if (f.isEmpty() || f == QLatin1String("/")) return false;
    // The tail starts with "/", so only whole trailing components match: "/opt/bin" ends with
    // "bin" but "/opt/xbin" does not. An empty folder or the root never matches.
    const QString tail = f.startsWith(kSep) ? f : kSep + f;
    return p.endsWith(tail, Qt::CaseInsensitive);
}

QString StripTrailingFolder(const QString& path, const QString& folder) {
    const QString p = NormalizePath(path, false);
    if (!PathEndsWithFolder(p, folder)) return p;
    const QString f = NormalizePath(folder, false);
    // For example, "/opt/kwm/bin" minus "bin" gives 12-3-1 = 8 and so "/opt/kwm". "/bin" minus
    // "bin" gives 0 and so "/".
    const qsizetype cut = p.size() - f.size() - (f.startsWith(kSep) ? 0 : 1);
    return cut > 0 ? p.left(cut) : QStringLiteral("/");
}

QString ResolveCaseInsensitive(const QString& folder, const QString& name) {
    QString current = NormalizePath(folder, true);
    const QStringList parts = NormalizePath(name, false).split(kSep, Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        QString chosen = part;
        // Keeps the exact spelling when it exists. Otherwise it takes the first entry that matches
        // ignoring case; with no match the given spelling stays, so the result may name a path
        // that does not exist.
        if (!QFileInfo::exists(current + part)) {
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& entry : entries)
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    chosen = entry;
                    break;
                }
        }
        current += chosen;
        if (i + 1 < parts.size()) current += kSep;
    }
    return current;
}

QString FindProgram(const QString& binDir, const QString& exeName) {
    if (!IsPlainFileName(exeName)) return {};
    // Tries the name as given, then without a ".EXE" suffix in any case: "tool.exe", then "tool".
    QString candidates[] = {exeName, exeName};
    if (exeName.endsWith(QLatin1String(".EXE"), Qt::CaseInsensitive)) candidates[1].chop(4);
    for (const QString& candidate : candidates) {
        const QString path = ResolveCaseInsensitive(binDir, candidate);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(kSep) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString PrivateTempDir() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    const QString dir =
        NormalizePath(base, true) + QStringLiteral("kwm-") + QString::number(getuid()) + kSep;
    // The result is not checked. A folder that already exists keeps its owner and mode, which
    // IsPrivateFolder can test.
    mkdir(QFile::encodeName(NormalizePath(dir, false)).constData(), S_IRWXU);
    return dir;
}

bool IsPrivateFolder(const QString& folder) {
    struct stat info {};
    // Without the trailing "/", lstat looks at a link itself instead of its target.
    if (lstat(QFile::encodeName(NormalizePath(folder, false)).constData(), &info) != 0)
        return false;
    // lstat does not follow a link, so a link never counts as a directory here. The folder must
    // belong to the effective user and grant nothing to group or others.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// Index 0 is the program itself and is skipped. A switch must match a whole argument, ignoring
// case.
bool HasCmdSwitch(const QString& name, const QStringList& arguments) {
    for (int i = 1; i < arguments.size(); ++i)
        if (arguments.at(i).compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The value is the argument after the first matching switch. It is empty when that switch is the
// last argument or is absent.
QString GetCmdSwitchValue(const QString& name, const QStringList& arguments) {
    for (int i = 1; i < arguments.size(); ++i)
        if (arguments.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
    return {};
}

bool HasCmdSwitch(const QString& name) { return HasCmdSwitch(name, QCoreApplication::arguments()); }

QString GetCmdSwitchValue(const QString& name) {
    return GetCmdSwitchValue(name, QCoreApplication::arguments());
}

}  // namespace kwm
