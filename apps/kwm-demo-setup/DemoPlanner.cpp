/*
 * Sets up the demo planner in two independent parts whose problem lists are joined: resources in
 * the planner tables below the data folder, and subject and place choice lists in an INI file
 * under ETC. Both parts only add what is missing, so a rerun keeps existing entries.
 */
#include "apps/kwm-demo-setup/DemoPlanner.h"

#include <QFileInfo>

#include "core/IniFile.h"
#include "core/Paths.h"
#include "planner/PlannerDB.h"
#include "planner/PlannerSession.h"

namespace kwm::demo {

namespace {

// The tables are opened, brought up to date with AlterTables and read once. A user gets a resource
// only when ResourceOfUser returns 0 for that name. Any std::exception becomes one problem naming
// the folder.
QStringList createResources(const QString& dataDir, const QStringList& users) {
    const QString folder = PlannerDir(dataDir);
    try {
        TPlannerDB planner;
        planner.OpenTables(folder, false, false);
        if (!planner.Opened) return {QStringLiteral("Kann Planer nicht oeffnen: ") + folder};
        planner.AlterTables();
        const TPlannerResources resources = planner.Resources();
        for (const QString& user : users)
            if (ResourceOfUser(resources, user) == 0) planner.AddResource(user);
        return {};
    } catch (const std::exception& error) {
        return {QStringLiteral("Kann Planer nicht schreiben: ") + folder + QStringLiteral(" (") +
                QString::fromLocal8Bit(error.what()) + QLatin1Char(')')};
    }
}

QStringList writeChoiceLists(const QString& etcDir) {
    // The name is resolved regardless of case, so an existing file in another spelling counts as
    // present. Keys are numbered from 1 in each section.
    const QString fileName = ResolveCaseInsensitive(etcDir, QStringLiteral("KWM00101.INI"));
    if (QFileInfo::exists(fileName)) return {};
    IniFile ini(fileName);
    const QStringList subjects = {QStringLiteral("Zahlung pruefen"),
                                  QStringLiteral("Skonto ziehen"),
                                  QStringLiteral("Rueckfrage beim Lieferer")};
    const QStringList places = {QStringLiteral("Buero"), QStringLiteral("Buchhaltung")};
    for (int i = 0; i < subjects.size(); ++i)
        ini.writeString(QStringLiteral("Templates"), QString::number(i + 1), subjects.at(i));
    for (int i = 0; i < places.size(); ++i)
        ini.writeString(QStringLiteral("Places"), QString::number(i + 1), places.at(i));
    QString failure;
    if (!ini.save(&failure)) return {failure};
    return {};
}

}  // namespace

QStringList CreateDemoPlanner(const QString& dataDir, const QString& etcDir,
                              const QStringList& users) {
    return createResources(dataDir, users) + writeChoiceLists(etcDir);
}

}  // namespace kwm::demo
