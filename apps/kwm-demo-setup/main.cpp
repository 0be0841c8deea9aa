#include <QCoreApplication>
#include <QTextStream>

#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "core/Translate.h"

// kwm-demo-setup <root>: creates or completes the demo installation below <root>.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    const QString usage = QStringLiteral("Aufruf: kwm-demo-setup <Installationsverzeichnis>\n");
    if (args.size() != 2) {
        err << usage;
        return 2;
    }
    // A blank folder would put the installation into the file system's root
    // or the current folder.
    if (args.at(1).trimmed().isEmpty()) {
        err << kwm::Tr("Das Installationsverzeichnis ist leer.") << '\n' << usage;
        return 2;
    }
    const QStringList problems = kwm::demo::CreateDemoInstallation(args.at(1));
    for (const QString& problem : problems) err << problem << '\n';
    return problems.isEmpty() ? 0 : 1;
}
