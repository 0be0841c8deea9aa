/*
 * Locates and reads the print form and layout files: the tenant's folder wins when it holds the
 * forms file, and layouts are loaded together with their area types.
 */
#include "print/PrintFormFiles.h"

#include <QFileInfo>

#include "core/Paths.h"
#include "print/PrintForms.h"

namespace kwm {

namespace {

QString fileIn(const QString& folder, const char* name) {
    // File names are matched without regard to case inside the normalized folder.
    return ResolveCaseInsensitive(NormalizePath(folder, true), QLatin1String(name));
}

}  // namespace

QString FindPrintFormsDir(const QString& tenantEtcDir, const QString& etcDir) {
    // An empty tenant folder falls back to the installation's.
    if (!tenantEtcDir.isEmpty() && QFileInfo::exists(fileIn(tenantEtcDir, kFormsFile)))
        return tenantEtcDir;
    return etcDir;
}

int UsedFormFile(const QString& formsDir, const QString& tenantEtcDir) {
    return !tenantEtcDir.isEmpty() &&
                   NormalizePath(formsDir, true) == NormalizePath(tenantEtcDir, true)
               ? 1
               : 0;
}

QStringList PrintFormNames(const QString& formsDir) {
    TPrintForms forms;
    forms.LoadFromFile(fileIn(formsDir, kFormsFile));
    return forms.Names();
}

QStringList PrintLayoutNames(const QString& formsDir) {
    TPrintAreaTypes types;
    TPrintLayoutSets layouts(types);
    layouts.LoadFromFile(fileIn(formsDir, kLayoutSetsFile));
    return layouts.Names();
}

std::optional<TPrintLayout> LoadPrintLayout(const QString& formsDir, const QString& layoutName) {
    TPrintAreaTypes types;
    // Area types load first, since the layout sets are built on them.
    types.LoadFromFile(fileIn(formsDir, kAreaTypesFile));
    TPrintLayoutSets layouts(types);
    layouts.LoadFromFile(fileIn(formsDir, kLayoutSetsFile));
    const TPrintLayout* layout = layouts.Find(layoutName);
    if (!layout) return std::nullopt;
    // Returns a copy, since the loaded sets end with this call.
    return *layout;
}

}  // namespace kwm
