#pragma once

#include <QString>
#include <QStringList>

namespace kwm::demo {

// Creates or completes a demo installation below `root`: the standard folders,
// "APPLICATION.INI", the users' "SYSDATB.INI" (user DEMO and a locked user),
// the tenant DEMO with its "SYSDATA.INI" and the user folders, the tenant's
// suppliers in the address table, the journal configuration, a journal of
// invoices and the planner with one resource per demo user. Existing files,
// addresses and invoices are left as they are, so entered data survives a
// second run.
// Returns the problems met, empty on success.
QStringList CreateDemoInstallation(const QString& root);

// Puts the demo tenant's journal and addresses onto the PostgreSQL database of
// `server` (a libpq connection string): copies them there unless the server
// already holds them, and names the server in the tenant's "SYSDATA.INI".
// Returns the problems met, empty on success.
QStringList MoveDemoTenantToServer(const QString& root, const QString& server);

// Attaches a supplier's paper as document to the newest invoices of the demo
// installation below `root` (see CreateDemoDocuments). Needs a QGuiApplication.
QStringList CreateDemoInvoiceDocuments(const QString& root);

}  // namespace kwm::demo
