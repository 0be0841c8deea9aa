#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

#include "address/DBAdress.h"
#include "core/Formats.h"

namespace kwm {

class TDatabaseCursor;

// How a write of an address ended; nothing was written unless Written.
enum class AddressWrite { Written, NumberTaken, Changed, Gone };

// Who changed a stored address last, for the message of a refused write.
struct TAddressStamp {
    QString changedBy;
    TDateTime changedAt = 0;
};

// The address table as the address book works on it: the ADDRESS table and
// beside it the address list (see AddressListTable.h) with a cursor over it in
// number order. Writes keep both in one transaction and never overwrite a row
// stored after the address was read: every load hands out the stored row's
// revision, every write compares it inside its transaction.
class TDBAddressBook : public TDBAdress {
public:
    explicit TDBAddressBook(ErrorHandler onError = {});
    ~TDBAddressBook() override;
    QString ClassName() const override { return QStringLiteral("TDBAddressBook"); }

    // Opens the tables in the folder and brings the list in step with the
    // addresses; false (reported) when the tables cannot be opened.
    bool Open(const QString& folder);
    TDatabaseCursor& Cursor() { return *cursor_; }
    // Shows only the addresses holding every word of the text (ignoring case)
    // in their number, display text, group, names, streets, towns, contacts or
    // IBANs; an empty text shows all.
    void SetSearch(const QString& text);

    // The address with this number and the revision of its row; false when
    // there is none.
    bool Load(const QString& id, TCustomerAddress& address, QByteArray& revision);
    bool NumberTaken(const QString& id);
    // The highest number that follows `prefix` with digits only; 0 when none does.
    std::int64_t LastNumber(const QString& prefix);
    // Writes the address and its list row. `revision` is the revision it was
    // loaded with (empty for a new address) and becomes the written one.
    // Engine errors are thrown as SqlError.
    AddressWrite Write(TCustomerAddress& address, QByteArray& revision, TAddressStamp& stamp);

protected:
    void DefineTable(TDatabaseTable& table) override;

private:
    QByteArray storedRevision(std::int64_t rowId) const;
    std::int64_t rowIdOf(const QString& id) const;
    void writeRow(std::int64_t rowId, TCustomerAddress& address);

    std::unique_ptr<TDatabaseCursor> cursor_;
};

}  // namespace kwm
