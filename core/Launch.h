#pragma once

#include <QString>
#include <QStringList>

// Starting programs and opening documents. Programs get their arguments as a
// list, never through a shell; documents and folders open with the desktop's
// default application.
namespace kwm {

enum class TShowCommand { Normal, Minimized, Maximized, Hidden };

// Starts the program and waits until it ends; the event loop keeps windows
// painted while user input is held back. Returns whether the program started.
bool RunAndWait(const QString& fileName, const QStringList& parameters,
                TShowCommand show = TShowCommand::Normal);
// Opens an existing file with the desktop's default application.
bool OpenDocument(const QString& fileName, const QStringList& parameters = {},
                  TShowCommand show = TShowCommand::Normal);
// Opens a file, folder or address without checking that it exists.
void ShellOpen(const QString& target, const QStringList& parameters = {},
               const QString& folder = {}, bool showErrors = true,
               TShowCommand show = TShowCommand::Normal);
// Opens a text file in the desktop's editor; no error handling.
void OpenInNotepad(const QString& fileName);
// The German text of a shell result code.
QString ShellErrorText(int code);

}  // namespace kwm
