#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "print/PrintLayout.h"

namespace kwm {

// The folder whose print forms are used: the tenant's "ETC" when it holds a
// "FORMULAR.XML", else the installation's "ETC".
QString FindPrintFormsDir(const QString& tenantEtcDir, const QString& etcDir);
// 1 for the tenant's forms, 0 for the installation's, as the job names them.
int UsedFormFile(const QString& formsDir, const QString& tenantEtcDir);

// The names of the forms and of the layouts in the folder; empty when the
// file is missing or unreadable.
QStringList PrintFormNames(const QString& formsDir);
QStringList PrintLayoutNames(const QString& formsDir);
// The layout with its area types; none when it or its file is missing.
std::optional<TPrintLayout> LoadPrintLayout(const QString& formsDir, const QString& layoutName);

}  // namespace kwm
