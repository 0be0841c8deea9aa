#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <vector>

#include "core/UserInterface.h"

class QObject;

namespace kwm {

enum TProtocolLevel : std::uint8_t { plFatal = 0, plError = 1, plWarning = 2, plInformation = 3 };

int MessageDlgPos(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y,
                  int helpContext = 0);
int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
int MessageDlgFmt(const QString& format, const QStringList& args, TMsgDlgType type,
                  TMsgDlgButtons buttons, int helpContext = 0);

// The text a protocol entry shows: the message, then the exception's text and
// the sender as technical detail, and the executable's path.
QString ProtocolText(const QString& message, const std::exception* exception,
                     const QObject* sender);
// Reports an event to the user; severities outside 0..3 show nothing. Never throws.
void Protocol(std::uint8_t level, const QString& message, const std::exception* exception = nullptr,
              const QObject* sender = nullptr);
void Protocol(std::uint8_t level, const QString& message, const std::exception& exception,
              const QObject* sender = nullptr);

// Records an event that needs no attention (such as a followed address
// forward) in the program's diagnostic output, one line with the severity's
// print prefix; shows nothing.
void ProtocolLogOnly(std::uint8_t level, const QString& message);

// The 18-character print prefix of a severity.
QString LevelPrefix(std::uint8_t level);

struct TProtocolEventItem {
    std::uint8_t Level = plInformation;
    QString Text;
};

class TProtocolEventItemObjectList {
public:
    void add(std::uint8_t level, const QString& text) { items_.push_back({level, text}); }
    int ErrorCount() const;
    int count() const { return static_cast<int>(items_.size()); }
    const TProtocolEventItem& at(int index) const { return items_.at(index); }
    // The entries as printed: one line each, the level's prefix before the text.
    QStringList PrintLines() const;

private:
    std::vector<TProtocolEventItem> items_;
};

// The callback database wrappers call on an engine error.
struct TLogHelper {
    static void DBError(const std::exception* exception, const QString& message);
};

}  // namespace kwm
