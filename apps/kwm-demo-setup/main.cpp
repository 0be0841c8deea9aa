#include <QCoreApplication>
#include <QTextStream>

#include "apps/kwm-demo-setup/DemoInstallation.h"

// kwm-demo-setup <root>: creates or completes the demo installation below <root>.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "Aufruf: kwm-demo-setup <Installationsverzeichnis>\n";
        return 2;
    }
    const QStringList problems = kwm::demo::CreateDemoInstallation(args.at(1));
    for (const QString& problem : problems) err << problem << '\n';
    return problems.isEmpty() ? 0 : 1;
}
