/*
 * Builds the temporary installation the tests run against and binds the process-wide settings to
 * it. The constructor lays out the folders and writes the two INI files, which a test may
 * overwrite before SettingsScope calls InitSystem on the BIN folder. SettingsScope releases the
 * settings both when it starts and when it ends.
 */
#include <QDir>
#include <QFile>

#include "core/Settings.h"
#include "core/Startup.h"
#include "support/TestInstallation.h"

namespace kwm::test {

TestInstallation::TestInstallation() {
    QDir().mkpath(binDir());
    // Creating the nested user folder also creates USR and every parent on the way.
    QDir().mkpath(path(QStringLiteral("USR/ANNA/ETC/T1")));
    write(QStringLiteral("ETC/SYSDATB.INI"), usersIni());
    write(QStringLiteral("DATA/T1/ETC/SYSDATA.INI"), completeSysdata());
}

void TestInstallation::remove(const QString& relative) const { QFile::remove(path(relative)); }

QByteArray TestInstallation::completeSysdata() {
    // Most path keys share the value /x; only A1 and Journale point below tenant T1 through
    // [DATADIR].
    return "[System]\n"
           "A1=[DATADIR]\\T1\\ALLGEMEIN\n"
           "Journale=[DATADIR]\\T1\\Journale\n"
           "Kleinrechnungen=/x\nAngebote=/x\nWartung=/x\nBestellwesen=/x\nLager=/x\n"
           "Leistungsdatei=/x\nKataloge=/x\nAuftraege=/x\nBriefe=/x\n"
           "MwStNorm=19\nMwStRed=7\nHKurz=EUR\n";
}

QByteArray TestInstallation::usersIni() {
    // The sections differ in which of Vollname, ZutrittsSperre and Auswahl they set: BLANK has a
    // name of spaces only, and NOKEY has no ZutrittsSperre at all.
    return "[ANNA]\nVollname=Anna Berg\nZutrittsSperre=0\nID=7\n"
           "[BLANK]\nVollname=   \nZutrittsSperre=0\n"
           "[LOCKED]\nZutrittsSperre=1\n"
           "[NOKEY]\nVollname=Ohne Sperre\n"
           "[BARRED]\nZutrittsSperre=0\nAuswahl=T0,t1\n";
}

SettingsScope::SettingsScope(const TestInstallation& installation) {
    // Releasing first drops settings an earlier test may have left, so InitSystem starts from
    // nothing.
    ReleaseSettings();
    InitSystem(TInitMode::BinFolder, installation.binDir());
}

SettingsScope::~SettingsScope() { ReleaseSettings(); }

}  // namespace kwm::test
