#include <QGuiApplication>
#include <QTextStream>

#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "core/Translate.h"

// kwm-demo-setup <root> [--server <connection>]: creates or completes the demo
// installation below <root>; with a server, its journal is put onto that
// PostgreSQL database.
int main(int argc, char* argv[]) {
    QTextStream err(stderr);
    const QString usage = QStringLiteral(
        "Aufruf: kwm-demo-setup <Installationsverzeichnis> [--server <Verbindung>]\n");
    const bool toServer = argc == 4 && qstrcmp(argv[2], "--server") == 0;
    if (argc != 2 && !toServer) {
        err << usage;
        return 2;
    }
    // A blank folder would put the installation into the file system's root
    // or the current folder.
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (root.trimmed().isEmpty()) {
        err << kwm::Tr("Das Installationsverzeichnis ist leer.") << '\n' << usage;
        return 2;
    }
    // the invoices' documents are drawn without a window
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList problems = kwm::demo::CreateDemoInstallation(root);
    if (problems.isEmpty()) problems = kwm::demo::CreateDemoInvoiceDocuments(root);
    if (problems.isEmpty() && toServer)
        problems = kwm::demo::MoveDemoTenantToServer(root, QString::fromLocal8Bit(argv[3]));
    for (const QString& problem : problems) err << problem << '\n';
    return problems.isEmpty() ? 0 : 1;
}
